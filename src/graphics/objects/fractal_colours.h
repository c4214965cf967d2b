// The colour of a fractal pixel from how its iteration ended: escaped pixels
// by their step count, inside pixels by their last escape measure, each
// group under its own scheme, variant bits and ramp shape.
#pragma once

#include "graphics/context/colour_table.h"
#include "graphics/objects/fractal_iteration.h"
#include "graphics/objects/fractal_parameters.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace graphics {

struct RgbComponents {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    friend constexpr bool operator==(const RgbComponents&, const RgbComponents&) = default;
};

inline constexpr uint32_t rgbValue(const RgbComponents& c)
{
    return uint32_t(c.red) | (uint32_t(c.green) << 8) | (uint32_t(c.blue) << 16);
}

inline constexpr RgbComponents componentsOf(uint32_t rgb)
{
    return {int32_t(rgb & 0xFF), int32_t((rgb >> 8) & 0xFF), int32_t((rgb >> 16) & 0xFF)};
}

// The base colour of a ramp: the strongest components only (variant bit 2
// clear), and inverted for scheme 4.
RgbComponents fractalBaseColour(uint32_t rgb, int32_t scheme, int32_t variant);

// The ramp shape of a ratio between 0 and 1: eighth root, fourth root,
// square root, the ratio itself, its square.
float fractalRampShape(int32_t shape, float t);

// The base colour lightened (variant bit 0 clear) or darkened along the
// shaped ratio, reversed by variant bit 1.
uint32_t fractalRamp(const RgbComponents& base, float t, int32_t shape, int32_t variant);

// Blue through cyan and green to red as v runs from 0 to 3 units.
uint32_t fractalRainbow(float v, float unit);

// The colours of one drawing. It reads a copy of the colour table as it was
// when the drawing began, so a table cut while the drawing processes
// messages cannot take rows from under it.
class FractalColouring {
public:
    FractalColouring(const FractalSettings& settings, uint32_t lineColour, uint32_t backgroundColour,
        const std::vector<ColorRow>& table);

    // The pixel's colour, or nothing for a pixel that is left unpainted.
    // Not const: the inside rainbow remembers its last value.
    std::optional<uint32_t> colourOf(const FractalOutcome& outcome);

private:
    std::optional<uint32_t> escaped(int32_t steps) const;
    std::optional<uint32_t> inside(float measure);
    uint32_t tableRow(double ratio) const;

    FractalSettings m_settings;
    uint32_t m_background;
    // The colour of each step count of an escaped pixel (index n - 1): it
    // depends on n alone, so it is worked out once per drawing.
    std::vector<std::optional<uint32_t>> m_escapedColours;
    RgbComponents m_escapedBase;
    RgbComponents m_insideBase;
    std::vector<ColorRow> m_table;
    float m_rainbowUnit = 0.0f;
    float m_lastRainbow = 0.0f;
};

} // namespace graphics
