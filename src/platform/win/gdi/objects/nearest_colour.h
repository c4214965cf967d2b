// Reducing colours to a table of colours: palettes, 8-bit DIB sections and
// 8-bit copies of true-colour bitmaps all take the same rule.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

namespace win::detail {

// The entry of the table nearest to a colour: the smallest sum of the squared
// differences of red, green and blue; of equally near entries the one with
// the lowest index. Colours are 0xFFRRGGBB pixels (only the low 24 bits
// count). The answers for colours met before are remembered, as a picture
// has few colours and many pixels of each. The table must outlive it.
class NearestColour {
public:
    explicit NearestColour(std::span<const uint32_t> table)
        : m_table(table)
    { }

    // 0 for an empty table.
    int indexOf(uint32_t pixel);

private:
    std::span<const uint32_t> m_table;
    std::unordered_map<uint32_t, int> m_known;
};

} // namespace win::detail
