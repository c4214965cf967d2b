#include "graphics/objects/fractal_parameters.h"

#include "graphics/context/whole.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace graphics {

namespace {

// The entry as a single-precision number when it is one and lies in the
// range (bounds included); NaN and infinities never do.
std::optional<float> singleIn(const rt::Usual& entry, float low, float high)
{
    if (!entry.isNumber())
        return std::nullopt;
    const float value = singlePrecision(entry.number());
    if (!(value >= low && value <= high))
        return std::nullopt;
    return value;
}

// The entry as a whole number (the kit's rounding) when it is a finite
// number whose whole value lies in the range.
std::optional<int32_t> integerIn(const rt::Usual& entry, int32_t low, int32_t high)
{
    if (!entry.isNumber() || !std::isfinite(entry.number()))
        return std::nullopt;
    const int32_t value = whole(entry.number());
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// A single-precision entry: the valid value, or the default written back as
// the single-precision number it is.
float settleSingle(rt::Usual& entry, float low, float high, float fallback)
{
    if (const auto value = singleIn(entry, low, high))
        return *value;
    entry = static_cast<double>(fallback);
    return fallback;
}

int32_t settleInteger(rt::Usual& entry, int32_t low, int32_t high, int32_t fallback)
{
    if (const auto value = integerIn(entry, low, high))
        return *value;
    entry = fallback;
    return fallback;
}

} // namespace

float singlePrecision(double value)
{
    if (std::isnan(value))
        return static_cast<float>(value);
    return static_cast<float>(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

rt::ArrayRef fractalParameterArray(const rt::ArrayRef& params)
{
    if (!params)
        return rt::Array::make(kFractalParameterCount);
    if (params->size() < kFractalParameterCount)
        params->resize(kFractalParameterCount);
    return params;
}

FractalSettings settleFractalParameters(rt::Array& params)
{
    FractalSettings s;
    const FractalSettings d;
    s.top = settleSingle(params[0], -3.0f, 3.0f, d.top);
    s.bottom = settleSingle(params[1], -3.0f, 3.0f, d.bottom);
    s.right = settleSingle(params[2], -3.0f, 3.0f, d.right);
    s.left = settleSingle(params[3], -3.0f, 3.0f, d.left);
    s.iterations = settleInteger(params[4], 2, 256, d.iterations);
    // Entry 6 is checked against entry 5 as settled; an invalid one takes
    // entry 5's value.
    s.escapedDivisor = settleInteger(params[5], 1, s.iterations, s.iterations) + 1;
    s.escapeLimit = settleSingle(params[6], 0.0f, 6.0f, d.escapeLimit);
    s.factor = settleSingle(params[7], -6.0f, 6.0f, d.factor);

    // A valid entry 9 or 10 makes a Julia-type picture of that constant; an
    // invalid one of the two counts as 0.0.
    rt::Usual& real = params[8];
    rt::Usual& imaginary = params[9];
    const auto cx = singleIn(real, -2.0f, 2.0f);
    const auto cy = singleIn(imaginary, -2.0f, 2.0f);
    s.mandelbrot = !cx && !cy;
    s.constantReal = cx.value_or(0.0f);
    s.constantImaginary = cy.value_or(0.0f);
    if (!cx)
        real = real.isNumber() ? rt::Usual(0.0) : rt::Usual();
    if (!cy)
        imaginary = (!imaginary.isNumber() || real.isNil()) ? rt::Usual() : rt::Usual(0.0);

    s.escapedScheme = settleInteger(params[10], 0, 7, d.escapedScheme);
    s.escapedVariant = settleInteger(params[11], 0, 7, d.escapedVariant);
    s.escapedRamp = settleInteger(params[12], 0, 4, d.escapedRamp);
    s.insideScheme = settleInteger(params[13], 0, 7, d.insideScheme);
    s.insideVariant = settleInteger(params[14], 0, 7, d.insideVariant);
    s.insideRamp = settleInteger(params[15], 0, 4, d.insideRamp);
    s.pixelOrder = settleInteger(params[16], 0, 4, d.pixelOrder);
    s.zoomMode = settleInteger(params[17], 0, 4, d.zoomMode);
    s.detailMeasure = settleInteger(params[18], 0, 2, d.detailMeasure);
    s.segments = settleInteger(params[19], 2, 20, d.segments);
    s.frame = settleInteger(params[20], 0, 1, d.frame);
    s.formula = settleInteger(params[21], 0, 14, d.formula);
    return s;
}

} // namespace graphics
