/*
 * Carries out ternary raster operations on pixels, one pixel through the minterm sum or a run
 * through the operation withRopOperation picks.
 */
#include "win/gdi/raster/raster_ops.h"

namespace win::detail {

uint32_t evaluateRop(uint32_t d, uint32_t s, uint32_t p, RopIndex index)
{
    uint32_t result = 0;
    // Each set bit of the index is a minterm, evaluated over all 24 bits at once. Example: 0xF0
    // sets terms 4 to 7, all with p true, so the result is p.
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

void applyRopSpan(uint32_t* destination, const uint32_t* source, const uint32_t* pattern, const uint8_t* mask,
    int count, RopIndex index)
{
    if (index == kRopNop)
        return;
    const bool readsSource = ropReadsSource(index);
    const bool readsPattern = ropReadsPattern(index);
    withRopOperation(index, [&](auto operation) {
        for (int i = 0; i < count; ++i) {
            // Masked-out pixels stay as they are; inputs the operation does not read are passed as
            // 0, so their pointers are never read.
            if (mask && !mask[i])
                continue;
            const uint32_t s = readsSource ? source[i] : 0;
            const uint32_t p = readsPattern ? pattern[i] : 0;
            destination[i] = operation(destination[i], s, p);
        }
    });
}

} // namespace win::detail
