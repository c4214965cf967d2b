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
    return static_cast<int32_t>(std::lround(std::clamp(value, -limit, limit)));
}

} // namespace graphics
