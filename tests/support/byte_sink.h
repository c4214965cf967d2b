// Appends numbers and fixed-width texts to a byte buffer in a chosen byte
// order. The shapefile formats mix both orders within one header, so the
// order is given per value rather than per buffer.
#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

enum class Endian { Little, Big };

class ByteSink {
public:
    void u8(uint8_t value) { m_bytes.push_back(value); }
    void u16(uint16_t value, Endian order) { put(value, order); }
    void u32(uint32_t value, Endian order) { put(value, order); }
    void i32(int32_t value, Endian order) { put(static_cast<uint32_t>(value), order); }
    void f32(float value, Endian order) { put(std::bit_cast<uint32_t>(value), order); }
    void f64(double value, Endian order) { put(std::bit_cast<uint64_t>(value), order); }
    void zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

    // Writes the text padded with `pad` to exactly `width` bytes; longer texts
    // are a mistake in the test and throw rather than being cut silently.
    void text(std::string_view value, size_t width, char pad);

    size_t size() const { return m_bytes.size(); }
    std::vector<uint8_t> take() { return std::move(m_bytes); }

private:
    template<typename U> void put(U value, Endian order)
    {
        for (size_t i = 0; i < sizeof(U); ++i) {
            const size_t shift = order == Endian::Little ? i : sizeof(U) - 1 - i;
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * shift)));
        }
    }

    std::vector<uint8_t> m_bytes;
};

// Writes the bytes to the file, replacing it; throws when that fails.
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

} // namespace testsupport
