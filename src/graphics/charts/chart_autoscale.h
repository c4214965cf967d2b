// Automatic scaling: ranges and tick steps of a chart definition fitted to
// the chart's data before the chart is drawn.
#pragma once

#include "rt/usual.h"

namespace graphics {

class GRAPHICS;

// For the X and then the Y axis with a tick count above 0 (taken as a whole
// number): finds the data extremes (the Y values by the layout code, as for
// SETLOGARITHMIC), widens them to short decimal values, picks a tick step of
// one significant digit for that many intervals and writes start value, end
// value and step into entries 3 to 5 (27 to 29). An axis whose data reach
// below zero is re-anchored: its offsets (entries 1 and 2, or 25 and 26) are
// recomputed from the place of data value 0 (the axis end when all data lie
// below zero), and the reference coordinate, when given, moves there. A
// definition that is null or shorter than 59 entries, data without rows, an
// axis without numeric values, a layout code other than 0 to 4 (for the Y
// axis) and results that are not finite leave the definition as it is.
GRAPHICS& SETAUTOSCALE(GRAPHICS& g, const rt::ArrayRef& definition, const rt::ArrayRef& data,
    const rt::Usual& xTicks, const rt::Usual& yTicks, const rt::Usual& chartType = {}, double* refX = nullptr,
    double* refY = nullptr);

} // namespace graphics
