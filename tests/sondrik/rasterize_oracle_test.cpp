// The cells the library marks, compared with GDAL's rasterization of the same
// shapefile: per sub-grid a raster whose pixels are the cells, burnt by
// gdal_rasterize with its default rule (a pixel is inside when its centre is).
#include "api_helpers.h"
#include "ntv2_writer.h"
#include "oracle_tools.h"
#include "shapefile_writer.h"
#include "skip_or_fail.h"
#include "sondrik.h"
#include "temp_dir.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace sondriktest;
using namespace testsupport;

namespace {

constexpr std::string_view kGdalCreate = TSQ_GDAL_CREATE;
constexpr std::string_view kGdalRasterize = TSQ_GDAL_RASTERIZE;

// A centre this close to a polygon edge may go either way (degrees).
constexpr double kOnEdge = 1e-9;

// A sub-grid in degrees, longitudes positive east. All values are exact in
// binary, so the cell edges handed to GDAL and the centres computed here are
// exact too.
struct GridLayout {
    const char* name;
    const char* parent;
    double south, north, west, east, latInc, lonInc;

    int columns() const { return int(std::lround((east - west) / lonInc)) + 1; }
    int rows() const { return int(std::lround((north - south) / latInc)) + 1; }
    int cellColumns() const { return columns() - 1; }
    int cellRows() const { return rows() - 1; }
    // Cell rows count from the south, cell columns from the east.
    double centreLat(int row) const { return south + (row + 0.5) * latInc; }
    double centreLon(int column) const { return east - (column + 0.5) * lonInc; }
    bool contains(double lat, double lon) const
    {
        return lat >= south && lat <= north && lon >= west && lon <= east;
    }
};

constexpr GridLayout kParent{"PARENT", "NONE", 46.0, 48.4375, 6.0, 13.375, 0.0625, 0.125};
// Off the parent's node lines, so that no parent cell centre falls on a node
// of the child, where the choice of the child's cell would be a tie.
constexpr GridLayout kChild{
    "CHILD", "PARENT", 46.50390625, 47.50390625, 8.0078125, 9.5078125, 0.015625, 0.03125};

using Ring = std::vector<std::pair<double, double>>; // longitude, latitude; closed

// Outer rings clockwise, holes counter-clockwise. Odd coordinates keep
// vertices and edges off the cell centres.
const std::vector<std::vector<Ring>> kRecords = {
    // Concave, with a hole.
    {{{6.3137, 46.2219}, {6.7411, 48.1903}, {9.0917, 48.3071}, {9.8731, 47.8967}, {11.4483, 47.6629},
         {10.8771, 46.4117}, {8.9339, 46.0893}, {6.3137, 46.2219}},
        {{8.1173, 46.7311}, {9.6829, 46.6097}, {9.9143, 47.4413}, {8.4421, 47.6687}, {8.1173, 46.7311}}},
    // Over part of the first record and of its hole.
    {{{9.3011, 47.1123}, {11.0303, 48.4129}, {12.8519, 46.3347}, {9.3011, 47.1123}}},
    // Two parts, both reaching beyond the grid.
    {{{12.6131, 47.9217}, {12.7793, 48.8311}, {13.8917, 48.6203}, {13.5521, 47.8409}, {12.6131, 47.9217}},
        {{11.6077, 46.0711}, {11.7359, 46.2903}, {13.2987, 46.1939}, {13.4411, 45.9101}, {11.6077, 46.0711}}},
};

double distanceToEdges(double lon, double lat)
{
    double best = std::numeric_limits<double>::infinity();
    for (const auto& record : kRecords) {
        for (const Ring& ring : record) {
            for (size_t i = 0; i + 1 < ring.size(); ++i) {
                const auto [ax, ay] = ring[i];
                const auto [bx, by] = ring[i + 1];
                const double dx = bx - ax, dy = by - ay;
                const double t
                    = std::clamp(((lon - ax) * dx + (lat - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                best = std::min(best, std::hypot(lon - (ax + t * dx), lat - (ay + t * dy)));
            }
        }
    }
    return best;
}

Shapefile areas()
{
    Shapefile file{shape::Polygon, {}, {{"NAME", 16}}, {}};
    for (const auto& record : kRecords) {
        ShpRecord& shp = file.records.emplace_back(ShpRecord{shape::Polygon, {}});
        for (const Ring& ring : record) {
            auto& part = shp.parts.emplace_back();
            for (const auto& [lon, lat] : ring)
                part.push_back(ShpPoint{lon, lat});
        }
        file.rows.push_back({"area " + std::to_string(file.rows.size() + 1)});
    }
    return file;
}

Ntv2Node nodeValues(int row, int col)
{
    return {float(0.25 + 0.003 * row - 0.002 * col), float(-0.5 + 0.001 * row + 0.004 * col),
        float(0.01 + 0.0001 * row), float(0.02 + 0.0001 * col)};
}

enum class Mark : uint8_t { Outside, Inside, OnEdge };
// Whether a node keeps a value, or a point is accepted; Either where a cell
// centre near an edge leaves it open.
enum class Expect : uint8_t { Yes, No, Either };

struct Case {
    const char* name;
    std::vector<GridLayout> grids;
    Endian endian;
    int16_t polyTyp;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

float f32(const std::vector<uint8_t>& bytes, size_t offset, Endian endian)
{
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i)
        bits |= uint32_t(bytes[offset + (endian == Endian::Little ? i : 3 - i)]) << (8 * i);
    return std::bit_cast<float>(bits);
}

class RasterizeOracle : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        if (kGdalCreate.empty() || kGdalRasterize.empty())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("gdal_create or gdal_rasterize");
        resetLibrary();
        const Case& c = GetParam();
        m_ntv2.endian = c.endian;
        for (const GridLayout& g : c.grids)
            m_ntv2.subGrids.push_back(makeSubGrid(
                g.name, g.parent, g.south, g.north, g.west, g.east, g.latInc, g.lonInc, nodeValues));
        writeNtv2(path("in.gsb"), m_ntv2);
        writeShapefile(path("areas.shp"), areas());
        ASSERT_TRUE(convntvbin2polyvalid(
            path("in.gsb").c_str(), path("out.gsb").c_str(), path("areas.shp").c_str(), c.polyTyp))
            << errorText();

        for (size_t g = 0; g < c.grids.size(); ++g) {
            m_marks.push_back(gdalCells(c.grids[g], path("cells" + std::to_string(g) + ".bin")));
            ASSERT_EQ(m_marks.back().size(), size_t(c.grids[g].cellColumns() * c.grids[g].cellRows()));
            const auto count
                = [&](Mark mark) { return std::count(m_marks[g].begin(), m_marks[g].end(), mark); };
            // The areas cut through every sub-grid; hardly any centre is near an edge.
            EXPECT_GT(count(Mark::Inside), 0) << c.grids[g].name;
            EXPECT_GT(count(Mark::Outside), 0) << c.grids[g].name;
            EXPECT_LE(count(Mark::OnEdge), 2) << c.grids[g].name;
        }
    }

    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }

    // GDAL's verdict on the cells of `grid`, index row * cellColumns + column.
    // The raster's pixel edges are the grid's nodes; its column 0 is the
    // west-most cell and its row 0 the north-most.
    static std::vector<Mark> gdalCells(const GridLayout& grid, const std::string& raster)
    {
        const int width = grid.cellColumns(), height = grid.cellRows();
        char geometry[200];
        std::snprintf(geometry, sizeof geometry, "-outsize %d %d -a_ullr %.17g %.17g %.17g %.17g ", width,
            height, grid.west, grid.north, grid.east, grid.south);
        const auto created = oracle::runTool(kGdalCreate,
            "-q -of ENVI -ot Byte -bands 1 -burn 0 " + std::string(geometry) + oracle::shellQuoted(raster));
        EXPECT_EQ(created.exitCode, 0) << created.err;
        const std::string shapefile = (std::filesystem::path(raster).parent_path() / "areas.shp").string();
        const auto burnt = oracle::runTool(kGdalRasterize,
            "-q -burn 1 -l areas " + oracle::shellQuoted(shapefile) + " " + oracle::shellQuoted(raster));
        EXPECT_EQ(burnt.exitCode, 0) << burnt.err;

        const std::vector<uint8_t> pixels = fileBytes(raster);
        if (pixels.size() != size_t(width * height))
            return {};
        std::vector<Mark> marks(pixels.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int row = height - 1 - y, column = width - 1 - x;
                const bool onEdge = distanceToEdges(grid.centreLon(column), grid.centreLat(row)) < kOnEdge;
                marks[size_t(row * width + column)] = onEdge ? Mark::OnEdge
                    : pixels[size_t(y * width + x)] != 0     ? Mark::Inside
                                                             : Mark::Outside;
            }
        }
        return marks;
    }

    // Whether a node keeps its shifts under PolyTyp 2: when any cell it is a
    // corner of is inside.
    Expect nodeKeepsShifts(size_t g, int row, int column) const
    {
        const GridLayout& grid = GetParam().grids[g];
        bool anyInside = false, anyEither = false;
        for (int r = row - 1; r <= row; ++r) {
            for (int c = column - 1; c <= column; ++c) {
                if (r < 0 || c < 0 || r >= grid.cellRows() || c >= grid.cellColumns())
                    continue;
                const Mark mark = m_marks[g][size_t(r * grid.cellColumns() + c)];
                anyInside = anyInside || mark == Mark::Inside;
                anyEither = anyEither || mark == Mark::OnEdge;
            }
        }
        return anyInside ? Expect::Yes : anyEither ? Expect::Either : Expect::No;
    }

    // Whether a node keeps its accuracies under PolyTyp 1: when it owns no
    // cell or its cell is inside.
    Expect nodeKeepsAccuracies(size_t g, int row, int column) const
    {
        const GridLayout& grid = GetParam().grids[g];
        if (row >= grid.cellRows() || column >= grid.cellColumns())
            return Expect::Yes;
        const Mark mark = m_marks[g][size_t(row * grid.cellColumns() + column)];
        return mark == Mark::Inside ? Expect::Yes : mark == Mark::Outside ? Expect::No : Expect::Either;
    }

    TempDir m_dir;
    Ntv2File m_ntv2;
    std::vector<std::vector<Mark>> m_marks; // per sub-grid
};

TEST_P(RasterizeOracle, OutputMarksTheCellsGdalLeavesOut)
{
    const Case& c = GetParam();
    std::vector<uint8_t> input = fileBytes(path("in.gsb"));
    std::vector<uint8_t> output = fileBytes(path("out.gsb"));
    ASSERT_EQ(output.size(), input.size());

    int mismatches = 0;
    for (size_t g = 0; g < c.grids.size(); ++g) {
        const GridLayout& grid = c.grids[g];
        for (int row = 0; row < grid.rows(); ++row) {
            for (int column = 0; column < grid.columns(); ++column) {
                const size_t node = nodeOffset(m_ntv2, g, size_t(row * grid.columns() + column));
                const Expect shifts = c.polyTyp == 2 ? nodeKeepsShifts(g, row, column) : Expect::Yes;
                const Expect accuracies = c.polyTyp == 1 ? nodeKeepsAccuracies(g, row, column) : Expect::Yes;
                for (size_t value = 0; value < 4; ++value) {
                    const size_t offset = node + 4 * value;
                    const Expect keep = value < 2 ? shifts : accuracies;
                    const bool same = std::memcmp(&input[offset], &output[offset], 4) == 0;
                    const bool nan = std::isnan(f32(output, offset, c.endian));
                    const bool agrees = keep == Expect::Yes ? same : keep == Expect::No ? nan : same || nan;
                    if (!agrees && ++mismatches <= 5)
                        ADD_FAILURE() << grid.name << " node row " << row << " column " << column << " value "
                                      << value << ": expected " << (keep == Expect::Yes ? "unchanged" : "NaN")
                                      << ", got " << f32(output, offset, c.endian);
                    // Node values are checked; what remains must be equal byte for byte.
                    std::memset(&input[offset], 0, 4);
                    std::memset(&output[offset], 0, 4);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(input == output) << "bytes outside the node values differ";
}

// Every cell centre of every sub-grid, transformed through the output with the
// validity view on: it lands in the cell of the sub-grid the point belongs to
// (the child where there is one), and succeeds exactly where that cell is valid.
TEST_P(RasterizeOracle, ViewAcceptsExactlyTheValidCells)
{
    const Case& c = GetParam();
    ASSERT_TRUE(setntvbinaryfile(path("out.gsb").c_str())) << errorText();
    ASSERT_TRUE(setntvpolyvalid(1));

    auto cellAccepted = [&](double lat, double lon) {
        size_t g = 0;
        while (!c.grids[g].contains(lat, lon) || std::string(c.grids[g].parent) != "NONE")
            ++g;
        for (bool descended = true; descended;) {
            descended = false;
            for (size_t child = 0; child < c.grids.size(); ++child) {
                if (std::string(c.grids[child].parent) == c.grids[g].name
                    && c.grids[child].contains(lat, lon)) {
                    g = child;
                    descended = true;
                    break;
                }
            }
        }
        const GridLayout& grid = c.grids[g];
        const int row = std::min(int(std::floor((lat - grid.south) / grid.latInc)), grid.cellRows() - 1);
        const int column = std::min(int(std::floor((grid.east - lon) / grid.lonInc)), grid.cellColumns() - 1);
        if (c.polyTyp == 1)
            return nodeKeepsAccuracies(g, row, column);
        // PolyTyp 2: a cell is accepted when all four corners kept their shifts.
        bool anyNo = false, anyEither = false;
        for (int r = row; r <= row + 1; ++r) {
            for (int col = column; col <= column + 1; ++col) {
                const Expect keep = nodeKeepsShifts(g, r, col);
                anyNo = anyNo || keep == Expect::No;
                anyEither = anyEither || keep == Expect::Either;
            }
        }
        return anyNo ? Expect::No : anyEither ? Expect::Either : Expect::Yes;
    };

    int mismatches = 0;
    for (const GridLayout& grid : c.grids) {
        for (int row = 0; row < grid.cellRows(); ++row) {
            for (int column = 0; column < grid.cellColumns(); ++column) {
                const double lat = grid.centreLat(row), lon = grid.centreLon(column);
                const Expect expected = cellAccepted(lat, lon);
                double x = 0, y = 0;
                const bool ok = coordtrans4(lon, lat, 6, 208, &x, &y, 6, 209, 0) != 0;
                if (expected != Expect::Either && ok != (expected == Expect::Yes) && ++mismatches <= 5)
                    ADD_FAILURE() << grid.name << " cell row " << row << " column " << column << " centre "
                                  << lon << ", " << lat << ": expected "
                                  << (expected == Expect::Yes ? "valid" : "invalid") << "; library "
                                  << (ok ? "transforms it" : errorText());
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, RasterizeOracle,
    ::testing::Values(Case{"OneGridAccuracy", {kParent}, Endian::Little, 1},
        Case{"OneGridShift", {kParent}, Endian::Little, 2},
        Case{"NestedAccuracyBigEndian", {kParent, kChild}, Endian::Big, 1},
        Case{"NestedShiftBigEndian", {kParent, kChild}, Endian::Big, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
