/*
 * Reads an enhanced metafile from a byte span with every access bounds-checked. RecordView's
 * accessors assemble little-endian values and give 0 outside the record. readHeader vets the first
 * record and pulls out the header's facts. RecordReader then walks the records by their size
 * fields, marking itself damaged when a size is bad or the bytes run out before EMR_EOF.
 * checkRecord tests one record's fixed length and the counts and offsets inside it against its
 * size, using helpers for points, poly-poly counts, region data, text and DIBs. checkFile runs the
 * reader up to EMR_EOF and fails at the first record that does not pass, or when no EOF comes.
 */
#include "win/metafile/emf_reader.h"

#include "win/metafile/emf_records.h"

#include <bit>
#include <cstring>

namespace win::detail::emf {

// Low byte first; a read that does not fit in the view gives 0 instead of touching bytes beyond
// it.
uint16_t RecordView::u16(size_t offset) const
{
    if (!has(offset, 2))
        return 0;
    return static_cast<uint16_t>(m_bytes[offset] | m_bytes[offset + 1] << 8);
}

uint32_t RecordView::u32(size_t offset) const
{
    if (!has(offset, 4))
        return 0;
    uint32_t value = 0;
    // Walks the four bytes from the highest offset down, so the byte at `offset` ends up lowest:
    // bytes 01 02 03 04 give 0x04030201.
    for (size_t i = 4; i-- > 0;)
        value = value << 8 | m_bytes[offset + i];
    return value;
}

float RecordView::f32(size_t offset) const
{
    // Reinterprets the 32 bits as a float; out of range the bits are 0, which is +0.0f.
    return std::bit_cast<float>(u32(offset));
}

std::optional<Header> readHeader(std::span<const uint8_t> file)
{
    const RecordView start(file);
    // The base 88 bytes, the EMR_HEADER type and the signature constant must all be present before
    // any other header field is read.
    if (!start.has(0, header::kBaseSize) || start.type() != EMR_HEADER
        || start.u32(header::kSignature) != kSignature)
        return std::nullopt;
    const uint32_t size = start.u32(4);
    // The header's own size must cover the base fields, keep 4-byte alignment and fit in the file;
    // larger headers, such as the extended forms, pass as long as they fit.
    if (size < header::kBaseSize || size % 4 != 0 || size > file.size())
        return std::nullopt;
    Header result;
    result.bounds = start.rectl(header::kBounds);
    result.frame = start.rectl(header::kFrame);
    result.device = {start.i32(header::kDevice), start.i32(header::kDevice + 4)};
    result.millimetres = {start.i32(header::kMillimetres), start.i32(header::kMillimetres + 4)};
    // Only 16 bits are read, because a 16-bit reserved field follows.
    result.handles = start.u16(header::kHandles);
    return result;
}

RecordReader::RecordReader(std::span<const uint8_t> file)
    : m_file(file)
{
    // The header was checked by readHeader; the records start behind it.
    const RecordView start(file);
    // The header's size is where the first record begins; an offset below the base size or past
    // the file marks the reader damaged at once, so next() yields nothing.
    m_offset = start.u32(4);
    if (m_offset < header::kBaseSize || m_offset > file.size())
        m_damaged = true;
}

std::optional<RecordView> RecordReader::next()
{
    if (m_damaged || m_offset >= m_file.size()) {
        // Sizes are always checked to fit, so an undamaged offset can only reach the end exactly:
        // every record was whole, but EMR_EOF never came.
        if (!m_damaged && m_offset == m_file.size())
            m_damaged = true; // the file ended without EMR_EOF: it was cut short
        return std::nullopt;
    }
    const RecordView rest(m_file.subspan(m_offset));
    // The size is read before has(0, 8) is tested; for a tail shorter than 8 bytes u32 gives 0,
    // which the size < 8 test also rejects.
    const uint32_t size = rest.u32(4);
    if (!rest.has(0, 8) || size < 8 || size % 4 != 0 || size > rest.size()) {
        m_damaged = true;
        return std::nullopt;
    }
    // The view spans exactly the declared size, so the record's accessors cannot reach into the
    // next record.
    RecordView record(m_file.subspan(m_offset, size));
    // The size is at least 8 and a multiple of 4, so the offset always advances and stays aligned.
    m_offset += size;
    return record;
}

namespace {

// Whether `count` items of `each` bytes starting at `offset` lie inside the record; offset 28,
// count 3, each 8 ends at 52, which fits a record of 52 bytes or more.
bool fits(const RecordView& record, uint64_t offset, uint64_t count, uint64_t each)
{
    // Counts come from the file: a product that overflows is too large.
    if (each != 0 && count > (UINT64_MAX - offset) / each)
        return false;
    return offset + count * each <= record.size();
}

// Polylines, polygons and Beziers: bounds, count, points.
bool checkPoints(const RecordView& record, uint64_t pointSize)
{
    // The bounds occupy bytes 8 to 23 and the point count is at 24; the points follow at 28, 8
    // bytes each for 32-bit points and 4 for 16-bit ones.
    return record.has(0, 28) && fits(record, 28, record.u32(24), pointSize);
}

// The poly-poly forms: bounds, number of figures, number of points, the
// figures' counts, the points; the counts add up to the points.
bool checkPolyPoints(const RecordView& record, uint64_t pointSize)
{
    if (!record.has(0, 32))
        return false;
    const uint64_t figures = record.u32(24);
    const uint64_t points = record.u32(28);
    // The figure counts start at 32, 4 bytes each, and the points come right after them; the first
    // fits keeps 32 + figures * 4 within the record, so the second offset is meaningful.
    if (!fits(record, 32, figures, 4) || !fits(record, 32 + figures * 4, points, pointSize))
        return false;
    uint64_t sum = 0;
    for (uint64_t i = 0; i < figures; ++i)
        sum += record.u32(static_cast<size_t>(32 + i * 4));
    // The counts may cover fewer points than the stated total but never more, so no figure reads
    // past the point array.
    return sum <= points;
}

// Region data: a 32-byte header of type RDH_RECTANGLES and its rectangles.
bool checkRegion(const RecordView& record, uint64_t offset, uint64_t length)
{
    // A region of zero length is sound: the writer uses a zero length when it drops the clip.
    if (length == 0)
        return true;
    if (!record.has(offset, length) || length < 32)
        return false;
    const size_t at = static_cast<size_t>(offset);
    // The RGNDATAHEADER must declare its own size as 32 and its type as rectangles.
    if (record.u32(at) != 32 || record.u32(at + 4) != RDH_RECTANGLES)
        return false;
    // The rectangle count at +8 must fit the bytes after the 32-byte header, 16 per rectangle; a
    // length of 64 allows at most 2.
    return record.u32(at + 8) <= (length - 32) / 16;
}

bool checkText(const RecordView& record, uint64_t charSize)
{
    // The character count is at 44, the string offset at 48, the options at 52 and the advance
    // offset at 72; the fixed part ends at 76.
    if (!record.has(0, 76))
        return false;
    const uint64_t chars = record.u32(44);
    const uint64_t stringOffset = record.u32(48);
    const uint32_t options = record.u32(52);
    const uint64_t dxOffset = record.u32(72);
    // Strings are checked only when there are characters, so empty text may carry any string
    // offset.
    if (chars > 0 && !fits(record, stringOffset, chars, charSize))
        return false;
    constexpr uint32_t kBothSpacings = 0x2000; // ETO_PDY: dx and dy per character
    // An advance offset of 0 means the record has no advances to check.
    if (dxOffset != 0 && chars > 0 && !fits(record, dxOffset, chars, options & kBothSpacings ? 8 : 4))
        return false;
    return true;
}

// Takes the positions of the four DIB place fields for this record type and its fixed size; `rows`
// narrows the pixel count for records that carry only part of the bitmap.
bool checkDibAt(const RecordView& record, size_t offsetField, size_t sizeField, size_t bitsOffsetField,
    size_t bitsSizeField, size_t fixedSize, std::optional<uint64_t> rows = std::nullopt)
{
    if (!record.has(0, fixedSize))
        return false;
    const DibPlace place{record.u32(offsetField), record.u32(sizeField), record.u32(bitsOffsetField),
        record.u32(bitsSizeField)};
    // No header: a blit without a source.
    if (place.headerSize == 0 && place.bitsSize == 0)
        return true;
    return checkDib(record, place, rows);
}

} // namespace

std::optional<DibLayout> dibLayout(
    const RecordView& record, size_t offset, uint64_t available, std::optional<uint64_t> rowsPresent)
{
    if (available < 40 || !record.has(offset, 40))
        return std::nullopt;
    const uint32_t headerSize = record.u32(offset);
    const int64_t width = record.i32(offset + 4);
    const int64_t height = record.i32(offset + 8);
    const uint16_t planes = record.u16(offset + 12);
    const uint16_t bits = record.u16(offset + 14);
    const uint32_t compression = record.u32(offset + 16);
    const uint32_t used = record.u32(offset + 32);
    // Refuses headers smaller than 40 bytes or larger than the space given, widths of zero or
    // less, zero heights, planes other than 1 and any compressed data.
    if (headerSize < 40 || headerSize > available || width <= 0 || height == 0 || planes != 1
        || compression != 0)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    DibLayout layout;
    if (bits <= 8) {
        const uint64_t most = uint64_t{1} << bits;
        // Palette depths take 4 bytes per entry: the used count when it lies between 1 and 2^bits,
        // otherwise the full 2^bits; an 8-bit header with 0 used gives 1024 bytes.
        layout.colourTableBytes = 4 * (used == 0 || used > most ? most : used);
    }
    // Rows are padded to 4 bytes: width 3 at 24 bits is 72 bits, rounded up to 96 bits, which is
    // 12 bytes.
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    // A negative height stands for top-down rows; only its magnitude counts.
    const uint64_t rows = rowsPresent.value_or(static_cast<uint64_t>(height < 0 ? -height : height));
    // The product is refused if it would exceed 32 bits, so pixelBytes always fits the 32-bit size
    // field it is compared with.
    if (rows != 0 && stride > UINT32_MAX / rows)
        return std::nullopt;
    layout.pixelBytes = stride * rows;
    return layout;
}

bool checkDib(const RecordView& record, const DibPlace& place, std::optional<uint64_t> rows)
{
    // Both the header range and the bits range must lie inside the record before the header is
    // read.
    if (!record.has(place.headerOffset, place.headerSize) || !record.has(place.bitsOffset, place.bitsSize))
        return false;
    if (place.headerSize < 40)
        return false;
    const std::optional<DibLayout> layout = dibLayout(record, place.headerOffset, place.headerSize, rows);
    // A form the layer does not draw is no damage: the player skips it.
    if (!layout)
        return true;
    const uint64_t headerBytes = record.u32(place.headerOffset);
    // The header's own size plus the colour table must fit in the header range, and the bits range
    // must hold every pixel row the layout counts.
    return headerBytes + layout->colourTableBytes <= place.headerSize && layout->pixelBytes <= place.bitsSize;
}

bool checkRecord(const RecordView& record)
{
    // Minimum sizes include the 8 bytes of type and size; for example, 16 for a record holding one
    // point and 12 for a single 32-bit value.
    switch (record.type()) {
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
        return checkPoints(record, 8);
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
        return checkPoints(record, 4);
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        return checkPolyPoints(record, 8);
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        return checkPolyPoints(record, 4);
    case EMR_SETWINDOWEXTEX:
    case EMR_SETWINDOWORGEX:
    case EMR_SETVIEWPORTEXTEX:
    case EMR_SETVIEWPORTORGEX:
    case EMR_SETBRUSHORGEX:
    case EMR_MOVETOEX:
    case EMR_LINETO:
        return record.has(0, 16);
    case EMR_SETPIXELV:
        return record.has(0, 20);
    case EMR_SETMAPMODE:
    case EMR_SETBKMODE:
    case EMR_SETPOLYFILLMODE:
    case EMR_SETROP2:
    case EMR_SETSTRETCHBLTMODE:
    case EMR_SETTEXTALIGN:
    case EMR_SETTEXTCOLOR:
    case EMR_SETBKCOLOR:
    case EMR_SETARCDIRECTION:
    case EMR_RESTOREDC:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
        return record.has(0, 12);
    case EMR_EXCLUDECLIPRECT:
    case EMR_INTERSECTCLIPRECT:
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX:
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_FILLPATH:
    case EMR_STROKEANDFILLPATH:
    case EMR_STROKEPATH:
        return record.has(0, 24);
    case EMR_CREATEBRUSHINDIRECT:
        return record.has(0, 24);
    case EMR_CREATEPEN:
        return record.has(0, 28);
    case EMR_SETWORLDTRANSFORM:
        return record.has(0, 32);
    case EMR_MODIFYWORLDTRANSFORM:
    case EMR_ROUNDRECT:
        // ROUNDRECT needs a box and a corner size, 32 bytes in all; MODIFYWORLDTRANSFORM needs six
        // floats and a mode, 36.
        return record.has(0, record.type() == EMR_ROUNDRECT ? 32 : 36);
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO:
        return record.has(0, 40);
    case EMR_FILLRGN:
        // FILLRGN keeps its region length at 24 and its data at 32; EXTSELECTCLIPRGN keeps them at
        // 8 and 16.
        return record.has(0, 32) && checkRegion(record, 32, record.u32(24));
    case EMR_EXTSELECTCLIPRGN:
        return record.has(0, 16) && checkRegion(record, 16, record.u32(8));
    case EMR_BITBLT:
        // Blits carry the source DIB's header offset and size at 84 and 88 and its bits' offset
        // and size at 92 and 96; the stretched form's fixed part is 8 bytes longer.
        return checkDibAt(record, 84, 88, 92, 96, 100);
    case EMR_STRETCHBLT:
        return checkDibAt(record, 84, 88, 92, 96, 108);
    case EMR_SETDIBITSTODEVICE:
        // Only the scan lines it names are there.
        return checkDibAt(record, 48, 52, 56, 60, 76, record.u32(72));
    case EMR_STRETCHDIBITS:
        return checkDibAt(record, 48, 52, 56, 60, 80);
    case EMR_CREATEDIBPATTERNBRUSHPT:
        return checkDibAt(record, 16, 20, 24, 28, 32);
    case EMR_EXTCREATEPEN:
        // EXTCREATEPEN also carries style entries, 4 bytes each from 52, with their count at 48.
        return checkDibAt(record, 12, 16, 20, 24, 52) && fits(record, 52, record.u32(48), 4);
    case EMR_EXTCREATEFONTINDIRECTW:
        return record.has(0, 104);
    case EMR_EXTTEXTOUTA:
        return checkText(record, 1);
    case EMR_EXTTEXTOUTW:
        return checkText(record, 2);
    default:
        // Types without a case pass here; RecordReader has already checked that their size fits
        // the file.
        return true;
    }
}

bool checkFile(std::span<const uint8_t> file)
{
    if (!readHeader(file))
        return false;
    RecordReader reader(file);
    // The loop also ends when the reader reaches the end of the file or a damaged record; either
    // way the file fails below.
    while (const std::optional<RecordView> record = reader.next()) {
        if (record->type() == EMR_EOF)
            return true;
        if (!checkRecord(*record))
            return false;
    }
    return false;
}

} // namespace win::detail::emf
