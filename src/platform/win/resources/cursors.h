// Mouse cursors. An HCURSOR lives in the icon table (see icons.h) and shows
// through Qt's per-widget cursors:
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
#include "win/resources/icons.h"

namespace win {

// The system's cursors for LoadCursorA with no instance.
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(32651);

// A shared system cursor for an IDC_ number; anything else is NULL.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// A cursor from an XPM image with its hot spot. Null when the image cannot
// be read or the hot spot lies outside it.
HCURSOR CreateCursorFromXpm(const char* const* xpm, int hotX, int hotY);
// A system cursor stays.
BOOL DestroyCursor(HCURSOR cursor);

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
