// The little-endian encoder the metafile writer builds its records with,
// and the few encodings records share: a 24-bit DIB, UTF-16 strings, and
// whether points fit the 16-bit records.
#pragma once

#include <QPoint>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace win::detail {

inline constexpr uint32_t kBitmapInfoHeaderSize = 40;

// Little-endian bytes of records; each record is begun, filled and ended,
// which pads it to 4 bytes and writes its size.
class RecordBytes {
public:
    void u8(uint8_t value) { m_bytes.push_back(value); }
    void u16(uint16_t value)
    {
        u8(static_cast<uint8_t>(value));
        u8(static_cast<uint8_t>(value >> 8));
    }
    void u32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<uint8_t>(value >> shift));
    }
    void i32(int32_t value) { u32(static_cast<uint32_t>(value)); }
    void i16(int value) { u16(static_cast<uint16_t>(static_cast<int16_t>(value))); }
    void f32(float value)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    void append(const std::vector<uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    void zeros(size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    // Exclusive right and bottom, as figures' boxes and regions' rectangles.
    void box(const QRect& rect)
    {
        i32(rect.left());
        i32(rect.top());
        i32(rect.left() + rect.width());
        i32(rect.top() + rect.height());
    }
    // Inclusive right and bottom, as records' bounds.
    void bounds(const QRect& rect)
    {
        if (rect.isEmpty()) {
            i32(0);
            i32(0);
            i32(-1);
            i32(-1);
            return;
        }
        i32(rect.left());
        i32(rect.top());
        i32(rect.right());
        i32(rect.bottom());
    }
    void point(const QPoint& point)
    {
        i32(point.x());
        i32(point.y());
    }

    size_t begin(uint32_t type)
    {
        const size_t start = m_bytes.size();
        u32(type);
        u32(0);
        ++m_records;
        return start;
    }
    void end(size_t start)
    {
        while (m_bytes.size() % 4 != 0)
            u8(0);
        put32(start + 4, static_cast<uint32_t>(m_bytes.size() - start));
    }
    void put32(size_t offset, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    }

    size_t size() const { return m_bytes.size(); }
    uint32_t records() const { return m_records; }
    std::vector<uint8_t>& bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_records = 0;
};

// A bottom-up 24-bit DIB's header and rows of `width` x `height` pixels given
// top row first (0x??RRGGBB).
void appendDib(RecordBytes& out, const uint32_t* pixels, int width, int height, ptrdiff_t stride);
// The size in bytes of the pixels appendDib writes.
size_t dibBitsSize(int width, int height);

// The UTF-16 units of a UTF-8 string.
std::u16string utf16Of(const std::string& text);

// Whether every coordinate fits the 16-bit point records.
bool fits16(const std::vector<QPoint>& points);

} // namespace win::detail
