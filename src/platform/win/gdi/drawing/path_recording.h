// Inside GDI: how the line and curve calls hand their figures to an open
// path (see paths.h).
#pragma once

#include "win/gdi/state/dc_state.h"

#include <QPoint>
#include <vector>

namespace win::detail {

// While a path is open on the DC the line and curve calls record their
// figures in it instead of drawing; each of these returns whether the path
// took the call.
// MoveToEx: the figure ends, the next line starts a new one.
bool pathMoveTo(DeviceContext& dc);
// Lines on from the current position, which `points` starts with; they go
// on with the last figure when it ends there, else begin a new one.
bool pathLinesTo(DeviceContext& dc, const std::vector<QPoint>& points);
// A figure of its own (Polyline, PolyBezier, Polygon).
bool pathFigure(DeviceContext& dc, const std::vector<QPoint>& points, bool closed);

} // namespace win::detail
