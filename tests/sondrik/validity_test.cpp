// Writing validity areas: the cell marks of both kinds checked cell by cell on
// a hand-made case, the output equal to the input elsewhere, the refusals, and
// what coordtrans4 accepts in the written files.
#include "api_helpers.h"
#include "header_text.h"
#include "ntv2_file.h"
#include "ntv2_writer.h"
#include "shapefile_copies.h"
#include "shapefile_writer.h"
#include "temp_dir.h"
#include "validity_writer.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <thread>

using namespace sondriktest;
using namespace testsupport;
using ::testing::HasSubstr;

namespace {

// Cell maps are drawn as seen on a map: the north row first, west on the left.
using CellMap = std::vector<std::string>;

// Parent: nodes at whole degrees, longitude 0..6 E, latitude 0..5: 6 × 5 cells
// with centres at x.5. Child: 3..5 E, 2..4 N in half degrees: 4 × 4 cells.
Ntv2File handMadeGrid(Endian endian)
{
    // Shifts grow with row and column, so every node's shifts differ; both accuracies are the same
    // everywhere (0.02 and 0.03), which lets the tests compare unmarked accuracies with a single
    // value.
    auto node = [](int row, int col) {
        return Ntv2Node{float(1 + 0.1 * row), float(2 + 0.1 * col), 0.02f, 0.03f};
    };
    Ntv2File file;
    file.endian = endian;
    // Steps of 1 over 0..5 N and 0..6 E give 6 rows of 7 nodes, so 30 cells; the child's
    // half-degree steps over 2..4 N and 3..5 E give 5 × 5 nodes, so 16 cells, the counts the
    // header test expects.
    file.subGrids.push_back(makeSubGrid("PARENT", "NONE", 0, 5, 0, 6, 1, 1, node));
    file.subGrids.push_back(makeSubGrid("CHILD", "PARENT", 2, 4, 3, 5, 0.5, 0.5, node));
    return file;
}

// West-south, west-north, east-north, east-south runs clockwise with x east and y north; reversing
// it gives the counter-clockwise ring that a shapefile uses for a hole.
std::vector<ShpPoint> rectangle(double west, double south, double east, double north, bool clockwise)
{
    std::vector<ShpPoint> ring{{west, south}, {west, north}, {east, north}, {east, south}, {west, south}};
    if (!clockwise)
        std::reverse(ring.begin(), ring.end());
    return ring;
}

// Record 1: a square with a hole. Record 2: two parts, one of them
// overlapping record 1. A point record that must be ignored.
Shapefile handMadePolygons()
{
    Shapefile file;
    file.shapeType = shape::Polygon;
    // The outer ring covers the cell centres 0.5..3.5 both ways and the hole removes the centres
    // 1.5..2.5, leaving the ring of 12 parent cells drawn in kParentInside.
    file.records.push_back(
        {shape::Polygon, {rectangle(0.2, 0.2, 3.8, 3.8, true), rectangle(1.2, 1.2, 2.8, 2.8, false)}});
    // Both parts run clockwise, so both are outer rings: the first holds only the centre 5.5 E,
    // 4.5 N; the second holds 3.5 and 4.5 E at 2.5 N, where 3.5 E is also inside record 1 and is
    // still marked once.
    file.records.push_back(
        {shape::Polygon, {rectangle(5.2, 4.2, 5.8, 4.8, true), rectangle(3.2, 2.2, 4.8, 2.8, true)}});
    return file;
}

// A parent cell is inside when its centre lies in a polygon: 1 + 4 + 3 + 2 + 4 = 14 of the 30
// cells.
const CellMap kParentInside = {
    ".....X",
    "XXXX..",
    "X..XX.",
    "X..X..",
    "XXXX..",
};
// Child centres lie at 3.25..4.75 E and 2.25..3.75 N; 3.25 and 3.75 E fall in record 1 on every
// row, and 4.25 and 4.75 E only in record 2's strip at 2.2..2.8 N, giving 12 of 16.
const CellMap kChildInside = {
    "XX..",
    "XX..",
    "XXXX",
    "XXXX",
};
// Shift marks also accept an outside cell whose four corners all belong to
// inside cells: here the cell centred at 4.5 E, 3.5 N.
const CellMap kParentAcceptedByShiftMarks = {
    ".....X",
    "XXXXX.",
    "X..XX.",
    "X..X..",
    "XXXX..",
};

// Each row of the map must be as long as the first, and the map must not be empty. Example: row 0,
// column 0 is the south-east cell, centred at 5.5 E, 0.5 N, and reads map[4][5], the '.' at the
// end of "XXXX..".
bool mapSays(const CellMap& map, int row, int column)
{
    // Files count rows from the south and columns from the east.
    const size_t rows = map.size();
    const size_t columns = map.front().size();
    return map[rows - 1 - size_t(row)][columns - 1 - size_t(column)] == 'X';
}

// Runs every test for both byte orders; SetUp writes a fresh grid and shapefile into a temporary
// folder each time.
class Validity : public ::testing::TestWithParam<Endian> {
protected:
    void SetUp() override
    {
        // Each test starts from the library's reset state, so settings made by an earlier test,
        // such as a loaded grid or a switch, do not carry over.
        resetLibrary();
        input = (dir.path() / "input.gsb").string();
        output = (dir.path() / "output.gsb").string();
        shp = (dir.path() / "areas.shp").string();
        writeNtv2(input, handMadeGrid(GetParam()));
        writeShapefile(shp, handMadePolygons());
    }

    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // a failed conversion is reported and the test goes on to read whatever output is there.
    sondrik::Ntv2File convert(int polyTyp)
    {
        const auto before = fileBytes(input);
        EXPECT_TRUE(convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), int16_t(polyTyp)))
            << errorText();
        // The input must stay byte for byte as it was; the conversion only writes to the output
        // path.
        EXPECT_EQ(fileBytes(input), before) << "the input was changed";
        auto file = sondrik::Ntv2File::read(output);
        EXPECT_TRUE(file.ok());
        return file.release();
    }

    bool accepted(double lon, double lat)
    {
        double x = 0, y = 0;
        // Only the return value matters: a nonzero result counts as the point being accepted, and
        // the transformed x and y are discarded.
        return coordtrans4(lon, lat, 6, 208, &x, &y, 6, 209, 0) != 0;
    }

    TempDir dir;
    std::string input, output, shp;
};

TEST_P(Validity, AccuracyMarksFallOnTheOwningNodeOfEveryOutsideCell)
{
    // PolyTyp 1 marks the accuracy values, so the shifts must come through unchanged while the
    // owning node of each outside cell gets NaN accuracies.
    const sondrik::Ntv2File result = convert(1);
    const auto source = sondrik::Ntv2File::read(input).release();
    const CellMap* maps[] = {&kParentInside, &kChildInside};
    using sondrik::NodeValue;
    for (size_t g = 0; g < 2; ++g) {
        const sondrik::SubGrid& grid = result.subGrids()[g];
        for (int row = 0; row < grid.rows; ++row) {
            for (int col = 0; col < grid.columns; ++col) {
                // Nodes are indexed row by row from the south and, within a row, from the east,
                // the same order that mapSays assumes.
                const int64_t node = int64_t(row) * grid.columns + col;
                // The node at (row, col) owns the cell reaching to row + 1 and col + 1, so nodes
                // in the last row or the last column own no cell and are never marked. Example:
                // the parent's node 41, row 5, column 6, stays unmarked.
                const bool ownsCell = row + 1 < grid.rows && col + 1 < grid.columns;
                const bool marked = ownsCell && !mapSays(*maps[g], row, col);
                SCOPED_TRACE(
                    testing::Message() << "sub-grid " << g + 1 << " row " << row << " column " << col);
                EXPECT_EQ(std::isnan(result.value(grid, node, NodeValue::LatAccuracy)), marked);
                EXPECT_EQ(std::isnan(result.value(grid, node, NodeValue::LonAccuracy)), marked);
                EXPECT_EQ(result.value(grid, node, NodeValue::LatShift),
                    source.value(grid, node, NodeValue::LatShift));
                EXPECT_EQ(result.value(grid, node, NodeValue::LonShift),
                    source.value(grid, node, NodeValue::LonShift));
                // An unmarked node must keep its original accuracy and not merely some value other
                // than NaN.
                if (!marked) {
                    EXPECT_EQ(result.value(grid, node, NodeValue::LatAccuracy), 0.02f);
                }
            }
        }
    }
}

TEST_P(Validity, ShiftMarksFallOnEveryNodeThatIsNoCornerOfAnInsideCell)
{
    // PolyTyp 2 marks the shifts: a node keeps its shifts only if it is a corner of at least one
    // inside cell, and all accuracies stay as they were.
    const sondrik::Ntv2File result = convert(2);
    const CellMap* maps[] = {&kParentInside, &kChildInside};
    using sondrik::NodeValue;
    for (size_t g = 0; g < 2; ++g) {
        const sondrik::SubGrid& grid = result.subGrids()[g];
        // Cells off the grid count as outside, so nodes on the border look at fewer than four
        // cells.
        auto inside = [&](int row, int col) {
            return row >= 0 && col >= 0 && row + 1 < grid.rows && col + 1 < grid.columns
                && mapSays(*maps[g], row, col);
        };
        for (int row = 0; row < grid.rows; ++row) {
            for (int col = 0; col < grid.columns; ++col) {
                const int64_t node = int64_t(row) * grid.columns + col;
                // The four cells that can have this node as a corner lie south-east, south-west,
                // north-east and north-west of it. Example: parent node (0, 0) touches only cell
                // (0, 0), centred at 5.5 E, 0.5 N, which is outside, so its shifts become NaN.
                const bool kept = inside(row - 1, col - 1) || inside(row - 1, col) || inside(row, col - 1)
                    || inside(row, col);
                SCOPED_TRACE(
                    testing::Message() << "sub-grid " << g + 1 << " row " << row << " column " << col);
                EXPECT_EQ(std::isnan(result.value(grid, node, NodeValue::LatShift)), !kept);
                EXPECT_EQ(std::isnan(result.value(grid, node, NodeValue::LonShift)), !kept);
                EXPECT_EQ(result.value(grid, node, NodeValue::LatAccuracy), 0.02f);
            }
        }
    }
}

TEST_P(Validity, EveryByteButTheMarksIsCopied)
{
    // The same output path is written again for each PolyTyp, and the comparison below is repeated
    // for each one.
    for (int polyTyp : {1, 2}) {
        convert(polyTyp);
        const auto before = fileBytes(input);
        const auto after = fileBytes(output);
        ASSERT_EQ(before.size(), after.size());
        // NaN bytes (0x7FC00000) in the file's order: only node values differ.
        const size_t firstNode = 11 * 16 * 2;
        // The first node value follows the overview header and the first sub-grid header, 11
        // records of 16 bytes each, which puts it at byte 352; every byte before that must match.
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i] == after[i])
                continue;
            ASSERT_GE(i, firstNode) << "header byte " << i << " changed";
            // Node values are 4-byte floats starting at a multiple of 4, so rounding down finds
            // the whole float the changed byte belongs to, and that float must be exactly a quiet
            // NaN.
            const size_t start = i - i % 4;
            const uint8_t nan[2][4] = {{0x00, 0x00, 0xC0, 0x7F}, {0x7F, 0xC0, 0x00, 0x00}};
            const auto& expected = nan[GetParam() == Endian::Little ? 0 : 1];
            ASSERT_TRUE(std::equal(expected, expected + 4, after.begin() + long(start))) << "byte " << i;
        }
    }
}

TEST_P(Validity, CoordTransAcceptsExactlyTheValidCells)
{
    // Set once, before both conversions, so coordtrans4 checks both written files under the same
    // setting.
    setntvpolyvalid(1);
    for (int polyTyp : {1, 2}) {
        convert(polyTyp);
        ASSERT_TRUE(setntvbinaryfile(output.c_str())) << errorText();
        // Shift marks also accept the parent cell at 4.5 E, 3.5 N, because all four of its corners
        // are kept by neighbouring inside cells; accuracy marks accept only the inside cells.
        const CellMap& parent = polyTyp == 1 ? kParentInside : kParentAcceptedByShiftMarks;
        // Centres of the parent's cells outside the child, and all of the child's.
        for (int row = 0; row < 5; ++row) {
            // Column 0 is the east end, so its centre is at 6 − 0.5 = 5.5 E; row 0 is centred at
            // 0.5 N.
            for (int col = 0; col < 6; ++col) {
                const double lon = 6 - (col + 0.5), lat = row + 0.5;
                // Centres within the child's extent, 3..5 E and 2..4 N, are answered by the child,
                // so they are tested in the child's loop below. Example: 3.5 E, 2.5 N is skipped
                // here.
                if (lon > 3 && lon < 5 && lat > 2 && lat < 4)
                    continue;
                EXPECT_EQ(accepted(lon, lat), mapSays(parent, row, col))
                    << "PolyTyp " << polyTyp << " at " << lon << ", " << lat;
            }
        }
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Child column 0 is centred at 4.75 E and row 0 at 2.25 N. The child map is the
                // same for both PolyTyps, because no outside child cell has all four corners kept.
                const double lon = 5 - 0.5 * (col + 0.5), lat = 2 + 0.5 * (row + 0.5);
                EXPECT_EQ(accepted(lon, lat), mapSays(kChildInside, row, col))
                    << "PolyTyp " << polyTyp << " at " << lon << ", " << lat;
            }
        }
    }
    setntvbinaryfile("");
}

TEST_P(Validity, SubGridHeaderCountsTheValidCells)
{
    // Sub-grid numbers start at 1 here. Each conversion overwrites the output, so the first check
    // reads the accuracy-marked file and the later two read the shift-marked one.
    convert(1);
    EXPECT_THAT(
        *subGridHeader(output, 1), HasSubstr("Validity areas: in the accuracy values, 14 of 30 cells valid"));
    convert(2);
    EXPECT_THAT(
        *subGridHeader(output, 1), HasSubstr("Validity areas: in the shift values, 15 of 30 cells valid"));
    EXPECT_THAT(
        *subGridHeader(output, 2), HasSubstr("Validity areas: in the shift values, 12 of 16 cells valid"));
}

// The name generator turns each byte order into a readable test name suffix.
INSTANTIATE_TEST_SUITE_P(BothByteOrders, Validity, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

// The validity line of a sub-grid header, counted from the file's nodes as
// they are read piece by piece: NaN and infinities in several sub-grids, in
// shifts and accuracies, on rows that straddle two pieces and in the last row
// and column, and in every row of a sub-grid large enough to be counted in
// bands of rows side by side. The count follows the rule directly: a cell is
// valid when its four corners have finite shifts and its owning node no NaN
// accuracy.
class ValidityCount : public ::testing::TestWithParam<Endian> { };

TEST_P(ValidityCount, TheHeaderCountsEveryValidCellOfEverySubGrid)
{
    resetLibrary();
    const float nan = NAN;
    const float inf = INFINITY;
    // Node 65 536 opens the second piece: row 217, column 219 of 301 columns.
    const std::map<std::pair<int, int>, Ntv2Node> wideSpecial = {
        {{217, 218}, {1, 2, nan, 0.01f}},
        {{217, 219}, {1, nan, 0.01f, 0.01f}},
        {{217, 220}, {1, 2, 0.01f, -inf}},
        {{0, 0}, {1, 2, 0.01f, nan}},
        {{300, 300}, {nan, 2, 0.01f, 0.01f}},
        {{150, 300}, {1, 2, nan, nan}},
        {{299, 17}, {inf, 2, 0.01f, 0.01f}},
        {{5, 5}, {1, -inf, nan, 0.01f}},
    };
    Ntv2File grids;
    grids.endian = GetParam();
    // 10..40 in steps of 0.1 gives 301 × 301 nodes. The special nodes test the rule at its edges:
    // a NaN accuracy on (150, 300) in the last column owns no cell and changes nothing; an
    // infinite accuracy at (217, 220) is not NaN and leaves its cell valid; an infinite shift at
    // (299, 17) makes up to four cells invalid.
    grids.subGrids.push_back(
        makeSubGrid("WIDE", "NONE", 10, 40, 10, 40, 0.1, 0.1, [&](int row, int col) -> Ntv2Node {
            const auto special = wideSpecial.find({row, col});
            return special != wideSpecial.end() ? special->second : Ntv2Node{1, 2, 0.01f, 0.01f};
        }));
    // 20..22 N and 20..23 E in half degrees give 5 rows of 7 nodes; the one NaN accuracy at (1, 1)
    // voids only the cell it owns, so 23 of 24 cells are valid.
    grids.subGrids.push_back(makeSubGrid("ACCURACY", "WIDE", 20, 22, 20, 23, 0.5, 0.5, [&](int row, int col) {
        return Ntv2Node{1, 2, row == 1 && col == 1 ? nan : 0.01f, 0.01f};
    }));
    grids.subGrids.push_back(makeSubGrid("INFINITE", "NONE", 0, 2, 0, 2, 0.5, 0.5, [&](int row, int col) {
        // Infinite shifts in row 2 and infinite accuracies in column 0 are no NaN, so this
        // sub-grid's header is expected to say "none" with no count.
        return Ntv2Node{row == 2 ? inf : 1, 2, col == 0 ? -inf : 0.01f, 0.01f};
    }));
    grids.subGrids.push_back(makeSubGrid("SHIFT", "NONE", 50, 51, 50, 51, 0.25, 0.5, [&](int row, int col) {
        // Lat steps of 0.25 and lon steps of 0.5 give 5 rows of 3 nodes. The NaN shift at (4, 0)
        // is a corner of cell (3, 0) alone, so 7 of 8 cells are valid.
        return Ntv2Node{1, row == 4 && col == 0 ? nan : 2, 0.01f, 0.01f};
    }));
    // 1024 rows of 1025 nodes, one mark in each row, of each kind in turn.
    grids.subGrids.push_back(makeSubGrid(
        "LARGE", "NONE", -80, -80 + 1023 * 0.0625, 100, 164, 0.0625, 0.0625, [&](int row, int col) {
            Ntv2Node node{1, 2, 0.01f, 0.01f};
            // −80 in 1023 steps of 0.0625 gives 1024 rows; 100..164 in the same step gives 1025
            // columns. Because 4 and 3 have no common factor, rows 0 to 11 already combine each of
            // the four values with each of the three marks.
            if (col == (row * 7919) % 1025) {
                float Ntv2Node::*const values[] = {
                    &Ntv2Node::latShift, &Ntv2Node::lonShift, &Ntv2Node::latAccuracy, &Ntv2Node::lonAccuracy};
                const float marks[] = {nan, inf, -inf};
                node.*values[row % 4] = marks[row % 3];
            }
            return node;
        }));
    // One expected prefix per sub-grid, in the order they were pushed; the count is appended below
    // unless the line is "none".
    const std::string expected[] = {
        "Validity areas: in the shift and the accuracy values, ",
        "Validity areas: in the accuracy values, ",
        "Validity areas: none",
        "Validity areas: in the shift values, ",
        "Validity areas: in the shift and the accuracy values, ",
    };

    TempDir dir;
    const std::string path = (dir.path() / "marked.gsb").string();
    writeNtv2(path, grids);
    // Sub-grid 0 asks for the headers of all sub-grids in one text, which is built while the file
    // is read in pieces; it must equal the text built from the file held whole in memory.
    const auto all = subGridHeader(path, 0);
    ASSERT_TRUE(all) << errorText();
    auto inMemory = sondrik::Ntv2File::read(path);
    ASSERT_TRUE(inMemory.ok());
    sondrik::EventPump pump;
    const auto fromMemory = sondrik::subGridHeaderText(inMemory.value(), 0, sondrik::Language::English, pump);
    ASSERT_TRUE(fromMemory.ok());
    EXPECT_EQ(*all, fromMemory.value());

    // Each block must be found after the end of the previous one, which checks that the combined
    // text keeps the file's order.
    size_t searchFrom = 0;
    for (size_t g = 0; g < grids.subGrids.size(); ++g) {
        const Ntv2SubGrid& grid = grids.subGrids[g];
        SCOPED_TRACE(grid.name);
        const int columns = grid.columns();
        const int rows = grid.rows();
        auto shiftsFinite = [&](int row, int col) {
            const Ntv2Node& node = grid.nodes[size_t(row * columns + col)];
            return std::isfinite(node.latShift) && std::isfinite(node.lonShift);
        };
        int64_t valid = 0;
        for (int row = 0; row + 1 < rows; ++row) {
            for (int col = 0; col + 1 < columns; ++col) {
                const Ntv2Node& owner = grid.nodes[size_t(row * columns + col)];
                // The reference count applies the rule as it stands: all four corners must have
                // finite shifts and the owning node must have no NaN accuracy; an infinite
                // accuracy still counts as valid.
                valid += shiftsFinite(row, col) && shiftsFinite(row, col + 1) && shiftsFinite(row + 1, col)
                    && shiftsFinite(row + 1, col + 1) && !std::isnan(owner.latAccuracy)
                    && !std::isnan(owner.lonAccuracy);
            }
        }
        const int64_t cells = int64_t(columns - 1) * (rows - 1);
        std::string line = expected[g];
        if (line != "Validity areas: none") {
            // Every sub-grid whose header reports areas must lose at least one cell; otherwise a
            // count that ignored the marks would also pass.
            ASSERT_LT(valid, cells) << "the case marks no cell";
            line += std::to_string(valid) + " of " + std::to_string(cells) + " cells valid";
        }
        const auto one = subGridHeader(path, int16_t(g + 1));
        ASSERT_TRUE(one) << errorText();
        // The validity line must be the last line of the sub-grid's block, after a CRLF.
        EXPECT_TRUE(one->ends_with("\r\n" + line)) << *one;
        // Blocks come in file order in the header of every sub-grid.
        const size_t at = all->find(*one, searchFrom);
        EXPECT_NE(at, std::string::npos);
        // After a miss the search start stays where it was, so a single missing block does not
        // make the later finds fail as well.
        searchFrom = at == std::string::npos ? searchFrom : at + one->size();
    }
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, ValidityCount, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

// The check for marks already present finds the first NaN of any kind, in any
// value of any node and in either byte order, also far into a large sub-grid;
// infinities and the largest floats are no marks.
TEST(ExistingMarks, TheFirstNaNIsFoundAndNothingElseCounts)
{
    // Each case is a raw float bit pattern and whether it is an IEEE 754 NaN, that is, all
    // exponent bits set with a nonzero mantissa.
    struct Case {
        const char* name;
        uint32_t bits;
        bool isNaN;
    };
    const Case cases[] = {
        {"quiet NaN", 0x7FC00000u, true},
        {"signalling NaN, lowest mantissa bit", 0x7F800001u, true},
        {"negative NaN", 0xFFC00000u, true},
        {"NaN, every mantissa bit", 0x7FFFFFFFu, true},
        {"infinity", 0x7F800000u, false},
        {"negative infinity", 0xFF800000u, false},
        {"largest float", 0x7F7FFFFFu, false},
    };
    // 301 x 301 nodes in the second sub-grid: the value sits beyond the first
    // 65 536 nodes, in the last value of its node, with a second one later.
    constexpr int kRow = 250;
    constexpr int kColumn = 123;
    // 250 × 301 + 123 = 75 373, past the first 65 536 nodes of the second sub-grid.
    constexpr int64_t kNode = int64_t(kRow) * 301 + kColumn;
    for (const Endian endian : {Endian::Little, Endian::Big}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(
                std::string(c.name) + (endian == Endian::Little ? ", little-endian" : ", big-endian"));
            // bit_cast keeps the exact bits, including the signalling NaN and the negative sign,
            // which arithmetic on the value could change.
            const float special = std::bit_cast<float>(c.bits);
            Ntv2File grids;
            grids.endian = endian;
            // A clean 3 × 3 first sub-grid, so any value that is found must come from the second
            // one.
            grids.subGrids.push_back(makeSubGrid("FIRST", "NONE", 0, 1, 0, 1, 0.5, 0.5, [](int, int) {
                return Ntv2Node{1, 2, 0.01f, 0.01f};
            }));
            grids.subGrids.push_back(
                makeSubGrid("SECOND", "NONE", 10, 40, 10, 40, 0.1, 0.1, [special](int row, int col) {
                    Ntv2Node node{1, 2, 0.01f, 0.01f};
                    if (row == kRow && col == kColumn)
                        node.lonAccuracy = special;
                    // The same value again at the start of the next row, later in the file; the
                    // result must still name the earlier node.
                    if (row == kRow + 1 && col == 0)
                        node.latShift = special;
                    return node;
                }));
            // Parsed from bytes in memory, so no file is written for each of the 14 cases.
            auto file = sondrik::Ntv2File::parse(encodeNtv2(grids), "grid.gsb");
            ASSERT_TRUE(file.ok());
            ASSERT_EQ(file.value().subGrids()[1].nodeCount(), 301 * 301);
            sondrik::EventPump pump;
            const auto found = sondrik::findNaN(file.value(), pump);
            if (c.isNaN) {
                ASSERT_TRUE(found.has_value());
                // The sub-grid is counted from 1 and the node from 0 within its sub-grid.
                EXPECT_EQ(found->first, 2);
                EXPECT_EQ(found->second, kNode);
            } else {
                // gtest streams the message only when the expectation fails, that is, only when
                // found holds a value, so the dereference happens only then.
                EXPECT_FALSE(found.has_value()) << "sub-grid " << found->first << ", node " << found->second;
            }
        }
    }
}

// A large input is copied piece by piece: the output is the one the same
// marks give in memory, across pieces, sub-grid headers and the bytes after
// the END record; a NaN far into a later sub-grid refuses the input and
// leaves the output as it was; and an input that is no regular file (a pipe)
// is converted all the same.
class LargeConversion : public ::testing::TestWithParam<Endian> {
protected:
    // One closed polygon of five corners lies within the first sub-grid's 10..40 extent, so marks
    // fall on both sides of it.
    void SetUp() override
    {
        resetLibrary();
        input = (dir.path() / "large.gsb").string();
        output = (dir.path() / "output.gsb").string();
        shp = (dir.path() / "areas.shp").string();
        Shapefile areas;
        areas.shapeType = shape::Polygon;
        areas.records.push_back({shape::Polygon,
            {{{10.3, 10.4}, {30.2, 12.1}, {38.7, 35.5}, {21.4, 39.3}, {12.2, 30.6}, {10.3, 10.4}}}});
        writeShapefile(shp, areas);
    }

    // 301 x 301 nodes (several pieces) and a second sub-grid; `nanAt` puts a
    // NaN into one node of the second.
    void writeInput(std::optional<int> nanAt)
    {
        // The first sub-grid has 301 × 301 nodes and the second, 20..30 in steps of 0.05, has 201
        // × 201, so nanAt is row × 201 + col.
        Ntv2File grids;
        grids.endian = GetParam();
        grids.subGrids.push_back(makeSubGrid("FIRST", "NONE", 10, 40, 10, 40, 0.1, 0.1, [](int row, int col) {
            return Ntv2Node{float(row), float(col), 0.01f, 0.02f};
        }));
        grids.subGrids.push_back(
            makeSubGrid("SECOND", "NONE", 20, 30, 20, 30, 0.05, 0.05, [nanAt](int row, int col) {
                Ntv2Node node{float(col), float(row), 0.03f, 0.04f};
                if (nanAt && row * 201 + col == *nanAt)
                    node.lonShift = NAN;
                return node;
            }));
        std::vector<uint8_t> bytes = encodeNtv2(grids);
        // The text is iterated as a std::string, so its closing null byte is not appended. These
        // trailing bytes must also appear in the output.
        for (const char c : std::string("extra bytes after END"))
            bytes.push_back(uint8_t(c));
        writeBytes(input, bytes);
    }

    // The reference result: the whole file is read into memory, marked there and turned back into
    // bytes, and it is compared with the output the conversion writes piece by piece.
    std::vector<uint8_t> markedInMemory(int polyTyp)
    {
        auto file = sondrik::Ntv2File::read(input);
        EXPECT_TRUE(file.ok());
        auto polygons = sondrik::readShapefilePolygons(shp);
        EXPECT_TRUE(polygons.ok());
        sondrik::EventPump pump;
        sondrik::markOutsideCells(
            file.value(), sondrik::CellRasterizer(polygons.value()), sondrik::PolyTyp(polyTyp), pump);
        const auto bytes = file.value().bytes();
        return {bytes.begin(), bytes.end()};
    }

    TempDir dir;
    std::string input, output, shp;
};

TEST_P(LargeConversion, TheOutputIsTheInputWithTheMarks)
{
    writeInput(std::nullopt);
    for (const int polyTyp : {1, 2}) {
        SCOPED_TRACE(polyTyp);
        ASSERT_TRUE(convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), int16_t(polyTyp)))
            << errorText();
        const std::vector<uint8_t> expected = markedInMemory(polyTyp);
        // If the polygon left every cell inside, expected would equal the input and the test would
        // prove nothing about the marks.
        ASSERT_NE(expected, fileBytes(input)) << "no marks at all";
        EXPECT_TRUE(fileBytes(output) == expected);
    }
}

TEST_P(LargeConversion, ANaNInALaterSubGridRefusesTheInput)
{
    // Node 150 × 201 + 77 = 30 227 of the second sub-grid, which comes after the whole first
    // sub-grid in the file.
    writeInput(150 * 201 + 77);
    writeBytes(output, {'o', 'l', 'd'});
    EXPECT_FALSE(convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), 1));
    EXPECT_THAT(errorText(),
        HasSubstr("already carries validity areas or no-data values (sub-grid 2, node "
            + std::to_string(150 * 201 + 77) + ")"));
    EXPECT_EQ(fileBytes(output), (std::vector<uint8_t>{'o', 'l', 'd'}));
    // Files whose names start with a dot are taken as temporaries; none may remain after a
    // refusal.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary was left: " << entry.path();
}

TEST_P(LargeConversion, AnInputThatIsAPipeIsReadWhole)
{
    writeInput(std::nullopt);
    const std::string fromFile = (dir.path() / "from_file.gsb").string();
    // The same input read from a regular file gives the output that the pipe must reproduce.
    ASSERT_TRUE(convntvbin2polyvalid(input.c_str(), fromFile.c_str(), shp.c_str(), 2)) << errorText();
    const std::string pipe = (dir.path() / "pipe.gsb").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until a reader opens it, so the bytes are fed from a
    // second thread while the conversion reads; the thread is joined before the results are
    // checked.
    std::thread writer([&] {
        const std::vector<uint8_t> bytes = fileBytes(input);
        std::ofstream(pipe, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    });
    const bool converted = convntvbin2polyvalid(pipe.c_str(), output.c_str(), shp.c_str(), 2);
    writer.join();
    ASSERT_TRUE(converted) << errorText();
    EXPECT_TRUE(fileBytes(output) == fileBytes(fromFile));
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, LargeConversion, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

// A refused conversion: how to set it up, and what the error says. The output
// file exists beforehand and must keep its content.
struct RefusalCase {
    const char* name;
    // Called after the default files are written; it may rewrite files or change any of the three
    // paths before the conversion is run.
    std::function<void(
        const std::filesystem::path& dir, std::string& input, std::string& output, std::string& shp)>
        setUp;
    int polyTyp;
    const char* expected;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> { };

TEST_P(Refusal, LeavesTheOutputAsItWasAndSaysWhy)
{
    resetLibrary();
    TempDir dir;
    std::string input = (dir.path() / "input.gsb").string();
    std::string output = (dir.path() / "output.gsb").string();
    std::string shp = (dir.path() / "areas.shp").string();
    writeNtv2(input, handMadeGrid(Endian::Little));
    writeShapefile(shp, handMadePolygons());
    writeBytes(output, {'o', 'l', 'd'});
    GetParam().setUp(dir.path(), input, output, shp);
    // The snapshots are taken after setUp, so they hold whatever setUp left in place.
    const auto inputBefore = fileBytes(input);
    const auto outputBefore = fileBytes(output);

    EXPECT_FALSE(
        convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), int16_t(GetParam().polyTyp)));
    EXPECT_THAT(errorText(), HasSubstr(GetParam().expected));
    EXPECT_EQ(fileBytes(input), inputBefore);
    EXPECT_EQ(fileBytes(output), outputBefore);
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

const RefusalCase kRefusals[] = {
    {"PolyTypZero", [](auto&, auto&, auto&, auto&) {}, 0, "PolyTyp 0 is not valid"},
    {"PolyTypThree", [](auto&, auto&, auto&, auto&) {}, 3, "PolyTyp 3 is not valid"},
    {"OutputIsInput", [](auto&, auto& in, auto& out, auto&) { out = in; }, 1, "name the same file"},
    {"OutputIsInputThroughALink",
        [](const std::filesystem::path& dir, auto& in, auto& out, auto&) {
            // sub/back is a link to the folder itself, so this output path differs from the input
            // path as text but names the same file.
            std::filesystem::create_directory(dir / "sub");
            std::filesystem::create_symlink(dir, dir / "sub" / "back");
            out = (dir / "sub" / "back" / "input.gsb").string();
            (void)in;
        },
        1, "name the same file"},
    {"OutputIsShapefile", [](auto&, auto&, auto& out, auto& shp) { out = shp; }, 2, "name the same file"},
    {"InputAlreadyMarked",
        [](const std::filesystem::path& dir, auto& in, auto&, auto& shp) {
            const std::string marked = (dir / "marked.gsb").string();
            // ASSERT_TRUE inside the lambda returns only from the lambda, but its failure still
            // fails the test. Node 0 of sub-grid 1 owns the outside cell at 5.5 E, 0.5 N, so the
            // marked file holds NaN there.
            ASSERT_TRUE(convntvbin2polyvalid(in.c_str(), marked.c_str(), shp.c_str(), 1));
            in = marked;
        },
        2, "already carries validity areas or no-data values (sub-grid 1, node 0)"},
    // Marks already in the input are reported first, whatever else is wrong.
    {"InputAlreadyMarkedAndShapefileCut",
        [](const std::filesystem::path& dir, auto& in, auto&, auto& shp) {
            const std::string marked = (dir / "marked.gsb").string();
            // Shift marks also give node 0 a NaN, because it is the corner of no inside cell, so
            // the same node is reported.
            ASSERT_TRUE(convntvbin2polyvalid(in.c_str(), marked.c_str(), shp.c_str(), 2));
            in = marked;
            auto bytes = fileBytes(shp);
            // The file is cut only after the marked input has been made with it intact.
            bytes.resize(bytes.size() - 20);
            writeBytes(shp, bytes);
        },
        1, "already carries validity areas or no-data values (sub-grid 1, node 0)"},
    {"InputAlreadyMarkedAndOutputFolderMissing",
        [](const std::filesystem::path& dir, auto& in, auto& out, auto& shp) {
            const std::string marked = (dir / "marked.gsb").string();
            ASSERT_TRUE(convntvbin2polyvalid(in.c_str(), marked.c_str(), shp.c_str(), 1));
            in = marked;
            // Both this and an already marked input are wrong here, and the marks must be the
            // error reported.
            out = (dir / "no" / "out.gsb").string();
        },
        2, "already carries validity areas or no-data values (sub-grid 1, node 0)"},
    {"InputMissing",
        [](const std::filesystem::path& dir, auto& in, auto&, auto&) { in = (dir / "none.gsb").string(); }, 1,
        "cannot be opened"},
    {"ShapefileWithoutPolygons",
        [](auto&, auto&, auto&, auto& shp) {
            Shapefile points;
            points.shapeType = shape::Point;
            // A point file, so no record can give a polygon.
            points.records.push_back({shape::Point, {{{1.0, 1.0}}}});
            writeShapefile(shp, points);
        },
        1, "contains no usable polygon"},
    {"ShapefileCut",
        [](auto&, auto&, auto&, auto& shp) {
            auto bytes = fileBytes(shp);
            // Dropping 20 bytes leaves the file shorter than the length given in its header.
            bytes.resize(bytes.size() - 20);
            writeBytes(shp, bytes);
        },
        1, "the file was cut off"},
    {"OutputFolderMissing",
        [](const std::filesystem::path& dir, auto&, auto& out, auto&) {
            // The temporary is created next to the output, so a missing folder is reported as a
            // temporary that cannot be created.
            out = (dir / "no" / "out.gsb").string();
        },
        1, "no temporary file can be created"},
    {"OutputIsAFolder", [](const std::filesystem::path& dir, auto&, auto& out, auto&) { out = dir.string(); },
        1, "is a folder"},
};

// Each case's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(Cases, Refusal, ::testing::ValuesIn(kRefusals),
    [](const auto& info) { return std::string(info.param.name); });

// A shapefile cut off short would lose areas without a word: the conversion
// fails, names the file and both lengths, and writes nothing.
TEST(ValidityCutShapefile, FailsAndWritesNoOutput)
{
    resetLibrary();
    const Shapefile polygons = handMadePolygons();
    // The length the header declares is the size of the full encoding; each cut copy holds fewer
    // bytes than that.
    const std::string declared = std::to_string(encodeShp(polygons).size());
    for (const ShapefileCopy& copy : cutCopies(polygons)) {
        SCOPED_TRACE(copy.what);
        TempDir dir;
        const std::string input = (dir.path() / "input.gsb").string();
        const std::string output = (dir.path() / "output.gsb").string();
        const std::string shp = (dir.path() / "areas.shp").string();
        writeNtv2(input, handMadeGrid(Endian::Little));
        writeFile(shp, copy.shp);
        // Some copies come with their index file and some without; the error must be the same in
        // both cases.
        if (copy.shx)
            writeFile(dir.path() / "areas.shx", *copy.shx);

        EXPECT_FALSE(convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), 1));
        EXPECT_EQ(errorText(),
            "Shapefile '" + shp + "': its header gives a file length of " + declared
                + " bytes, but the file holds only " + std::to_string(copy.shp.size())
                + " bytes; the file was cut off.");
        // No output file exists beforehand here, so none may appear.
        EXPECT_FALSE(std::filesystem::exists(output));
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
}

TEST(ValidityEvents, TheHookRunsOnlyWhileTheEventLoopIsOn)
{
    resetLibrary();
    TempDir dir;
    const std::string input = (dir.path() / "input.gsb").string();
    const std::string output = (dir.path() / "output.gsb").string();
    const std::string shp = (dir.path() / "areas.shp").string();
    writeNtv2(input, handMadeGrid(Endian::Little));
    writeShapefile(shp, handMadePolygons());
    // calls is static, so the captureless hook lambda can reach it; it is reset because a static
    // keeps its value from earlier runs.
    static int calls = 0;
    calls = 0;
    seteventhook([] { ++calls; });
    // With the event loop off, the conversion must not call the hook even once.
    seteventloop(0);
    ASSERT_TRUE(convntvbin2polyvalid(input.c_str(), output.c_str(), shp.c_str(), 1));
    EXPECT_EQ(calls, 0);
    // The hook is cleared so it cannot run in later tests.
    seteventhook(nullptr);
}

} // namespace
