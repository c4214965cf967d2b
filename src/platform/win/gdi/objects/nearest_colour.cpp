/*
 * Finds the table entry nearest to a pixel's colour by the sum of squared red, green and blue
 * differences. Each answer is cached under the 24-bit colour, so later pixels of the same colour
 * skip the scan.
 */
#include "win/gdi/objects/nearest_colour.h"

#include <limits>

namespace win::detail {

namespace {

int distance(uint32_t a, uint32_t b)
{
    const int red = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int green = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int blue = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return red * red + green * green + blue * blue;
}

} // namespace

int NearestColour::indexOf(uint32_t pixel)
{
    // The top byte is masked off, so pixels that differ only there share one cache entry and one
    // answer.
    const uint32_t colour = pixel & 0xFFFFFF;
    if (const auto known = m_known.find(colour); known != m_known.end())
        return known->second;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    // The scan stops at the first exact match (distance 0). With an empty table it does nothing,
    // and index 0 is cached and returned.
    for (size_t i = 0; i < m_table.size() && bestDistance > 0; ++i) {
        const int d = distance(colour, m_table[i]);
        // Strictly nearer only: of equal ones the first stays.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    m_known.emplace(colour, best);
    return best;
}

} // namespace win::detail
