// The paint cycle: each window's update region, WM_ERASEBKGND and WM_PAINT.
//
// Invalidating adds to a window's update region (client coordinates). When
// Qt's event queue has nothing else to do, the layer sends WM_PAINT to every
// visible window whose region is not empty, parents before children; never
// from inside Qt's painting. BeginPaint takes the region (the window is valid
// afterwards), clips its DC to it and, when the region was invalidated with
// erasing, sends WM_ERASEBKGND first. A procedure that leaves WM_PAINT to
// DefWindowProcA gets BeginPaint and EndPaint; one that leaves
// WM_ERASEBKGND to it gets its class background brush.
//
// A window that stays invalid after WM_PAINT is not painted again until the
// next invalidation. Showing a window invalidates it; growing it invalidates
// the new part, or all of it with CS_HREDRAW / CS_VREDRAW.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE; // the background still needs erasing
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

// A NULL rectangle is the whole client area; a NULL window every top-level
// window. Children are invalidated with the window unless it has
// WS_CLIPCHILDREN, as RedrawWindow does by default; a window with
// WS_CLIPCHILDREN leaves its visible children out of its own DCs.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);

// RedrawWindow flags. RDW_FRAME is taken and ignored: Qt draws the frames.
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_NOERASE = 0x0020;
inline constexpr UINT RDW_FRAME = 0x0400;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_NOCHILDREN = 0x0040;

// Invalidates (RDW_ERASE: with erasing) or validates (RDW_NOERASE: and drops
// a pending erase) the region, else the rectangle, else the whole client
// area, then paints now with RDW_UPDATENOW or only erases with RDW_ERASENOW.
// Children are included with RDW_ALLCHILDREN, left out with RDW_NOCHILDREN,
// and by default down to the first window with WS_CLIPCHILDREN. NULL is the
// desktop, whose children are the top-level windows.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);

BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN region);
// The box around the update region; FALSE when it is empty. With `erase`
// WM_ERASEBKGND goes out now if the region asks for it.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
// Copies the update region into `region`; returns its complexity.
int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase);
// Sends WM_PAINT now when the window's update region is not empty.
BOOL UpdateWindow(HWND hwnd);

} // namespace win

namespace win::detail {

// WM_PAINT now.
void sendPaint(HWND hwnd);

// What DefWindowProcA does with WM_PAINT: validates by painting nothing.
void defaultPaint(HWND hwnd);

} // namespace win::detail
