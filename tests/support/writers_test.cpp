// Checks the test writers against GDAL's independent readers, so that a test
// failing elsewhere points at the code under test and not at its inputs.
#include "ntv2_writer.h"
#include "shapefile_writer.h"
#include "skip_or_fail.h"
#include "temp_dir.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Found by argument-dependent lookup; names the parameter in test listings.
static void PrintTo(Endian endian, std::ostream* out)
{
    *out << (endian == Endian::Little ? "little" : "big");
}

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kOgrinfo = TSQ_OGRINFO;
constexpr std::string_view kGdalinfo = TSQ_GDALINFO;
constexpr std::string_view kGdallocationinfo = TSQ_GDALLOCATIONINFO;
constexpr std::string_view kMakeExamples = TSQ_MAKE_EXAMPLES;

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class GdalCheck : public ::testing::Test {
protected:
    // Runs the tool, expects it to succeed and returns what it printed.
    std::string run(std::string_view tool, const std::string& arguments)
    {
        const std::filesystem::path log = m_dir.path() / "tool.log";
        const std::string command = std::string(tool) + " " + arguments + " >" + quoted(log) + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream output;
        output << in.rdbuf();
        EXPECT_EQ(status, 0) << command << "\n" << output.str();
        return output.str();
    }

    std::string file(const char* name) const { return (m_dir.path() / name).string(); }

    TempDir m_dir;
};

using ShapefileCheck = GdalCheck;

// Outer rings clockwise, the hole counter-clockwise.
TEST_F(ShapefileCheck, PolygonWithHoleAndPolygonInTwoParts)
{
    if (kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("ogrinfo");
    Shapefile shapes;
    shapes.shapeType = shape::Polygon;
    shapes.records = {
        {shape::Polygon,
            {{{7.5, 47.25}, {7.5, 48.75}, {9.5, 48.75}, {9.5, 47.25}, {7.5, 47.25}},
                {{8.25, 47.5}, {9.25, 47.5}, {9.25, 48.5}, {8.25, 48.5}, {8.25, 47.5}}}},
        {shape::Polygon,
            {{{10.25, 46.5}, {10.25, 47.5}, {11.5, 47.5}, {11.5, 46.5}, {10.25, 46.5}},
                {{12.5, 48.25}, {12.5, 49.125}, {13.5, 49.125}, {13.5, 48.25}, {12.5, 48.25}}}},
    };
    shapes.fields = {{"NAME", 32}};
    shapes.rows = {{"with hole"}, {"two parts"}};
    writeShapefile(file("areas.shp"), shapes);

    const std::string summary = run(kOgrinfo, "-ro -al -so " + quoted(file("areas.shp")));
    EXPECT_THAT(summary, HasSubstr("Geometry: Polygon\n"));
    EXPECT_THAT(summary, HasSubstr("Feature Count: 2\n"));
    EXPECT_THAT(summary, HasSubstr("Extent: (7.500000, 46.500000) - (13.500000, 49.125000)\n"));
    EXPECT_THAT(summary, HasSubstr("NAME: String (32.0)\n"));

    const std::string features = run(kOgrinfo, "-ro -al " + quoted(file("areas.shp")));
    EXPECT_THAT(features,
        HasSubstr("  NAME (String) = with hole\n"
                  "  POLYGON ((7.5 47.25,7.5 48.75,9.5 48.75,9.5 47.25,7.5 47.25),"
                  "(8.25 47.5,9.25 47.5,9.25 48.5,8.25 48.5,8.25 47.5))\n"));
    EXPECT_THAT(features,
        HasSubstr("  NAME (String) = two parts\n"
                  "  MULTIPOLYGON (((10.25 46.5,10.25 47.5,11.5 47.5,11.5 46.5,10.25 46.5)),"
                  "((12.5 48.25,12.5 49.125,13.5 49.125,13.5 48.25,12.5 48.25)))\n"));
}

struct ShapeTypeCase {
    int32_t type;
    const char* geometry;
    const char* wkt;
};

void PrintTo(const ShapeTypeCase& c, std::ostream* out)
{
    *out << "shape type " << c.type;
}

class ShapeTypeCheck : public GdalCheck, public ::testing::WithParamInterface<ShapeTypeCase> { };

// The shape, a null record, the shape again: the last is found only through
// the .shx offsets and after a correctly sized null record. (GDAL decides
// whether a Z file carries M values from its first record.)
TEST_P(ShapeTypeCheck, ZAndMValuesAroundANullRecord)
{
    if (kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("ogrinfo");
    const ShapeTypeCase& c = GetParam();
    const bool single = c.type % 10 == shape::Point;
    ShpRecord record{c.type, {}};
    if (single)
        record.parts = {{{1, 2, 3, 4}}};
    else
        record.parts = {{{0, 0, 1, 2}, {0, 10, 3, 4}, {10, 10, 5, 6}, {10, 0, 7, 8}, {0, 0, 1, 2}}};
    writeShapefile(file("shapes.shp"), Shapefile{c.type, {record, {shape::Null, {}}, record}, {}, {}});

    const std::string output = run(kOgrinfo, "-ro -al " + quoted(file("shapes.shp")));
    EXPECT_THAT(output, HasSubstr(std::string("Geometry: ") + c.geometry + "\n"));
    EXPECT_THAT(output, HasSubstr("Feature Count: 3\n"));
    EXPECT_THAT(output,
        HasSubstr(single ? "Extent: (1.000000, 2.000000) - (1.000000, 2.000000)\n"
                         : "Extent: (0.000000, 0.000000) - (10.000000, 10.000000)\n"));
    EXPECT_THAT(output, HasSubstr(std::string(":2\n  ") + c.wkt + "\n"));
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ShapeTypeCheck,
    ::testing::Values(ShapeTypeCase{shape::Point, "Point", "POINT (1 2)"},
        ShapeTypeCase{shape::PolyLine, "Line String", "LINESTRING (0 0,0 10,10 10,10 0,0 0)"},
        ShapeTypeCase{shape::Polygon, "Polygon", "POLYGON ((0 0,0 10,10 10,10 0,0 0))"},
        ShapeTypeCase{shape::MultiPoint, "Multi Point", "MULTIPOINT ((0 0),(0 10),(10 10),(10 0),(0 0))"},
        ShapeTypeCase{shape::PointZ, "3D Measured Point", "POINT ZM (1 2 3 4)"},
        ShapeTypeCase{shape::PolyLineZ, "3D Measured Line String",
            "LINESTRING ZM (0 0 1 2,0 10 3 4,10 10 5 6,10 0 7 8,0 0 1 2)"},
        ShapeTypeCase{shape::PolygonZ, "3D Measured Polygon",
            "POLYGON ZM ((0 0 1 2,0 10 3 4,10 10 5 6,10 0 7 8,0 0 1 2))"},
        ShapeTypeCase{shape::MultiPointZ, "3D Measured Multi Point",
            "MULTIPOINT ZM ((0 0 1 2),(0 10 3 4),(10 10 5 6),(10 0 7 8),(0 0 1 2))"},
        ShapeTypeCase{shape::PointM, "Measured Point", "POINT M (1 2 4)"},
        ShapeTypeCase{
            shape::PolyLineM, "Measured Line String", "LINESTRING M (0 0 2,0 10 4,10 10 6,10 0 8,0 0 2)"},
        ShapeTypeCase{shape::PolygonM, "Measured Polygon", "POLYGON M ((0 0 2,0 10 4,10 10 6,10 0 8,0 0 2))"},
        ShapeTypeCase{shape::MultiPointM, "Measured Multi Point",
            "MULTIPOINT M ((0 0 2),(0 10 4),(10 10 6),(10 0 8),(0 0 2))"}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(ShapefileOffsets, PointAtRecordHeaders)
{
    Shapefile shapes{shape::PolyLine,
        {{shape::PolyLine, {{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}, {4, 4}}}}, {shape::Null, {}},
            {shape::PolyLine, {{{5, 5}, {6, 6}}}}},
        {}, {}};
    const std::vector<uint8_t> bytes = encodeShp(shapes);
    for (size_t i = 0; i < shapes.records.size(); ++i) {
        const size_t at = shpRecordOffset(shapes, i);
        ASSERT_LE(at + kShpRecordHeaderBytes + 4, bytes.size());
        EXPECT_EQ(size_t{bytes[at + 3]}, i + 1) << "record number, big-endian";
        EXPECT_EQ(bytes[at + 7] * 2u, shpContentBytes(shapes.records[i])) << "content length in words";
        EXPECT_EQ(bytes[at + 8], shapes.records[i].shapeType);
    }
}

// Nodes carry their own row and column so that GDAL's values show the layout:
// GDAL puts the north-west node first, the file the south-east one.
Ntv2File nestedGrids(Endian endian)
{
    Ntv2File file;
    file.endian = endian;
    file.subGrids.push_back(makeSubGrid("PARENT", "NONE", 47, 49, 7, 10, 0.5, 1, [](int row, int col) {
        return Ntv2Node{float(row), float(col), 0.5f + float(row), 0.25f + float(col)};
    }));
    file.subGrids.push_back(makeSubGrid("CHILD", "PARENT", 47.5, 48, 8, 9, 0.25, 0.25, [](int row, int col) {
        return Ntv2Node{100.0f + float(row), 200.0f + float(col), 0.5f, 0.75f};
    }));
    return file;
}

class Ntv2Check : public GdalCheck, public ::testing::WithParamInterface<Endian> { };

TEST_P(Ntv2Check, ParentAndChildAsGdalSeesThem)
{
    if (kGdalinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("gdalinfo");
    const std::string path = file("grid.gsb");
    writeNtv2(path, nestedGrids(GetParam()));

    // GDAL's corners are the outer edges of the cells around the nodes.
    const std::string parent = run(kGdalinfo, quoted(path));
    EXPECT_THAT(parent, HasSubstr("Driver: NTv2/"));
    EXPECT_THAT(parent, HasSubstr("Size is 4, 5\n"));
    EXPECT_THAT(parent, HasSubstr("SUBDATASET_0_DESC=PARENT\n"));
    EXPECT_THAT(parent, HasSubstr("SUBDATASET_1_DESC=CHILD\n"));
    EXPECT_THAT(parent, Not(HasSubstr("SUBDATASET_2_")));
    EXPECT_THAT(parent, HasSubstr("SYSTEM_T=TESSDAT\n"));
    EXPECT_THAT(parent, HasSubstr("Upper Left  (   6.5000000,  49.2500000)"));
    EXPECT_THAT(parent, HasSubstr("Lower Right (  10.5000000,  46.7500000)"));
    EXPECT_THAT(parent, HasSubstr("Band 4 Block"));
    EXPECT_THAT(parent, Not(HasSubstr("Band 5 ")));

    const std::string child = run(kGdalinfo, quoted("NTv2:1:" + path));
    EXPECT_THAT(child, HasSubstr("Size is 5, 3\n"));
    EXPECT_THAT(child, HasSubstr("PARENT=PARENT\n"));
    EXPECT_THAT(child, HasSubstr("Upper Left  (   7.8750000,  48.1250000)"));
    EXPECT_THAT(child, HasSubstr("Lower Right (   9.1250000,  47.3750000)"));

    if (kGdallocationinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("gdallocationinfo");
    const std::string bands = "-valonly -b 1 -b 2 -b 3 -b 4 ";
    EXPECT_EQ(run(kGdallocationinfo, bands + quoted(path) + " 0 0"), "4\n3\n4.5\n3.25\n");
    EXPECT_EQ(run(kGdallocationinfo, bands + quoted("NTv2:1:" + path) + " 1 2"), "100\n203\n0.5\n0.75\n");
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, Ntv2Check, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

TEST(Ntv2Offsets, PointAtTheirRecords)
{
    const Ntv2File file = nestedGrids(Endian::Little);
    const std::vector<uint8_t> bytes = encodeNtv2(file);
    auto label
        = [&](size_t offset) { return std::string(bytes.begin() + offset, bytes.begin() + offset + 8); };
    EXPECT_EQ(label(overviewRecordOffset(Ntv2OverviewRecord::SystemT)), "SYSTEM_T");
    EXPECT_EQ(label(subGridHeaderOffset(file, 1)), "SUB_NAME");
    EXPECT_EQ(label(subGridRecordOffset(file, 1, Ntv2SubGridRecord::GsCount)), "GS_COUNT");
    EXPECT_EQ(bytes[subGridRecordOffset(file, 1, Ntv2SubGridRecord::GsCount) + kNtv2Label], 15);
    float lonShift = 0;
    std::memcpy(
        &lonShift, bytes.data() + nodeOffset(file, 1, 6) + 4, sizeof lonShift); // a little-endian host
    EXPECT_EQ(lonShift, 201.0f) << "child row 1, column 1";
    EXPECT_EQ(label(endRecordOffset(file)), "END     ");
    EXPECT_EQ(endRecordOffset(file) + kNtv2Record, bytes.size());
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t occurrences(const std::string& text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

using ExampleFiles = GdalCheck;

TEST_F(ExampleFiles, SameBytesOnEveryRunAndReadByGdal)
{
    if (kGdalinfo.empty() || kOgrinfo.empty())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("gdalinfo or ogrinfo");
    run(kMakeExamples, quoted(file("first")));
    run(kMakeExamples, quoted(file("second")));
    size_t total = 0;
    for (const char* name :
        {"tessaric_example.gsb", "tessaric_example.shp", "tessaric_example.shx", "tessaric_example.dbf"}) {
        const std::vector<uint8_t> first = readBytes(m_dir.path() / "first" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_EQ(first, readBytes(m_dir.path() / "second" / name)) << name;
        total += first.size();
    }
    EXPECT_LT(total, 1u << 20);

    // Statistics count NaN as invalid, so 100 % valid in all four bands means no NaN.
    const std::string grid = (m_dir.path() / "first" / "tessaric_example.gsb").string();
    const std::string parent = run(kGdalinfo, "-stats " + quoted(grid));
    EXPECT_THAT(parent, HasSubstr("Size is 37, 25\n"));
    EXPECT_THAT(parent, HasSubstr("SYSTEM_T=TSQEXMPL\n"));
    EXPECT_THAT(parent, HasSubstr("SUBDATASET_1_DESC=TSQFINE\n"));
    EXPECT_THAT(parent, Not(HasSubstr("SUBDATASET_2_")));
    EXPECT_EQ(occurrences(parent, "STATISTICS_VALID_PERCENT=100\n"), 4u) << parent;
    const std::string child = run(kGdalinfo, "-stats " + quoted("NTv2:1:" + grid));
    EXPECT_THAT(child, HasSubstr("Size is 31, 31\n"));
    EXPECT_THAT(child, HasSubstr("PARENT=TSQMAIN\n"));
    EXPECT_EQ(occurrences(child, "STATISTICS_VALID_PERCENT=100\n"), 4u) << child;

    // GDAL's reading of the rings confirms their orientation: a hole, then two outer rings.
    const std::string areas
        = run(kOgrinfo, "-ro -al " + quoted((m_dir.path() / "first" / "tessaric_example.shp").string()));
    EXPECT_THAT(areas, HasSubstr("Geometry: Polygon\n"));
    EXPECT_THAT(areas, HasSubstr("Feature Count: 2\n"));
    EXPECT_THAT(areas, HasSubstr("NAME: String (32.0)\n"));
    EXPECT_THAT(areas, HasSubstr("  NAME (String) = Example area with a hole\n  POLYGON ((7.4 47.6,"));
    EXPECT_THAT(areas, HasSubstr("),(8.1 47.6,8.4 47.6,8.4 47.9,8.1 47.9,8.1 47.6))\n"));
    EXPECT_THAT(areas, HasSubstr("  NAME (String) = Example area in two parts\n  MULTIPOLYGON (((9.4 47.1,"));
}

} // namespace
} // namespace testsupport
