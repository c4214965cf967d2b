// GetWindowLongA and SetWindowLongA: procedure, styles, id, user data, extra bytes.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/window_styles.h"

namespace win {

// GetWindowLongA / SetWindowLongA indexes; 0 and above address the window's extra bytes.
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWL_HINSTANCE = -6;
inline constexpr int GWL_HWNDPARENT = -8;
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_USERDATA = -21;

// Negative indexes are pointer-sized in every variant, so that GWL_WNDPROC
// carries a whole procedure. Extra bytes: 32 bits with the A functions,
// pointer-sized with the Ptr functions. A new GWL_STYLE applies WS_VISIBLE,
// WS_DISABLED and the caption buttons (WS_SYSMENU off: the window refuses to
// close).
//
// GWL_HWNDPARENT gives a child's parent or a top-level window's owner. Setting
// it gives a top-level window a new owner, the top-level window of the one
// given (NULL or the desktop: none): the window then follows its new owner as
// if it had been made owned by it. It stays above it, is destroyed with it,
// and the layers above count its place from it.
//
// The setters return the previous value; 0 for a bad handle
// (ERROR_INVALID_WINDOW_HANDLE), index (ERROR_INVALID_INDEX) or owner (one that
// is no window: ERROR_INVALID_WINDOW_HANDLE; one the window owns, or the parent
// of a child: ERROR_INVALID_PARAMETER). As on Windows, a success leaves the
// last error alone: to tell a previous value of 0 from a failure, clear it
// before the call.
LONG_PTR GetWindowLongA(HWND hwnd, int index);
LONG_PTR SetWindowLongA(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);

} // namespace win
