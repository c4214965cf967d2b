#include "graphics/charts/chart_ticks.h"

#include "graphics/context/kit_functions.h"

#include <cmath>

namespace graphics {

namespace {

// Rounding slack at both ends of the axis, in world units.
constexpr double kSlack = 1e-06;
// The definition's step bounds allow 1000 intervals; a wider count can only
// come from a definition that skipped the validation.
constexpr double kMostIntervals = 1000.0 + 1.0;

// The part after the integer part toward zero, with the number's sign.
double fraction(double n)
{
    return n - GINTEG(n);
}

} // namespace

double tickDistance(const ChartAxis& axis, double step)
{
    const double distance = std::fabs(step * axis.scale);
    return std::isfinite(distance) ? distance : 0.0;
}

ChartTicks chartTicks(const ChartAxis& axis, double ref, double step, bool fromStart)
{
    ChartTicks ticks;
    const double d = tickDistance(axis, step);
    const double length = axis.length();
    if (!(d > 0.0) || !std::isfinite(length))
        return ticks;
    const double intervals = GINTEG(length / d);
    if (!(intervals <= kMostIntervals))
        return ticks;
    const double shift = fromStart ? 0.0 : fraction(-axis.lo / d) * d;
    const double start = axis.start(ref);
    const int last = static_cast<int>(intervals) + 1;
    for (int i = 0; i <= last; ++i) {
        const double u = i * d + shift;
        if (u < -kSlack || u > length + kSlack)
            continue;
        ticks.positions.push_back(start + axis.s * u);
        ticks.values.push_back(axis.startValue + u / axis.scale);
    }
    return ticks;
}

} // namespace graphics
