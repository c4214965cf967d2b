// Turns Qt's events of window widgets into window messages: WM_CLOSE, WM_SIZE,
// WM_MOVE, WM_SHOWWINDOW, WM_SYSCOMMAND (the user minimises, maximises or
// restores), WM_NCACTIVATE/WM_ACTIVATE, WM_SETFOCUS/WM_KILLFOCUS, mouse
// buttons, moves and the wheel, keys and characters.
#pragma once

#include "win/qt_bridge.h"
#include "win/window_table.h"

#include <QObject>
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

private:
    bool onClose(const WindowEntry& entry, QCloseEvent* event);
    // A top-level window the user minimised, maximised or restored.
    bool onUserStateChange(HWND hwnd, QWindowStateChangeEvent* event);
    void onActivation(HWND hwnd, bool active);
    void onFocus(HWND hwnd, bool gained);
    bool onMouse(const WindowEntry& entry, QMouseEvent* event);
    bool onWheel(HWND hwnd, QWheelEvent* event);
    bool onKey(HWND hwnd, QKeyEvent* event);

    struct Frame {
        HWND hwnd = nullptr;
        UINT message = 0;
        bool leftToDefault = false;
    };

    WindowTable& m_windows;
    std::vector<Frame> m_frames;
    HWND m_focusLeaving = nullptr;
};

} // namespace win::detail
