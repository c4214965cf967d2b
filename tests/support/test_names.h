// A parameterised test's name from a case's description: letters and digits
// stay, everything else becomes "_".
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string testNameOf(std::string_view description)
{
    std::string name;
    for (const char c : description)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace testsupport
