// Drawing: pixels, lines, outlined and filled figures, rectangle fills and
// flood fill. Coordinates are logical; the DC converts them to device pixels
// (each corner of a box by itself, then the box is put in order) and draws
// there, with these rules:
// - a box covers its device pixels from left and top up to, but not
//   including, right and bottom;
// - lines leave out their last pixel;
// - the outline of a figure lies on the box's outermost pixels; with the
//   null pen a figure's fill is one pixel narrower and lower;
// - the pen and brush combine with the pixels through the raster operation
//   (SetROP2); gaps of dashed pens and of hatches take the background colour
//   in OPAQUE mode and stay untouched in TRANSPARENT mode.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// SetPixel answers the colour set (black or white on a monochrome bitmap)
// or CLR_INVALID. Both set the pixel as given, whatever the raster operation.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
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

// Closed by a line back to the first point; filled by the poly fill mode.
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL PolyPolygon(HDC hdc, const POINT* points, const int* counts, int polygons);

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// Arcs of the ellipse in the box, from where the line from its centre to
// (xStart, yStart) meets it to where the line to (xEnd, yEnd) does, in the
// arc direction (counter-clockwise on the device unless SetArcDirection
// says otherwise). The same start and end points give the whole ellipse.
BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
// A line from the current position to the arc's start, the arc, and the
// current position at its end.
BOOL ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
// The arc closed by the chord between its ends.
BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
// The arc closed by two lines through the centre.
BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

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
BOOL FloodFill(HDC hdc, int x, int y, COLORREF color);

} // namespace win
