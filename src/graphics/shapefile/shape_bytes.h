// Bounds-checked decoding of the shapefile's numbers from a byte span.
// Shapefiles mix byte orders within one header, so the order is named per
// value. Callers check ranges with has() first; the readers assert them.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace graphics::shapebytes {

inline bool has(std::span<const uint8_t> bytes, uint64_t offset, uint64_t length)
{
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

inline uint32_t u32le(std::span<const uint8_t> bytes, size_t offset)
{
    assert(has(bytes, offset, 4));
    return uint32_t{bytes[offset]} | uint32_t{bytes[offset + 1]} << 8 | uint32_t{bytes[offset + 2]} << 16
        | uint32_t{bytes[offset + 3]} << 24;
}

inline int32_t i32le(std::span<const uint8_t> bytes, size_t offset)
{
    return static_cast<int32_t>(u32le(bytes, offset));
}

inline int32_t i32be(std::span<const uint8_t> bytes, size_t offset)
{
    assert(has(bytes, offset, 4));
    return static_cast<int32_t>(uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16
        | uint32_t{bytes[offset + 2]} << 8 | uint32_t{bytes[offset + 3]});
}

inline double f64le(std::span<const uint8_t> bytes, size_t offset)
{
    assert(has(bytes, offset, 8));
    const uint64_t low = u32le(bytes, offset);
    const uint64_t high = u32le(bytes, offset + 4);
    return std::bit_cast<double>(high << 32 | low);
}

} // namespace graphics::shapebytes
