// A small ESRI shapefile writer (.shp, .shx and a dBASE III .dbf) for tests
// and example files, independent of the library's own reader.
//
// The main headers mix byte orders: file code, file length and the record
// headers are big-endian, everything else little-endian. Lengths count
// 16-bit words. Points are written exactly as given: callers close their
// rings and choose the orientation (ESRI: outer rings clockwise, holes
// counter-clockwise).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Shape type numbers; plain ints rather than an enum class because damaged
// files carry other values.
namespace shape {
enum : int32_t {
    Null = 0,
    Point = 1,
    PolyLine = 3,
    Polygon = 5,
    MultiPoint = 8,
    PointZ = 11,
    PolyLineZ = 13,
    PolygonZ = 15,
    MultiPointZ = 18,
    PointM = 21,
    PolyLineM = 23,
    PolygonM = 25,
    MultiPointM = 28,
    MultiPatch = 31,
};
} // namespace shape

// z is written only by the Z types, m by the Z and M types.
struct ShpPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    double m = 0;
};

// parts are the rings of a polygon, the lines of a polyline; points and
// multipoints take their points from all parts in order (a point exactly one).
// A multipatch gives one part type per part (0 triangle strip, 1 triangle
// fan, 2 outer ring, 3 inner ring, 4 first ring, 5 ring; none given: every
// part a ring) and is written with Z and M values. The constructors keep
// {type, parts} working without naming the part types.
struct ShpRecord {
    ShpRecord() = default;
    ShpRecord(
        int32_t shapeType, std::vector<std::vector<ShpPoint>> parts, std::vector<int32_t> partTypes = {})
        : shapeType(shapeType)
        , parts(std::move(parts))
        , partTypes(std::move(partTypes))
    { }

    int32_t shapeType = shape::Null;
    std::vector<std::vector<ShpPoint>> parts;
    std::vector<int32_t> partTypes;
};

// A dBASE character field; names have at most 10 characters.
struct DbfField {
    std::string name;
    int width = 0;
};

struct Shapefile {
    int32_t shapeType = shape::Null;
    std::vector<ShpRecord> records;
    std::vector<DbfField> fields; // no fields: no .dbf
    std::vector<std::vector<std::string>> rows; // one per record, one text per field
};

// Part types of multipatch records by record index, for records that do not
// carry their own; same values as ShpRecord::partTypes.
using MultiPatchPartTypes = std::map<size_t, std::vector<int32_t>>;

std::vector<uint8_t> encodeShp(const Shapefile& file, const MultiPatchPartTypes& partTypes = {});
std::vector<uint8_t> encodeShx(const Shapefile& file);
std::vector<uint8_t> encodeDbf(const Shapefile& file);

// Writes the .shp and beside it the .shx and, when fields are given, the .dbf.
void writeShapefile(const std::filesystem::path& shpPath, const Shapefile& file);

// Byte offsets into an encoded .shp, for tests that damage it on purpose.
constexpr size_t kShpHeaderBytes = 100;
constexpr size_t kShpRecordHeaderBytes = 8; // record number and content length
size_t shpContentBytes(const ShpRecord& record);
size_t shpRecordOffset(const Shapefile& file, size_t record); // of the record header

} // namespace testsupport
