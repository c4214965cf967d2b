// Figures at exact device pixels: boxes with exclusive right and bottom,
// lines without their last pixel, fills, wide and dashed pens, arcs in the
// device's counter-clockwise direction, and all of it under the kit's y-up
// mapping.
#include "dc_states.h"
#include "gdi_test_support.h"
#include "win/core/last_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace gditest;
using Picture = std::vector<std::string>;

TEST(GdiDraw, RectangleCoversItsBoxLessRightColumnAndBottomRow)
{
    Canvas canvas(10, 8);
    const Selected brush(canvas.dc(), CreateSolidBrush(kRed));

    // The pen outline takes columns 2..6 and rows 3..5, and the brush fills what lies inside it:
    // columns 3..5 of row 4.
    EXPECT_TRUE(Rectangle(canvas.dc(), 2, 3, 7, 6));

    EXPECT_EQ(canvas.picture({0, 2, 10, 7}, {{kBlack, '#'}, {kRed, 'r'}}),
        (Picture{
            "..........",
            "..#####...",
            "..#rrr#...",
            "..#####...",
            "..........",
        }));
}

TEST(GdiDraw, FiguresWithTheNullPenFillOnePixelLess)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
    };
    const Case cases[] = {
        {"Rectangle", [](HDC hdc) { Rectangle(hdc, 2, 3, 7, 6); }},
        {"Ellipse", [](HDC hdc) { Ellipse(hdc, 2, 3, 7, 6); }},
        {"RoundRect", [](HDC hdc) { RoundRect(hdc, 2, 3, 7, 6, 2, 2); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(10, 8);
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        each.draw(canvas.dc());
        const RECT bounds = canvas.boundsOf(kRed);
        // With no pen, the fill of all three figures ends at {2, 3, 6, 5}. That is one column and
        // one row short of the box's own right 7 and bottom 6.
        EXPECT_EQ(bounds, (RECT{2, 3, 6, 5}));
    }
}

TEST(GdiDraw, LinesLeaveOutTheirLastPixel)
{
    struct Case {
        const char* name;
        POINT from;
        POINT to;
        std::vector<std::pair<int, int>> pixels;
    };
    // In every case the end point itself is missing, for example (5, 2) in "up" and (0, 3) in the
    // shallow one. A line of no length draws nothing, yet LineTo still succeeds.
    const Case cases[] = {
        {"right", {1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"up", {5, 5}, {5, 2}, {{5, 3}, {5, 4}, {5, 5}}},
        {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {"left and down, shallow", {6, 1}, {0, 3}, {{4, 2}, {5, 1}, {6, 1}, {2, 2}, {3, 2}, {1, 3}}},
        {"no length", {3, 3}, {3, 3}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(8, 8);
        MoveToEx(canvas.dc(), each.from.x, each.from.y, nullptr);
        EXPECT_TRUE(LineTo(canvas.dc(), each.to.x, each.to.y));
        auto expected = each.pixels;
        // Sorts the expected pixels by row, then column, matching the order the comparison with
        // pixelsOf uses.
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        EXPECT_EQ(canvas.pixelsOf(kBlack), expected);
        // The current position moves to the end point even though that pixel is not drawn.
        POINT position;
        GetCurrentPositionEx(canvas.dc(), &position);
        EXPECT_EQ(position.x, each.to.x);
        EXPECT_EQ(position.y, each.to.y);
    }
}

TEST(GdiDraw, AClosedPolylineChangesEveryPixelOnce)
{
    Canvas canvas(6, 6);
    // R2_NOT inverts what it touches, so a pixel drawn twice would turn back to white. Each
    // segment leaves out its last pixel, so every corner, including the closing (1, 1), is drawn
    // once and ends up black.
    SetROP2(canvas.dc(), R2_NOT);
    const POINT square[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}, {1, 1}};

    EXPECT_TRUE(Polyline(canvas.dc(), square, 5));

    EXPECT_EQ(canvas.picture({0, 0, 6, 6}, {{kBlack, '#'}}),
        (Picture{
            "......",
            ".####.",
            ".#..#.",
            ".#..#.",
            ".####.",
            "......",
        }));
}

TEST(GdiDraw, PolygonsFillByTheFillModeAndLeaveTheirRightAndBottomEdgesToThePen)
{
    // Two squares in the same direction: a hole under ALTERNATE, none under WINDING.
    const POINT points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}};
    const int counts[] = {4, 4};
    for (const int mode : {ALTERNATE, WINDING}) {
        SCOPED_TRACE(mode);
        Canvas canvas(12, 12);
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        SetPolyFillMode(canvas.dc(), mode);
        EXPECT_TRUE(PolyPolygon(canvas.dc(), points, counts, 2));
        EXPECT_EQ(canvas.boundsOf(kRed), (RECT{0, 0, 10, 10}));
        EXPECT_EQ(canvas.at(5, 5), mode == ALTERNATE ? kWhite : kRed);
        // (3, 3) is the inner square's top-left corner. It belongs to the hole, just as the outer
        // square's top-left belongs to the fill.
        EXPECT_EQ(canvas.at(3, 3), mode == ALTERNATE ? kWhite : kRed);
        EXPECT_EQ(canvas.at(2, 2), kRed);
    }
    Canvas outlined(12, 12);
    const Selected brush(outlined.dc(), CreateSolidBrush(kRed));
    // The default pen outlines the 0..10 square inclusively, so the black bounds reach 11. The
    // brush then shows only in the interior, 1..9.
    Polygon(outlined.dc(), points, 4);
    EXPECT_EQ(outlined.boundsOf(kBlack), (RECT{0, 0, 11, 11}));
    EXPECT_EQ(outlined.boundsOf(kRed), (RECT{1, 1, 10, 10}));
}

TEST(GdiDraw, EllipsesTouchEverySideOfTheirBoxAndNoCorner)
{
    // QRect takes x, y, width and height. The first box becomes RECT {0, 0, 10, 6}, and the
    // outline must touch each side of it but none of its four corner pixels.
    for (const QRect box : {QRect(0, 0, 10, 6), QRect(1, 1, 9, 9), QRect(2, 0, 7, 3)}) {
        SCOPED_TRACE(box.width() * 100 + box.height());
        Canvas canvas(12, 10);
        const RECT r{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
        Ellipse(canvas.dc(), r.left, r.top, r.right, r.bottom);
        EXPECT_EQ(canvas.boundsOf(kBlack), r);
        for (const auto& [x, y] : {std::pair{r.left, r.top}, std::pair{r.right - 1, r.top},
                 std::pair{r.left, r.bottom - 1}, std::pair{r.right - 1, r.bottom - 1}})
            EXPECT_EQ(canvas.at(x, y), kWhite);
        // Mirror images across both middle lines.
        const QImage pixels = canvas.image();
        // Mirroring maps x to left + right - 1 - x, so in the 0..10 box column 0 pairs with column
        // 9. Rows pair the same way.
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                EXPECT_EQ(
                    Canvas::colorAt(pixels, x, y), Canvas::colorAt(pixels, r.left + r.right - 1 - x, y));
                EXPECT_EQ(
                    Canvas::colorAt(pixels, x, y), Canvas::colorAt(pixels, x, r.top + r.bottom - 1 - y));
            }
        }
    }
}

TEST(GdiDraw, RoundRectRoundsOnlyItsCorners)
{
    Canvas canvas(22, 12);
    // With 6 x 6 corner ellipses, the four box corners and (1, 1) stay off the outline. The
    // midpoints of all four sides lie on it.
    RoundRect(canvas.dc(), 0, 0, 20, 10, 6, 6);
    EXPECT_EQ(canvas.boundsOf(kBlack), (RECT{0, 0, 20, 10}));
    for (const auto& [x, y] :
        {std::pair{0, 0}, std::pair{19, 0}, std::pair{0, 9}, std::pair{19, 9}, std::pair{1, 1}})
        EXPECT_EQ(canvas.at(x, y), kWhite);
    for (const auto& [x, y] : {std::pair{10, 0}, std::pair{0, 5}, std::pair{19, 5}, std::pair{10, 9}})
        EXPECT_EQ(canvas.at(x, y), kBlack);
}

// A circle of radius 10 round (10, 10): which quarters a figure from the
// right-hand point to the top point covers.
struct Quarters {
    // Each sample point, such as (15, 5), is 5 from the centre on both axes, about 7.1 away, so it
    // lies well inside the radius of 10.
    bool upperRight;
    bool upperLeft;
    bool lowerLeft;
    bool lowerRight;
};

Quarters quartersOf(const Canvas& canvas, COLORREF color)
{
    return {canvas.at(15, 5) == color, canvas.at(5, 5) == color, canvas.at(5, 15) == color,
        canvas.at(15, 15) == color};
}

TEST(GdiDraw, PiesRunCounterClockwiseOnTheDeviceUnlessToldOtherwise)
{
    struct Case {
        const char* name;
        bool yUp;
        int direction;
        bool upperRight;
    };
    const Case cases[] = {
        {"text mapping", false, AD_COUNTERCLOCKWISE, true},
        {"text mapping, clockwise", false, AD_CLOCKWISE, false},
        // The same on the screen: the y-up logical top is the device's top.
        {"y-up mapping", true, AD_COUNTERCLOCKWISE, true},
        {"y-up mapping, clockwise", true, AD_CLOCKWISE, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(21, 21);
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        if (each.yUp)
            setYUp(canvas.dc(), 21, 21);
        SetArcDirection(canvas.dc(), each.direction);
        // The box of device pixels [0, 21) x [0, 21) in either mapping; from
        // the point to the right of the centre to the point above it.
        const int top = each.yUp ? 20 : 0;
        const int bottom = each.yUp ? -1 : 21;
        // The sweep runs from the radial through (20, 10) to the one through (10, top).
        // Counter-clockwise covers only the upper-right quarter, while clockwise covers the other
        // three.
        EXPECT_TRUE(Pie(canvas.dc(), 0, top, 21, bottom, 20, 10, 10, top));
        const Quarters quarters = quartersOf(canvas, kRed);
        EXPECT_EQ(quarters.upperRight, each.upperRight);
        EXPECT_EQ(quarters.upperLeft, !each.upperRight);
        EXPECT_EQ(quarters.lowerLeft, !each.upperRight);
        EXPECT_EQ(quarters.lowerRight, !each.upperRight);
        // Both radii are drawn: the centre and the ends of the arc.
        EXPECT_EQ(canvas.at(10, 10), kBlack);
        EXPECT_EQ(canvas.at(20, 10), kBlack);
        EXPECT_EQ(canvas.at(10, 0), kBlack);
    }
}

TEST(GdiDraw, ChordsCutAlongTheLineBetweenTheArcEnds)
{
    Canvas canvas(21, 21);
    const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
    // The chord joins (20, 10) and (10, 0), along y = x - 10. (17, 4) lies above that line on the
    // arc's side, (13, 7) lies below it towards the centre, and (15, 5) lies exactly on it.
    EXPECT_TRUE(Chord(canvas.dc(), 0, 0, 21, 21, 20, 10, 10, 0));
    EXPECT_EQ(canvas.at(17, 4), kRed); // beyond the chord
    EXPECT_EQ(canvas.at(13, 7), kWhite); // between the chord and the centre
    EXPECT_EQ(canvas.at(5, 15), kWhite);
    EXPECT_EQ(canvas.at(15, 5), kBlack); // on the chord
}

TEST(GdiDraw, ArcsDrawOnlyTheirPartOfTheOutline)
{
    Canvas canvas(21, 21);
    EXPECT_TRUE(Arc(canvas.dc(), 0, 0, 21, 21, 20, 10, 10, 0));
    const RECT bounds = canvas.boundsOf(kBlack);
    // The counter-clockwise arc covers only the upper-right quarter: x 10..20 and y 0..10, hence
    // the exclusive bounds {10, 0, 21, 11}.
    EXPECT_EQ(bounds, (RECT{10, 0, 21, 11}));
    // An arc whose ends meet is the whole ellipse.
    Canvas whole(21, 21);
    Arc(whole.dc(), 0, 0, 21, 21, 20, 10, 20, 10);
    EXPECT_EQ(whole.boundsOf(kBlack), (RECT{0, 0, 21, 21}));
}

TEST(GdiDraw, ArcToDrawsFromTheCurrentPositionAndEndsAtTheArc)
{
    Canvas canvas(30, 21);
    MoveToEx(canvas.dc(), 25, 10, nullptr);
    // ArcTo first draws a line from (25, 10) to the arc's start (20, 10), which covers (23, 10).
    // The current position ends at the arc's end, (10, 0).
    EXPECT_TRUE(ArcTo(canvas.dc(), 0, 0, 21, 21, 20, 10, 10, 0));
    EXPECT_EQ(canvas.at(23, 10), kBlack);
    POINT position;
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position.x, 10);
    EXPECT_EQ(position.y, 0);
}

TEST(GdiDraw, WidePensCentreOnTheOutlineUnlessInsideTheFrame)
{
    struct Case {
        const char* name;
        int style;
        RECT penBounds;
        COLORREF at5;
    };
    const Case cases[] = {
        {"solid", PS_SOLID, {4, 4, 16, 16}, kBlack},
        {"inside frame", PS_INSIDEFRAME, {5, 5, 15, 15}, kBlack},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(20, 20);
        const Selected pen(canvas.dc(), CreatePen(each.style, 3, kBlack));
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        Rectangle(canvas.dc(), 5, 5, 15, 15);
        // A centred width of 3 puts the pen on 4..6 around the left edge at 5, and on 13..15
        // around the right edge at 14, so the bounds are {4, 4, 16, 16}. PS_INSIDEFRAME keeps the
        // pen within 5..14.
        EXPECT_EQ(canvas.boundsOf(kBlack), each.penBounds);
        EXPECT_EQ(canvas.at(5, 10), each.at5);
        EXPECT_EQ(canvas.at(10, 10), kRed);
    }
}

TEST(GdiDraw, GeometricPenEndCaps)
{
    struct Case {
        const char* name;
        DWORD cap;
        bool beforeStart;
        bool atEnd;
    };
    const Case cases[] = {
        {"flat", PS_ENDCAP_FLAT, false, false},
        {"square", PS_ENDCAP_SQUARE, true, true},
        {"round", PS_ENDCAP_ROUND, true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(20, 10);
        const LOGBRUSH solid{BS_SOLID, kBlack, 0};
        const Selected pen(canvas.dc(), ExtCreatePen(PS_GEOMETRIC | each.cap, 4, &solid, 0, nullptr));
        MoveToEx(canvas.dc(), 5, 5, nullptr);
        // A width of 4 on row 5 covers rows 3..6, so (8, 3) is black and (8, 7) is white. Flat
        // caps stop at the ends, while square and round caps reach past them to x 4 and x 13.
        LineTo(canvas.dc(), 12, 5);
        EXPECT_EQ(canvas.at(5, 5), kBlack);
        EXPECT_EQ(canvas.at(11, 5), kBlack);
        EXPECT_EQ(canvas.at(4, 5) == kBlack, each.beforeStart);
        EXPECT_EQ(canvas.at(13, 5) == kBlack, each.atEnd);
        EXPECT_EQ(canvas.at(8, 3), kBlack);
        EXPECT_EQ(canvas.at(8, 7), kWhite);
    }
}

TEST(GdiDraw, GeometricPenJoins)
{
    // A right angle at (10, 10) with a pen 6 wide: a miter fills the square
    // out to (13, 7), a bevel cuts it along x - y = 3, round keeps what lies
    // within 3 of the corner.
    struct Case {
        const char* name;
        DWORD join;
        bool corner;
        bool nearCorner;
    };
    const Case cases[] = {
        {"miter", PS_JOIN_MITER, true, true},
        {"bevel", PS_JOIN_BEVEL, false, false},
        {"round", PS_JOIN_ROUND, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(20, 20);
        const LOGBRUSH solid{BS_SOLID, kBlack, 0};
        const Selected pen(
            canvas.dc(), ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | each.join, 6, &solid, 0, nullptr));
        const POINT corner[] = {{2, 10}, {10, 10}, {10, 18}};
        Polyline(canvas.dc(), corner, 3);
        // (12, 7) has x - y = 5 and lies about 3.6 from the corner, so only the miter keeps it.
        // (12, 8) has x - y = 4 and lies about 2.8 away, so round keeps it too, while bevel cuts
        // both.
        EXPECT_EQ(canvas.at(12, 7) == kBlack, each.corner);
        EXPECT_EQ(canvas.at(12, 8) == kBlack, each.nearCorner);
        EXPECT_EQ(canvas.at(9, 12), kBlack);
    }
}

TEST(GdiDraw, PenWidthsScaleWithTheMappingButWidthZeroDoesNot)
{
    struct Case {
        const char* name;
        int width;
        size_t rows;
    };
    const Case cases[] = {{"width 1, three device pixels a unit", 1, 3}, {"width 0", 0, 1}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(40, 20);
        // Switching to MM_ANISOTROPIC keeps the 1:1 extents, and the viewport extent of 3 then
        // makes one logical unit three device pixels. The line at logical y 3 is centred on device
        // row 9.
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetViewportExtEx(canvas.dc(), 3, 3, nullptr);
        const Selected pen(canvas.dc(), CreatePen(PS_SOLID, each.width, kBlack));
        MoveToEx(canvas.dc(), 2, 3, nullptr);
        LineTo(canvas.dc(), 10, 3);
        std::set<int> rows;
        for (const auto& pixel : canvas.pixelsOf(kBlack))
            rows.insert(pixel.second);
        // A width of 1 scales to 3 device rows (8..10). A width of 0 always draws one pixel wide,
        // so it covers row 9 only.
        EXPECT_EQ(rows.size(), each.rows);
        EXPECT_TRUE(rows.count(9));
    }
}

TEST(GdiDraw, DashedPensPaintTheirGapsOnlyInOpaqueMode)
{
    const LOGBRUSH solid{BS_SOLID, kBlack, 0};
    struct Case {
        const char* name;
        HPEN pen;
        std::string opaque; // pixels 0.. of the line: '#' pen, 'g' background colour
    };
    // The expected strings give each pattern's lengths in pixels. 'g' marks gaps filled with the
    // background colour, and in transparent mode those gaps must be left as they were.
    const Case cases[] = {
        {"dash", CreatePen(PS_DASH, 1, kBlack), std::string(18, '#') + std::string(6, 'g') + "###"},
        {"dot", CreatePen(PS_DOT, 0, kBlack), "###ggg###ggg"},
        {"dash dot", CreatePen(PS_DASHDOT, 1, kBlack), "#########gggggg###gggggg#########"},
        {"alternate", ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &solid, 0, nullptr), "#g#g#g"},
        // Geometric dashes count pen widths: three on, one off.
        {"geometric", ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, 1, &solid, 0, nullptr),
            "###g###g"},
    };
    for (const Case& each : cases) {
        for (const int mode : {OPAQUE, TRANSPARENT}) {
            SCOPED_TRACE(std::string(each.name) + (mode == OPAQUE ? " opaque" : " transparent"));
            Canvas canvas(40, 3);
            SelectObject(canvas.dc(), each.pen);
            SetBkColor(canvas.dc(), kGreen);
            SetBkMode(canvas.dc(), mode);
            MoveToEx(canvas.dc(), 0, 1, nullptr);
            LineTo(canvas.dc(), 40, 1);
            std::string expected = each.opaque;
            if (mode == TRANSPARENT)
                std::replace(expected.begin(), expected.end(), 'g', '.');
            const std::string row = canvas.picture({0, 1, 40, 2}, {{kBlack, '#'}, {kGreen, 'g'}}).front();
            // Only the prefix the case spells out is compared. The rest of the 40-pixel line is
            // not checked.
            EXPECT_EQ(row.substr(0, expected.size()), expected);
            // The stock pen is put back so the case's pen is no longer selected when it is deleted
            // after both modes.
            SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
        }
        DeleteObject(each.pen);
    }
}

TEST(GdiDraw, APlainPenWiderThanOnePixelIsSolid)
{
    Canvas canvas(40, 5);
    const Selected pen(canvas.dc(), CreatePen(PS_DASH, 3, kBlack));
    MoveToEx(canvas.dc(), 2, 2, nullptr);
    // A cosmetic PS_DASH pen with a width of 3 is drawn solid, so every pixel from 2 to 37 must be
    // black.
    LineTo(canvas.dc(), 38, 2);
    for (int x = 2; x < 38; ++x)
        EXPECT_EQ(canvas.at(x, 2), kBlack) << x;
}

TEST(GdiDraw, TheKitsRectangleIdiomUnderTheYUpMapping)
{
    // A rectangle at (10, 10) of 20 x 10 world units becomes
    // Rectangle(10, 9, 31, 20): logical x 10..30 and y 10..20, both ends in.
    Canvas canvas(40, 30);
    setYUp(canvas.dc(), 40, 30);
    const Selected brush(canvas.dc(), CreateSolidBrush(kRed));

    // In the y-up mapping of height 30, logical y becomes device row 29 - y, so logical 10..20
    // becomes device rows 9..19.
    Rectangle(canvas.dc(), 10, 9, 31, 20);

    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{30, 10}, std::pair{10, 20}, std::pair{30, 20}})
        EXPECT_EQ(GetPixel(canvas.dc(), x, y), kBlack) << x << "," << y;
    for (const auto& [x, y] : {std::pair{9, 10}, std::pair{31, 10}, std::pair{10, 9}, std::pair{10, 21}})
        EXPECT_EQ(GetPixel(canvas.dc(), x, y), kWhite) << x << "," << y;
    EXPECT_EQ(GetPixel(canvas.dc(), 20, 15), kRed);
    // Logical y 20 is device row 9.
    EXPECT_EQ(canvas.boundsOf(kBlack), (RECT{10, 9, 31, 20}));
}

TEST(GdiDraw, UnderTheYUpMappingLinesTurnOverAndFillsKeepTheirDeviceEdges)
{
    // No step of these lines falls half-way between two pixels.
    const POINT zigzag[] = {{1, 0}, {6, 5}, {13, 2}, {14, 9}};
    const POINT square[] = {{2, 1}, {8, 1}, {8, 8}, {2, 8}};
    Canvas down(16, 12);
    Canvas up(16, 12);
    setYUp(up.dc(), 16, 12);
    for (const Canvas* each : {&down, &up}) {
        const Selected brush(each->dc(), CreateSolidBrush(kRed));
        SelectObject(each->dc(), GetStockObject(NULL_PEN));
        Polygon(each->dc(), square, 4);
        SelectObject(each->dc(), GetStockObject(BLACK_PEN));
        Polyline(each->dc(), zigzag, 4);
    }
    const QImage a = down.image();
    const QImage b = up.image();
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool lineDown = Canvas::colorAt(a, x, y) == kBlack;
            // Device row 11 - y of the y-up canvas shows logical row y, so both drawings must
            // match with one turned over.
            const bool lineUp = Canvas::colorAt(b, x, 11 - y) == kBlack;
            EXPECT_EQ(lineDown, lineUp) << x << "," << y;
        }
    }
    // The fill takes device rows [top, bottom): logical rows 1..7 in the text
    // mapping, 2..8 (device rows 3..9) in the y-up one.
    EXPECT_EQ(down.boundsOf(kRed), (RECT{2, 1, 8, 8}));
    EXPECT_EQ(up.boundsOf(kRed), (RECT{2, 3, 8, 10}));
}

TEST(GdiDraw, SetPixelSetsTheColourWhateverTheRasterOperation)
{
    Canvas canvas(4, 4, kBlue);
    SetROP2(canvas.dc(), R2_XORPEN);
    // SetPixel returns the colour it set and ignores the XOR raster operation. (4, 0) lies just
    // past the 4-pixel width, and -1 lies before it, so both give CLR_INVALID.
    EXPECT_EQ(SetPixel(canvas.dc(), 1, 2, kRed), kRed);
    EXPECT_TRUE(SetPixelV(canvas.dc(), 2, 2, kGreen));
    EXPECT_EQ(canvas.at(1, 2), kRed);
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 2), kGreen);
    EXPECT_EQ(GetPixel(canvas.dc(), 4, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(canvas.dc(), -1, 0, kRed), CLR_INVALID);
    // Outside the clip nothing is set or read.
    const HRGN clip = CreateRectRgn(0, 0, 2, 4);
    SelectClipRgn(canvas.dc(), clip);
    DeleteObject(clip);
    // The clip keeps columns 0..1 only, so setting (3, 3) fails and reading (2, 2) gives
    // CLR_INVALID.
    EXPECT_FALSE(SetPixelV(canvas.dc(), 3, 3, kRed));
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 2), CLR_INVALID);
    EXPECT_EQ(canvas.at(3, 3), kBlue);
}

// Point i in colour i, on DCs set up alike: once through SetPixelsV, once
// through SetPixelV point by point.
TEST(GdiDraw, SetPixelsVSetsWhatSetPixelVWouldPointByPoint)
{
    constexpr int kWidth = 300; // a row longer than one run
    constexpr int kHeight = 6;
    std::vector<POINT> points;
    std::vector<COLORREF> colours;
    const auto add = [&](int x, int y, COLORREF colour) {
        points.push_back({x, y});
        colours.push_back(colour);
    };
    for (int x = 0; x < kWidth; ++x)
        add(x, 1, RGB(static_cast<BYTE>(x), 40, static_cast<BYTE>(255 - x)));
    // A second colour for (5, 1): both ways must leave the later colour, kGreen.
    add(5, 1, kGreen); // again: the later colour stays
    for (int x = 9; x >= 3; --x)
        add(x, 3, kBlue);
    add(4, 4, kRed);
    add(5, 4, kWhite);
    add(4, 5, kGreen);
    // These points lie off the surface. Neither way may draw them or count them.
    for (const POINT beyond : {POINT{-1, 2}, POINT{kWidth, 2}, POINT{100000, 4}, POINT{2, -7}})
        add(beyond.x, beyond.y, kRed);

    for (const DcState& state : dcStates(kWidth, kHeight)) {
        SCOPED_TRACE(state.name);
        QImage pictures[2];
        int set[2] = {0, 0};
        for (int way = 0; way < 2; ++way) {
            pictures[way] = drawnIn(state, kWidth, kHeight, BLACKNESS, [&](HDC hdc) {
                if (way == 0) {
                    set[way]
                        = SetPixelsV(hdc, points.data(), colours.data(), static_cast<int>(points.size()));
                } else {
                    for (size_t i = 0; i < points.size(); ++i)
                        set[way] += SetPixelV(hdc, points[i].x, points[i].y, colours[i]);
                }
            });
        }
        // A positive count rules out the two ways agreeing only because neither set anything.
        EXPECT_GT(set[1], 0);
        EXPECT_EQ(set[0], set[1]);
        EXPECT_EQ(pictures[0], pictures[1]);
    }
}

TEST(GdiDraw, SetPixelsVRefusesWhatItCannotDraw)
{
    Canvas canvas(4, 4);
    const POINT point{1, 1};
    const COLORREF colour = kRed;
    // A count of 0, null points or null colours each return 0 without drawing. The last error is
    // cleared before the deleted-DC call, so ERROR_INVALID_HANDLE must come from that call.
    EXPECT_EQ(SetPixelsV(canvas.dc(), &point, &colour, 0), 0);
    EXPECT_EQ(SetPixelsV(canvas.dc(), nullptr, &colour, 1), 0);
    EXPECT_EQ(SetPixelsV(canvas.dc(), &point, nullptr, 1), 0);
    const HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SetPixelsV(gone, &point, &colour, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(canvas.at(1, 1), kWhite);
}

TEST(GdiDraw, EveryBinaryRasterOperationOnAKnownBackground)
{
    const uint32_t pen = 0x5A3C0F; // as 0xRRGGBB
    const uint32_t background = 0x0F33F0;
    const auto colorOf = [](uint32_t rgb) {
        return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
    };
    const uint32_t p = pen;
    const uint32_t d = background;
    // Indexed by rop - 1, because R2_BLACK is 1 and R2_WHITE is 16. For example R2_COPYPEN, 13,
    // takes expected[12], which is p. The ~ results set the top byte, which is masked off at 1281.
    const uint32_t expected[16] = {0, ~(p | d), ~p & d, ~p, p & ~d, ~d, p ^ d, ~(p & d), p & d, ~(p ^ d), d,
        ~p | d, p, p | ~d, p | d, 0xFFFFFF};
    for (int rop = R2_BLACK; rop <= R2_WHITE; ++rop) {
        SCOPED_TRACE(rop);
        Canvas canvas(8, 8, colorOf(background));
        const Selected outline(canvas.dc(), CreatePen(PS_SOLID, 1, colorOf(pen)));
        const Selected fill(canvas.dc(), CreateSolidBrush(colorOf(pen)));
        // SetROP2 returns the previous mode, and a fresh DC starts in R2_COPYPEN.
        EXPECT_EQ(SetROP2(canvas.dc(), rop), R2_COPYPEN);
        Rectangle(canvas.dc(), 1, 1, 7, 7);
        const COLORREF result = colorOf(expected[rop - 1] & 0xFFFFFF);
        EXPECT_EQ(canvas.at(1, 1), result); // the pen
        EXPECT_EQ(canvas.at(3, 3), result); // the brush
        EXPECT_EQ(canvas.at(0, 0), colorOf(background));
    }
}

TEST(GdiDraw, PolyBezierPassesThroughItsEnds)
{
    Canvas canvas(30, 20);
    const POINT curve[] = {{2, 15}, {8, 0}, {20, 0}, {26, 15}};
    EXPECT_TRUE(PolyBezier(canvas.dc(), curve, 4));
    EXPECT_EQ(canvas.at(2, 15), kBlack);
    // Both ends sit at y 15. The control points at y 0 pull the middle up to 15 x (1/8 + 1/8) =
    // 3.75 at t = 0.5, so the top row is 3 or 4. A bottom of 16 is the end row, 15, made
    // exclusive.
    const RECT bounds = canvas.boundsOf(kBlack);
    EXPECT_EQ(bounds.left, 2);
    EXPECT_EQ(bounds.bottom, 16);
    EXPECT_GT(bounds.top, 2);
    EXPECT_LT(bounds.top, 6);
    // A count of 3 is not 1 + 3n, so PolyBezier refuses it.
    EXPECT_FALSE(PolyBezier(canvas.dc(), curve, 3));
}

TEST(GdiDraw, FiguresFarBeyondTheSurfaceDrawOnlyWhatFalls)
{
    // Coordinates of ±2,000,000,000 still fit in an int, but they are far outside the 8 x 8
    // surface. Only the part of each figure that falls on the surface may be drawn.
    const int far = 2'000'000'000;
    Canvas canvas(8, 8);
    const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    Rectangle(canvas.dc(), -far, -far, far, far);
    EXPECT_EQ(canvas.pixelsOf(kRed).size(), 64u);

    canvas.fill(kWhite);
    Ellipse(canvas.dc(), -far, -far, far, far);
    const POINT triangle[] = {{-far, -far}, {far, -far}, {0, far}};
    Polygon(canvas.dc(), triangle, 3);
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
    MoveToEx(canvas.dc(), -far, 3, nullptr);
    LineTo(canvas.dc(), far, 3);
    Arc(canvas.dc(), -far, -far, far, far, far, 0, 0, far);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(canvas.at(x, 3), kBlack);
    // (0, 0) lies inside both the huge ellipse and the triangle, so it must be red.
    EXPECT_EQ(canvas.at(0, 0), kRed);

    Canvas source(2, 2, kBlue);
    const int half = far / 2;
    // The destination runs from -1,000,000,000 to 1,000,000,000, which keeps the sum inside int.
    // Each source pixel covers about a billion device pixels, so the whole surface turns blue.
    EXPECT_TRUE(StretchBlt(canvas.dc(), -half, -half, far, far, source.dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(canvas.at(7, 7), kBlue);
}

} // namespace
