// The one place that changes pixels: a pixel or a run of pixels through a
// ternary raster operation. Everything that draws builds its runs and hands
// them here.
#pragma once

#include <cstdint>

namespace win::detail {

// Pixels are QImage::Format_RGB32 values, 0xFFRRGGBB. Only the low 24 bits
// take part in an operation; results always carry 0xFF on top. Monochrome
// pixels are black (0xFF000000) or white (0xFFFFFFFF), so that operations on
// them stay black or white.
inline constexpr uint32_t kOpaque = 0xFF000000;
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;

// A ternary operation's index: bit 4p + 2s + d is the result for pattern p,
// source s and destination d.
using RopIndex = uint8_t;

// The index of a binary raster operation R2_BLACK..R2_WHITE, the pen taking
// the pattern's place; R2_NOP for a value out of range.
RopIndex ropIndexOfRop2(int rop2);
constexpr bool ropReadsSource(RopIndex index)
{
    return (((index >> 2) ^ index) & 0x33) != 0;
}
constexpr bool ropReadsPattern(RopIndex index)
{
    return (((index >> 4) ^ index) & 0x0F) != 0;
}

// One pixel, with the source and pattern pixels for it.
void applyRopPixel(uint32_t* destination, uint32_t source, uint32_t pattern, RopIndex index);
// Runs `count` pixels. `source` and `pattern` may be null when the operation
// does not read them; `mask`, when given, picks the pixels that change.
void applyRopSpan(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, const uint8_t* mask,
    int count, RopIndex index);

} // namespace win::detail
