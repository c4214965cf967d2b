#include "shapefile_polygons.h"

#include "byte_reader.h"
#include "file_io.h"

#include <cmath>
#include <initializer_list>

namespace sondrik {
namespace {

// Main header: big-endian file code and length, then little-endian fields we
// do not need (version, shape type, box). The records decide what we read.
constexpr uint64_t kMainHeaderSize = 100;
constexpr size_t kFileCodeOffset = 0;
constexpr size_t kFileLengthOffset = 24;
constexpr int32_t kFileCode = 9994;

// Record header: big-endian record number and content length, both counted
// in 16-bit words; the content that follows is little-endian.
constexpr uint64_t kRecordHeaderSize = 8;
constexpr size_t kContentLengthOffset = 4;
constexpr uint64_t kBytesPerWord = 2;

// Polygon content: shape type, box (four doubles), part count, point count,
// part start indexes, points (x, y). Z and M data follow in PolygonZ/M.
constexpr uint64_t kShapeTypeSize = 4;
constexpr size_t kShapeTypeOffset = 0;
constexpr size_t kNumPartsOffset = 36;
constexpr size_t kNumPointsOffset = 40;
constexpr uint64_t kPolygonFixedSize = 44;
constexpr uint64_t kPartIndexSize = 4;
constexpr uint64_t kPointSize = 16;

constexpr int32_t kShapePolygon = 5;
constexpr int32_t kShapePolygonZ = 15;
constexpr int32_t kShapePolygonM = 25;

// A ring needs three points to enclose anything.
constexpr size_t kMinRingPoints = 3;

struct RecordPlace {
    const std::string& fileName;
    uint64_t position; // 1-based place of the record in the file, as error texts count
};

Error recordError(MessageId id, const RecordPlace& place, std::initializer_list<std::string> more = {})
{
    std::vector<std::string> args{place.fileName, std::to_string(place.position)};
    args.insert(args.end(), more);
    return makeError(id, std::move(args));
}

// Appends the record's rings of three or more points to `out`; a record left
// without any ring is dropped. `content` covers exactly the record's content.
Status readPolygon(const ByteReader& content, const RecordPlace& place, std::vector<PolygonRecord>& out)
{
    const std::string length = std::to_string(content.size());
    if (!content.has(0, kPolygonFixedSize))
        return recordError(MessageId::ShpRecordLength, place, {length, "0", "0"});

    const int32_t numParts = content.i32(kNumPartsOffset);
    const int32_t numPoints = content.i32(kNumPointsOffset);
    // Some writers store an empty geometry as a polygon without parts.
    if (numParts == 0 && numPoints == 0)
        return success();
    if (numParts < 1 || numPoints < 1 || numParts > numPoints)
        return recordError(
            MessageId::ShpBadCounts, place, {std::to_string(numParts), std::to_string(numPoints)});

    // Both counts are positive int32, so these sizes cannot overflow 64 bits;
    // checking them against the content bounds every allocation below by the
    // file size.
    const uint64_t partsOffset = kPolygonFixedSize;
    const uint64_t pointsOffset = partsOffset + kPartIndexSize * static_cast<uint64_t>(numParts);
    if (!content.has(pointsOffset, kPointSize * static_cast<uint64_t>(numPoints)))
        return recordError(
            MessageId::ShpRecordLength, place, {length, std::to_string(numParts), std::to_string(numPoints)});

    const auto partStart = [&](int32_t part) { return content.i32(partsOffset + kPartIndexSize * part); };
    // Every ring holds at least one point and the rings cover all points, so
    // the checks of the points below see each point exactly once.
    for (int32_t part = 0; part < numParts; ++part) {
        const int32_t start = partStart(part);
        const bool inOrder = part == 0 ? start == 0 : start > partStart(part - 1);
        if (!inOrder || start >= numPoints)
            return recordError(MessageId::ShpPartIndex, place, {std::to_string(numPoints)});
    }

    PolygonRecord record;
    record.recordNumber = static_cast<int32_t>(place.position);
    record.points.reserve(static_cast<size_t>(numPoints));
    record.ringStarts.reserve(static_cast<size_t>(numParts));
    for (int32_t part = 0; part < numParts; ++part) {
        const int32_t begin = partStart(part);
        const int32_t end = part + 1 < numParts ? partStart(part + 1) : numPoints;
        const size_t ringStart = record.points.size();
        for (int32_t point = begin; point < end; ++point) {
            const size_t at = pointsOffset + kPointSize * static_cast<uint64_t>(point);
            const PolygonPoint p{content.f64(at), content.f64(at + 8)};
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return recordError(MessageId::ShpNotFinite, place);
            record.points.push_back(p);
        }
        // Rings stay as stored; the caller closes them from last to first point.
        if (record.points.size() - ringStart < kMinRingPoints)
            record.points.resize(ringStart);
        else
            record.ringStarts.push_back(static_cast<uint32_t>(ringStart));
    }
    if (!record.ringStarts.empty())
        out.push_back(std::move(record));
    return success();
}

// Behind the header's length: a whole record header that carries the next
// record number, or whose content (a shape type at least) lies whole in the
// file, is a record the header's length left out.
bool recordFollows(const ByteReader& file, uint64_t offset, uint64_t position)
{
    if (!file.has(offset, kRecordHeaderSize))
        return false;
    if (file.u32(offset) == position)
        return true;
    const uint64_t contentSize = uint64_t{file.u32(offset + kContentLengthOffset)} * kBytesPerWord;
    return contentSize >= kShapeTypeSize && file.has(offset + kRecordHeaderSize, contentSize);
}

} // namespace

Result<std::vector<PolygonRecord>> parseShapefilePolygons(
    std::span<const uint8_t> bytes, const std::string& fileName)
{
    // The file code comes first, so a short file of another kind is named as such.
    const ByteReader file(bytes, ByteOrder::Big);
    if (file.has(kFileCodeOffset, sizeof(int32_t))) {
        const int32_t fileCode = file.i32(kFileCodeOffset);
        if (fileCode != kFileCode)
            return makeError(MessageId::ShpNotShapefile, {fileName, std::to_string(fileCode)});
    }
    if (bytes.size() < kMainHeaderSize)
        return makeError(MessageId::ShpTruncatedHeader, {fileName, std::to_string(bytes.size())});

    // A file shorter than its header says was cut off, and its last records
    // with it: reading what is left would lose areas without a word.
    const uint64_t declared = uint64_t{file.u32(kFileLengthOffset)} * kBytesPerWord;
    if (declared > bytes.size())
        return makeError(
            MessageId::ShpFileCut, {fileName, std::to_string(declared), std::to_string(bytes.size())});
    // The header's length is where the records should end. A length of 100
    // bytes or less with data after it is a header never updated by its
    // writer: then the file size rules.
    const uint64_t end = declared <= kMainHeaderSize ? bytes.size() : declared;
    // Records are read from the whole file: some writers leave M values out
    // of the header's length, so a record may run past it and still lie whole
    // in the file. Only one that runs past the file's end is cut.
    std::vector<PolygonRecord> polygons;
    uint64_t offset = kMainHeaderSize;
    // Every record moves `offset` on by at least its 8-byte header.
    for (uint64_t position = 1; offset < bytes.size(); ++position) {
        // Behind the header's length only a real record counts; other bytes
        // there (padding, junk) are not records.
        if (offset >= end && !recordFollows(file, offset, position))
            break;
        const RecordPlace place{fileName, position};
        // A few bytes too short for a record header mean a cut file, not
        // padding: the record they began may have been a polygon.
        if (!file.has(offset, kRecordHeaderSize))
            return recordError(MessageId::ShpRecordTruncated, place, {std::to_string(offset), "0"});
        // A negative length read as unsigned simply runs past the end.
        const uint64_t contentSize = uint64_t{file.u32(offset + kContentLengthOffset)} * kBytesPerWord;
        const uint64_t contentOffset = offset + kRecordHeaderSize;
        if (!file.has(contentOffset, contentSize))
            return recordError(
                MessageId::ShpRecordTruncated, place, {std::to_string(offset), std::to_string(contentSize)});
        offset = contentOffset + contentSize;

        const ByteReader content(bytes.subspan(contentOffset, contentSize), ByteOrder::Little);
        if (!content.has(0, kShapeTypeSize))
            return recordError(MessageId::ShpRecordLength, place, {std::to_string(contentSize), "0", "0"});
        const int32_t shapeType = content.i32(kShapeTypeOffset);
        // Null shapes and every other shape type are skipped.
        if (shapeType == kShapePolygon || shapeType == kShapePolygonZ || shapeType == kShapePolygonM) {
            if (Status status = readPolygon(content, place, polygons); !status)
                return status.error();
        }
    }
    if (polygons.empty())
        return makeError(MessageId::ShpNoPolygon, {fileName});
    return polygons;
}

Result<std::vector<PolygonRecord>> readShapefilePolygons(const std::string& path)
{
    auto bytes = readWholeFile(path);
    if (!bytes)
        return bytes.error();
    return parseShapefilePolygons(bytes.value().span(), path);
}

} // namespace sondrik
