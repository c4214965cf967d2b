// Regions, the clip region of a DC, and painting regions.
//
// A region is a set of pixels. The rectangle functions take right and bottom
// exclusive. CreateEllipticRgn and CreateRoundRectRgn give the pixels that
// Ellipse and RoundRect fill with the null pen over the same box: the shape
// inscribed in the box less its right column and bottom row.
//
// Failures set the last error: ERROR_INVALID_HANDLE for a DC, region or brush
// that is none, ERROR_INVALID_PARAMETER for a mode or shape the layer does not
// take.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// Complexity, the result of most region functions.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_ERROR = ERROR;

// CombineRgn and ExtSelectClipRgn modes.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// The corners are quarters of an ellipse of cornerWidth x cornerHeight.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// ALTERNATE or WINDING; the pixels Polygon fills.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);

// destination := source1 <mode> source2 (source2 unused by RGN_COPY); the
// destination may be one of the sources.
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN first, HRGN second);

// The clip region is in device pixels and the DC keeps a copy: the region may
// be deleted afterwards. NULL removes the clip. The result is the complexity
// of what the DC can now draw on (the clip within the surface).
int SelectClipRgn(HDC hdc, HRGN region);
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
// Logical rectangles.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC hdc, int dx, int dy);
// The smallest logical rectangle around what the DC can draw on.
int GetClipBox(HDC hdc, RECT* rect);
// 1 and a copy of the DC's clip region (device pixels), 0 when it has none.
int GetClipRgn(HDC hdc, HRGN region);

// Painting regions given in logical coordinates. FillRgn and FrameRgn paint
// with the given brush and ignore the raster operation; PaintRgn takes the
// selected brush and the raster operation; InvertRgn inverts.
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC hdc, HRGN region);
BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC hdc, HRGN region);

} // namespace win
