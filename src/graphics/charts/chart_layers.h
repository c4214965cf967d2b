// The single-series layers of a chart: bars, a polyline and a smoothing
// spline, drawn over the frame with the same reference point (nX, nY) and
// the same completed definition. Each places its data through the axes of
// the definition, leaves the fill and line colours as it found them and
// draws nothing for a null or short definition, no rows, or rows that are
// not {x, y} with finite numbers.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

// One bar per row {x, y [, width]} from the reference level nY to y, in
// `colour` (the current fill colour when it is neither a number nor an
// object), outlined in the X axis label colour. The default width is 0.6 of
// the X axis length shared among the rows.
GRAPHICS& PAINTCHARTBAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::Usual& colour = {});

// A polyline through the rows {x, y} in row order, in `lineColour` (the
// current line colour when it is neither a number nor an object); with
// `marker` the number 1 a marker at each point, filled with the chart's
// background colour when the background is on, else white.
GRAPHICS& PAINTCHARTLINE(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& points, const rt::Usual& marker = {}, const rt::Usual& lineColour = {});

// A smoothing spline through the rows {x, y}, which may come ordered by x in
// either direction, with `smooth` passed to PAINTSPLINE; markers and colour
// as for the line.
GRAPHICS& PAINTCHARTSPLINE(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& points, double smooth = 0.0, const rt::Usual& marker = {},
    const rt::Usual& lineColour = {});

} // namespace graphics
