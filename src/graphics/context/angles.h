// The kit's angles: its methods take degrees, the standard library's
// trigonometry takes radians.
#pragma once

#include <numbers>

namespace graphics {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace graphics
