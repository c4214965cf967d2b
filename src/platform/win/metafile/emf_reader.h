// Reading an enhanced metafile's records from its bytes without ever reading
// past them: the header's facts, one record after another with its size
// checked against the file, and a check of each record's own layout (point
// counts, string and bitmap offsets) before the player looks inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace win::detail::emf {

struct Rectl {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Sizel {
    int32_t cx = 0, cy = 0;
};

// Little-endian fields of one record. Every accessor checks its range and
// gives 0 outside it, so a record that slipped past checkRecord still reads
// nothing beyond itself.
class RecordView {
public:
    RecordView() = default;
    explicit RecordView(std::span<const uint8_t> bytes)
        : m_bytes(bytes)
    { }

    uint32_t type() const { return u32(0); }
    size_t size() const { return m_bytes.size(); }
    bool has(uint64_t offset, uint64_t length) const
    {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    uint8_t u8(size_t offset) const { return has(offset, 1) ? m_bytes[offset] : 0; }
    uint16_t u16(size_t offset) const;
    int16_t i16(size_t offset) const { return static_cast<int16_t>(u16(offset)); }
    uint32_t u32(size_t offset) const;
    int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    float f32(size_t offset) const;
    Rectl rectl(size_t offset) const
    {
        return {i32(offset), i32(offset + 4), i32(offset + 8), i32(offset + 12)};
    }
    // Empty when the range is not inside the record.
    std::span<const uint8_t> slice(uint64_t offset, uint64_t length) const
    {
        return has(offset, length) ? m_bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(length))
                                   : std::span<const uint8_t>();
    }

private:
    std::span<const uint8_t> m_bytes;
};

// What the player needs of the header record.
struct Header {
    Rectl bounds; // inclusive reference-device pixels
    Rectl frame; // inclusive hundredths of a millimetre
    Sizel device; // the reference device in pixels
    Sizel millimetres; // the same in millimetres
    uint32_t handles = 0; // the object table's size, slot 0 unused
};

// The header of a file that starts with one, else nothing.
std::optional<Header> readHeader(std::span<const uint8_t> file);

// The records after the header, in order. next() gives nothing at the end
// of the file or at a record whose size is below 8, not a multiple of 4 or
// reaches past the file; damaged() tells the second from the first.
class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> file);
    std::optional<RecordView> next();
    bool damaged() const { return m_damaged; }

private:
    std::span<const uint8_t> m_file;
    size_t m_offset = 0;
    bool m_damaged = false;
};

// Whether the record's fields agree with its size: it is long enough for
// its fixed fields, its points, counts, strings, region rectangles and
// bitmaps lie inside it and the bitmaps' headers describe what they hold.
// Records the player does not know pass.
bool checkRecord(const RecordView& record);

// Whether the file has a header and every record up to EMR_EOF is whole
// and sound: the test a file must pass before it counts as a picture.
bool checkFile(std::span<const uint8_t> file);

// A device-independent bitmap inside a record: its header with the colour
// table, and its pixels. checkDib says whether the header is one the GDI
// layer takes and the pixels are as many as it describes.
struct DibPlace {
    uint32_t headerOffset = 0, headerSize = 0, bitsOffset = 0, bitsSize = 0;
};
bool checkDib(const RecordView& record, const DibPlace& place, std::optional<uint64_t> rows = std::nullopt);
// The size of a DIB's colour table in bytes and its pixel rows' size, from
// the header at `offset`; nothing for a header the layer does not take.
// `rows`, when given, counts the rows present instead of the header's
// height (SETDIBITSTODEVICE carries only some scan lines).
struct DibLayout {
    uint64_t colourTableBytes = 0;
    uint64_t pixelBytes = 0;
};
std::optional<DibLayout> dibLayout(
    const RecordView& record, size_t offset, uint64_t available, std::optional<uint64_t> rows = std::nullopt);

} // namespace win::detail::emf
