// The mouse capture: while a window holds it, every mouse message goes to
// that window, wherever the mouse is, until it is released. Qt already hands
// the rest of a click to the widget that was pressed; the capture keeps the
// mouse beyond that (a move after the release, a press elsewhere) and is
// what a drag that follows the mouse outside its window asks for.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Gives the window the capture and returns the window that held it before
// (NULL for none). The window that loses it gets WM_CAPTURECHANGED with the
// new window in lParam. NULL without a change for a handle that names
// nothing.
HWND SetCapture(HWND hwnd);
// Takes the capture from the window that holds it, which gets
// WM_CAPTURECHANGED with lParam NULL. TRUE also when no window held it.
BOOL ReleaseCapture();
// The window that holds the capture; NULL for none. A destroyed window
// holds nothing.
HWND GetCapture();

} // namespace win
