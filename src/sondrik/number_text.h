// Number formatting that does not depend on the process locale (the
// application may run under a locale with a decimal comma).
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace sondrik {

inline std::string fixed(double value, int decimals)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer, result.ptr);
}

inline std::string shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer, result.ptr);
}

inline std::string integer(int64_t value)
{
    return std::to_string(value);
}

} // namespace sondrik
