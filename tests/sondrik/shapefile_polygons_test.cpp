#include "byte_sink.h"
#include "file_io.h"
#include "shapefile_copies.h"
#include "shapefile_polygons.h"
#include "shapefile_writer.h"
#include "temp_dir.h"

#include <bit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

using sondrik::MessageId;
using sondrik::parseShapefilePolygons;
using sondrik::PolygonRecord;
using testsupport::Shapefile;
namespace shape = testsupport::shape;
using testsupport::ShpPoint;
using testsupport::ShpRecord;

using Ring = std::vector<std::pair<double, double>>;

const std::string kName = "areas.shp";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Offsets inside the first record's polygon content.
constexpr size_t kContent = testsupport::kShpHeaderBytes + testsupport::kShpRecordHeaderBytes;
constexpr size_t kNumParts = kContent + 36;
constexpr size_t kNumPoints = kContent + 40;
constexpr size_t kParts = kContent + 44;

ShpRecord polygon(const std::vector<Ring>& rings, int32_t type = shape::Polygon)
{
    ShpRecord record{type, {}};
    for (const Ring& ring : rings) {
        auto& part = record.parts.emplace_back();
        for (const auto& [x, y] : ring)
            part.push_back(ShpPoint{x, y, 100 + x, -1e39});
    }
    return record;
}

ShpRecord point(double x, double y)
{
    return {shape::Point, {{ShpPoint{x, y}}}};
}

std::vector<uint8_t> shp(std::vector<ShpRecord> records)
{
    return testsupport::encodeShp(Shapefile{shape::Polygon, std::move(records), {}, {}});
}

// Rings as the caller sees them.
std::vector<Ring> ringsOf(const PolygonRecord& record)
{
    std::vector<Ring> rings;
    for (size_t i = 0; i < record.ringStarts.size(); ++i) {
        const size_t end = i + 1 < record.ringStarts.size() ? record.ringStarts[i + 1] : record.points.size();
        Ring& ring = rings.emplace_back();
        for (size_t p = record.ringStarts[i]; p < end; ++p)
            ring.emplace_back(record.points[p].x, record.points[p].y);
    }
    return rings;
}

void putI32(
    std::vector<uint8_t>& bytes, size_t offset, int32_t value, std::endian order = std::endian::little)
{
    for (size_t i = 0; i < 4; ++i) {
        const size_t shift = order == std::endian::little ? i : 3 - i;
        bytes.at(offset + i) = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * shift));
    }
}

void putF64(std::vector<uint8_t>& bytes, size_t offset, double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    for (size_t i = 0; i < 8; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(bits >> (8 * i));
}

// Clockwise outer rings, counter-clockwise holes, closed as ESRI writes them.
const Ring kSquare{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const Ring kHole{{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
const Ring kTriangleA{{20.5, 1}, {21, 2}, {22, 1}, {20.5, 1}};
const Ring kTriangleB{{-5, -5}, {-4, -3.25}, {-3, -5}, {-5, -5}};

TEST(ShapefilePolygons, ReadsHolesAndMultiPartRecords)
{
    const auto result
        = parseShapefilePolygons(shp({polygon({kSquare, kHole}), polygon({kTriangleA, kTriangleB})}), kName);
    ASSERT_TRUE(result.ok());
    const auto& records = result.value();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].recordNumber, 1);
    EXPECT_EQ(ringsOf(records[0]), (std::vector<Ring>{kSquare, kHole}));
    EXPECT_EQ(records[1].recordNumber, 2);
    EXPECT_EQ(ringsOf(records[1]), (std::vector<Ring>{kTriangleA, kTriangleB}));
}

TEST(ShapefilePolygons, DropsZAndMValues)
{
    const auto result = parseShapefilePolygons(
        shp({polygon({kSquare, kHole}, shape::PolygonZ), polygon({kTriangleA}, shape::PolygonM)}), kName);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().size(), 2u);
    EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare, kHole}));
    EXPECT_EQ(ringsOf(result.value()[1]), (std::vector<Ring>{kTriangleA}));
}

TEST(ShapefilePolygons, SkipsRecordsThatAreNoPolygon)
{
    const Shapefile file{shape::Polygon,
        {ShpRecord{shape::Null, {}}, point(1, 2), polygon({}), // no parts, no points
            polygon({kSquare}, shape::PolyLine), polygon({kTriangleB})},
        {}, {}};
    std::vector<uint8_t> bytes = testsupport::encodeShp(file);
    // Records are numbered by their place in the file, not by the number stored.
    putI32(bytes, testsupport::shpRecordOffset(file, 4), 99, std::endian::big);
    const auto result = parseShapefilePolygons(bytes, kName);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().size(), 1u);
    EXPECT_EQ(result.value()[0].recordNumber, 5);
    EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kTriangleB}));
}

TEST(ShapefilePolygons, DropsRingsOfFewerThanThreePoints)
{
    const Ring two{{1, 1}, {2, 2}};
    const Ring one{{3, 3}};
    const Ring three{{0, 0}, {1, 0}, {0, 1}};
    const auto result
        = parseShapefilePolygons(shp({polygon({two, kSquare, one, three}), polygon({one, two})}), kName);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().size(), 1u);
    EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare, three}));
    EXPECT_EQ(result.value()[0].ringStarts, (std::vector<uint32_t>{0, 5}));
}

// Bytes after the header's file length are not records; a length that only
// covers the header is one its writer never updated. (A length beyond the
// file means a cut file, which is refused.)
TEST(ShapefilePolygons, TakesTheFileLengthOnlyWhenPlausible)
{
    const std::vector<uint8_t> good = shp({polygon({kSquare})});
    const auto words = static_cast<int32_t>(good.size() / 2);
    struct Case {
        int32_t declaredWords;
        size_t junkBytes;
    };
    for (const Case& c : {Case{0, 0}, Case{50, 0}, Case{words, 6}, Case{words, 11}}) {
        SCOPED_TRACE(testing::Message() << "declared " << c.declaredWords << " words, junk " << c.junkBytes);
        std::vector<uint8_t> bytes = good;
        bytes.insert(bytes.end(), c.junkBytes, 0xA5);
        putI32(bytes, 24, c.declaredWords, std::endian::big);
        const auto result = parseShapefilePolygons(bytes, kName);
        ASSERT_TRUE(result.ok()) << static_cast<int>(result.error().id);
        EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare}));
    }
}

struct Damage {
    const char* what;
    std::function<std::vector<uint8_t>()> bytes;
    MessageId expected;
    std::vector<std::string> args;
};

std::vector<uint8_t> patched(
    std::vector<uint8_t> bytes, const std::function<void(std::vector<uint8_t>&)>& damage)
{
    damage(bytes);
    return bytes;
}

// One square: content 44 + 4 + 5 * 16 = 128 bytes. Three rings of four points:
// content 44 + 12 + 12 * 16 = 248 bytes, points from kParts + 12.
std::vector<uint8_t> square()
{
    return shp({polygon({kSquare})});
}
std::vector<uint8_t> threeRings()
{
    return shp({polygon({kTriangleA, kTriangleB, kTriangleA})});
}

const std::vector<Damage> kDamages{
    {"empty file", [] { return std::vector<uint8_t>{}; }, MessageId::ShpTruncatedHeader, {kName, "0"}},
    {"header cut",
        [] {
            auto b = square();
            b.resize(60);
            return b;
        },
        MessageId::ShpTruncatedHeader, {kName, "60"}},
    {"wrong file code",
        [] { return patched(square(), [](auto& b) { putI32(b, 0, 9995, std::endian::big); }); },
        MessageId::ShpNotShapefile, {kName, "9995"}},
    {"short text file",
        [] {
            return std::vector<uint8_t>{'P', 'K', 3, 4, 0};
        },
        MessageId::ShpNotShapefile, {kName, std::to_string(0x504B0304)}},
    {"file cut inside a record",
        [] {
            auto b = square();
            b.pop_back();
            return b;
        },
        MessageId::ShpFileCut, {kName, "236", "235"}},
    {"record content cut, header length to match",
        [] {
            auto b = square();
            b.resize(b.size() - 2);
            putI32(b, 24, static_cast<int32_t>(b.size() / 2), std::endian::big);
            return b;
        },
        MessageId::ShpRecordTruncated, {kName, "1", "100", "128"}},
    {"second record header cut, header length to match",
        [] {
            auto b = shp({polygon({kSquare}), polygon({kSquare})});
            b.resize(100 + 8 + 128 + 6);
            putI32(b, 24, static_cast<int32_t>(b.size() / 2), std::endian::big);
            return b;
        },
        MessageId::ShpRecordTruncated, {kName, "2", "236", "0"}},
    {"content length past the end",
        [] { return patched(square(), [](auto& b) { putI32(b, 104, -1, std::endian::big); }); },
        MessageId::ShpRecordTruncated, {kName, "1", "100", "8589934590"}},
    {"content length zero",
        [] {
            auto b = square();
            putI32(b, 104, 0, std::endian::big);
            b.resize(108);
            putI32(b, 24, 54, std::endian::big);
            return b;
        },
        MessageId::ShpRecordLength, {kName, "1", "0", "0", "0"}},
    {"content shorter than the fixed part",
        [] {
            auto b = square();
            putI32(b, 104, 20, std::endian::big);
            b.resize(108 + 40);
            putI32(b, 24, 74, std::endian::big);
            return b;
        },
        MessageId::ShpRecordLength, {kName, "1", "40", "0", "0"}},
    {"more points than the content holds",
        [] { return patched(square(), [](auto& b) { putI32(b, kNumPoints, 6); }); },
        MessageId::ShpRecordLength, {kName, "1", "128", "1", "6"}},
    {"more parts than the content holds",
        [] { return patched(threeRings(), [](auto& b) { putI32(b, kNumParts, 10); }); },
        MessageId::ShpRecordLength, {kName, "1", "248", "10", "12"}},
    {"negative parts", [] { return patched(square(), [](auto& b) { putI32(b, kNumParts, -1); }); },
        MessageId::ShpBadCounts, {kName, "1", "-1", "5"}},
    {"negative points",
        [] { return patched(square(), [](auto& b) { putI32(b, kNumPoints, -2147483647 - 1); }); },
        MessageId::ShpBadCounts, {kName, "1", "1", "-2147483648"}},
    {"points without parts", [] { return patched(square(), [](auto& b) { putI32(b, kNumParts, 0); }); },
        MessageId::ShpBadCounts, {kName, "1", "0", "5"}},
    {"more parts than points", [] { return patched(square(), [](auto& b) { putI32(b, kNumParts, 6); }); },
        MessageId::ShpBadCounts, {kName, "1", "6", "5"}},
    {"first part not at 0", [] { return patched(threeRings(), [](auto& b) { putI32(b, kParts, 1); }); },
        MessageId::ShpPartIndex, {kName, "1", "12"}},
    {"empty ring", [] { return patched(threeRings(), [](auto& b) { putI32(b, kParts + 8, 4); }); },
        MessageId::ShpPartIndex, {kName, "1", "12"}},
    {"parts out of order", [] { return patched(threeRings(), [](auto& b) { putI32(b, kParts + 8, 3); }); },
        MessageId::ShpPartIndex, {kName, "1", "12"}},
    {"part beyond the points",
        [] { return patched(threeRings(), [](auto& b) { putI32(b, kParts + 8, 12); }); },
        MessageId::ShpPartIndex, {kName, "1", "12"}},
    {"negative part start", [] { return patched(threeRings(), [](auto& b) { putI32(b, kParts + 4, -4); }); },
        MessageId::ShpPartIndex, {kName, "1", "12"}},
    {"NaN x", [] { return patched(square(), [](auto& b) { putF64(b, kParts + 4 + 2 * 16, kNaN); }); },
        MessageId::ShpNotFinite, {kName, "1"}},
    {"infinite y in the last point",
        [] { return patched(square(), [](auto& b) { putF64(b, kParts + 4 + 4 * 16 + 8, -kInf); }); },
        MessageId::ShpNotFinite, {kName, "1"}},
    {"NaN in a ring too short to keep",
        [] {
            return shp({polygon({kSquare}), polygon({kSquare, {{1, 1}, {kNaN, 2}}})});
        },
        MessageId::ShpNotFinite, {kName, "2"}},
    {"header only", [] { return shp({}); }, MessageId::ShpNoPolygon, {kName}},
    {"null and point records only",
        [] {
            return shp({ShpRecord{shape::Null, {}}, point(1, 2)});
        },
        MessageId::ShpNoPolygon, {kName}},
    {"only rings too short to keep",
        [] {
            return shp({polygon({{{0, 0}, {1, 1}}}), polygon({})});
        },
        MessageId::ShpNoPolygon, {kName}},
};

TEST(ShapefilePolygons, RefusesDamagedFiles)
{
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        const auto result = parseShapefilePolygons(damage.bytes(), kName);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().id, damage.expected);
        EXPECT_EQ(result.error().args, damage.args);
    }
}

// A main file shorter than its header says has lost its last records; read
// as it is, the areas would be written without them. It is refused, however
// well its index matches what is left. The index is not read at all, so one
// that disagrees with a whole main file changes nothing.
TEST(ShapefilePolygons, RefusesACutFileWhateverItsIndexSays)
{
    const Shapefile source{shape::Polygon,
        {polygon({kSquare, kHole}), polygon({kTriangleA}), polygon({kTriangleB}, shape::PolygonZ)}, {}, {}};
    const std::string declared = std::to_string(testsupport::encodeShp(source).size());
    const testsupport::TempDir dir;
    const std::string path = (dir.path() / "areas.shp").string();
    const std::string index = (dir.path() / "areas.shx").string();
    auto write = [&](const testsupport::ShapefileCopy& copy) {
        testsupport::writeFile(path, copy.shp);
        std::filesystem::remove(index);
        if (copy.shx)
            testsupport::writeFile(index, *copy.shx);
    };
    for (const testsupport::ShapefileCopy& copy : testsupport::cutCopies(source)) {
        SCOPED_TRACE(copy.what);
        write(copy);
        const auto result = sondrik::readShapefilePolygons(path);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().id, MessageId::ShpFileCut);
        EXPECT_EQ(
            result.error().args, (std::vector<std::string>{path, declared, std::to_string(copy.shp.size())}));
    }
    for (const testsupport::ShapefileCopy& copy : testsupport::disagreeingIndexes(source)) {
        SCOPED_TRACE(copy.what);
        write(copy);
        const auto result = sondrik::readShapefilePolygons(path);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().size(), 3u);
    }
}

// The main file's header length may count the records otherwise than the
// file holds them. Records that lie whole in the file are read, past the
// header's length too; a file that may have lost records is refused with a
// text that names it and what is wrong. The index is not read, so only the
// main file decides. Never fewer polygons without a word.
TEST(ShapefilePolygons, ReadsEveryRecordOrRefusesWhenCountsDisagree)
{
    const Shapefile source{shape::Polygon,
        {polygon({kSquare, kHole}), polygon({kTriangleA}, shape::PolygonM),
            polygon({kTriangleB}, shape::PolygonZ)},
        {}, {}};
    const testsupport::TempDir dir;
    const std::string path = (dir.path() / "areas.shp").string();
    for (const testsupport::InconsistentCopy& c : testsupport::inconsistentCopies(source)) {
        SCOPED_TRACE(c.copy.what);
        testsupport::writeFile(path, c.copy.shp);
        testsupport::writeFile((dir.path() / "areas.shx").string(), *c.copy.shx);
        const auto result = sondrik::readShapefilePolygons(path);
        if (!c.mainConsistent) {
            ASSERT_FALSE(result.ok());
            EXPECT_TRUE(result.error().id == MessageId::ShpFileCut
                || result.error().id == MessageId::ShpRecordTruncated)
                << static_cast<int>(result.error().id);
            ASSERT_FALSE(result.error().args.empty());
            EXPECT_EQ(result.error().args[0], path);
            continue;
        }
        ASSERT_TRUE(result.ok()) << static_cast<int>(result.error().id);
        ASSERT_EQ(result.value().size(), 3u);
        EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare, kHole}));
        EXPECT_EQ(ringsOf(result.value()[1]), (std::vector<Ring>{kTriangleA}));
        EXPECT_EQ(ringsOf(result.value()[2]), (std::vector<Ring>{kTriangleB}));
    }
}

// A multipatch whose M values its writer left out of the header's length
// lies whole in the file: it is read past that length (and skipped, being
// no polygon), so a polygon beside it is converted and a file of nothing
// else is refused as one without polygons, not as a cut file.
TEST(ShapefilePolygons, ReadsAMultiPatchWhoseMValuesAreUncounted)
{
    const Shapefile patch = testsupport::ringedMultiPatch();
    const testsupport::ShapefileCopy alone = testsupport::mValuesUncounted(patch);
    ASSERT_EQ(alone.shp.size(), 1192u);
    const auto refused = parseShapefilePolygons(alone.shp, kName);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().id, MessageId::ShpNoPolygon);
    EXPECT_EQ(refused.error().args, (std::vector<std::string>{kName}));

    Shapefile beside = patch;
    beside.records.insert(beside.records.begin(), polygon({kSquare}));
    const auto result = parseShapefilePolygons(testsupport::mValuesUncounted(beside).shp, kName);
    ASSERT_TRUE(result.ok()) << static_cast<int>(result.error().id);
    ASSERT_EQ(result.value().size(), 1u);
    EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare}));
}

TEST(ShapefilePolygons, ReadsFromAFile)
{
    const testsupport::TempDir dir;
    const std::string path = (dir.path() / "areas.shp").string();
    testsupport::writeShapefile(path, Shapefile{shape::Polygon, {polygon({kSquare, kHole})}, {}, {}});
    const auto result = sondrik::readShapefilePolygons(path);
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().size(), 1u);
    EXPECT_EQ(ringsOf(result.value()[0]), (std::vector<Ring>{kSquare, kHole}));

    const auto missing = sondrik::readShapefilePolygons((dir.path() / "missing.shp").string());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().id, MessageId::CannotOpen);
}

} // namespace
