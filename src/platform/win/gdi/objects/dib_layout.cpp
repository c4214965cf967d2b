/*
 * Turns a caller's BITMAPINFO into a DibLayout of sizes, row stride and colour table, then reads
 * or writes single pixels of rows with that layout. dibLayout must succeed first, because the
 * other functions rely on the bitCount, colorCount and colors it filled in. Reading takes all five
 * depths; writing only the three that canWriteDib accepts.
 */
#include "win/gdi/objects/dib_layout.h"

#include "win/gdi/raster/raster_ops.h"

#include <cstdlib>

namespace win::detail {

std::optional<DibLayout> dibLayout(const BITMAPINFO* info)
{
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || info->bmiHeader.biCompression != BI_RGB)
        return std::nullopt;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    DibLayout layout;
    layout.bitCount = header.biBitCount;
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8:
        // A biClrUsed of 0 means the full table for the depth: 2, 16 or 256 entries.
        layout.colorCount = header.biClrUsed ? static_cast<int>(header.biClrUsed) : 1 << layout.bitCount;
        layout.colors = info->bmiColors;
        break;
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    // The largest side of a picture file the program writes (a GIF's 16-bit
    // sizes); keeps the sizes in range. The number of pixels is limited
    // where pixels are made.
    constexpr LONG kLargest = 65535;
    // A zero height and a non-positive width are refused. A negative height only flips the row
    // order.
    if (header.biWidth <= 0 || header.biWidth > kLargest || header.biHeight == 0
        || std::abs(header.biHeight) > kLargest)
        return std::nullopt;
    layout.width = header.biWidth;
    layout.height = std::abs(header.biHeight);
    layout.bottomUp = header.biHeight > 0;
    // Rows pad to 32 bits. Width 10 at 1 bit is 10 bits, (10 + 31) / 32 = 1 word, so 4 bytes. At
    // 24 bits, 240 bits round up to 8 words, so 32 bytes.
    layout.stride
        = ((static_cast<size_t>(layout.width) * static_cast<size_t>(layout.bitCount) + 31) / 32) * 4;
    return layout;
}

const uint8_t* packedDibBits(const BITMAPINFO* info, const DibLayout& layout)
{
    // Takes the table to be exactly colorCount entries directly behind a header of biSize bytes.
    // At 24 and 32 bits colorCount is 0, so the pixels start right behind the header.
    return reinterpret_cast<const uint8_t*>(info) + info->bmiHeader.biSize
        + static_cast<size_t>(layout.colorCount) * sizeof(RGBQUAD);
}

uint32_t readDibPixel(const DibLayout& layout, const uint8_t* row, int x)
{
    int index = 0;
    switch (layout.bitCount) {
    case 1:
        // The leftmost pixel is the high bit: x = 9 reads bit 6 of byte 1.
        index = (row[x / 8] >> (7 - x % 8)) & 1;
        break;
    case 4:
        // An even x is the high nibble, an odd x the low one.
        index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
        break;
    case 8:
        index = row[x];
        break;
    case 24: {
        const uint8_t* pixel = row + 3 * x;
        // Bytes are stored blue, green, red. A 32-bit pixel's fourth byte is ignored and the
        // result is made opaque.
        return kOpaque | static_cast<uint32_t>(pixel[2]) << 16 | static_cast<uint32_t>(pixel[1]) << 8
            | pixel[0];
    }
    case 32: {
        const uint8_t* pixel = row + 4 * x;
        return kOpaque | static_cast<uint32_t>(pixel[2]) << 16 | static_cast<uint32_t>(pixel[1]) << 8
            | pixel[0];
    }
    default:
        return kBlack;
    }
    // An index past a short table (biClrUsed below what the depth allows) reads as black instead
    // of beyond the table.
    if (index >= layout.colorCount)
        return kBlack;
    const RGBQUAD& color = layout.colors[index];
    return kOpaque | static_cast<uint32_t>(color.rgbRed) << 16 | static_cast<uint32_t>(color.rgbGreen) << 8
        | color.rgbBlue;
}

bool canWriteDib(int bitCount)
{
    return bitCount == 1 || bitCount == 24 || bitCount == 32;
}

void writeDibPixel(const DibLayout& layout, uint8_t* row, int x, uint32_t pixel)
{
    switch (layout.bitCount) {
    case 1: {
        const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
        // Only pure white sets the bit; any other colour, light grey included, clears it.
        if ((pixel & 0xFFFFFF) == 0xFFFFFF)
            row[x / 8] |= bit;
        else
            row[x / 8] &= static_cast<uint8_t>(~bit);
        break;
    }
    case 24:
        row[3 * x] = static_cast<uint8_t>(pixel);
        row[3 * x + 1] = static_cast<uint8_t>(pixel >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(pixel >> 16);
        break;
    case 32:
        row[4 * x] = static_cast<uint8_t>(pixel);
        row[4 * x + 1] = static_cast<uint8_t>(pixel >> 8);
        row[4 * x + 2] = static_cast<uint8_t>(pixel >> 16);
        // The fourth byte is always written as 0.
        row[4 * x + 3] = 0;
        break;
    default:
        break;
    }
}

} // namespace win::detail
