// Paths. Between BeginPath and EndPath the line and curve calls (MoveToEx,
// LineTo, Polyline, PolylineTo, PolyBezier, PolyBezierTo, Polygon) add their
// figures to the DC's path instead of drawing; every other call draws as
// usual. Once EndPath has finished the path, StrokePath, FillPath or
// StrokeAndFillPath draws it and drops it. The path belongs to the DC's
// state, so SaveDC keeps it and RestoreDC brings it back.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// Opens a new path, dropping any path the DC had.
BOOL BeginPath(HDC hdc);
// Finishes the open path; FALSE when none is open.
BOOL EndPath(HDC hdc);
// Drops the path, open or finished.
BOOL AbortPath(HDC hdc);
// Closes the figure being recorded with a line back to its start; FALSE
// when no path is open or no figure is being recorded (none yet, or the
// last one ended by MoveToEx or closed).
BOOL CloseFigure(HDC hdc);

// These need a finished path (FALSE otherwise) and drop it after drawing.
// The outline with the pen: open figures stay open.
BOOL StrokePath(HDC hdc);
// The inside with the brush under the poly fill mode; every open figure is
// closed by a straight line from its end to its start. Like a polygon with
// the null pen, the fill leaves out the figure's right and bottom edges.
BOOL FillPath(HDC hdc);
// Closes the open figures, fills them and outlines them with the pen, as
// Polygon does for one figure.
BOOL StrokeAndFillPath(HDC hdc);

} // namespace win
