#include "win/metafile/emf_dib.h"

#include <cstring>
#include <span>

namespace win::detail::emf {

std::optional<PackedDib> packedDib(
    const RecordView& record, const DibPlace& place, std::optional<uint32_t> rows)
{
    const std::optional<DibLayout> layout = dibLayout(record, place.headerOffset, place.headerSize, rows);
    if (!layout || place.bitsSize < layout->pixelBytes)
        return std::nullopt;
    const uint32_t headerSize = record.u32(place.headerOffset);
    const std::span<const uint8_t> header = record.slice(place.headerOffset, 40);
    const std::span<const uint8_t> table
        = record.slice(uint64_t{place.headerOffset} + headerSize, layout->colourTableBytes);
    const std::span<const uint8_t> pixels = record.slice(place.bitsOffset, layout->pixelBytes);
    if (header.size() != 40 || table.size() != layout->colourTableBytes
        || pixels.size() != layout->pixelBytes)
        return std::nullopt;
    PackedDib dib;
    dib.bitsOffset = 40 + table.size();
    dib.words.resize((dib.bitsOffset + pixels.size() + 3) / 4);
    auto* bytes = reinterpret_cast<uint8_t*>(dib.words.data());
    std::memcpy(bytes, header.data(), 40);
    // The header says exactly what follows it: its own size and the colour
    // table's entries, so that no reader of it can look past the table.
    const uint32_t normalSize = 40;
    const uint32_t colours = static_cast<uint32_t>(table.size() / 4);
    std::memcpy(bytes, &normalSize, 4);
    std::memcpy(bytes + 32, &colours, 4);
    if (!table.empty())
        std::memcpy(bytes + 40, table.data(), table.size());
    if (!pixels.empty())
        std::memcpy(bytes + dib.bitsOffset, pixels.data(), pixels.size());
    return dib;
}

int64_t PackedDib::rowsFromFirst(int32_t fromTop, int32_t height) const
{
    const int32_t dibHeight = info()->bmiHeader.biHeight;
    return dibHeight > 0 ? int64_t{dibHeight} - fromTop - height : fromTop;
}

void PackedDib::keepRows(uint32_t rows)
{
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(words.data());
    header->biHeight = header->biHeight < 0 ? -static_cast<LONG>(rows) : static_cast<LONG>(rows);
}

bool sensibleSource(int64_t x, int64_t y, int64_t width, int64_t height)
{
    constexpr int64_t kLimit = 1 << 24;
    for (const int64_t v : {x, y, width, height, x + width, y + height}) {
        if (v < -kLimit || v > kLimit)
            return false;
    }
    return true;
}

} // namespace win::detail::emf
