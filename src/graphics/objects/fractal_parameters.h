// The 22-entry parameter array of the fractal drawing. The drawing checks
// every entry in place: a valid one stays as the caller gave it, anything
// else is replaced by its default, which the caller then finds in the array.
#pragma once

#include "rt/usual.h"

#include <cstddef>
#include <cstdint>

namespace graphics {

inline constexpr std::size_t kFractalParameterCount = 22;

// The converted values of the 22 entries, defaults where an entry is not
// valid. Window, limit, factor and constant are single precision.
struct FractalSettings {
    float top = 1.1f;
    float bottom = -1.1f;
    float right = 0.5f;
    float left = -1.5f;
    int32_t iterations = 64; // most steps per pixel
    int32_t escapedDivisor = 65; // entry 6 plus one
    float escapeLimit = 4.0f;
    float factor = 2.0f;
    bool mandelbrot = true; // c is each pixel's own point
    float constantReal = 0.0f;
    float constantImaginary = 0.0f;
    int32_t escapedScheme = 3;
    int32_t escapedVariant = 0;
    int32_t escapedRamp = 1;
    int32_t insideScheme = 5;
    int32_t insideVariant = 0;
    int32_t insideRamp = 1;
    int32_t pixelOrder = 0;
    int32_t zoomMode = 0;
    int32_t detailMeasure = 0;
    int32_t segments = 5;
    int32_t frame = 0;
    int32_t formula = 0;
};

// A number in single precision; beyond the single range it becomes the
// largest single number of its sign (a plain conversion would be undefined
// there), NaN stays NaN.
float singlePrecision(double value);

// The array the drawing works on: a new one of 22 nil entries for none,
// otherwise the caller's own array, grown to 22 entries when it is shorter.
// A longer array keeps its length.
rt::ArrayRef fractalParameterArray(const rt::ArrayRef& params);

// Checks entries 1 to 22 in that order, writes the defaults of invalid ones
// back into `params` (which must hold at least 22 entries) and returns the
// values to draw with.
FractalSettings settleFractalParameters(rt::Array& params);

} // namespace graphics
