// When the user may close a top-level window. The user's close is the close
// box, Alt+F4, the window manager's close and the system menu's close
// (WM_SYSCOMMAND with SC_CLOSE); a program's own WM_CLOSE or DestroyWindow is
// never refused. The user's close of a top-level window is refused while
// - the window is disabled,
// - its close is switched off: no WS_SYSMENU, a class with CS_NOCLOSE, or
//   EnableSystemClose(hwnd, FALSE),
// - a modal loop runs above it (see ModalLoopScope).
// All of this is the layer's state: once the window has been shown, Qt's
// window flags stay as they are, so a close box that the window manager shows
// stays there and does nothing (see top_level_flags.h).
#pragma once

#include "win/core/basic_types.h"

#include <cstdint>
#include <vector>

namespace win {

// The layer's own switch of the system menu's close entry (what greying
// SC_CLOSE in the system menu does on Windows). Until the window is first
// shown it also leaves the close box out of the caption. Returns the state
// before: TRUE when the close was switched on.
BOOL EnableSystemClose(HWND hwnd, BOOL enable);
BOOL IsSystemCloseEnabled(HWND hwnd);

// Marks a running modal loop while it lives: the loop of `modalWindow` (null
// for a dialog outside the window layer) above `owner` and the windows that
// own `owner`, or above every top-level window when `owner` is null
// (application-modal). The modal window itself and the windows it owns stay
// closable. Loops nest.
class ModalLoopScope {
public:
    ModalLoopScope(HWND modalWindow, HWND owner);
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

private:
    std::uint64_t m_id;
};

} // namespace win

namespace win::detail {

// The modal loops running now, the outermost first.
struct ModalLoops {
    struct Loop {
        std::uint64_t id = 0;
        HWND modalWindow = nullptr;
        HWND owner = nullptr;
    };
    std::vector<Loop> running;
    std::uint64_t nextId = 1;
};

// Part of the layer's state (see layer_state.h).
ModalLoops& modalLoops();

// Whether a window of `style` has the caption button of a system command:
// SC_MINIMIZE needs WS_MINIMIZEBOX, SC_MAXIMIZE WS_MAXIMIZEBOX; every other
// command is there. Switching a box off is layer state, as the close is.
bool hasBoxFor(DWORD style, WPARAM command);

// Whether the user's close of `hwnd` is refused now (see above); false for a
// child window and for a handle that names no window.
bool refusesUserClose(HWND hwnd);

} // namespace win::detail
