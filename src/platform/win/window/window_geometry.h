// Where windows are: their rectangles, mapping points between windows and
// the screen, moving, sizing and stacking, and which window lies under a
// point.
//
// A child's window rectangle is its client area. A top-level window's outer
// rectangle starts at Qt's frame position and is the client area grown by
// the frame AdjustWindowRectEx gives, as CreateWindowExA placed it; the
// client area lies where Qt shows the widget.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Where SetWindowPos puts a window in its siblings' z-order.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

// Screen coordinates; the desktop's is the screen.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Always 0, 0, width, height.
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
// From the client coordinates of `from` to those of `to`; NULL is the
// desktop (screen coordinates). Returns the horizontal shift in the low word
// and the vertical one in the high word; 0 for a bad handle.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

// A child's x and y are in its parent's client area, a top-level window's
// on the screen; width and height are those of the window rectangle.
// WM_SIZE and WM_MOVE go out before these return, also for hidden windows.
// A repaint is what the paint cycle gives a changed window anyway.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// `insertAfter` is HWND_TOP, HWND_BOTTOM or a sibling child to go below;
// it counts only without SWP_NOZORDER. Raising a top-level window
// activates it unless SWP_NOACTIVATE says otherwise.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// To the top of its siblings' z-order; a visible top-level window is
// activated as well (SetWindowPos with HWND_TOP, keeping place and size).
BOOL BringWindowToTop(HWND hwnd);
// The top-level window that holds `hwnd` (the window itself when it is one)
// comes to the top and, when visible, is activated: what the user works in
// from now on. FALSE for a bad handle.
BOOL SetForegroundWindow(HWND hwnd);

// The deepest visible window under a screen point, the top one where
// windows overlap; NULL outside every window.
HWND WindowFromPoint(POINT point);
BOOL GetCursorPos(POINT* point);

} // namespace win
