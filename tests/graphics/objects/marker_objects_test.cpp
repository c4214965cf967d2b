// Markers and marker groups: every kind's GDI calls at a known size, the
// pixels of a few, the sizes at other resolutions, the colours of group
// rows; both draw passes of a screen window, the device context's state,
// and one reference picture of every kind.
#include "fake_device.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

using graphics::ColouredPointArray;
using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace marker_objects_test {

using testsupport::kBlue;
using testsupport::kGreen;
using testsupport::kRed;
using testsupport::kWhite;

// 60 by 60 pixels, so a marker at (30, 30) has room for the longest arrow strokes of the size
// tests, which reach 16 pixels out.
struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 60, int height = 60)
        : MemoryCanvas(width, height)
    { }
};

// The drawing calls only, so pen and brush selections and raster mode calls drop out of the
// compared texts.
const std::vector<std::string> kFigureCalls = {"SetPixelV", "MoveToEx", "LineTo", "Ellipse", "Rectangle"};

// Call names without their arguments, for tests that compare the order of calls rather than what
// is passed.
std::vector<std::string> names(const win::test::GdiRecorder& recorder)
{
    std::vector<std::string> result;
    for (const auto& call : recorder.calls())
        result.push_back(call.name);
    return result;
}

// Painted pixels as (x, y) pairs in row-by-row order.
std::vector<std::pair<int, int>> paintedPixels(const QImage& picture)
{
    std::vector<std::pair<int, int>> painted;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (kitPixel(picture, x, y) != kWhite)
                painted.emplace_back(x, y);
        }
    }
    return painted;
}

TEST(Markers, EveryKindsCallsAtAKnownSize)
{
    // 12 points at 96 pixels per inch: half sizes of 8 pixels, 8 × 0.707 → 6
    // for the diagonals and the square; the arrows twice that: 16 and 11.
    struct Case {
        int kind;
        double size;
        std::vector<std::string> calls;
    };
    // Kind 3 ends its diagonals 6 pixels out, 30 ± 6; kinds 11 to 14 draw three strokes from the
    // point, one 16 pixels long and two reaching 11 pixels out each way; kinds 0 and 15 draw
    // nothing; at 0.1 points every half size becomes 1, so kind 2's arms run from 29 to 31.
    const Case cases[] = {
        {1, 12, {"SetPixelV(30,30,0)"}},
        {2, 12, {"MoveToEx(22,30)", "LineTo(38,30)", "MoveToEx(30,22)", "LineTo(30,38)"}},
        {3, 12, {"MoveToEx(24,36)", "LineTo(36,24)", "MoveToEx(36,36)", "LineTo(24,24)"}},
        {4, 12,
            {"MoveToEx(22,30)", "LineTo(38,30)", "MoveToEx(30,22)", "LineTo(30,38)", "MoveToEx(24,36)",
                "LineTo(36,24)", "MoveToEx(36,36)", "LineTo(24,24)"}},
        {5, 12, {"Ellipse(22,22,38,38)"}},
        {6, 12, {"Ellipse(22,22,38,38)"}},
        {7, 12, {"Rectangle(24,23,37,36)"}},
        {8, 12, {"Rectangle(24,23,37,36)"}},
        {9, 12, {"MoveToEx(22,30)", "LineTo(38,30)"}},
        {10, 12, {"MoveToEx(30,22)", "LineTo(30,38)"}},
        {11, 12,
            {"MoveToEx(30,30)", "LineTo(19,41)", "MoveToEx(30,30)", "LineTo(19,19)", "MoveToEx(30,30)",
                "LineTo(14,30)"}},
        {12, 12,
            {"MoveToEx(30,30)", "LineTo(41,41)", "MoveToEx(30,30)", "LineTo(41,19)", "MoveToEx(30,30)",
                "LineTo(46,30)"}},
        {13, 12,
            {"MoveToEx(30,30)", "LineTo(19,19)", "MoveToEx(30,30)", "LineTo(41,19)", "MoveToEx(30,30)",
                "LineTo(30,14)"}},
        {14, 12,
            {"MoveToEx(30,30)", "LineTo(19,41)", "MoveToEx(30,30)", "LineTo(41,41)", "MoveToEx(30,30)",
                "LineTo(30,46)"}},
        {0, 12, {}},
        {15, 12, {}},
        // Far below a pixel: every size is one pixel.
        {2, 0.1, {"MoveToEx(29,30)", "LineTo(31,30)", "MoveToEx(30,29)", "LineTo(30,31)"}},
        {7, 0.1, {"Rectangle(29,28,32,31)"}},
        {13, 0.1,
            {"MoveToEx(30,30)", "LineTo(29,29)", "MoveToEx(30,30)", "LineTo(31,29)", "MoveToEx(30,30)",
                "LineTo(30,29)"}},
    };
    for (const Case& c : cases) {
        Memory m;
        m.g.SETMARKERSURFACE(c.kind).SETMARKERSIZE(c.size);
        // The recorder starts after the settings, so only PAINTMARKER's calls are compared; each
        // case gets a fresh canvas.
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTMARKER(30, 30);
        EXPECT_EQ(recorder.texts(kFigureCalls), c.calls) << "kind " << c.kind << ", size " << c.size;
    }
}

TEST(Markers, APassSelectsABrushFromKindFiveAndAPenForAllButThePixel)
{
    struct Case {
        int kind;
        std::vector<std::string> names;
    };
    // Kind 1 selects neither a pen nor a brush and only brackets its pixel with the raster mode;
    // kinds 2 and 0 select one object before and restore one after; kinds 6, 9 and 20 select two
    // each way.
    const Case cases[] = {
        {1, {"SetROP2", "SetPixelV", "SetROP2"}},
        {2,
            {"SelectObject", "SetROP2", "MoveToEx", "LineTo", "MoveToEx", "LineTo", "SetROP2",
                "SelectObject"}},
        // From kind 5 on, the kinds without an inside take the hollow brush.
        {9,
            {"SelectObject", "SelectObject", "SetROP2", "MoveToEx", "LineTo", "SetROP2", "SelectObject",
                "SelectObject"}},
        {6,
            {"SelectObject", "SelectObject", "SetROP2", "Ellipse", "SetROP2", "SelectObject",
                "SelectObject"}},
        // Kinds without a symbol still make and release the pen and brush.
        {0, {"SelectObject", "SetROP2", "SetROP2", "SelectObject"}},
        {20, {"SelectObject", "SelectObject", "SetROP2", "SetROP2", "SelectObject", "SelectObject"}},
    };
    for (const Case& c : cases) {
        Memory m;
        m.g.SETMARKERSURFACE(c.kind);
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTMARKER(30, 30);
        EXPECT_EQ(names(recorder), c.names) << "kind " << c.kind;
    }
}

TEST(Markers, PixelsOfACrossAFilledCircleAndAWideDash)
{
    Memory cross;
    cross.g.SETLINECOLOR(12).SETMARKERSURFACE(2).SETMARKERSIZE(12).PAINTMARKER(30, 30);
    // The horizontal stroke covers x 22 to 37 and the vertical one y 22 to 37, 16 pixels each with
    // the centre shared: 16 + 16 − 1 = 31.
    const QImage p = cross.picture();
    // Each arm reaches 8 pixels out; the line leaves out its last pixel.
    EXPECT_EQ(paintedPixels(p).size(), 31u);
    for (auto [x, y] : {std::pair{22, 30}, {37, 30}, {30, 22}, {30, 37}, {30, 30}})
        EXPECT_EQ(kitPixel(p, x, y), kRed) << x << "," << y;

    Memory circle;
    circle.g.SETLINECOLOR(12).SETFILLCOLOR(9).SETMARKERSURFACE(6).SETMARKERSIZE(12).PAINTMARKER(30, 30);
    const QImage c = circle.picture();
    // Walks right along row 30 from x 15 to the first painted pixel, which must be the red outline
    // at 22, 8 pixels left of the centre.
    int x = 15;
    while (x < 30 && kitPixel(c, x, 30) == kWhite)
        ++x;
    EXPECT_EQ(x, 22);
    EXPECT_EQ(kitPixel(c, x, 30), kRed);
    EXPECT_EQ(kitPixel(c, 30, 30), kBlue);
    // (23, 23) is inside the bounding box 22 to 38 but outside the round edge, so it stays white.
    EXPECT_EQ(kitPixel(c, 23, 23), kWhite);

    Memory dash;
    dash.g.SETMARKERSURFACE(9).SETMARKERSIZE(12).SETMARKERLINEWIDTH(3).PAINTMARKER(30, 30);
    const QImage d = dash.picture();
    // With line width 3 the dash covers the rows one above and one below the centre, but not three
    // away.
    EXPECT_NE(kitPixel(d, 30, 31), kWhite);
    EXPECT_NE(kitPixel(d, 30, 29), kWhite);
    EXPECT_EQ(kitPixel(d, 30, 33), kWhite);
}

TEST(Markers, SizesFollowEachAxissPixelsPerInch)
{
    Memory m;
    m.g.area._NPIXPROINCHX = 96;
    m.g.area._NPIXPROINCHY = 192;
    m.g.SETMARKERSURFACE(2).SETMARKERSIZE(12);
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTMARKER(30, 30);
    // At 96 pixels per inch x gets a half size of 8 (22 to 38); at 192, y gets 16 (14 to 46).
    EXPECT_EQ(recorder.texts(kFigureCalls),
        (std::vector<std::string>{"MoveToEx(22,30)", "LineTo(38,30)", "MoveToEx(30,14)", "LineTo(30,46)"}));
}

TEST(MarkerGroups, ARowsColourHoldsUntilTheNextRowWithOne)
{
    // The table is filled by the first drawing context; this test may run first.
    if (graphics::g_colorTable.empty())
        graphics::SETCOLORARRAY();
    // Colour numbers 4 and 1 are looked up in the filled table, so the test doesn't depend on
    // their values.
    const win::COLORREF colour4 = graphics::CHANGENUM2RGB(4);
    const win::COLORREF colour1 = graphics::CHANGENUM2RGB(1);
    struct Case {
        ColouredPointArray rows;
        std::vector<win::COLORREF> expected;
    };
    const Case cases[] = {
        {{{1, 1, 4}, {2, 2}, {3, 3, 1}}, {colour4, colour4, colour1}},
        {{{1, 1}, {2, 2}, {3, 3}}, {kGreen, kGreen, kGreen}},
        {{{1, 1}, {2, 2, graphics::CHANGERGB2COLOR(kBlue)}, {3, 3}}, {kGreen, kBlue, kBlue}},
    };
    for (const int kind : {1, 2, 9}) {
        for (const Case& c : cases) {
            Memory m;
            // A scale of 15 puts row (i+1, i+1) on pixel (15(i+1), 15(i+1)); kinds 1, 2 and 9 all
            // paint the point itself, so that pixel shows each row's colour. Line colour 10 is the
            // green of rows before any coloured row.
            m.g.SETWORLDSYSTEM(15, 15).SETLINECOLOR(10).SETMARKERSURFACE(kind).PAINTMARKERGROUP(c.rows);
            const QImage p = m.picture();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(kitPixel(p, 15 * (i + 1), 15 * (i + 1)), c.expected[size_t(i)])
                    << "kind " << kind << ", row " << i;
        }
    }
}

TEST(MarkerGroups, ANewPenForEveryRowWithAColour)
{
    Memory m;
    m.g.SETMARKERSURFACE(2);
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTMARKERGROUP({{10, 10, 4}, {20, 20}, {30, 30, 1}, {40, 40, 1}});
    // The expected order: the raster mode and one selection before the rows, then a plain cross
    // for each of the first two rows, because the first row adds no selection of its own though it
    // has a colour. Two selections come before each later coloured row, even when row 4 repeats
    // row 3's colour 1. One selection and the raster mode finish.
    const std::vector<std::string> cross = {"MoveToEx", "LineTo", "MoveToEx", "LineTo"};
    std::vector<std::string> expected = {"SetROP2", "SelectObject"};
    expected.insert(expected.end(), cross.begin(), cross.end());
    expected.insert(expected.end(), cross.begin(), cross.end());
    for (int coloured = 0; coloured < 2; ++coloured) {
        expected.insert(expected.end(), {"SelectObject", "SelectObject"});
        expected.insert(expected.end(), cross.begin(), cross.end());
    }
    expected.insert(expected.end(), {"SelectObject", "SetROP2"});
    EXPECT_EQ(names(recorder), expected);
}

TEST(MarkerGroups, ArrowsDrawNothingInAGroupButDoAlone)
{
    Memory m;
    m.g.SETMARKERSURFACE(12);
    win::test::GdiRecorder recorder(m.hdc());
    m.g.PAINTMARKERGROUP({{10, 10}, {20, 20}});
    // Kind 12 in a group selects and releases its pen and sets and resets the raster mode, but
    // draws no stroke and no pixel.
    EXPECT_EQ(
        names(recorder), (std::vector<std::string>{"SelectObject", "SetROP2", "SetROP2", "SelectObject"}));
    EXPECT_TRUE(paintedPixels(m.picture()).empty());
    recorder.clear();
    m.g.PAINTMARKER(20, 20);
    // The same kind alone draws its three strokes.
    EXPECT_EQ(recorder.texts({"LineTo"}).size(), 3u);
}

TEST(MarkerGroups, ShiftsAddWorldUnitsBeforeTheScale)
{
    struct Case {
        double dx, dy;
        int x, y;
    };
    // With scale 10, point (2, 3) shifted by (1, −1) lands on (30, 20); zero shifts and NaN shifts
    // both leave it on (20, 30).
    const Case cases[] = {{1.0, -1.0, 30, 20}, {0.0, 0.0, 20, 30}, {std::nan(""), std::nan(""), 20, 30}};
    for (const Case& c : cases) {
        Memory m;
        m.g.SETWORLDSYSTEM(10, 10).SETMARKERSURFACE(1);
        m.g.PAINTMARKERGROUP({{2, 3}}, c.dx, c.dy);
        EXPECT_EQ(paintedPixels(m.picture()), (std::vector<std::pair<int, int>>{{c.x, c.y}}));
    }
    Memory empty;
    win::test::GdiRecorder recorder(empty.hdc());
    empty.g.PAINTMARKERGROUP({});
    // An empty group makes no call on the device context.
    EXPECT_TRUE(recorder.calls().empty());
}

// Every kind alone at three sizes and line widths, and every group kind
// with coloured rows, in one picture compared pixel for pixel with a
// reference kept in tests/graphics/reference; beside it, pixels of the
// largest symbols and of the groups' colours where the kinds put them.
TEST(Markers, EveryKindMatchesTheReference)
{
    // 750 by 230 pixels: 14 kinds 50 pixels apart at x = 50 k, three rows of single markers and a
    // band of groups below y 60.
    Memory m(15 * 50, 230);
    GRAPHICS& g = m.g;
    g.SETLINECOLOR(4).SETFILLCOLOR(14);
    // Each row gives a size in points, a marker line width and the row's y.
    const struct {
        double size;
        int width;
        double y;
    } rows[] = {{6, 1, 205}, {12, 1, 165}, {24, 2, 100}};
    for (const auto& row : rows) {
        g.SETMARKERSIZE(row.size).SETMARKERLINEWIDTH(row.width);
        for (int kind = 1; kind <= 14; ++kind)
            g.SETMARKERSURFACE(kind).PAINTMARKER(50.0 * kind, row.y);
    }
    g.SETMARKERSIZE(9).SETMARKERLINEWIDTH(1);
    // Kinds 1 to 10 as groups of four rows at 9 points, from y 55 down to 10: colour 12, no
    // colour, colour 9, colour 2.
    for (int kind = 1; kind <= 10; ++kind) {
        const double x = 50.0 * kind;
        g.SETMARKERSURFACE(kind).PAINTMARKERGROUP({{x, 55, 12}, {x, 40}, {x, 25, 9}, {x, 10, 2}});
    }
    const QImage picture = m.picture();
    testsupport::expectMatchesReference(picture, "markers_kinds.png");

    // 24 points at 96 pixels per inch: 16 pixels either side of the point,
    // 11 (0.707 of it) for the diagonals and squares; arrows twice as large.
    // Kind k stands at x = 50 k on the row y = 100.
    constexpr win::COLORREF line = 0x0000A0; // colour 4, dark red
    constexpr win::COLORREF fill = 0x00FFFF; // colour 14, yellow
    // a is the 16-pixel half size and c its diagonal share of 11, used to place facts on each
    // symbol's edge.
    constexpr int y = 100, a = 16, c = 11;
    const struct {
        int x, y;
        win::COLORREF colour;
        const char* what;
    } facts[] = {
        {50, y, line, "the pixel kind"},
        {51, y, kWhite, "beside the pixel kind"},
        {100 + 12, y, line, "upright cross, right arm"},
        {100, y - 12, line, "upright cross, lower arm"},
        {100 + 8, y + 8, kWhite, "upright cross, between the arms"},
        {150 + 8, y + 8, line, "diagonal cross"},
        {150 + 12, y, kWhite, "diagonal cross, no upright arm"},
        {250 - a, y, line, "circle, left edge"},
        {250 - a - 2, y, kWhite, "left of the circle"},
        {250, y, kWhite, "inside the circle"},
        {300, y, fill, "inside the filled circle"},
        {350 + c, y, line, "square, right edge"},
        {350, y, kWhite, "inside the square"},
        {400, y, fill, "inside the filled square"},
        {450 + 10, y, line, "horizontal dash"},
        {450, y + 8, kWhite, "above the horizontal dash"},
        {500, y + 10, line, "vertical dash"},
        {550 - 2 * a + 4, y, line, "right arrow's shaft, left of its tip"},
        {550 + 4, y, kWhite, "past the right arrow's tip"},
        {650, y - 2 * a + 4, line, "up arrow's shaft, below its tip"},
        {650, y + 4, kWhite, "past the up arrow's tip"},
        {700, y + 2 * a - 4, line, "down arrow's shaft, above its tip"},
        // Groups at 9 points (6 pixels): a row's colour holds for the rows
        // after it until the next colour.
        {100 + 4, 55, kRed, "group row 1, colour 12"},
        {100 + 4, 40, kRed, "group row 2, still colour 12"},
        {100 + 4, 25, kBlue, "group row 3, colour 9"},
        {100 + 4, 10, 0x00A000, "group row 4, colour 2"},
        {300, 25, fill, "group, filled circle's inside"},
    };
    // Each fact names its place, so a failure tells which symbol went wrong.
    for (const auto& fact : facts)
        EXPECT_EQ(kitPixel(picture, fact.x, fact.y), fact.colour)
            << fact.what << " at " << fact.x << "," << fact.y;
}

} // namespace marker_objects_test
