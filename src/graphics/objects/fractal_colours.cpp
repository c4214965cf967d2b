#include "graphics/objects/fractal_colours.h"

#include "graphics/context/whole.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graphics {

namespace {

constexpr int32_t kWhiteComponent = 255;

// 255 times a fraction as a component; a fraction that has no value (0/0 of
// a degenerate unit) gives 0, so no NaN reaches the integer conversion.
int32_t componentOf(float fraction)
{
    if (std::isnan(fraction))
        return 0;
    return whole(kWhiteComponent * std::clamp(fraction, 0.0f, 1.0f));
}

// m / limit of an inside pixel. With the limit 0.0 it has no value: such a
// pixel counts as having reached the limit (1.0). A measure that overflowed
// stays the largest finite ratio.
float insideRatio(float measure, float limit)
{
    if (!(limit > 0.0f))
        return 1.0f;
    const float ratio = measure / limit;
    if (std::isnan(ratio))
        return 1.0f;
    return std::min(std::fabs(ratio), FLT_MAX);
}

RgbComponents baseFor(int32_t scheme, int32_t variant, uint32_t line, uint32_t background)
{
    if (scheme < 3 || scheme > 5)
        return {};
    return fractalBaseColour(scheme == 5 ? background : line, scheme, variant);
}

} // namespace

RgbComponents fractalBaseColour(uint32_t rgb, int32_t scheme, int32_t variant)
{
    RgbComponents c = componentsOf(rgb);
    if ((variant & 4) == 0) {
        // Each test sees the components already replaced before it.
        c.red = (c.red >= c.green && c.red >= c.blue) ? 255 : 0;
        c.green = (c.green >= c.red && c.green >= c.blue) ? 255 : 0;
        c.blue = (c.blue >= c.red && c.blue >= c.green) ? 255 : 0;
    }
    if (scheme == 4)
        c = {255 - c.red, 255 - c.green, 255 - c.blue};
    return c;
}

float fractalRampShape(int32_t shape, float t)
{
    switch (shape) {
    case 0:
        return std::pow(t, 0.125f);
    case 1:
        return std::pow(t, 0.25f);
    case 2:
        return std::sqrt(t);
    case 3:
        return t;
    default:
        return t * t;
    }
}

uint32_t fractalRamp(const RgbComponents& base, float t, int32_t shape, int32_t variant)
{
    // A base colour already at the end the ramp runs to stays as it is
    // whatever the ratio (white towards white): no need to shape it.
    const int32_t end = (variant & 1) ? 0 : 255;
    if (base.red == end && base.green == end && base.blue == end)
        return rgbValue(base);
    float s = fractalRampShape(shape, std::clamp(t, 0.0f, 1.0f));
    if (variant & 2)
        s = 1.0f - s;
    const auto step = [&](int32_t c) {
        if (variant & 1)
            return c - whole(static_cast<float>(c) * s);
        return c + whole(static_cast<float>(255 - c) * s);
    };
    return rgbValue({step(base.red), step(base.green), step(base.blue)});
}

uint32_t fractalRainbow(float v, float unit)
{
    if (!(v > 0.0f))
        return rgbValue({0, 0, 255});
    if (v <= unit)
        return rgbValue({0, componentOf(v / unit), 255});
    if (v <= 2.0f * unit)
        return rgbValue({0, 255, 255 - componentOf((v - unit) / unit)});
    if (v <= 3.0f * unit) {
        const int32_t rise = componentOf((v - 2.0f * unit) / unit);
        return rgbValue({rise, 255 - rise, 0});
    }
    return rgbValue({255, 0, 0});
}

FractalColouring::FractalColouring(const FractalSettings& settings, uint32_t lineColour,
    uint32_t backgroundColour, const std::vector<ColorRow>& table)
    : m_settings(settings)
    , m_background(backgroundColour)
    , m_escapedBase(baseFor(settings.escapedScheme, settings.escapedVariant, lineColour, backgroundColour))
    , m_insideBase(baseFor(settings.insideScheme, settings.insideVariant, lineColour, backgroundColour))
    , m_table(table)
{
    m_escapedColours.reserve(size_t(std::max(settings.iterations, 0)));
    for (int32_t n = 1; n <= settings.iterations; ++n)
        m_escapedColours.push_back(escaped(n));
}

std::optional<uint32_t> FractalColouring::colourOf(const FractalOutcome& outcome)
{
    if (outcome.steps <= m_settings.iterations)
        return outcome.steps >= 1 ? m_escapedColours[size_t(outcome.steps - 1)] : escaped(outcome.steps);
    return inside(outcome.measure);
}

uint32_t FractalColouring::tableRow(double ratio) const
{
    const double n = static_cast<double>(m_table.size());
    if (m_table.empty())
        return 0;
    // GINTEG of ratio x N, kept between 1 and N before it becomes an index.
    const double row = std::clamp(std::trunc(ratio * n), 1.0, n);
    const ColorRow& c = m_table[size_t(row) - 1];
    return rgbValue({std::clamp(c.red, 0, 255), std::clamp(c.green, 0, 255), std::clamp(c.blue, 0, 255)});
}

std::optional<uint32_t> FractalColouring::escaped(int32_t n) const
{
    const int32_t nmax = m_settings.iterations;
    if (n < nmax / m_settings.escapedDivisor)
        return std::nullopt;
    const float t = static_cast<float>(n) / static_cast<float>(nmax);
    switch (m_settings.escapedScheme) {
    case 1:
        return 0u;
    case 2:
        return m_background;
    case 3:
    case 4:
    case 5:
        return fractalRamp(m_escapedBase, t, m_settings.escapedRamp, m_settings.escapedVariant);
    case 6:
        return tableRow(t);
    case 7:
        return fractalRainbow(static_cast<float>(n), static_cast<float>(nmax) / 3.0f);
    default:
        return std::nullopt;
    }
}

std::optional<uint32_t> FractalColouring::inside(float measure)
{
    const float ratio = insideRatio(measure, m_settings.escapeLimit);
    switch (m_settings.insideScheme) {
    case 1:
        return 0u;
    case 2:
        return m_background;
    case 3:
    case 4:
    case 5:
        return fractalRamp(
            m_insideBase, std::min(ratio, 1.0f), m_settings.insideRamp, m_settings.insideVariant);
    case 6:
        return tableRow(ratio);
    case 7: {
        if (m_lastRainbow == 0.0f)
            m_rainbowUnit = ratio / 3.0f;
        float v = ratio;
        if (v > 3.0f * m_rainbowUnit)
            v = 1.0f / v;
        m_lastRainbow = v;
        return fractalRainbow(v, m_rainbowUnit);
    }
    default:
        return std::nullopt;
    }
}

} // namespace graphics
