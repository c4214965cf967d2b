/*
 * Tracks which object places are taken with a two-level bitmap. m_taken keeps one bit per place,
 * and m_full keeps one bit per m_taken word that is completely set, so lowestFree skips 4096
 * places for each full summary word. Bits past the count start set on both levels and are never
 * offered.
 */
#include "win/metafile/object_places.h"

#include <bit>

namespace win::detail::emf {

namespace {

constexpr std::size_t kBits = 64;

constexpr std::size_t wordsFor(std::size_t bits)
{
    return (bits + kBits - 1) / kBits;
}

// The bits of a last word that lie past `bits`, which count as set.
constexpr std::uint64_t pastTheEnd(std::size_t bits)
{
    const std::size_t used = bits % kBits;
    // For 70 places the last word uses 6 bits, so bits 6 to 63 start set.
    return used == 0 ? 0 : ~std::uint64_t{0} << used;
}

} // namespace

ObjectPlaces::ObjectPlaces(std::size_t count)
    : m_count(count)
    , m_taken(wordsFor(count), 0)
    , m_full(wordsFor(m_taken.size()), 0)
{
    if (!m_taken.empty())
        m_taken.back() |= pastTheEnd(count);
    if (!m_full.empty())
        m_full.back() |= pastTheEnd(m_taken.size());
}

void ObjectPlaces::take(std::uint32_t index)
{
    // Out-of-range indices are ignored.
    if (index >= m_count)
        return;
    const std::size_t word = index / kBits;
    m_taken[word] |= std::uint64_t{1} << (index % kBits);
    if (m_taken[word] == kAll)
        m_full[word / kBits] |= std::uint64_t{1} << (word % kBits);
}

void ObjectPlaces::release(std::uint32_t index)
{
    if (index >= m_count)
        return;
    const std::size_t word = index / kBits;
    m_taken[word] &= ~(std::uint64_t{1} << (index % kBits));
    m_full[word / kBits] &= ~(std::uint64_t{1} << (word % kBits));
}

std::optional<std::uint32_t> ObjectPlaces::lowestFree() const
{
    for (std::size_t group = 0; group < m_full.size(); ++group) {
        if (m_full[group] == kAll)
            continue;
        // The summary's trailing ones skip full words. With group 0 at 0b011 and m_taken[2] at
        // 0b0111, the lowest free place is 2 * 64 + 3 = 131.
        const std::size_t word = group * kBits + static_cast<std::size_t>(std::countr_one(m_full[group]));
        const std::size_t place = word * kBits + static_cast<std::size_t>(std::countr_one(m_taken[word]));
        return static_cast<std::uint32_t>(place);
    }
    return std::nullopt;
}

} // namespace win::detail::emf
