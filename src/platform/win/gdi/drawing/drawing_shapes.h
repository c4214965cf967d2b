// Outlined and filled figures. Coordinates are logical; the DC converts them
// to device pixels (each corner of a box by itself, then the box is put in
// order) and draws there, with these rules:
// - a box covers its device pixels from left and top up to, but not
//   including, right and bottom;
// - the outline of a figure lies on the box's outermost pixels; with the
//   null pen a figure's fill is one pixel narrower and lower;
// - the pen and brush combine with the pixels through the raster operation
//   (SetROP2); gaps of dashed pens and of hatches take the background colour
//   in OPAQUE mode and stay untouched in TRANSPARENT mode.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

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

} // namespace win
