/*
 * Encodes the pieces that records share: a bottom-up 24-bit BI_RGB DIB appended to a RecordBytes,
 * the byte count of its pixel rows, UTF-16 text converted through QString, and whether every point
 * fits 16-bit coordinates.
 */
#include "win/metafile/emf_record_bytes.h"

#include <QString>
#include <algorithm>
#include <limits>

namespace win::detail {

void appendDib(RecordBytes& out, const uint32_t* pixels, int width, int height, ptrdiff_t stride)
{
    // Each row is 3 bytes per pixel, padded to 4: width 5 gives 15 bytes, rounded up to 16.
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    out.u32(kBitmapInfoHeaderSize);
    out.i32(width);
    out.i32(height);
    out.u16(1); // planes
    out.u16(24);
    out.u32(0); // BI_RGB
    out.u32(static_cast<uint32_t>(rowBytes * static_cast<size_t>(height)));
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
    // The header's positive height makes the DIB bottom-up, so the last source row goes out first;
    // each pixel is written as blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels + y * stride;
        for (int x = 0; x < width; ++x) {
            out.u8(static_cast<uint8_t>(row[x]));
            out.u8(static_cast<uint8_t>(row[x] >> 8));
            out.u8(static_cast<uint8_t>(row[x] >> 16));
        }
        out.zeros(rowBytes - static_cast<size_t>(width) * 3);
    }
}

size_t dibBitsSize(int width, int height)
{
    // Uses the same row padding as appendDib, so callers can write this value as the bits size.
    return ((static_cast<size_t>(width) * 3 + 3) & ~size_t{3}) * static_cast<size_t>(height);
}

std::u16string utf16Of(const std::string& text)
{
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return std::u16string(
        reinterpret_cast<const char16_t*>(string.utf16()), static_cast<size_t>(string.size()));
}

bool fits16(const std::vector<QPoint>& points)
{
    constexpr int low = std::numeric_limits<int16_t>::min();
    constexpr int high = std::numeric_limits<int16_t>::max();
    return std::all_of(points.begin(), points.end(), [](const QPoint& point) {
        return point.x() >= low && point.x() <= high && point.y() >= low && point.y() <= high;
    });
}

} // namespace win::detail
