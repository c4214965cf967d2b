// The graphics kit's one conversion of a floating-point pixel coordinate to
// a whole pixel: to the nearest integer, halves away from zero. Every
// drawing object and every method of the drawing context that produces
// device pixels uses it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace graphics {

inline int32_t whole(double value)
{
    // Far outside any device: clamp instead of overflowing the integer.
    constexpr double limit = 1.0e9;
    if (std::isnan(value))
        return 0;
    // Halves away from zero as lround, without its library call: the
    // fraction after truncation is exact for any value within the limit.
    const double clamped = std::clamp(value, -limit, limit);
    const auto truncated = static_cast<int64_t>(clamped);
    const double fraction = clamped - static_cast<double>(truncated);
    // Without branches: pixel coordinates fall on either side at random.
    return static_cast<int32_t>(truncated + (fraction >= 0.5) - (fraction <= -0.5));
}

} // namespace graphics
