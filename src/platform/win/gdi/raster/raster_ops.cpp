#include "win/gdi/raster/raster_ops.h"

namespace win::detail {

namespace {

constexpr RopIndex kNop = 0xAA;

// The sum of the minterms the index selects, over 24 bits.
uint32_t evaluate(uint32_t d, uint32_t s, uint32_t p, RopIndex index)
{
    uint32_t result = 0;
    for (int term = 0; term < 8; ++term) {
        if (!((index >> term) & 1))
            continue;
        const uint32_t pp = (term & 4) ? p : ~p;
        const uint32_t ss = (term & 2) ? s : ~s;
        const uint32_t dd = (term & 1) ? d : ~d;
        result |= pp & ss & dd;
    }
    return (result & 0x00FFFFFF) | kOpaque;
}

// Calls `visit` with the operation as a function of (d, s, p): the common
// operations directly, the others through the minterm loop. Choosing once
// per run keeps the choice out of the pixel loop.
template<typename Visit> decltype(auto) withOperation(RopIndex index, Visit&& visit)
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
        return visit([index](uint32_t d, uint32_t s, uint32_t p) { return evaluate(d, s, p, index); });
    }
}

} // namespace

RopIndex ropIndexOfRop2(int rop2)
{
    if (rop2 < 1 || rop2 > 16)
        return kNop;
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

void applyRopPixel(uint32_t* destination, uint32_t source, uint32_t pattern, RopIndex index)
{
    if (index != kNop)
        *destination
            = withOperation(index, [&](auto operation) { return operation(*destination, source, pattern); });
}

void applyRopSpan(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, const uint8_t* mask,
    int count, RopIndex index)
{
    if (index == kNop)
        return;
    const bool readsSource = ropReadsSource(index);
    const bool readsPattern = ropReadsPattern(index);
    withOperation(index, [&](auto operation) {
        for (int i = 0; i < count; ++i) {
            if (mask && !mask[i])
                continue;
            const uint32_t s = readsSource ? source[i] : 0;
            const uint32_t p = readsPattern ? pattern[i] : 0;
            destination[i] = operation(destination[i], s, p);
        }
    });
}

} // namespace win::detail
