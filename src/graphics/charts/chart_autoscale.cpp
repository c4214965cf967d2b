#include "graphics/charts/chart_autoscale.h"

#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/kit_functions.h"
#include "rt/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace graphics {

namespace {

// Low and high data values of one axis, compared in the order met: a value
// above high becomes high, otherwise one below low becomes low.
struct Extremes {
    bool found = false;
    double low = 0;
    double high = 0;

    void start(double value)
    {
        found = true;
        low = high = value;
    }
    void compare(double value)
    {
        if (value > high)
            high = value;
        else if (value < low)
            low = value;
    }
};

// A data value the scaling can use: a finite number.
std::optional<double> valueOf(const rt::Usual& value)
{
    if (!value.isNumber() || !std::isfinite(value.number()))
        return std::nullopt;
    return value.number();
}

// The extremes of the rows' element `index` (the x values, or the y values
// of rows {x, y}).
Extremes plainExtremes(const rt::Array& data, std::size_t index)
{
    Extremes extremes;
    for (const rt::Usual& row : data) {
        const rt::Usual* element = elementOf(row, index);
        const auto value = element ? valueOf(*element) : std::nullopt;
        if (!value)
            continue;
        if (!extremes.found)
            extremes.start(*value);
        else
            extremes.compare(*value);
    }
    return extremes;
}

// The extremes of the y arrays of rows {x, {y1, ..., yk}}: of each row's sum
// (stacked), or of every single value (grouped). Stacked sums start from the
// first value of the first row's array and compare that row's sum too.
Extremes arrayExtremes(const rt::Array& data, bool sums)
{
    Extremes extremes;
    for (const rt::Usual& row : data) {
        const rt::Usual* element = elementOf(row, 1);
        const rt::ArrayRef values = element ? element->array() : nullptr;
        if (!values)
            continue;
        double sum = 0;
        for (const rt::Usual& item : *values) {
            const auto value = valueOf(item);
            if (!value)
                continue;
            sum += *value;
            if (!extremes.found)
                extremes.start(*value);
            else if (!sums)
                extremes.compare(*value);
        }
        if (sums && extremes.found)
            extremes.compare(sum);
    }
    return extremes;
}

struct AxisScale {
    double low = 0;
    double high = 0;
    double step = 0;
};

// Widens the extremes to short decimal values and picks the tick step for n
// intervals.
AxisScale scaled(double low, double high, int n)
{
    if (high == low) {
        if (low > 0) {
            low /= 2;
            high *= 2;
        } else {
            low *= 2;
            high /= 2;
        }
    }
    // The exponents come from the values before they are widened.
    const auto exponent = [](double v) { return v == 0 ? 0.0 : GINTEG(std::log10(std::abs(v))); };
    const double p = std::pow(10.0, exponent(low));
    const double q = std::pow(10.0, exponent(high));
    if (low > 0 && high > 0 && low / high < 1.0 / n)
        low = 0;
    low = low >= 0 ? GINTEG(low / p) * p : rt::Round(low / p - 0.1, 1) * p;
    high = high >= 0 ? rt::Round(high / q + 0.1, 1) * q : GINTEG(high / q) * q;
    double step = (high - low) / n;
    const double unit = std::pow(10.0, step > 0 ? GINTEG(std::log10(step)) : 0.0);
    step = rt::Round(step / unit + 0.5, 0) * unit;
    return {low, high, step};
}

void scaleAxis(rt::Array& definition, ChartAxisKind axis, Extremes extremes, int n, double* ref)
{
    const AxisScale scale = scaled(extremes.low, extremes.high, n);
    rt::Usual& first = entry(definition, axis, AxisEntry::FirstOffset);
    rt::Usual& second = entry(definition, axis, AxisEntry::SecondOffset);
    double firstOffset = first.number();
    double secondOffset = second.number();
    double shift = 0;
    if (scale.low < 0) {
        // Seen from the place of data value 0 (from the axis end when every
        // value lies below 0); low < 0 keeps the divisor away from 0.
        const double length = secondOffset - firstOffset;
        const double start = length / ((std::max(scale.high, 0.0) - scale.low) / scale.low);
        shift = firstOffset - start;
        secondOffset = length - std::abs(start);
        firstOffset = start;
    }
    // Nothing is written when any result is not finite (values near the
    // largest double overflow when they are widened).
    for (const double v : {scale.low, scale.high, scale.step, firstOffset, secondOffset, shift}) {
        if (!std::isfinite(v))
            return;
    }
    if (ref && !std::isfinite(*ref + shift))
        return;
    if (scale.low < 0) {
        first = firstOffset;
        second = secondOffset;
        if (ref)
            *ref += shift;
    }
    entry(definition, axis, AxisEntry::StartValue) = scale.low;
    entry(definition, axis, AxisEntry::EndValue) = scale.high;
    entry(definition, axis, AxisEntry::TickStep) = scale.step;
}

} // namespace

GRAPHICS& SETAUTOSCALE(GRAPHICS& g, const rt::ArrayRef& definition, const rt::ArrayRef& data,
    const rt::Usual& xTicks, const rt::Usual& yTicks, const rt::Usual& chartType, double* refX, double* refY)
{
    if (!definition || definition->size() < kChartDefinitionSize || !data || data->empty())
        return g;
    const double code = chartType.isNumber() ? chartType.number() : 0.0;
    constexpr int kMostTicks = std::numeric_limits<int>::max();

    if (const auto n = wholeNumberOf(xTicks, 1, kMostTicks)) {
        const Extremes x = plainExtremes(*data, 0);
        if (x.found)
            scaleAxis(*definition, ChartAxisKind::X, x, *n, refX);
    }
    if (const auto n = wholeNumberOf(yTicks, 1, kMostTicks)) {
        Extremes y;
        if (code == 0 || code == 3)
            y = plainExtremes(*data, 1);
        else if (code == 1 || code == 4)
            y = arrayExtremes(*data, true);
        else if (code == 2)
            y = arrayExtremes(*data, false);
        // Bars and stacks stand on zero.
        if (y.found && code != 0) {
            if (y.low > 0)
                y.low = 0;
            else if (y.high < 0)
                y.high = 0;
        }
        if (y.found)
            scaleAxis(*definition, ChartAxisKind::Y, y, *n, refY);
    }
    return g;
}

} // namespace graphics
