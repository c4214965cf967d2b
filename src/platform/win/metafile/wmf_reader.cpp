#include "win/metafile/wmf_reader.h"

#include "win/metafile/emf_records.h"
#include "win/metafile/wmf_records.h"

namespace win::detail::wmf {

using emf::RecordView;

std::optional<Header> readHeader(std::span<const uint8_t> file)
{
    const RecordView start(file);
    if (!start.has(0, kPlaceableSize + kHeaderSize) || start.u32(0) != kPlaceableKey)
        return std::nullopt;
    uint16_t checksum = 0;
    for (size_t at = 0; at < placeable::kChecksum; at += 2)
        checksum ^= start.u16(at);
    if (checksum != start.u16(placeable::kChecksum))
        return std::nullopt;
    Header result;
    result.left = start.i16(placeable::kBox);
    result.top = start.i16(placeable::kBox + 2);
    result.right = start.i16(placeable::kBox + 4);
    result.bottom = start.i16(placeable::kBox + 6);
    result.inch = start.u16(placeable::kInch);
    if (result.right <= result.left || result.bottom <= result.top || result.inch == 0)
        return std::nullopt;
    const size_t at = kPlaceableSize;
    const uint16_t type = start.u16(at + header::kType);
    const uint16_t version = start.u16(at + header::kVersion);
    if ((type != 1 && type != 2) || start.u16(at + header::kHeaderWords) != kHeaderSize / 2
        || (version != 0x0100 && version != 0x0300))
        return std::nullopt;
    result.objects = start.u16(at + header::kObjects);
    result.recordsOffset = kPlaceableSize + kHeaderSize;
    return result;
}

HimetricSize himetricSize(const Header& header)
{
    // Rounded as MulDiv rounds; the box and the units are never negative here.
    const auto himetric = [&header](int64_t units) {
        return static_cast<int32_t>((units * 2540 + header.inch / 2) / header.inch);
    };
    return {himetric(int64_t{header.right} - header.left), himetric(int64_t{header.bottom} - header.top)};
}

RecordReader::RecordReader(std::span<const uint8_t> file, const Header& header)
    : m_file(file)
    , m_offset(header.recordsOffset)
{
    if (m_offset > file.size())
        m_damaged = true;
}

std::optional<RecordView> RecordReader::next()
{
    if (m_ended || m_damaged)
        return std::nullopt;
    if (m_offset >= m_file.size() || ++m_count > kRecordLimit) {
        // The file ended without its end record, or holds more records than
        // any picture has: it was cut short or is no metafile.
        m_damaged = true;
        return std::nullopt;
    }
    const RecordView rest(m_file.subspan(m_offset));
    const uint64_t bytes = uint64_t{rest.u32(0)} * 2;
    // A size below the record header could never move on.
    if (!rest.has(0, kRecordHeader) || bytes < kRecordHeader || bytes > rest.size()) {
        m_damaged = true;
        return std::nullopt;
    }
    const RecordView record(m_file.subspan(m_offset, static_cast<size_t>(bytes)));
    m_offset += static_cast<size_t>(bytes);
    if (functionOf(record) == META_EOF) {
        m_ended = true;
        return std::nullopt;
    }
    return record;
}

std::optional<emf::DibPlace> dibPlace(const RecordView& record, size_t offset, std::optional<uint64_t> rows)
{
    if (!record.has(offset, 4))
        return std::nullopt;
    const uint64_t available = record.size() - offset;
    const std::optional<emf::DibLayout> layout = emf::dibLayout(record, offset, available, rows);
    if (!layout)
        return std::nullopt;
    const uint64_t headerBytes = record.u32(offset);
    const uint64_t tableEnd = offset + headerBytes + layout->colourTableBytes;
    if (tableEnd > record.size() || record.size() - tableEnd < layout->pixelBytes)
        return std::nullopt;
    return emf::DibPlace{static_cast<uint32_t>(offset), static_cast<uint32_t>(tableEnd - offset),
        static_cast<uint32_t>(tableEnd), static_cast<uint32_t>(record.size() - tableEnd)};
}

namespace {

constexpr size_t kParameters = kRecordHeader;

bool fits(const RecordView& record, uint64_t offset, uint64_t count, uint64_t each)
{
    return offset <= record.size() && count <= (record.size() - offset) / each;
}

// A record with this many bytes of parameters at least.
bool hasParameters(const RecordView& record, size_t bytes)
{
    return record.has(0, kParameters + bytes);
}

// Polylines and polygons: a count, then the points.
bool checkPoints(const RecordView& record)
{
    return hasParameters(record, 2) && record.i16(kParameters) >= 0
        && fits(record, kParameters + 2, static_cast<uint64_t>(record.i16(kParameters)), 4);
}

// Poly-polygons: the number of polygons, each one's count, then the points.
bool checkPolyPoints(const RecordView& record)
{
    if (!hasParameters(record, 2))
        return false;
    const uint64_t polygons = record.u16(kParameters);
    if (!fits(record, kParameters + 2, polygons, 2))
        return false;
    uint64_t points = 0;
    for (uint64_t i = 0; i < polygons; ++i)
        points += record.u16(static_cast<size_t>(kParameters + 2 + i * 2));
    return fits(record, kParameters + 2 + polygons * 2, points, 4);
}

// TEXTOUT: the length, the string padded to a whole word, the point.
bool checkTextOut(const RecordView& record)
{
    if (!hasParameters(record, 2) || record.i16(kParameters) < 0)
        return false;
    const uint64_t padded = (uint64_t(record.i16(kParameters)) + 1) & ~uint64_t{1};
    return record.has(0, kParameters + 2 + padded + 4);
}

// EXTTEXTOUT: the point, the length, the options, a rectangle when the
// options clip or fill, the string; the spacings after it may be missing.
bool checkExtTextOut(const RecordView& record)
{
    if (!hasParameters(record, 8) || record.i16(kParameters + 4) < 0)
        return false;
    const uint16_t options = record.u16(kParameters + 6);
    const uint64_t box = options & (emf::ETO_OPAQUE | emf::ETO_CLIPPED) ? 8 : 0;
    return record.has(0, kParameters + 8 + box + uint64_t(record.i16(kParameters + 4)));
}

// A bitmap's header must lie inside the record, and a bitmap the layer
// takes must be whole; another kind is skipped.
bool checkDib(const RecordView& record, size_t offset, std::optional<uint64_t> rows = std::nullopt)
{
    if (!record.has(offset, 4) || !record.has(offset, record.u32(offset)))
        return false;
    if (!emf::dibLayout(record, offset, record.size() - offset, rows))
        return true;
    return dibPlace(record, offset, rows).has_value();
}

} // namespace

bool checkRecord(const RecordView& record)
{
    switch (functionOf(record)) {
    case META_SETBKMODE:
    case META_SETMAPMODE:
    case META_SETROP2:
    case META_SETPOLYFILLMODE:
    case META_SETSTRETCHBLTMODE:
    case META_SETTEXTALIGN:
    case META_RESTOREDC:
    case META_SELECTOBJECT:
    case META_DELETEOBJECT:
        return hasParameters(record, 2);
    case META_SETBKCOLOR:
    case META_SETTEXTCOLOR:
    case META_SETWINDOWORG:
    case META_SETWINDOWEXT:
    case META_SETVIEWPORTORG:
    case META_SETVIEWPORTEXT:
    case META_OFFSETWINDOWORG:
    case META_OFFSETVIEWPORTORG:
    case META_LINETO:
    case META_MOVETO:
        return hasParameters(record, 4);
    case META_SCALEWINDOWEXT:
    case META_SCALEVIEWPORTEXT:
    case META_EXCLUDECLIPRECT:
    case META_INTERSECTCLIPRECT:
    case META_ELLIPSE:
    case META_RECTANGLE:
    case META_SETPIXEL:
    case META_CREATEBRUSHINDIRECT:
        return hasParameters(record, 8);
    case META_CREATEPENINDIRECT:
        return hasParameters(record, 10);
    case META_ROUNDRECT:
    case META_PATBLT:
        return hasParameters(record, 12);
    case META_ARC:
    case META_PIE:
    case META_CHORD:
        return hasParameters(record, 16);
    case META_CREATEFONTINDIRECT:
        return hasParameters(record, 18);
    case META_POLYGON:
    case META_POLYLINE:
        return checkPoints(record);
    case META_POLYPOLYGON:
        return checkPolyPoints(record);
    case META_TEXTOUT:
        return checkTextOut(record);
    case META_EXTTEXTOUT:
        return checkExtTextOut(record);
    case META_DIBCREATEPATTERNBRUSH:
        return hasParameters(record, 4) && checkDib(record, kParameters + 4);
    case META_STRETCHDIB:
        return hasParameters(record, 22) && checkDib(record, kParameters + 22);
    case META_DIBSTRETCHBLT:
        // Without a bitmap the record has a reserved word instead.
        return record.size() == kParameters + 22
            || (hasParameters(record, 20) && checkDib(record, kParameters + 20));
    case META_DIBBITBLT:
        return record.size() == kParameters + 18
            || (hasParameters(record, 16) && checkDib(record, kParameters + 16));
    case META_SETDIBTODEV:
        // Only the scan lines it names are there.
        return hasParameters(record, 18) && checkDib(record, kParameters + 18, record.u16(kParameters + 2));
    default:
        return true;
    }
}

bool checkFile(std::span<const uint8_t> file)
{
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return false;
    RecordReader reader(file, *header);
    while (const std::optional<RecordView> record = reader.next()) {
        if (!wmf::checkRecord(*record))
            return false;
    }
    return !reader.damaged();
}

} // namespace win::detail::wmf
