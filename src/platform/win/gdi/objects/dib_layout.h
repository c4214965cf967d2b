// Reading and writing the pixels of device-independent bitmaps as the
// BITMAPINFO headers of callers describe them.
#pragma once

#include "win/gdi/objects/bitmaps.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace win::detail {

struct DibLayout {
    int width = 0;
    int height = 0; // rows, always positive
    bool bottomUp = true;
    int bitCount = 0;
    size_t stride = 0; // bytes per row, padded to 32 bits
    int colorCount = 0; // entries of the colour table
    const RGBQUAD* colors = nullptr;

    size_t imageSize() const { return stride * static_cast<size_t>(height); }
    // The offset of row y counted from the top.
    size_t rowOffset(int y) const { return static_cast<size_t>(bottomUp ? height - 1 - y : y) * stride; }
};

// BI_RGB headers of 1, 4, 8, 24 or 32 bits per pixel and sides of at most
// 65535 pixels; none for anything else.
std::optional<DibLayout> dibLayout(const BITMAPINFO* info);
// Where a packed DIB's pixels start: behind the header and colour table.
const uint8_t* packedDibBits(const BITMAPINFO* info, const DibLayout& layout);

// 0xFFRRGGBB of pixel x in a row.
uint32_t readDibPixel(const DibLayout& layout, const uint8_t* row, int x);
// 1, 24 and 32 bits per pixel. A monochrome DIB gets 1 for white pixels
// (its colour table is black, then white).
bool canWriteDib(int bitCount);
void writeDibPixel(const DibLayout& layout, uint8_t* row, int x, uint32_t pixel);

} // namespace win::detail
