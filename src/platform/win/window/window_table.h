// The window table: handles are ids into it, never pointers. A handle is
// never reused, so a stale one resolves to nothing.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/class_registry.h"
#include "win/window/window_class.h"
#include "win/window/window_owned.h"

#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace win::detail {

inline constexpr uintptr_t kDesktopId = 0x10000;
inline constexpr uintptr_t kFirstWindowId = 0x10002;

inline HWND handleFromId(uintptr_t id)
{
    return reinterpret_cast<HWND>(id);
}
inline uintptr_t idOf(HWND hwnd)
{
    return reinterpret_cast<uintptr_t>(hwnd);
}

// What the layer last told the procedure, so that Qt's repeated events make one message.
struct ReportedState {
    QSize size{-1, -1};
    WPARAM sizeType = ~WPARAM{0};
    QPoint position;
    bool positionKnown = false;
    bool shown = false;
};

// A top-level window's normal place as the layer set it or the user's last
// frame drag left it, so that a change Qt reports can be told apart (see
// size_move.h); a maximised document window's place before it was maximised
// (see mdi_client.h).
struct Placement {
    std::optional<QPoint> position; // the frame's, on the screen
    std::optional<QSize> size; // the Qt window's (see window_frame.h)
    // Set while the layer itself moves or sizes the window.
    bool placing = false;
    // Runs while the user drags the frame; the drag ends when it runs out.
    // It belongs to the widget.
    QPointer<QTimer> dragEnd;
};

struct WindowEntry {
    HWND handle = nullptr;
    // The widget belongs to its Qt parent; a top-level window without owner
    // belongs to the layer, which deletes it in DestroyWindow.
    QPointer<QWidget> widget;
    // A top-level window's Qt window once it has been given a menu bar; it
    // holds the widget (see window_frame.h).
    QPointer<QWidget> frame;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    // WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE live in the widget, WS_DISABLED
    // in `disabled`.
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0; // a child's id
    HMENU menu = nullptr; // a top-level window's menu
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    HWND parent = nullptr; // child windows
    HWND owner = nullptr; // top-level windows
    std::string text;
    std::vector<std::byte> extra; // cbWndExtra bytes
    ReportedState reported;
    bool destroying = false;
    // Set while the layer changes the widget itself (new window flags), so
    // that Qt's events of that change make no messages.
    bool quiet = false;
    // Set while ShowWindow changes the window's state, so that only the
    // user's changes become WM_SYSCOMMAND.
    bool showing = false;
    // ShowWindow's calls so far: whether a procedure applied a state itself.
    unsigned shows = 0;
    // A document window maximised inside its MDI client (see mdi_client.h):
    // Qt keeps no maximised state for a widget inside another.
    bool maximisedInClient = false;
    // SetWindowRgn's region in window coordinates; none when unset.
    std::optional<QRegion> region;
    Placement placement;
    // SetPropA's properties by name, compared without case.
    std::vector<std::pair<std::string, void*>> props;
    // The window's own WS_DISABLED (see window_enabling.h).
    bool disabled = false;
    // The system menu's close entry switched off (see user_close.h).
    bool closeDisabled = false;
    // Shown without activation on a platform that activates every window it
    // shows: its first activation is given back (see event_bridge.h).
    bool keepInactive = false;
    // Made by CreateWindowExW: its text is wide for the W calls (see
    // unicode_windows.h). The format of the notifications it sends, as
    // CCM_SETUNICODEFORMAT or WM_NOTIFYFORMAT's requery left it.
    bool unicode = false;
    bool unicodeNotifications = false;
    // WM_SETICON's icons: ICON_SMALL and ICON_BIG. Not owned.
    HICON icons[2] = {nullptr, nullptr};
    // What the window owns (see window_owned.h).
    std::unique_ptr<WindowOwned> owned;
};

class WindowTable {
public:
    WindowEntry& add(QWidget* widget, std::shared_ptr<WindowClass> windowClass, bool topLevel);
    // Null for an unknown handle or a window whose widget is gone.
    WindowEntry* find(HWND hwnd);
    WindowEntry* find(const QWidget* widget);
    // Lets a second widget of the window (its frame widget) find it.
    void alias(HWND hwnd, const QWidget* widget);
    // Forgets the window; its widget is left alone. Returns what it owned.
    std::unique_ptr<WindowOwned> remove(HWND hwnd);
    // Takes what every window owns, the newest window's first (children and
    // owned windows come after their parents and owners).
    std::vector<std::unique_ptr<WindowOwned>> takeAllOwned();
    // Forgets everything; returns the Qt windows of top-level windows without owner.
    std::vector<QPointer<QWidget>> clear();

    // Z-order, the top first.
    const std::vector<HWND>& topLevels() const { return m_topLevels; }
    void bringToTop(HWND hwnd);
    void sendToBottom(HWND hwnd);
    std::vector<HWND> childrenOf(HWND parent);
    std::vector<HWND> ownedBy(HWND owner) const;
    // The window itself when it is top-level, else the top-level window it
    // lies in; null for a handle that names no window.
    HWND topLevelOf(HWND hwnd);

private:
    std::unordered_map<uintptr_t, WindowEntry> m_entries;
    std::unordered_map<const QWidget*, uintptr_t> m_byWidget;
    std::vector<HWND> m_topLevels;
    uintptr_t m_nextId = kFirstWindowId;
};

// The application's windows, part of the layer's state (see layer_state.h).
WindowTable& windowTable();

} // namespace win::detail
