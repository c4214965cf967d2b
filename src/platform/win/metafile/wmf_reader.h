// Reading a placeable Windows metafile from its bytes without ever reading
// past them: the placeable header (its key and checksum, a box with a size,
// units per inch), the metafile header behind it, then one record after
// another with its size checked against the file, and a check of each
// record's own parameters (counts, strings, bitmaps) before the player
// looks inside it.
#pragma once

#include "win/metafile/emf_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace win::detail::wmf {

// What the player needs of the two headers.
struct Header {
    // The picture's box in the file's logical units, right of left and
    // below top.
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    // Logical units per inch.
    uint16_t inch = 0;
    // The object table's size.
    uint16_t objects = 0;
    // Where the records start.
    size_t recordsOffset = 0;
};

// The headers of a placeable metafile, else nothing: a wrong key or
// checksum, a box without width or height, no units per inch, or a
// metafile header of another kind.
std::optional<Header> readHeader(std::span<const uint8_t> file);

// The picture's size in hundredths of a millimetre.
struct HimetricSize {
    int32_t cx = 0, cy = 0;
};
HimetricSize himetricSize(const Header& header);

// The records cannot be more than this many, whatever the file says.
inline constexpr uint64_t kRecordLimit = uint64_t{1} << 24;

// The records after the headers, in order, each viewed from its size field
// on: function() at offset 4, the parameters from offset 6. next() gives
// nothing after the end record, at the end of the file, and at a record
// whose size is below the record header, reaches past the file or is one too
// many; damaged() tells the last three from the first.
class RecordReader {
public:
    RecordReader(std::span<const uint8_t> file, const Header& header);
    std::optional<emf::RecordView> next();
    bool damaged() const { return m_damaged; }

private:
    std::span<const uint8_t> m_file;
    size_t m_offset = 0;
    uint64_t m_count = 0;
    bool m_ended = false;
    bool m_damaged = false;
};

inline uint16_t functionOf(const emf::RecordView& record)
{
    return record.u16(4);
}

// Whether the record's parameters agree with its size: it is long enough
// for its fixed parameters, and its points, counts, strings and bitmaps lie
// inside it. Records the player does not know pass.
bool checkRecord(const emf::RecordView& record);

// Where a record's device-independent bitmap lies, from `offset` to the
// record's end: its header, colour table and pixels, nothing when they are
// not a bitmap the layer takes or the record does not hold them all.
// `rows`, when given, counts the rows present.
std::optional<emf::DibPlace> dibPlace(
    const emf::RecordView& record, size_t offset, std::optional<uint64_t> rows = std::nullopt);

// Whether every record up to the end record is whole and sound: the test a
// file must pass before it counts as a picture.
bool checkFile(std::span<const uint8_t> file);

} // namespace win::detail::wmf
