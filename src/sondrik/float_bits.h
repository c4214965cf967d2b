// The bits of a float32 word as the host reads it from a file of either byte
// order, for testing stored values without decoding them.
#pragma once

#include "byte_reader.h"

#include <bit>
#include <cstdint>

namespace sondrik {

// A word is NaN when all exponent bits are set and some mantissa bit is, and
// infinite or NaN when all exponent bits are set.
struct FloatBits {
    uint32_t exponent;
    uint32_t mantissa;
    uint32_t quietNaN;

    bool isNaN(uint32_t word) const { return (word & exponent) == exponent && (word & mantissa) != 0; }
    bool isFinite(uint32_t word) const { return (word & exponent) != exponent; }
};

inline FloatBits floatBits(ByteOrder order)
{
    const bool hostOrder = (order == ByteOrder::Little) == (std::endian::native == std::endian::little);
    auto inFile = [&](uint32_t bits) { return hostOrder ? bits : byteSwapped(bits); };
    return {inFile(0x7F800000u), inFile(0x007FFFFFu), inFile(0x7FC00000u)};
}

} // namespace sondrik
