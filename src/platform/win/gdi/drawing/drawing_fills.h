// Rectangle fills and flood fill. Coordinates are logical; the DC converts
// them to device pixels (each corner of a box by itself, then the box is put
// in order), and a box covers its device pixels from left and top up to, but
// not including, right and bottom.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// Fill with the given brush, ignoring the raster operation. The brush may be
// a system colour index + 1, as a window class's background may be.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// A border one logical unit wide.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC hdc, const RECT* rect);

inline constexpr UINT FLOODFILLBORDER = 0;
inline constexpr UINT FLOODFILLSURFACE = 1;

// Fills, with the selected brush and the raster operation, the pixels
// reachable from (x, y) through their four neighbours: FLOODFILLBORDER those
// not of `color`, FLOODFILLSURFACE those of `color`. FALSE when the start
// pixel does not qualify or lies outside the clip.
BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type);

} // namespace win
