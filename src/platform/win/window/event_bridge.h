// Turns Qt's events of window widgets into window messages: WM_CLOSE, WM_SIZE,
// WM_MOVE, WM_SHOWWINDOW, WM_SYSCOMMAND (the user minimises, maximises or
// restores), the frame drags of size_move.h, WM_NCACTIVATE/WM_ACTIVATE (a
// window shown without activation that the platform activates anyway gives
// the activation back at once, unheard), WM_SETFOCUS/WM_KILLFOCUS, mouse
// buttons, moves and the wheel (with WM_NCHITTEST and WM_SETCURSOR before
// moves and presses, see window_cursor.h), keys and characters.
#pragma once

#include "win/window/qt_bridge.h"
#include "win/window/size_move.h"
#include "win/window/window_table.h"

#include <QObject>
#include <QPoint>
#include <optional>
#include <utility>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWindowStateChangeEvent;

namespace win::detail {

class EventBridge : public QObject {
public:
    explicit EventBridge(WindowTable& windows);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // See sendForQtEvent in qt_bridge.h.
    QtMessageResult send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProcA tells the message it was given.
    void noteDefault(HWND hwnd, UINT message);
    // True while a message for a Qt event is being handled: Qt still holds
    // widgets on its stack then, so they may only be deleted later.
    bool delivering() const { return !m_frames.empty(); }

    // Tell the procedure the widget's size, position or visibility when it
    // differs from what it was told last.
    void reportSize(HWND hwnd);
    void reportMove(HWND hwnd);
    void reportShown(HWND hwnd);

    // The window whose procedure handles the innermost mouse message now
    // (WM_NCHITTEST and WM_SETCURSOR included); NULL outside of one.
    HWND mouseWindow() const;
    // The modifier keys held at the last key or mouse event (GetKeyState).
    Qt::KeyboardModifiers keyboardModifiers() const { return m_modifiers; }
    SizeMoveTracker& sizeMove() { return m_sizeMove; }

private:
    bool onClose(const WindowEntry& entry, QCloseEvent* event);
    // A top-level window the user minimised, maximised or restored.
    bool onUserStateChange(HWND hwnd, QWindowStateChangeEvent* event);
    // Without messages: the layer's own correction of a state.
    void setStateQuietly(WindowEntry& entry, Qt::WindowStates state);
    void onActivation(HWND hwnd, bool active);
    // WM_NCACTIVATE and WM_ACTIVATE; `other` is the window that loses or
    // gains activation in turn.
    void tellActivation(HWND hwnd, bool active, HWND other);
    void onFocus(HWND hwnd, bool gained);
    bool onMouse(const WindowEntry& entry, QMouseEvent* event);
    // The window below one that answered HTTRANSPARENT, and its own answer.
    std::pair<HWND, LRESULT> windowBelow(HWND hwnd, QPoint global);
    // Hands the event on to another window as if it had been its own.
    void passOn(HWND target, LRESULT hit, QMouseEvent* event);
    bool onWheel(HWND hwnd, QWheelEvent* event);
    bool onKey(HWND hwnd, QKeyEvent* event);

    struct Frame {
        HWND hwnd = nullptr;
        UINT message = 0;
        bool leftToDefault = false;
    };

    // A mouse event handed on, with the hit test its target already answered.
    struct PassedOn {
        HWND from = nullptr;
        HWND to = nullptr;
        LRESULT hit = 0;
    };

    WindowTable& m_windows;
    std::vector<Frame> m_frames;
    HWND m_focusLeaving = nullptr;
    HWND m_active = nullptr; // the top-level window told it is active
    Qt::KeyboardModifiers m_modifiers;
    // The active window that a window shown without activation took the
    // activation from, until the platform has given it back.
    HWND m_givingBack = nullptr;
    SizeMoveTracker m_sizeMove{*this, m_windows};
    // The event being handed on now.
    std::optional<PassedOn> m_passing;
    // A press that went to the window below: the rest of its click follows it.
    std::optional<PassedOn> m_passedPress;
};

// The bridge of the application's windows, part of the layer's state (see
// layer_state.h).
EventBridge& eventBridge();

} // namespace win::detail
