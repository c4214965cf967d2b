// Rectangles compared and printed by GoogleTest as values.
#pragma once

#include "win/core/basic_types.h"

#include <ostream>

namespace win {

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& rect, std::ostream* out)
{
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

} // namespace win
