// The ticks of one chart axis: where they lie along the axis and which data
// values they stand for, in order from the axis start to its end.
#pragma once

#include "graphics/charts/chart_definition.h"

#include <vector>

namespace graphics {

struct ChartTicks {
    std::vector<double> positions; // world coordinates along the axis
    std::vector<double> values; // data values, one for each position
};

// The distance of two ticks in world units, abs(step * scale); 0 when the
// axis has no usable scale or the result is not finite.
double tickDistance(const ChartAxis& axis, double step);

// The ticks of an axis through the reference coordinate `ref` (nX for the X
// axis, nY for the Y axis). `fromStart` counts them from the axis start
// (alignment 2); otherwise they fall on ref plus whole multiples of the
// tick distance. An axis without a tick distance has no ticks.
ChartTicks chartTicks(const ChartAxis& axis, double ref, double step, bool fromStart);

} // namespace graphics
