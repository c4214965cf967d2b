// coordtrans4 through a selected file: interpolation, inversion, the choice
// of sub-grid, and the calls it refuses.
#include "api_helpers.h"
#include "ntv2_writer.h"
#include "temp_dir.h"

#include <bit>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sondriktest;
using namespace testsupport;
using ::testing::HasSubstr;

namespace transform_test {

// Shifts that vary linearly over the grid, which bilinear interpolation
// reproduces exactly: x counts cells from the east edge, y from the south.
double latShiftAt(double x, double y)
{
    return 1.0 + 0.2 * y + 0.1 * x;
}
double lonShiftAt(double x, double y)
{
    return -3.0 + 0.05 * y - 0.3 * x;
} // positive west

// Longitude 10..12 E, latitude 50..51, quarter degrees.
Ntv2File linearGrid(Endian endian)
{
    Ntv2File file;
    file.endian = endian;
    file.subGrids.push_back(makeSubGrid("LINEAR", "NONE", 50, 51, 10, 12, 0.25, 0.25, [](int row, int col) {
        return Ntv2Node{float(latShiftAt(col, row)), float(lonShiftAt(col, row)), 0.01f, 0.01f};
    }));
    return file;
}

struct Point {
    double lon, lat;
};

std::optional<Point> transform(Point p, bool forward = true)
{
    Point out{};
    if (!coordtrans4(p.lon, p.lat, 6, forward ? 208 : 209, &out.lon, &out.lat, 6, forward ? 209 : 208, 0))
        return std::nullopt;
    return out;
}

class Transform : public ::testing::TestWithParam<Endian> {
protected:
    void SetUp() override
    {
        resetLibrary();
        path = (dir.path() / "grid.gsb").string();
    }
    void TearDown() override { setntvbinaryfile(""); }
    void select(const Ntv2File& file)
    {
        writeNtv2(path, file);
        ASSERT_TRUE(setntvbinaryfile(path.c_str())) << errorText();
    }

    TempDir dir;
    std::string path;
};

TEST_P(Transform, ForwardInterpolatesBilinearlyAndInverseUndoesIt)
{
    select(linearGrid(GetParam()));
    const Point points[] = {{11.1, 50.3}, {10.0, 50.0}, {12.0, 51.0}, {10.0, 51.0}, {12.0, 50.0},
        {11.875, 50.125}, {10.01, 50.99}, {11.5, 50.5}};
    for (const Point& p : points) {
        const double x = (12.0 - p.lon) / 0.25, y = (p.lat - 50.0) / 0.25;
        const auto out = transform(p);
        ASSERT_TRUE(out) << errorText();
        EXPECT_NEAR(out->lat, p.lat + latShiftAt(x, y) / 3600, 1e-10) << p.lon << ", " << p.lat;
        EXPECT_NEAR(out->lon, p.lon - lonShiftAt(x, y) / 3600, 1e-10) << p.lon << ", " << p.lat;

        // Points on the edge may step outside in the inverse; inner ones come back.
        if (p.lon > 10 && p.lon < 12 && p.lat > 50 && p.lat < 51) {
            const auto back = transform(*out, false);
            ASSERT_TRUE(back) << errorText();
            EXPECT_NEAR(back->lon, p.lon, 1e-11);
            EXPECT_NEAR(back->lat, p.lat, 1e-11);
        }
    }
}

TEST_P(Transform, TheFirstContainingSubGridAndThenItsDeepestChildDecide)
{
    auto constant = [](float shift) {
        return [shift](int, int) { return Ntv2Node{shift, 0, 0.01f, 0.01f}; };
    };
    Ntv2File file;
    file.endian = GetParam();
    file.subGrids.push_back(makeSubGrid("PARENT", "NONE", 50, 52, 10, 14, 0.5, 0.5, constant(1)));
    file.subGrids.push_back(makeSubGrid("CHILD", "PARENT", 50.5, 51, 11, 12, 0.25, 0.25, constant(2)));
    file.subGrids.push_back(
        makeSubGrid("GRANDCH", "CHILD", 50.5, 50.75, 11, 11.5, 0.125, 0.125, constant(4)));
    file.subGrids.push_back(makeSubGrid("SECOND", "NONE", 51.5, 53, 13, 15, 0.5, 0.5, constant(3)));
    select(file);

    struct Case {
        Point point;
        double shift;
    };
    const Case cases[] = {
        {{10.5, 50.2}, 1}, // parent only
        {{11.75, 50.9}, 2}, // child
        {{12.0, 51.0}, 2}, // child's corner: edges belong to the child
        {{11.25, 50.6}, 4}, // grandchild
        {{13.5, 51.75}, 1}, // parent and second overlap: the first in file order
        {{14.5, 52.5}, 3}, // second only
    };
    for (const Case& c : cases) {
        const auto out = transform(c.point);
        ASSERT_TRUE(out) << errorText();
        EXPECT_NEAR((out->lat - c.point.lat) * 3600, c.shift, 1e-9) << c.point.lon << ", " << c.point.lat;
    }
}

// A point on a row or column of nodes belongs to the cell north or west of
// it. With increments of 49", the product of such a point's distance from the
// edge with the reciprocal of the increment falls just short of the whole
// number the quotient gives, and would put the point into the cell before.
TEST_P(Transform, PointsOnCellBordersBelongToTheCellsNorthAndWestOfThem)
{
    Ntv2SubGrid grid;
    grid.name = "BORDERS";
    grid.southSec = 180000;
    grid.northSec = 180000 + 4 * 49;
    grid.eastSec = -36100;
    grid.westSec = -36100 + 4 * 49;
    grid.latIncSec = grid.lonIncSec = 49;
    // The cells of row 0 and column 0 are outside the validity area.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            const float accuracy = row == 0 || col == 0 ? NAN : 0.01f;
            grid.nodes.push_back(Ntv2Node{1.0f, 2.0f, accuracy, accuracy});
        }
    }
    Ntv2File file;
    file.endian = GetParam();
    file.subGrids.push_back(grid);
    select(file);
    ASSERT_TRUE(setntvpolyvalid(1));
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 3; ++col) {
            const Point onNode{-(-36100.0 + 49 * col) / 3600, (180000.0 + 49 * row) / 3600};
            ASSERT_EQ(onNode.lat * 3600, 180000.0 + 49 * row); // exactly on the node row
            const auto out = transform(onNode);
            ASSERT_TRUE(out) << "node row " << row << ", column " << col << ": " << errorText();
            EXPECT_NEAR(out->lat, onNode.lat + 1.0 / 3600, 1e-12);
            EXPECT_NEAR(out->lon, onNode.lon - 2.0 / 3600, 1e-12);
        }
    }
}

// A cell has shifts when all eight shifts of its corners are finite. The
// node in the middle of a grid of 2 x 2 cells is a different corner of each
// cell; one of its shifts at a time gets each kind of special value.
TEST_P(Transform, ACellWithANonFiniteCornerShiftHasNoShifts)
{
    struct Case {
        const char* name;
        uint32_t bits;
        bool finite;
    };
    const Case cases[] = {
        {"quiet NaN", 0x7FC00000u, false},
        {"negative NaN", 0xFFC00000u, false},
        {"NaN, lowest mantissa bit", 0x7F800001u, false},
        {"infinity", 0x7F800000u, false},
        {"negative infinity", 0xFF800000u, false},
        {"largest float", 0x7F7FFFFFu, true},
        {"lowest float", 0xFF7FFFFFu, true},
        {"smallest denormal", 0x00000001u, true},
    };
    const Point cellCentres[] = {{10.25, 50.25}, {10.75, 50.25}, {10.25, 50.75}, {10.75, 50.75}};
    for (const Case& c : cases) {
        for (float Ntv2Node::*const shift : {&Ntv2Node::latShift, &Ntv2Node::lonShift}) {
            SCOPED_TRACE(std::string(c.name) + (shift == &Ntv2Node::latShift ? " latitude" : " longitude"));
            Ntv2File file;
            file.endian = GetParam();
            file.subGrids.push_back(
                makeSubGrid("MIDDLE", "NONE", 50, 51, 10, 11, 0.5, 0.5, [&](int row, int col) {
                    Ntv2Node node{1, 2, 0.01f, 0.01f};
                    if (row == 1 && col == 1)
                        node.*shift = std::bit_cast<float>(c.bits);
                    return node;
                }));
            select(file);
            for (const Point& centre : cellCentres) {
                EXPECT_EQ(transform(centre).has_value(), c.finite) << centre.lon << ", " << centre.lat;
                if (!c.finite) {
                    EXPECT_THAT(errorText(), HasSubstr("without shift values"));
                }
            }
        }
    }
}

// The inverse's answer is judged by the cell that holds it, also when its
// first estimate lies in the neighbouring cell. The latitude shift grows by
// 50" per row of 900", so the first estimate (the target moved back by the
// shift at the target) lies about 5.6" south of the answer; answers 1" north
// or south of a row of nodes, with the cells north or south of it invalid.
TEST_P(Transform, TheInverseJudgesTheCellOfItsAnswerNotOfItsFirstEstimate)
{
    constexpr double kRowSeconds = 900;
    constexpr int kBorderRow = 2;
    auto latShiftAt = [](double secondsFromSouth) { return 1 + 50 * secondsFromSouth / kRowSeconds; };
    struct Case {
        double answerFromBorder; // seconds north of the row of nodes
        bool northInvalid; // else the cells south of it are
        bool valid;
    };
    const Case cases[] = {{1, true, false}, {1, false, true}, {-1, true, true}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::to_string(c.answerFromBorder) + (c.northInvalid ? ", north invalid" : ", south invalid"));
        Ntv2File file;
        file.endian = GetParam();
        file.subGrids.push_back(makeSubGrid("ROWS", "NONE", 50, 51, 10, 11, 0.25, 0.25, [&](int row, int) {
            const int invalidRow = c.northInvalid ? kBorderRow : kBorderRow - 1;
            const float accuracy = row == invalidRow ? NAN : 0.01f;
            return Ntv2Node{float(latShiftAt(row * kRowSeconds)), 0, accuracy, accuracy};
        }));
        select(file);
        const double answerSeconds = kBorderRow * kRowSeconds + c.answerFromBorder;
        const Point target{10.6, 50 + (answerSeconds + latShiftAt(answerSeconds)) / 3600};
        ASSERT_TRUE(setntvpolyvalid(1));
        EXPECT_EQ(transform(target, false).has_value(), c.valid) << errorText();
        if (!c.valid) {
            EXPECT_THAT(errorText(), HasSubstr("outside the validity areas"));
        }
        ASSERT_TRUE(setntvpolyvalid(0));
        const auto back = transform(target, false);
        ASSERT_TRUE(back) << errorText();
        EXPECT_NEAR(back->lat, 50 + answerSeconds / 3600, 1e-11);
        EXPECT_NEAR(back->lon, 10.6, 1e-11);
    }
}

TEST_P(Transform, PointsOutsideEverySubGridFail)
{
    select(linearGrid(GetParam()));
    for (const Point p : {Point{9.999, 50.5}, Point{12.001, 50.5}, Point{11, 49.999}, Point{11, 51.001}}) {
        EXPECT_FALSE(transform(p));
        EXPECT_THAT(errorText(), HasSubstr("lies outside every sub-grid of '" + path + "'"));
    }
    EXPECT_FALSE(transform({NAN, 50.5}));
    EXPECT_THAT(errorText(), HasSubstr("is not a finite coordinate"));
}

INSTANTIATE_TEST_SUITE_P(BothByteOrders, Transform, ::testing::Values(Endian::Little, Endian::Big),
    [](const auto& info) { return info.param == Endian::Little ? "Little" : "Big"; });

TEST(TransformCalls, OnlyTheTwoDirectionsOfTheSelectedFileAreAccepted)
{
    resetLibrary();
    TempDir dir;
    const std::string path = (dir.path() / "grid.gsb").string();
    writeNtv2(path, linearGrid(Endian::Little));

    double x = 0, y = 0;
    EXPECT_FALSE(coordtrans4(11, 50.5, 6, 208, &x, &y, 6, 209, 0));
    EXPECT_THAT(errorText(), HasSubstr("No NTv2 file is selected"));

    ASSERT_TRUE(setntvbinaryfile(path.c_str()));
    struct Codes {
        int16_t systemIn, datumIn, systemOut, datumOut, height;
        bool ok;
        const char* error;
    };
    const Codes table[] = {
        {6, 208, 6, 209, 0, true, ""},
        {6, 209, 6, 208, 0, true, ""},
        {6, 208, 6, 208, 0, false, "6/208 to 6/208 are not supported"},
        {5, 208, 6, 209, 0, false, "5/208 to 6/209 are not supported"},
        {6, 208, 6, 210, 0, false, "are not supported"},
        {6, 208, 6, 209, 1, false, "Heights (code 1) are not supported"},
    };
    for (const Codes& c : table) {
        EXPECT_EQ(
            coordtrans4(11, 50.5, c.systemIn, c.datumIn, &x, &y, c.systemOut, c.datumOut, c.height) != 0,
            c.ok);
        if (!c.ok) {
            EXPECT_THAT(errorText(), HasSubstr(c.error));
        }
    }
    EXPECT_FALSE(coordtrans4(11, 50.5, 6, 208, nullptr, &y, 6, 209, 0));

    // A failed selection leaves none; the empty path ends one.
    EXPECT_FALSE(setntvbinaryfile((dir.path() / "missing.gsb").c_str()));
    EXPECT_FALSE(coordtrans4(11, 50.5, 6, 208, &x, &y, 6, 209, 0));
    ASSERT_TRUE(setntvbinaryfile(path.c_str()));
    EXPECT_TRUE(setntvbinaryfile(""));
    EXPECT_FALSE(coordtrans4(11, 50.5, 6, 208, &x, &y, 6, 209, 0));
}

} // namespace transform_test
