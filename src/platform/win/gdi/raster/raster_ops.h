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

// The operation that leaves the destination as it is (R2_NOP).
inline constexpr RopIndex kRopNop = 0xAA;
// The operation that copies the pattern (PATCOPY, R2_COPYPEN).
inline constexpr RopIndex kRopPatCopy = 0xF0;
// The operation that inverts the destination (DSTINVERT, R2_NOT).
inline constexpr RopIndex kRopDstInvert = 0x55;

// The index of a ternary raster operation code (SRCCOPY, PATINVERT, ...): its
// third byte.
constexpr RopIndex ropIndexOfRop3(uint32_t rop)
{
    return static_cast<RopIndex>((rop >> 16) & 0xFF);
}

// The index of a binary raster operation R2_BLACK..R2_WHITE, the pen taking
// the pattern's place; R2_NOP for a value out of range.
// Inline and constant: every line and fill asks it.
constexpr RopIndex ropIndexOfRop2(int rop2)
{
    if (rop2 < 1 || rop2 > 16)
        return kRopNop;
    // The binary code's table has bit 2p + d; spread it over the ternary one.
    const unsigned table = static_cast<unsigned>(rop2 - 1);
    RopIndex index = 0;
    for (int term = 0; term < 8; ++term) {
        const int p = (term >> 2) & 1;
        const int d = term & 1;
        if ((table >> (2 * p + d)) & 1)
            index = static_cast<RopIndex>(index | (1u << term));
    }
    return index;
}
constexpr bool ropReadsSource(RopIndex index)
{
    return (((index >> 2) ^ index) & 0x33) != 0;
}
constexpr bool ropReadsPattern(RopIndex index)
{
    return (((index >> 4) ^ index) & 0x0F) != 0;
}

// Any operation, as the sum of the minterms the index selects over 24 bits.
uint32_t evaluateRop(uint32_t d, uint32_t s, uint32_t p, RopIndex index);

// Calls `visit` with the operation as a function of (d, s, p): the common
// operations directly, the others through the minterm sum. Choosing once
// per run keeps the choice out of the pixel loop.
template<typename Visit> decltype(auto) withRopOperation(RopIndex index, Visit&& visit)
{
    switch (index) {
    case 0x00:
        return visit([](uint32_t, uint32_t, uint32_t) { return kBlack; });
    case 0xFF:
        return visit([](uint32_t, uint32_t, uint32_t) { return kWhite; });
    case 0xCC:
        return visit([](uint32_t, uint32_t s, uint32_t) { return s | kOpaque; });
    case 0x33:
        return visit([](uint32_t, uint32_t s, uint32_t) { return ~s | kOpaque; });
    case 0xF0:
        return visit([](uint32_t, uint32_t, uint32_t p) { return p | kOpaque; });
    case 0x0F:
        return visit([](uint32_t, uint32_t, uint32_t p) { return ~p | kOpaque; });
    case 0xAA:
        return visit([](uint32_t d, uint32_t, uint32_t) { return d | kOpaque; });
    case 0x55:
        return visit([](uint32_t d, uint32_t, uint32_t) { return ~d | kOpaque; });
    case 0x66:
        return visit([](uint32_t d, uint32_t s, uint32_t) { return (s ^ d) | kOpaque; });
    case 0x88:
        return visit([](uint32_t d, uint32_t s, uint32_t) { return (s & d) | kOpaque; });
    case 0xEE:
        return visit([](uint32_t d, uint32_t s, uint32_t) { return (s | d) | kOpaque; });
    case 0x5A:
        return visit([](uint32_t d, uint32_t, uint32_t p) { return (p ^ d) | kOpaque; });
    case 0xA0:
        return visit([](uint32_t d, uint32_t, uint32_t p) { return (p & d) | kOpaque; });
    case 0xFA:
        return visit([](uint32_t d, uint32_t, uint32_t p) { return (p | d) | kOpaque; });
    default:
        return visit([index](uint32_t d, uint32_t s, uint32_t p) { return evaluateRop(d, s, p, index); });
    }
}

// One pixel, with the source and pattern pixels for it. Inline, so that a
// caller's constant operation comes down to its one expression.
inline void applyRopPixel(uint32_t* destination, uint32_t source, uint32_t pattern, RopIndex index)
{
    if (index != kRopNop)
        *destination = withRopOperation(
            index, [&](auto operation) { return operation(*destination, source, pattern); });
}

// Runs `count` pixels. `source` and `pattern` may be null when the operation
// does not read them; `mask`, when given, picks the pixels that change.
void applyRopSpan(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, const uint8_t* mask,
    int count, RopIndex index);

} // namespace win::detail
