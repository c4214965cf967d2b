// The empty chart: background, grid, both axes with arrow heads, tick marks,
// tick labels and titles, and a frame, drawn from a chart definition that is
// completed in place first. The data layers are drawn over it afterwards
// with the same reference point and the same definition.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

// Validates `definition` (a null one becomes a new array, which the caller
// then reads), draws the frame around the reference point (nX, nY) and
// appends the tick lists that entry 56 asks for to entry 55, X first. An
// axis whose ends have equal data values or equal offsets has no ticks,
// grid lines or labels. The caller's colours, line width and font handle
// are as before; the font description stays at the chart's last font.
GRAPHICS& PAINTCHARTEMPTY(GRAPHICS& g, double nX, double nY, rt::ArrayRef& definition);

} // namespace graphics
