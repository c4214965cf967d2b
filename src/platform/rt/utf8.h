// Stepping through UTF-8 text by code points. The runtime's string functions
// count bytes, which equals characters for the ASCII texts they cut; the few
// places that must count what a reader sees (case mapping, masks, line
// widths) step with these helpers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt::utf8 {

// Length of the sequence that starts at `index`; 1 for a stray or truncated
// byte, so that malformed text is still walked to its end.
inline std::size_t sequenceLength(std::string_view text, std::size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (index + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

// The code point of the sequence at `index` (a stray byte stands for itself).
inline char32_t decode(std::string_view text, std::size_t index, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    if (length == 1)
        return lead;
    char32_t value = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        value = (value << 6) | (static_cast<unsigned char>(text[index + i]) & 0x3F);
    return value;
}

inline void append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Number of code points.
inline std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i))
        ++count;
    return count;
}

} // namespace rt::utf8
