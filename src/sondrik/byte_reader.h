// Bounds-checked decoding of integers and floating-point numbers from a byte
// buffer in either byte order. Callers check ranges before reading; the
// accessors assert them again.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>

namespace sondrik {

enum class ByteOrder { Little, Big };

// `value` with its bytes in the opposite order.
template<typename U> U byteSwapped(U value)
{
    U swapped = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        swapped = static_cast<U>((swapped << 8) | (value & 0xFF));
        value >>= 8;
    }
    return swapped;
}

class ByteReader {
public:
    ByteReader(std::span<const uint8_t> bytes, ByteOrder order)
        : m_bytes(bytes)
        , m_order(order)
    { }

    size_t size() const { return m_bytes.size(); }
    bool has(uint64_t offset, uint64_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    uint32_t u32(size_t offset) const { return load<uint32_t>(offset); }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    float f32(size_t offset) const { return std::bit_cast<float>(u32(offset)); }
    double f64(size_t offset) const { return std::bit_cast<double>(load<uint64_t>(offset)); }

private:
    template<typename U> U load(size_t offset) const
    {
        assert(has(offset, sizeof(U)));
        U value;
        std::memcpy(&value, m_bytes.data() + offset, sizeof(U));
        const bool littleHost = std::endian::native == std::endian::little;
        if (littleHost != (m_order == ByteOrder::Little))
            value = byteSwapped(value);
        return value;
    }

    std::span<const uint8_t> m_bytes;
    ByteOrder m_order;
};

} // namespace sondrik
