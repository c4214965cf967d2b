// Window regions: the part of a window that is shown and takes the mouse.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

namespace win {

// The region is in window coordinates (the top-left of the window rectangle
// is 0, 0) and becomes the widget's mask. The window owns the region from
// then on, as on Windows: the handle is gone. NULL removes the region. The
// widget repaints what a new mask shows either way, so `redraw` changes
// nothing. 0 for a bad handle.
int SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw);
// Copies the window's region into `region`; the result is its complexity,
// ERROR when the window has none.
int GetWindowRgn(HWND hwnd, HRGN region);

} // namespace win
