// Names of windows, window methods, status-bar items and tab pages compare
// without regard to case.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace gui {

inline bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

} // namespace gui
