// The bitmaps inside a metafile's records as the GDI layer takes them. A
// record's DIB lies at offsets of its own, its header may be longer than 40
// bytes and its pixels need not follow the colour table: the player hands
// the layer a copy rebuilt with a 40-byte header that names exactly the
// colour table after it, aligned in memory for the header.
#pragma once

#include "win/gdi/objects/bitmaps.h"
#include "win/metafile/emf_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace win::detail::emf {

// The DIB at the record's offsets as the layer takes it: a 40-byte header,
// the colour table and the pixels, in memory aligned for the header.
struct PackedDib {
    std::vector<uint32_t> words;
    size_t bitsOffset = 0;
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(words.data()); }
    const void* bits() const { return reinterpret_cast<const uint8_t*>(words.data()) + bitsOffset; }
    // A source row counted from the top turned into StretchDIBits' count
    // from the first row in memory, the bottom one of a bottom-up DIB.
    int64_t rowsFromFirst(int32_t fromTop, int32_t height) const;
    // Only `rows` scan lines are there: the header names a DIB of those.
    void keepRows(uint32_t rows);
};

// Nothing when the header is not one the layer takes or the record does not
// hold what it describes. `rows`, when given, counts the rows present.
std::optional<PackedDib> packedDib(
    const RecordView& record, const DibPlace& place, std::optional<uint32_t> rows = std::nullopt);

// Whether a bitmap's source rectangle stays within sizes a bitmap can have,
// so that the layer's sums of its fields cannot overflow.
bool sensibleSource(int64_t x, int64_t y, int64_t width, int64_t height);

} // namespace win::detail::emf
