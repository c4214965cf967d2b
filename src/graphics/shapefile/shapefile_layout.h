// The reader's own checks of a record's data, shared by the index build and
// the decoders; not part of the kit's interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace graphics {

// The header of the main file and of the index.
inline constexpr size_t kHeaderBytes = 100;

// Where the points of a PolyLine, Polygon or MultiPatch lie in its data.
struct PartLayout {
    int32_t parts = 0;
    int32_t points = 0;
    size_t pointsAt = 0;
};

// Null when a count is negative, a part start is out of order or beyond the
// points, or the starts, part types and points do not fit into the data.
std::optional<PartLayout> partLayout(std::span<const uint8_t> data, bool withPartTypes);

// True when the data holds every field its normalised type announces; a null
// figure always fits.
bool figureFits(int32_t type, std::span<const uint8_t> data);

} // namespace graphics
