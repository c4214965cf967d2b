// The DCs of windows: each draws on a window's surface (see
// window_surfaces.h); the class decides whether a window keeps one DC
// (CS_OWNDC) or draws on its parent's surface (CS_PARENTDC).
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// A DC of the window's client area, in the default state each time (a class
// with CS_OWNDC has one DC that keeps its state). A window of a class with
// CS_PARENTDC draws into its parent's surface at its own offset, clipped to
// the parent. NULL as the window gives a DC of the screen, which cannot be
// drawn on but answers GetDeviceCaps and makes compatible DCs and bitmaps.
HDC GetDC(HWND hwnd);
// The window's surface as GetDC gives it: the frame of a top-level window
// belongs to the window manager.
HDC GetWindowDC(HWND hwnd);
// 1 when the DC was released.
int ReleaseDC(HWND hwnd, HDC hdc);
HWND WindowFromDC(HDC hdc);

} // namespace win
