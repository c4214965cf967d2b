// Pixels, lines and curves. Coordinates are logical; the DC converts them to
// device pixels and draws there. Lines leave out their last pixel; the pen
// combines with the pixels through the raster operation (SetROP2), and the
// gaps of a dashed pen take the background colour in OPAQUE mode and stay
// untouched in TRANSPARENT mode.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// SetPixel answers the colour set (black or white on a monochrome bitmap)
// or CLR_INVALID. Both set the pixel as given, whatever the raster operation.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
// The layer's own call for drawing many pixels at once: point i in colour
// i, as SetPixelV would set them one after the other, with neighbouring
// pixels of a row going through the raster operation as one run. A recorder
// hears one SetPixelV call per point. Returns the number of pixels set.
int SetPixelsV(HDC hdc, const POINT* points, const COLORREF* colors, int count);
// CLR_INVALID outside the surface or the clip.
COLORREF GetPixel(HDC hdc, int x, int y);

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
// From the current position, which then moves to (x, y).
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);
// From the current position through the points; it ends at the last one.
BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count);
BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines);
// Cubic Bezier curves: the first point, then three per curve. PolyBezierTo
// starts at the current position and moves it to the last point.
BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count);
BOOL PolyBezierTo(HDC hdc, const POINT* points, DWORD count);

} // namespace win
