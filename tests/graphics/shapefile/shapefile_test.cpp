/*
 * Tests the shapefile reader SHAPEFILE against main and index bytes built by the test-support
 * writer, either written to a temporary directory or passed in memory. Each test encodes a
 * Shapefile description and often damages chosen bytes with putBE, putLE or putDouble at offsets
 * of the shapefile layout. It then calls READFILEHEADER before any query, because the count, box,
 * coordinate and drawing calls work on what that load found. Answers are checked against boxes and
 * coordinates recomputed from the source points. Where the ogrinfo tool is configured, they are
 * also checked against its listing of the same files, parsed into OgrLayer.
 */
#include "byte_sink.h"
#include "fake_device.h"
#include "graphics/context/graphics.h"
#include "graphics/shapefile/shapefile.h"
#include "shapefile_copies.h"
#include "shapefile_writer.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace graphics {
// gtest finds these PrintTo overloads by argument-dependent lookup in graphics, so a failed
// EXPECT_EQ on points or boxes prints their coordinates instead of raw bytes.
void PrintTo(const ShapePoint& p, std::ostream* out)
{
    *out << "(" << p.x << ", " << p.y << ")";
}
void PrintTo(const ShapeBox& b, std::ostream* out)
{
    *out << "{" << b.min.x << ", " << b.min.y << " .. " << b.max.x << ", " << b.max.y << "}";
}
} // namespace graphics

namespace shapefile_test {

using graphics::ShapeBox;
using graphics::ShapeCoordinates;
using graphics::SHAPEFILE;
using graphics::ShapeIndexEntry;
using graphics::ShapePart;
using graphics::ShapePoint;
using testsupport::Shapefile;
using testsupport::ShpPoint;
using testsupport::ShpRecord;
using testsupport::TempDir;
namespace shape = testsupport::shape;
using Bytes = std::vector<uint8_t>;

// Both come from the TSQ_ macros; an empty kOgrinfo sends the ogrinfo tests to
// TSQ_SKIP_OR_FAIL_WHEN_MISSING.
constexpr std::string_view kOgrinfo = TSQ_OGRINFO;
constexpr std::string_view kRealShapeDir = TSQ_REAL_SHAPE_DIR;

// Writes value most significant byte first, the order of the file code, lengths, offsets and
// record numbers: 9994 becomes 00 00 27 0A. bytes.at throws std::out_of_range rather than writing
// past the buffer, so a wrong offset fails loudly.
void putBE(Bytes& bytes, size_t at, int32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (24 - 8 * i));
}

// Least significant byte first, the order of the shape type, counts and part starts inside a
// record content: 11 becomes 0B 00 00 00.
void putLE(Bytes& bytes, size_t at, int32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Writes the IEEE-754 bit pattern of value low byte first, the order of the header's box doubles;
// bit_cast carries NaN through unchanged.
void putDouble(Bytes& bytes, size_t at, double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (size_t i = 0; i < 8; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(bits >> (8 * i));
}

// partTypes stays empty except for a multipatch, which needs one per part.
ShpRecord record(int32_t type, std::vector<std::vector<ShpPoint>> parts, std::vector<int32_t> partTypes = {})
{
    return {type, std::move(parts), std::move(partTypes)};
}

// A closed square of side size with lower-left corner (x, y): five points going up, right, down
// and back, the last repeating the first. Each point carries Z 1 and M 2, so the same ring serves
// the Z and M record types. ring(0, 0, 10) spans 0..10 both ways.
std::vector<ShpPoint> ring(double x, double y, double size)
{
    return {{x, y, 1, 2}, {x, y + size, 1, 2}, {x + size, y + size, 1, 2}, {x + size, y, 1, 2}, {x, y, 1, 2}};
}

// The box and coordinates a record must give back, from the points it was written with.
ShapeBox boxOf(const ShpRecord& r)
{
    // Starting at the inverted infinities lets the first point set both corners; a record without
    // points would keep them, so only non-null records are measured.
    ShapeBox box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const auto& part : r.parts) {
        for (const ShpPoint& p : part) {
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
    }
    return box;
}

ShapeCoordinates coordinatesOf(const ShpRecord& r)
{
    // One output part per written part, keeping only x and y, the plane coordinates the reader
    // gives back.
    std::vector<ShapePart> parts;
    for (const auto& part : r.parts) {
        ShapePart& out = parts.emplace_back();
        for (const ShpPoint& p : part)
            out.push_back({p.x, p.y});
    }
    // The alternative follows the normalised type: a point gives one ShapePoint, a multipoint its
    // single part as a point list, every other type the list of parts. at() throws for a point
    // record written without a point.
    switch (graphics::normaliseShapeType(r.shapeType)) {
    case graphics::SHAPE_POINT:
        return parts.at(0).at(0);
    case graphics::SHAPE_MULTIPOINT:
        return parts.at(0);
    default:
        return parts;
    }
}

struct Files {
    Bytes shp;
    Bytes shx;
};

Files encode(const Shapefile& file)
{
    return {testsupport::encodeShp(file), testsupport::encodeShx(file)};
}

// Without shxPath the index goes beside the main file with its extension replaced by lower-case
// .shx, so d/all.shp gives d/all.shx; with shx null no index is written. Returns the main path for
// openPath.
std::string write(const std::filesystem::path& shpPath, const Bytes& shp, const Bytes* shx = nullptr,
    const std::filesystem::path& shxPath = {})
{
    testsupport::writeFile(shpPath, shp);
    if (shx)
        testsupport::writeFile(
            shxPath.empty() ? std::filesystem::path(shpPath).replace_extension(".shx") : shxPath, *shx);
    return shpPath.string();
}

std::unique_ptr<SHAPEFILE> openPath(const std::string& path)
{
    // The header load is only expected, not asserted, so a test whose file is refused still gets a
    // reader to query.
    auto file = std::make_unique<SHAPEFILE>("TEST", nullptr, nullptr, path);
    EXPECT_TRUE(file->READFILEHEADER()) << path;
    return file;
}

uint32_t countOf(SHAPEFILE& file)
{
    // 12345 makes a call that leaves count untouched show as a wrong count instead of passing as
    // 0.
    uint32_t count = 12345;
    std::optional<ShapeBox> box;
    file.GETSHAPEFILEBOX(count, box);
    // No box must come back exactly when no records are counted; every count taken through this
    // helper checks that rule.
    EXPECT_EQ(count == 0, !box.has_value());
    return count;
}

// One record of every kind the reader knows, Z and M variants included; the
// multipatch has a strip, a fan and a ring.
constexpr size_t kMultiPatchRecord = 12;

// The header says Polygon while the records have every type; the test below expects each record's
// own type back, not the header's.
Shapefile everyType()
{
    Shapefile file;
    file.shapeType = shape::Polygon;
    file.records = {
        record(shape::Point, {{{3, 4}}}),
        record(shape::PointZ, {{{5, 6, 7, 8}}}),
        record(shape::PointM, {{{-1, 2, 0, 9}}}),
        record(shape::MultiPoint, {{{0, 0}, {2, 1}, {1, 3}}}),
        record(shape::MultiPointZ, {{{0, 0, 5}, {-2, 1, 5}}}),
        record(shape::MultiPointM, {{{10, 10, 0, 1}}}),
        // Three parts of 4, 6 and 2 points: starts 0, 4 and 10.
        record(shape::PolyLine,
            {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}},
                {{0, 2}, {1, 2}}}),
        record(shape::PolyLineZ, {{{0, 0, 1}, {1, 1, 2}}}),
        record(shape::PolyLineM, {{{0, 0, 0, 1}, {1, 1, 0, 2}}, {{5, 5, 0, 3}, {6, 7, 0, 4}}}),
        record(shape::Polygon, {ring(0, 0, 10), ring(2, 2, 3)}),
        record(shape::PolygonZ, {ring(-5, -5, 1)}),
        record(shape::PolygonM, {ring(100.123456789, 50.987654321, 0.5)}),
        record(shape::MultiPatch,
            {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}, {{5, 5, 2}, {6, 5, 2}, {6, 6, 2}}, ring(8, 8, 1)},
            {0, 1, 2}),
        record(shape::Null, {}),
    };
    return file;
}

// Only polylines, polygons and multipatches report parts; points, multipoints and null records
// report 0 whatever the source holds.
int32_t expectedPartCount(const ShpRecord& r)
{
    const int32_t type = graphics::normaliseShapeType(r.shapeType);
    const bool hasParts = type == graphics::SHAPE_POLYLINE || type == graphics::SHAPE_POLYGON
        || type == graphics::SHAPE_MULTIPATCH;
    return hasParts ? static_cast<int32_t>(r.parts.size()) : 0;
}

// Each test gets its own temporary directory, and path() names a file inside it.
class ShapefileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    TempDir dir;
};

TEST(ShapefileFunctions, BigEndianIntegers)
{
    // The last two cases check the sign bit: FF FF FF FE reads as -2 and 80 00 00 00 as the
    // smallest int32, so the result is two's complement.
    const std::vector<std::pair<std::array<uint8_t, 4>, int32_t>> cases = {
        {{0x00, 0x00, 0x27, 0x0A}, 9994},
        {{0x12, 0x34, 0x56, 0x78}, 0x12345678},
        {{0xFF, 0xFF, 0xFF, 0xFE}, -2},
        {{0x80, 0x00, 0x00, 0x00}, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& [bytes, value] : cases)
        EXPECT_EQ(graphics::GCHBIGENDTOL(bytes), value);
}

TEST(ShapefileFunctions, IndexPathReplacesOnlyTheExtension)
{
    // Only a final .shp in any letter case becomes .shx, each letter keeping its case, as sHp
    // becomes sHx. A .shp in a directory name is left alone. A name without that final extension,
    // even the bare word shp, gives no index path.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/d/a.shp", "/d/a.shx"},
        {"/d/A.SHP", "/d/A.SHX"},
        {"Mixed/Case.sHp", "Mixed/Case.sHx"},
        {"/data.shp/x.shp", "/data.shp/x.shx"},
        {"/d/a.shp.bak", std::nullopt},
        {"/d/a.dat", std::nullopt},
        {"shp", std::nullopt},
    };
    for (const auto& [main, index] : cases)
        EXPECT_EQ(graphics::shapeIndexPath(main), index) << main;
}

TEST(ShapefileFunctions, TypesNormalise)
{
    // Each Z code (11, 13, 15, 18) and M code (21, 23, 25, 28) maps to its plain type, 31 stays,
    // and codes outside the list, such as 2, 4, 99 and -1, become 0.
    const std::map<int32_t, int32_t> cases = {{0, 0}, {1, 1}, {11, 1}, {21, 1}, {3, 3}, {13, 3}, {23, 3},
        {5, 5}, {15, 5}, {25, 5}, {8, 8}, {18, 8}, {28, 8}, {31, 31}, {2, 0}, {4, 0}, {99, 0}, {-1, 0}};
    for (const auto& [file, normal] : cases)
        EXPECT_EQ(graphics::normaliseShapeType(file), normal) << file;
}

// The same answers from a file on disk and from the same bytes in memory.
class EveryTypeTest : public ShapefileTest, public ::testing::WithParamInterface<bool> { };

TEST_P(EveryTypeTest, EntriesBoxesAndCoordinates)
{
    const Shapefile source = everyType();
    const Files bytes = encode(source);
    // The parameter picks the source: true writes both files and opens them by path, false hands
    // the same bytes to the in-memory constructor; every check below is shared.
    const std::unique_ptr<SHAPEFILE> file = GetParam()
        ? openPath(write(path("all.shp"), bytes.shp, &bytes.shx))
        : std::make_unique<SHAPEFILE>("TEST", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file->READFILEHEADER());
    EXPECT_EQ(file->headerShapeType(), shape::Polygon);
    // fileLength is in bytes, so the header's length, stored in 16-bit words, must come back
    // doubled to match the encoded size.
    EXPECT_EQ(file->fileLength(), bytes.shp.size());

    uint32_t count = 0;
    std::optional<ShapeBox> fileBox;
    file->GETSHAPEFILEBOX(count, fileBox);
    ASSERT_EQ(count, source.records.size());
    EXPECT_EQ(fileBox, file->fileBox());

    // Positions are 1-based, so position p checks source record p - 1.
    for (int32_t position = 1; position <= static_cast<int32_t>(count); ++position) {
        const ShpRecord& r = source.records[static_cast<size_t>(position) - 1];
        SCOPED_TRACE("record type " + std::to_string(r.shapeType));
        const int32_t type = graphics::normaliseShapeType(r.shapeType);
        // parts starts at -7 so that a call leaving it unset cannot pass for the 0 a point record
        // expects.
        int32_t number = 0, gotType = 0, parts = -7;
        std::optional<ShapeBox> box;
        file->GETSHAPEFIGBOXREC(position, number, gotType, box, parts);
        EXPECT_EQ(number, position);
        EXPECT_EQ(gotType, type);
        EXPECT_EQ(parts, expectedPartCount(r));
        std::optional<ShapeCoordinates> coordinates;
        file->GETSHAPEFIGCOORDREC(position, number, gotType, coordinates);
        EXPECT_EQ(gotType, type);
        // A null record gives its type but neither box nor coordinates; boxOf would give it an
        // inverted infinite box, so the comparison is skipped.
        if (type == graphics::SHAPE_NULL) {
            EXPECT_FALSE(box);
            EXPECT_FALSE(coordinates);
            continue;
        }
        EXPECT_EQ(box, boxOf(r));
        EXPECT_EQ(coordinates, coordinatesOf(r));
    }

    // A multipatch keeps its part types for the painter.
    const ShapeIndexEntry& patch = file->entries()[kMultiPatchRecord];
    const std::optional<std::vector<uint8_t>> data = file->readRecordData(patch);
    ASSERT_TRUE(data);
    const std::optional<graphics::ShapeFigure> figure = SHAPEFILE::decodeFigure(patch.type, *data);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->partTypes, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(figure->parts.size(), 3u);
}

// Runs every check once from disk and once from memory.
INSTANTIATE_TEST_SUITE_P(FileAndMemory, EveryTypeTest, ::testing::Bool());

TEST_F(ShapefileTest, UnknownTypesAreNullFiguresWithTheirNumber)
{
    Shapefile source;
    source.shapeType = shape::Point;
    source.records = {record(shape::Point, {{{1, 1}}}), record(shape::Point, {{{2, 2}}}),
        record(shape::Point, {{{3, 3}}}), record(shape::Point, {{{4, 4}}})};
    Files bytes = encode(source);
    // Types 2, 4 and 99 overwrite the shape type, the first four bytes of content eight bytes
    // after each record header, of records 1 to 3; the fourth stays a plain point as a control.
    const std::array<int32_t, 3> odd = {2, 4, 99};
    for (size_t i = 0; i < odd.size(); ++i)
        putLE(bytes.shp, testsupport::shpRecordOffset(source, i) + 8, odd[i]);
    SHAPEFILE file("T", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file.READFILEHEADER());
    for (int32_t position = 1; position <= 3; ++position) {
        int32_t number = 0, type = -5, parts = -5;
        // The outputs start filled, so the reader must clear them for an unknown type rather than
        // leave them as they were.
        std::optional<ShapeBox> box = ShapeBox{};
        file.GETSHAPEFIGBOXREC(position, number, type, box, parts);
        EXPECT_EQ(type, graphics::SHAPE_NULL);
        EXPECT_EQ(number, position);
        EXPECT_FALSE(box);
        std::optional<ShapeCoordinates> coordinates = ShapePoint{};
        file.GETSHAPEFIGCOORDREC(position, number, type, coordinates);
        EXPECT_EQ(type, graphics::SHAPE_NULL);
        EXPECT_FALSE(coordinates);
    }
    int32_t number = 0, type = 0, parts = 0;
    std::optional<ShapeBox> box;
    file.GETSHAPEFIGBOXREC(4, number, type, box, parts);
    // The untouched fourth record still reads, so each bad type stays within its own record.
    EXPECT_EQ(box, (ShapeBox{{4, 4}, {4, 4}}));
}

TEST_F(ShapefileTest, PositionsOutsideTheIndexHaveNoAnswer)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)}), record(shape::Polygon, {ring(1, 1, 1)})};
    const Files bytes = encode(source);
    SHAPEFILE file("T", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file.READFILEHEADER());
    // 0 and -1 lie below the 1-based range, 3 is one past the two records, and the largest int32
    // sits at the edge of the type. Each gives SHAPE_NO_ANSWER with number reset to 0 and box
    // emptied.
    for (int32_t position : {0, -1, 3, std::numeric_limits<int32_t>::max()}) {
        int32_t number = 9, type = 9, parts = 77;
        std::optional<ShapeBox> box = ShapeBox{};
        file.GETSHAPEFIGBOXREC(position, number, type, box, parts);
        EXPECT_EQ(type, graphics::SHAPE_NO_ANSWER);
        EXPECT_EQ(number, 0);
        EXPECT_FALSE(box);
        EXPECT_EQ(parts, 77) << "the part count stays as it was";
        std::optional<ShapeCoordinates> coordinates = ShapePoint{};
        file.GETSHAPEFIGCOORDREC(position, number, type, coordinates);
        EXPECT_EQ(type, graphics::SHAPE_NO_ANSWER);
        EXPECT_EQ(number, 0);
        EXPECT_FALSE(coordinates);
    }
}

TEST_F(ShapefileTest, RecordNumbersFindTheFirstRecordCarryingThem)
{
    Shapefile source;
    source.shapeType = shape::Point;
    source.records = {record(shape::Point, {{{1, 1}}}), record(shape::Point, {{{2, 2}}}),
        record(shape::MultiPoint, {{{3, 3}, {4, 4}}})};
    Files bytes = encode(source);
    // Numbers 10, 20 and 20 overwrite the big-endian record number at the start of each record
    // header, so two records carry 20.
    const std::array<int32_t, 3> numbers = {10, 20, 20};
    for (size_t i = 0; i < numbers.size(); ++i)
        putBE(bytes.shp, testsupport::shpRecordOffset(source, i), numbers[i]);
    SHAPEFILE file("T", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file.READFILEHEADER());

    struct Case {
        int32_t number;
        int32_t position;
        int32_t type;
        std::optional<ShapeBox> box;
        std::optional<ShapeCoordinates> coordinates;
    };
    // Number 20 finds position 2, the first record carrying it, and not the multipoint at 3.
    // Number 3 matches no record even though a third position exists, so it gives position 0 and
    // no answer.
    const std::vector<Case> cases = {
        {10, 1, graphics::SHAPE_POINT, ShapeBox{{1, 1}, {1, 1}}, ShapePoint{1, 1}},
        {20, 2, graphics::SHAPE_POINT, ShapeBox{{2, 2}, {2, 2}}, ShapePoint{2, 2}},
        {3, 0, graphics::SHAPE_NO_ANSWER, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        int32_t position = -9, type = -9, parts = 55;
        std::optional<ShapeBox> box;
        file.GETSHAPEFIGBOXID(c.number, position, type, box, parts);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(box, c.box);
        std::optional<ShapeCoordinates> coordinates;
        // Reset so the coordinate lookup must set position itself instead of inheriting the box
        // lookup's value.
        position = -9;
        file.GETSHAPEFIGCOORDID(c.number, position, type, coordinates);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(coordinates, c.coordinates);
    }
}

TEST_F(ShapefileTest, HeadersThatAreRefused)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)})};
    const Files good = encode(source);
    // Offsets follow the 100-byte header: file code at 0, file length in 16-bit words at 24, and
    // box doubles at 36 (min x), 44 (min y), 52 (max x) and 60 (max y). The source ring spans
    // 0..1, so 0 at max x removes the width, 1 at min y the height, and 5 at min x reverses the
    // box.
    const std::vector<std::pair<std::string, std::function<void(Bytes&)>>> cases = {
        {"file code", [](Bytes& b) { putBE(b, 0, 9995); }},
        {"shorter than a header", [](Bytes& b) { b.resize(99); }},
        {"box of zero width", [](Bytes& b) { putDouble(b, 52, 0.0); }},
        {"box of zero height", [](Bytes& b) { putDouble(b, 44, 1.0); }},
        {"reversed box", [](Bytes& b) { putDouble(b, 36, 5.0); }},
        {"box with NaN", [](Bytes& b) { putDouble(b, 60, std::nan("")); }},
        {"negative file length", [](Bytes& b) { putBE(b, 24, -50); }},
    };
    {
        // The undamaged bytes must pass first, so each refusal below comes from its damage alone.
        SHAPEFILE file("T", nullptr, nullptr, good.shp, good.shx);
        EXPECT_TRUE(file.READFILEHEADER());
    }
    for (const auto& [name, damage] : cases) {
        Bytes shp = good.shp;
        damage(shp);
        SHAPEFILE file("T", nullptr, nullptr, shp, good.shx);
        EXPECT_FALSE(file.READFILEHEADER()) << name;
    }
    // A single point makes a box without width or height.
    Shapefile point;
    point.shapeType = shape::Point;
    point.records = {record(shape::Point, {{{1, 1}}})};
    SHAPEFILE single("T", nullptr, nullptr, testsupport::encodeShp(point), testsupport::encodeShx(point));
    EXPECT_FALSE(single.READFILEHEADER());

    // A path that does not exist leaves the reader unopened, and reading its header then returns
    // false.
    SHAPEFILE missing("T", nullptr, nullptr, path("missing.shp"));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.READFILEHEADER());
}

TEST_F(ShapefileTest, FileWithoutRecordsHasNoCountAndNoBox)
{
    Shapefile empty;
    empty.shapeType = shape::Polygon;
    Files bytes = encode(empty);
    // An empty file's writer leaves the box at zero; give it an area so that the header passes.
    putDouble(bytes.shp, 52, 1.0);
    putDouble(bytes.shp, 60, 1.0);
    const std::unique_ptr<SHAPEFILE> file = openPath(write(path("empty.shp"), bytes.shp, &bytes.shx));
    // Asked twice to show that the first empty answer leaves nothing that changes the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(countOf(*file), 0u);
        int32_t number = 1, type = 0, parts = 0;
        std::optional<ShapeBox> box;
        file->GETSHAPEFIGBOXREC(1, number, type, box, parts);
        EXPECT_EQ(type, graphics::SHAPE_NO_ANSWER);
    }
}

// Damage to the main or index file: the whole file is answered as unreadable.
TEST_F(ShapefileTest, DamagedFilesCannotBeRead)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1), ring(2, 2, 1), ring(4, 4, 1)}),
        record(shape::MultiPoint, {{{1, 1}, {2, 2}, {3, 3}}}), record(shape::Point, {{{7, 7}}})};
    // A record offset points at its 8-byte header, the big-endian number and then the content
    // length in words. The content, starting with the shape type, follows it. polygon and
    // multiPoint point at content, point at the header.
    const size_t polygon = testsupport::shpRecordOffset(source, 0) + 8; // content starts
    const size_t multiPoint = testsupport::shpRecordOffset(source, 1) + 8;
    const size_t point = testsupport::shpRecordOffset(source, 2);
    // The third index entry: the 100-byte index header plus two 8-byte entries, each a big-endian
    // offset and then a length, both in words.
    const size_t lastIndexEntry = 100 + 2 * 8;
    struct Case {
        std::string name;
        std::function<void(Files&)> damage;
        // Expected record count; the default 0 means the damage makes the whole file unreadable.
        uint32_t count = 0;
    };
    // Polygon content holds the type at 0, the box at 4..35, the part count at 36, the point count
    // at 40 and part starts from 44. Its three five-point rings start at 0, 5 and 10. So 11 at 48
    // puts the second start after the third, and 15 at 52 starts the third at the point count
    // itself. The multipoint's count is at 36 too, where 4 asks for one point more than it holds.
    const std::vector<Case> cases = {
        {"untouched", [](Files&) {}, 3},
        {"record header length beyond the file, index length right",
            [&](Files& f) { putBE(f.shp, point + 4, 100000); }},
        // The record's own length rules; the index's is not needed.
        {"index length beyond the file, record header length right",
            [&](Files& f) { putBE(f.shx, lastIndexEntry + 4, 100000); }, 3},
        {"both lengths beyond the file",
            [&](Files& f) {
                // 100000 words is far beyond the file for both the record header and the index
                // entry.
                putBE(f.shp, point + 4, 100000);
                putBE(f.shx, lastIndexEntry + 4, 100000);
            }},
        {"index entry cut short", [](Files& f) { f.shx.resize(f.shx.size() - 4); }},
        {"index offset into the header", [](Files& f) { putBE(f.shx, 100, 10); }},
        {"index offset behind the file", [](Files& f) { putBE(f.shx, lastIndexEntry, 1000000); }},
        {"negative index offset", [](Files& f) { putBE(f.shx, lastIndexEntry, -4); }},
        {"part starts out of order", [&](Files& f) { putLE(f.shp, polygon + 48, 11); }},
        {"part start beyond the points", [&](Files& f) { putLE(f.shp, polygon + 52, 15); }},
        {"first part start not 0", [&](Files& f) { putLE(f.shp, polygon + 44, 1); }},
        {"negative part count", [&](Files& f) { putLE(f.shp, polygon + 36, -1); }},
        {"part count beyond the content", [&](Files& f) { putLE(f.shp, polygon + 36, 1000); }},
        {"point count beyond the content", [&](Files& f) { putLE(f.shp, polygon + 40, 1000); }},
        {"negative point count", [&](Files& f) { putLE(f.shp, polygon + 40, -3); }},
        {"multipoint count beyond the content", [&](Files& f) { putLE(f.shp, multiPoint + 36, 4); }},
        {"point record shorter than its point",
            [&](Files& f) {
                // 4 words is 8 bytes: room for the shape type but not for the point's two 8-byte
                // coordinates; the index entry agrees, so only the short content is at fault.
                putBE(f.shp, point + 4, 4);
                putBE(f.shx, lastIndexEntry + 4, 4);
            }},
        {"polygon record shorter than its counts",
            [&](Files& f) {
                // polygon - 4 is the record header's length field. 18 words are 36 bytes, ending
                // just where the counts start at content offset 36. The first index entry gets the
                // same length.
                putBE(f.shp, polygon - 4, 18);
                putBE(f.shx, 100 + 4, 18);
            }},
    };
    // Each case starts from fresh bytes and overwrites the same damaged.shp, so no damage carries
    // over.
    for (const Case& c : cases) {
        Files bytes = encode(source);
        c.damage(bytes);
        const std::unique_ptr<SHAPEFILE> file = openPath(write(path("damaged.shp"), bytes.shp, &bytes.shx));
        EXPECT_EQ(countOf(*file), c.count) << c.name;
        int32_t number = 0, type = 0, parts = 0;
        std::optional<ShapeBox> box;
        file->GETSHAPEFIGBOXREC(3, number, type, box, parts);
        // Position 3 is the point record, so a readable file answers SHAPE_POINT there and an
        // unreadable one gives no answer.
        EXPECT_EQ(type, c.count ? graphics::SHAPE_POINT : graphics::SHAPE_NO_ANSWER) << c.name;
    }
}

// A main file shorter than its header says, or an index that names other
// records than the main file holds, would lose figures without a word: both
// are refused, a cut file before a single record is read.
TEST_F(ShapefileTest, CutFilesAndIndexesThatDisagreeAreRefused)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)}), record(shape::Polygon, {ring(2, 2, 1)}),
        record(shape::Polygon, {ring(4, 4, 1), ring(4.2, 4.2, 0.5)})};
    // The number of cut copies is kept so the loop can tell them from the disagreeing indexes
    // appended after them.
    std::vector<testsupport::ShapefileCopy> copies = testsupport::cutCopies(source);
    const size_t cut = copies.size();
    for (testsupport::ShapefileCopy& copy : testsupport::disagreeingIndexes(source))
        copies.push_back(std::move(copy));
    for (size_t i = 0; i < copies.size(); ++i) {
        const testsupport::ShapefileCopy& copy = copies[i];
        SCOPED_TRACE(copy.what);
        SHAPEFILE file("T", nullptr, nullptr, copy.shp, copy.shx);
        // A cut main file fails at the header; a disagreeing index passes the header and still
        // yields a zero count and a failed drawing run.
        if (i < cut) {
            EXPECT_FALSE(file.READFILEHEADER());
        } else {
            ASSERT_TRUE(file.READFILEHEADER());
        }
        EXPECT_EQ(countOf(file), 0u);
        EXPECT_FALSE(file.RUNSHAPEFIRST(true, [](int32_t, ShapeIndexEntry&, std::span<const uint8_t>) {}));
    }
    // The same files whole are read.
    const Files whole = encode(source);
    SHAPEFILE file("T", nullptr, nullptr, whole.shp, whole.shx);
    ASSERT_TRUE(file.READFILEHEADER());
    EXPECT_EQ(countOf(file), 3u);
}

// The main file's header length or the index may count the records
// otherwise than the main file holds them. When the main file holds them
// all whole and the index names each where it lies, every record is read;
// otherwise the file is refused. Never fewer records without a word.
TEST_F(ShapefileTest, InconsistentCountsReadEveryRecordOrNone)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)}), record(shape::PolygonM, {ring(2, 2, 1)}),
        record(shape::PolygonZ, {ring(4, 4, 1), ring(4.2, 4.2, 0.5)})};
    // Each copy says whether its main file and its index agree with the records; the count is
    // taken only after a header that passed, else 0.
    for (const testsupport::InconsistentCopy& c : testsupport::inconsistentCopies(source)) {
        SCOPED_TRACE(c.copy.what);
        SHAPEFILE file("T", nullptr, nullptr, c.copy.shp, c.copy.shx);
        const bool header = file.READFILEHEADER();
        const uint32_t count = header ? countOf(file) : 0;
        // Any disagreement must give no records at all, whether the header failed or the count
        // came back 0.
        if (!c.mainConsistent || !c.indexConsistent) {
            EXPECT_EQ(count, 0u);
            continue;
        }
        ASSERT_EQ(count, source.records.size());
        for (int32_t position = 1; position <= 3; ++position) {
            const ShpRecord& r = source.records[static_cast<size_t>(position) - 1];
            int32_t number = 0, type = 0, parts = 0;
            std::optional<ShapeBox> box;
            file.GETSHAPEFIGBOXREC(position, number, type, box, parts);
            // The M and Z polygons normalise, so all three answer SHAPE_POLYGON.
            EXPECT_EQ(type, graphics::SHAPE_POLYGON);
            EXPECT_EQ(box, boxOf(r));
            EXPECT_EQ(parts, expectedPartCount(r));
            std::optional<ShapeCoordinates> coordinates;
            file.GETSHAPEFIGCOORDREC(position, number, type, coordinates);
            EXPECT_EQ(coordinates, coordinatesOf(r));
        }
    }
}

// The index may name a fixed number of records at most, whatever memory is
// free. The files are sparse, as long as that many records need: the first
// record is real and the second entry damage, so a build that starts reading
// hands over the first figure and then fails.
TEST_F(ShapefileTest, TheRecordCapIsFixed)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)})};
    for (const uint64_t entries : {graphics::kMaxShapeRecords, graphics::kMaxShapeRecords + 1}) {
        SCOPED_TRACE(entries);
        Files bytes = encode(source);
        // Each entry needs at least an 8-byte record header, so 100 + 8 * entries is the smallest
        // main file that can hold them; the header stores half of it because lengths are in 16-bit
        // words.
        const uint64_t mainLength = 100 + 8 * entries;
        putBE(bytes.shp, 24, static_cast<int32_t>(mainLength / 2));
        const std::string shp = write(path("large.shp"), bytes.shp, &bytes.shx);
        // resize_file pads with zero bytes, so both files reach full length without writing each
        // record, and every index entry after the first is zero.
        std::filesystem::resize_file(shp, mainLength);
        std::filesystem::resize_file(path("large.shx"), 100 + 8 * entries);

        SHAPEFILE file("T", nullptr, nullptr, shp);
        ASSERT_TRUE(file.READFILEHEADER());
        std::vector<int32_t> handedOver;
        EXPECT_FALSE(
            file.RUNSHAPEFIRST(true, [&](int32_t position, ShapeIndexEntry&, std::span<const uint8_t>) {
                handedOver.push_back(position);
            }));
        // At the cap the build starts and hands over record 1 before the zero entry stops it; one
        // over the cap it refuses before handing over anything.
        EXPECT_EQ(handedOver, entries > graphics::kMaxShapeRecords ? std::vector<int32_t>{} : std::vector{1});
    }
}

TEST_F(ShapefileTest, RecordOfLengthZeroTakesAnEmptyEntry)
{
    Shapefile source;
    source.shapeType = shape::Point;
    source.records = {
        record(shape::Point, {{{1, 1}}}), record(shape::Point, {{{2, 2}}}), record(shape::Point, {{{3, 3}}})};
    // The second record keeps its header and loses its content.
    Files bytes = encode(source);
    // second is the header offset of the second record; its content starts 8 bytes later.
    const size_t second = testsupport::shpRecordOffset(source, 1);
    const auto content = static_cast<int32_t>(testsupport::shpContentBytes(source.records[1]));
    const auto at = bytes.shp.begin() + static_cast<std::ptrdiff_t>(second + 8);
    bytes.shp.erase(at, at + content);
    // After the cut, the header's file length, the record's length and the second index entry's
    // length (at 100 + 8 + 4) match the shorter file, and the third entry's offset moves back by
    // the removed bytes in words. If the third record began at byte 156 and 20 bytes were removed,
    // its entry becomes 68.
    putBE(bytes.shp, 24, static_cast<int32_t>(bytes.shp.size() / 2));
    putBE(bytes.shp, second + 4, 0);
    putBE(bytes.shx, 100 + 8 + 4, 0);
    putBE(bytes.shx, 100 + 16, static_cast<int32_t>(testsupport::shpRecordOffset(source, 2) - content) / 2);
    SHAPEFILE file("T", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file.READFILEHEADER());
    ASSERT_EQ(countOf(file), 3u);
    // The empty entry takes record number 0, null type, colour 0 and data offset 0. Readable
    // entries start at colour -1, and the record after it keeps its number 3.
    const ShapeIndexEntry& empty = file.entries()[1];
    EXPECT_EQ(empty.recordNumber, 0);
    EXPECT_EQ(empty.type, graphics::SHAPE_NULL);
    EXPECT_EQ(empty.colour, 0);
    EXPECT_EQ(empty.dataOffset, 0u);
    EXPECT_EQ(file.entries()[0].colour, -1);
    EXPECT_EQ(file.entries()[2].recordNumber, 3);
}

TEST_F(ShapefileTest, IndexFileIsFoundInTheExtensionsLetterCase)
{
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)})};
    const Files bytes = encode(source);
    struct Case {
        std::string shp;
        std::string shx; // empty: none
        uint32_t count;
    };
    // The index is found whatever case the .shx letters take, independent of the main file's case.
    // An index named index.shp.shx is not found, and a main file not ending in .shp has no index
    // path. In those three cases the header still reads but no records are counted.
    const std::vector<Case> cases = {
        {"upper.SHP", "upper.SHX", 1},
        {"mixed.Shp", "mixed.Shx", 1},
        {"lower.SHP", "lower.shx", 1},
        {"other.shp", "other.SHX", 1},
        {"without.shp", "", 0},
        {"index.shp", "index.shp.shx", 0},
        {"named.dat", "named.shx", 0},
    };
    for (const Case& c : cases) {
        write(dir.path() / c.shp, bytes.shp, c.shx.empty() ? nullptr : &bytes.shx, dir.path() / c.shx);
        const std::unique_ptr<SHAPEFILE> file = openPath(path(c.shp));
        EXPECT_EQ(countOf(*file), c.count) << c.shp;
    }
    // Paths keep their case: a file written in lower case is not found under upper case.
    SHAPEFILE other("T", nullptr, nullptr, path("Upper.SHP"));
    EXPECT_FALSE(other.isOpen());
}

TEST_F(ShapefileTest, DrawingBuildHandsOverEveryFigureInOrder)
{
    const Shapefile source = everyType();
    const Files bytes = encode(source);
    SHAPEFILE file("T", nullptr, nullptr, bytes.shp, bytes.shx);
    ASSERT_TRUE(file.READFILEHEADER());
    std::vector<int32_t> seen;
    // The drawer receives the position, the writable index entry and the record's raw bytes. It
    // checks that the colour starts at -1 and sets 100 + position to see that the change is kept.
    const SHAPEFILE::RecordDrawer drawer
        = [&](int32_t position, ShapeIndexEntry& entry, std::span<const uint8_t> data) {
              seen.push_back(position);
              EXPECT_EQ(entry.colour, -1);
              entry.colour = 100 + position;
              const std::optional<graphics::ShapeFigure> figure = SHAPEFILE::decodeFigure(entry.type, data);
              ASSERT_TRUE(figure);
              // Wrapping the decoded parts in ShapeCoordinates and taking them back must give the
              // same parts.
              EXPECT_EQ(figure->parts, std::get<std::vector<ShapePart>>(ShapeCoordinates(figure->parts)));
          };
    // A false first argument runs the build without calling the drawer.
    ASSERT_TRUE(file.RUNSHAPEFIRST(false, drawer));
    EXPECT_TRUE(seen.empty()) << "a build that does not draw hands nothing over";
    ASSERT_TRUE(file.RUNSHAPEFIRST(true, drawer));
    const std::vector<int32_t> figures = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}; // not the null record
    EXPECT_EQ(seen, figures);
    // Position 4 sits at index 3 and was given 100 + 4.
    EXPECT_EQ(file.entries()[3].colour, 104) << "a colour chosen while drawing stays with the entry";
}

TEST_F(ShapefileTest, InitTakesTheDrawingAreaAsTargetArea)
{
    // With a 320 by 200 memory device, the reader built on its context takes that whole area as
    // its target.
    testsupport::FakeDevice device(graphics::kMemoryDevice, 320, 200);
    graphics::GRAPHICS context(device);
    Shapefile source;
    source.shapeType = shape::Polygon;
    source.records = {record(shape::Polygon, {ring(0, 0, 1)})};
    const Files bytes = encode(source);
    SHAPEFILE file("T", nullptr, &context, bytes.shp, bytes.shx);
    EXPECT_EQ(file.targetX, 0);
    EXPECT_EQ(file.targetY, 0);
    EXPECT_EQ(file.targetWidth, 320);
    EXPECT_EQ(file.targetHeight, 200);
    EXPECT_EQ(file.graphics(), &context);
    EXPECT_EQ(file.fillFlag, 0);
    EXPECT_EQ(file.colourMode, graphics::ShapeColourMode::Own);
    ASSERT_TRUE(file.READFILEHEADER());
    // Once the header is read, the view starts as the file's own box.
    EXPECT_EQ(file.viewBox, file.fileBox());
}

// What ogrinfo lists for a layer: the count, the extent and, per feature, the
// box and the number of vertices of its geometry.
struct OgrFeature {
    // Stays empty when the feature lists no vertices, as for a null record.
    std::optional<ShapeBox> box;
    size_t vertices = 0;
};

// Filled from one listing: count from its count line, extent from its extent line, and features in
// listed order.
struct OgrLayer {
    uint32_t count = 0;
    ShapeBox extent;
    std::vector<OgrFeature> features;
};

// Collects the command's whole standard output through popen in 4096-byte chunks until fread
// returns 0. A failed popen gives an empty string, which ogrinfo() then finds without a count.
std::string runCommand(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), got);
    pclose(pipe);
    return out;
}

void addGeometry(OgrFeature& feature, const std::string& line)
{
    // A geometry line starts with its kind, then a dimension word when there is one; otherwise the
    // second word belongs to the coordinates and each vertex has two numbers.
    std::istringstream words(line);
    std::string keyword, dimension;
    words >> keyword >> dimension;
    // ZM gives 4 numbers per vertex, Z or M 3, anything else 2.
    const size_t perVertex = dimension == "ZM" ? 4 : (dimension == "Z" || dimension == "M") ? 3 : 2;
    std::vector<double> numbers;
    // Scans every number from the first '(': strtod reads one where it can, and any other
    // character, such as a parenthesis or comma, is stepped over one at a time. "POINT Z (1 2 3)"
    // gives 1, 2 and 3.
    const char* at = line.c_str() + line.find('(');
    while (*at) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        if (end == at) {
            ++at;
            continue;
        }
        numbers.push_back(value);
        at = end;
    }
    ShapeBox box{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    // Only the first two numbers of each vertex, x and y, go into the box: "POINT Z (1 2 3)" gives
    // one vertex and the box (1, 2)..(1, 2).
    for (size_t i = 0; i + 1 < numbers.size(); i += perVertex) {
        box.min = {std::min(box.min.x, numbers[i]), std::min(box.min.y, numbers[i + 1])};
        box.max = {std::max(box.max.x, numbers[i]), std::max(box.max.y, numbers[i + 1])};
    }
    feature.vertices = numbers.size() / perVertex;
    if (feature.vertices > 0)
        feature.box = box;
}

std::optional<OgrLayer> ogrinfo(const std::string& shpPath)
{
    // Seventeen digits give back every double exactly, so that five decimals
    // round the same on both sides.
    const std::string text = runCommand(
        std::string(kOgrinfo) + " --config OGR_WKT_PRECISION 17 -ro -al '" + shpPath + "' 2>/dev/null");
    std::istringstream lines(text);
    OgrLayer layer;
    bool haveCount = false;
    std::string line;
    // Lines are told apart by prefix. The count and extent match their formats, and "OGRFeature("
    // starts a feature. An indented line whose first word is a geometry kind gives that feature's
    // geometry.
    while (std::getline(lines, line)) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (std::sscanf(line.c_str(), "Feature Count: %u", &layer.count) == 1)
            haveCount = true;
        else if (std::sscanf(line.c_str(), "Extent: (%lf, %lf) - (%lf, %lf)", &x1, &y1, &x2, &y2) == 4)
            layer.extent = {{x1, y1}, {x2, y2}};
        else if (line.rfind("OGRFeature(", 0) == 0)
            layer.features.emplace_back();
        else if (!layer.features.empty() && line.rfind("  ", 0) == 0) {
            const size_t start = line.find_first_not_of(' ');
            for (const char* kind :
                {"POINT", "MULTIPOINT", "LINESTRING", "MULTILINESTRING", "POLYGON", "MULTIPOLYGON"}) {
                const std::string word = kind;
                // The trailing space makes the kind match only as a whole first word.
                if (line.compare(start, word.size() + 1, word + " ") == 0) {
                    addGeometry(layer.features.back(), line.substr(start));
                    break;
                }
            }
        }
    }
    // Without a count line the output is no listing, as when the command could not run, so no
    // layer is returned.
    if (!haveCount)
        return std::nullopt;
    return layer;
}

// Boxes are listed with five decimals.
std::string fiveDecimals(double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.5f", value);
    return text.data();
}

// Both sides use this order, min y, max y, max x and min x, so only the five-decimal rounding is
// compared.
std::vector<std::string> listing(const ShapeBox& box)
{
    return {
        fiveDecimals(box.min.y), fiveDecimals(box.max.y), fiveDecimals(box.max.x), fiveDecimals(box.min.x)};
}

// 1 for a point, the list size for a multipoint, and otherwise the sum over parts, so two
// five-point rings count 10.
size_t vertexCount(const ShapeCoordinates& coordinates)
{
    if (std::holds_alternative<ShapePoint>(coordinates))
        return 1;
    if (const auto* points = std::get_if<std::vector<ShapePoint>>(&coordinates))
        return points->size();
    size_t count = 0;
    for (const ShapePart& part : std::get<std::vector<ShapePart>>(coordinates))
        count += part.size();
    return count;
}

void expectAsOgrinfo(const std::string& shpPath)
{
    SCOPED_TRACE(shpPath);
    // ogrinfo's count, extent, per-feature boxes and vertex counts are the reference the reader
    // must reproduce.
    const std::optional<OgrLayer> oracle = ogrinfo(shpPath);
    ASSERT_TRUE(oracle) << "ogrinfo could not read the file";
    const std::unique_ptr<SHAPEFILE> file = openPath(shpPath);
    uint32_t count = 0;
    std::optional<ShapeBox> box;
    file->GETSHAPEFILEBOX(count, box);
    ASSERT_EQ(count, oracle->count);
    ASSERT_EQ(oracle->features.size(), count);
    ASSERT_TRUE(box);
    // ogrinfo gives the extent with six decimals.
    EXPECT_NEAR(box->min.x, oracle->extent.min.x, 5e-7);
    EXPECT_NEAR(box->min.y, oracle->extent.min.y, 5e-7);
    EXPECT_NEAR(box->max.x, oracle->extent.max.x, 5e-7);
    EXPECT_NEAR(box->max.y, oracle->extent.max.y, 5e-7);
    for (int32_t position = 1; position <= static_cast<int32_t>(count); ++position) {
        const OgrFeature& feature = oracle->features[static_cast<size_t>(position) - 1];
        int32_t number = 0, type = 0, parts = 0;
        std::optional<ShapeBox> figureBox;
        file->GETSHAPEFIGBOXREC(position, number, type, figureBox, parts);
        std::optional<ShapeCoordinates> coordinates;
        file->GETSHAPEFIGCOORDREC(position, number, type, coordinates);
        // Both sides must agree on which features have geometry; a null record has none on either.
        ASSERT_EQ(figureBox.has_value(), feature.box.has_value()) << "record " << position;
        if (!figureBox)
            continue;
        EXPECT_EQ(listing(*figureBox), listing(*feature.box)) << "record " << position;
        ASSERT_TRUE(coordinates);
        EXPECT_EQ(vertexCount(*coordinates), feature.vertices) << "record " << position;
    }
}

// The parameter is the file shape type to write.
class OgrinfoTest : public ShapefileTest, public ::testing::WithParamInterface<int32_t> { };

TEST_P(OgrinfoTest, ListingAsOgrinfoReadsIt)
{
    if (kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("ogrinfo");
    const int32_t type = GetParam();
    const int32_t base = graphics::normaliseShapeType(type);
    Shapefile source;
    source.shapeType = type;
    source.fields = {{"NAME", 8}};
    // Values such as 50.0000049 and 1.000005 sit near half a unit of the fifth decimal, where a
    // reader that lost precision would round differently from ogrinfo. The second ring spans
    // nearly the whole range of longitude and latitude.
    const std::vector<std::vector<std::vector<ShpPoint>>> figures = {
        {ring(8.123456789, 50.0000049, 0.25), ring(8.2, 50.1, 0.01)},
        {ring(-179.999996, -89.999994, 359.99999)},
        {{{1.000005, 2.000015, 3, 4}, {-1.23456789, 0.5, 3, 4}}},
    };
    for (const auto& parts : figures) {
        ShpRecord r{type, parts};
        // Point types keep only each figure's first point. Polygon types swap the two-point third
        // figure, too short for a ring, for a ring of side 1e-5.
        if (base == graphics::SHAPE_POINT)
            r.parts = {{parts.at(0).at(0)}};
        if (base == graphics::SHAPE_POLYGON && parts.at(0).size() == 2)
            r.parts = {ring(1.000005, 2.000015, 1e-5)};
        source.records.push_back(r);
        source.rows.push_back({"x"});
    }
    // A null record at position 2 checks that both sides list a feature without geometry between
    // figures.
    source.records.insert(source.records.begin() + 1, ShpRecord{shape::Null, {}});
    source.rows.push_back({"null"});
    const std::string shpPath = path("oracle.shp");
    testsupport::writeShapefile(shpPath, source);
    expectAsOgrinfo(shpPath);
}

// Every writable type but multipatch, each in its plain, Z and M forms.
INSTANTIATE_TEST_SUITE_P(EveryWritableType, OgrinfoTest,
    ::testing::Values(shape::Point, shape::PointZ, shape::PointM, shape::MultiPoint, shape::MultiPointZ,
        shape::MultiPointM, shape::PolyLine, shape::PolyLineZ, shape::PolyLineM, shape::Polygon,
        shape::PolygonZ, shape::PolygonM));

// A multipatch whose writer left its M values out of the header's file
// length and of the index entry: the record's own length counts them, and
// the file on disk holds them, so the record is read whole.
TEST_F(ShapefileTest, MultiPatchWithUncountedMValuesIsRead)
{
    const Shapefile source = testsupport::ringedMultiPatch();
    const testsupport::ShapefileCopy copy = testsupport::mValuesUncounted(source);
    // 1192 bytes on disk against the header's 936 leave 256 bytes outside the header's length,
    // which the reader reaches only by the record's own length.
    ASSERT_EQ(copy.shp.size(), 1192u);
    const std::string shpPath = write(path("patch.shp"), copy.shp, &*copy.shx);
    const std::unique_ptr<SHAPEFILE> file = openPath(shpPath);
    EXPECT_EQ(file->fileLength(), 936u);
    ASSERT_EQ(countOf(*file), 1u);
    const ShpRecord& patch = source.records[0];
    int32_t number = 0, type = 0, parts = 0;
    std::optional<ShapeBox> box;
    file->GETSHAPEFIGBOXREC(1, number, type, box, parts);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(type, graphics::SHAPE_MULTIPATCH);
    EXPECT_EQ(box, boxOf(patch));
    EXPECT_EQ(parts, 6);
    std::optional<ShapeCoordinates> coordinates;
    file->GETSHAPEFIGCOORDREC(1, number, type, coordinates);
    EXPECT_EQ(coordinates, coordinatesOf(patch));
    const std::optional<std::vector<uint8_t>> data = file->readRecordData(file->entries()[0]);
    ASSERT_TRUE(data);
    const std::optional<graphics::ShapeFigure> figure = SHAPEFILE::decodeFigure(type, *data);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->partTypes, patch.partTypes);

    // ogrinfo reads the same files as one feature with the same box.
    if (kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("ogrinfo");
    const std::optional<OgrLayer> oracle = ogrinfo(shpPath);
    ASSERT_TRUE(oracle) << "ogrinfo could not read the file";
    EXPECT_EQ(oracle->count, 1u);
    ASSERT_EQ(oracle->features.size(), 1u);
    ASSERT_TRUE(oracle->features[0].box);
    // ogrinfo's box and the reader's are compared at five decimals, as listed.
    EXPECT_EQ(listing(*oracle->features[0].box), listing(*box));
}

// North Carolina's counties (Polygon), Olinda's census areas (Polygon) and
// storm tracks with Z and M (PolyLineZ, PolyLineM), as Debian's r-cran-sf
// ships them; scripts/setup unpacks the package into the build area.
TEST(ShapefileRealFiles, ListingAsOgrinfoReadsIt)
{
    if (kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("ogrinfo");
    // A missing nc.shp is taken to mean the whole set is missing.
    const std::filesystem::path dir(kRealShapeDir);
    if (!std::filesystem::exists(dir / "nc.shp"))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("r-cran-sf's shapefiles in " << dir << " (run scripts/setup)");
    // Each of the four files must list as ogrinfo lists it.
    for (const char* name : {"nc.shp", "olinda1.shp", "storms_xyz.shp", "storms_xyzm.shp"})
        expectAsOgrinfo((dir / name).string());

    const std::unique_ptr<SHAPEFILE> nc = openPath((dir / "nc.shp").string());
    uint32_t count = 0;
    std::optional<ShapeBox> box;
    nc->GETSHAPEFILEBOX(count, box);
    EXPECT_EQ(count, 100u);
    // Fixed values for nc.shp: 100 records and its box at five decimals, in listing's order min y,
    // max y, max x, min x.
    EXPECT_EQ(listing(*box), (std::vector<std::string>{"33.88199", "36.58965", "-75.45698", "-84.32385"}));
}

} // namespace shapefile_test
