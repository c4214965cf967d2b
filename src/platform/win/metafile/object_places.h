// Which places of a metafile's object table hold an object, and the lowest
// place that holds none. A Windows metafile gives each new object the lowest
// free place, and its table may have 65,535 of them: a file that keeps the
// table full and goes on creating must not make every record look at every
// place. One bit per place, and one bit per word of 64 places that are all
// taken, find the lowest free place with a look at a few words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace win::detail::emf {

class ObjectPlaces {
public:
    // A table of `count` places, all free.
    explicit ObjectPlaces(std::size_t count);

    // Marks the place as holding an object, or as free; nothing outside the
    // table.
    void take(std::uint32_t index);
    void release(std::uint32_t index);
    // The lowest free place; none when every place is taken.
    std::optional<std::uint32_t> lowestFree() const;

private:
    static constexpr std::uint64_t kAll = ~std::uint64_t{0};

    std::size_t m_count;
    // Bit i % 64 of word i / 64 is set while place i is taken; the bits of
    // places past the table's end are set for good.
    std::vector<std::uint64_t> m_taken;
    // Bit w % 64 of word w / 64 is set while word w of m_taken is full;
    // likewise set for good past the last word.
    std::vector<std::uint64_t> m_full;
};

} // namespace win::detail::emf
