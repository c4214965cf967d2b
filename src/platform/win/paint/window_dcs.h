// The DCs of windows: each draws on a window's surface (see
// window_surfaces.h); the class decides whether a window keeps one DC
// (CS_OWNDC) or draws on its parent's surface (CS_PARENTDC).
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// A DC of the window's client area, in the default state each time (a class
// with CS_OWNDC has one DC that keeps its state). A window of a class with
// CS_PARENTDC draws into its parent's surface at its own offset, clipped to
// the parent. Drawing goes to the window's surface; a blit that reads a
// window DC reads the window as the screen shows it, the Qt widgets over the
// surface included (see window_capture.h). NULL as the window gives a DC of the screen, which cannot be
// drawn on but answers GetDeviceCaps and makes compatible DCs and bitmaps.
HDC GetDC(HWND hwnd);
// The whole window: device (0, 0) is the corner of its outer rectangle
// (GetWindowRect). Drawing reaches only the client area, as the window
// manager draws the frame of a top-level window; a blit that reads the DC
// gets the frame and caption the layer draws itself (see window_capture.h).
HDC GetWindowDC(HWND hwnd);
// 1 when the DC was released.
int ReleaseDC(HWND hwnd, HDC hdc);
HWND WindowFromDC(HDC hdc);

} // namespace win
