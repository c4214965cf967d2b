// The escape-time iteration of one point of the plane, in single precision:
// z := z*z + c with the factor k on the mixed term, until the escape measure
// of the formula kind exceeds the limit or the steps run out.
#pragma once

#include <cstdint>

namespace graphics {

struct FractalRule {
    int32_t iterations = 64; // most steps
    float escapeLimit = 4.0f;
    float factor = 2.0f;
    int32_t formula = 0; // escape measure 0 to 14
};

// How the iteration ended: steps counts from 1, so a point that starts
// beyond the limit has 1 and an inside point has iterations + 1; measure is
// the last escape measure.
struct FractalOutcome {
    int32_t steps = 1;
    float measure = 0.0f;
};

FractalOutcome iterateFractalPoint(float x, float y, float cx, float cy, const FractalRule& rule);

// The plane coordinate of pixel `index` of `count` pixels spread from `low`
// (the first) to `high` (the last). A single pixel lies on `low`, where the
// spread would divide by zero.
inline float fractalPlaneCoordinate(float low, float high, float index, int32_t count)
{
    if (count <= 1)
        return low;
    return low + (high - low) * index / static_cast<float>(count - 1);
}

} // namespace graphics
