// The cursor windows show. An HCURSOR lives in the icon table (see
// resources/cursors.h) and shows through Qt's per-widget cursors:
// - SetCursor changes the cursor of one widget, not of the whole screen: the
//   window whose procedure is handling the current mouse message, else the
//   window under the mouse. It stays there until something sets another,
//   where on Windows the next mouse move would; the layer's WM_SETCURSOR
//   (see DefWindowProcA) brings the class cursor back in the same way.
// - Mouse moves and presses over a window send WM_NCHITTEST, then
//   WM_SETCURSOR, then the mouse message. A window that answers
//   HTTRANSPARENT passes the mouse on to the window below it.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Shows the cursor (NULL hides it) and returns the one set before; NULL
// without a change for a handle that names nothing.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor SetCursor set last; the arrow at first.
HCURSOR GetCursor();

} // namespace win

namespace win::detail {

// DefWindowProcA's WM_SETCURSOR: a child's parent decides first; then a
// window with the mouse in its client area shows its class cursor if it has
// one. TRUE when the cursor was set.
LRESULT defaultSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
