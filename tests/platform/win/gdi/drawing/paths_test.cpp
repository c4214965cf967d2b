// Paths: figures recorded between BeginPath and EndPath instead of drawn,
// then stroked, filled or both, and measured against the figure calls that
// draw the same thing directly.
#include "gdi_test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// A picture drawn on a fresh canvas with a red brush and the given pen.
QImage drawn(const std::function<HPEN()>& pen, const std::function<void(HDC)>& draw, bool yUp = false)
{
    // Each call builds a new 24 x 20 canvas, so pictures from separate calls start out alike and
    // can be compared pixel for pixel; the brush and pen stay held in Selected objects until draw
    // has run and the image is taken.
    Canvas canvas(24, 20);
    if (yUp)
        setYUp(canvas.dc(), 24, 20);
    const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
    const Selected selectedPen(canvas.dc(), pen());
    draw(canvas.dc());
    return canvas.image();
}

// Three points with no repeat of the first, so the figure stays open; its closing edge would run
// from (12, 17) back to (2, 2).
const POINT kOpenTriangle[] = {{2, 2}, {20, 4}, {12, 17}};

TEST(GdiPath, RecordedFiguresDrawNothingUntilThePathIsStroked)
{
    // Seven points are a start point plus two cubic segments of three points each, the 3n + 1
    // count PolyBezier takes.
    const POINT curve[] = {{2, 15}, {6, 0}, {16, 0}, {21, 15}, {22, 18}, {10, 19}, {3, 16}};
    struct Case {
        const char* name;
        std::function<void(HDC)> figure;
    };
    const Case cases[] = {
        {"PolyBezier", [&](HDC hdc) { PolyBezier(hdc, curve, 7); }},
        {"Polyline", [](HDC hdc) { Polyline(hdc, kOpenTriangle, 3); }},
        {"MoveToEx and LineTo",
            [](HDC hdc) {
                MoveToEx(hdc, 2, 2, nullptr);
                LineTo(hdc, 20, 4);
                LineTo(hdc, 12, 17);
            }},
        {"PolylineTo and PolyBezierTo",
            [&](HDC hdc) {
                MoveToEx(hdc, 1, 1, nullptr);
                PolylineTo(hdc, kOpenTriangle, 3);
                // PolylineTo leaves the current position at (12, 17); curve + 1 then supplies six
                // points, two segments continuing from there.
                PolyBezierTo(hdc, curve + 1, 6);
            }},
    };
    const auto pen = [] { return CreatePen(PS_SOLID, 1, kBlack); };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Blank has the pen and brush selected but nothing drawn, so a recorded path that matches
        // it left no pixels.
        const QImage blank = drawn(pen, [](HDC) {});
        const QImage direct = drawn(pen, each.figure);
        const QImage recorded = drawn(pen, [&](HDC hdc) {
            EXPECT_TRUE(BeginPath(hdc));
            each.figure(hdc);
            EXPECT_TRUE(EndPath(hdc));
        });
        EXPECT_EQ(recorded, blank);
        const QImage stroked = drawn(pen, [&](HDC hdc) {
            BeginPath(hdc);
            each.figure(hdc);
            EndPath(hdc);
            EXPECT_TRUE(StrokePath(hdc));
        });
        // Without this check a figure that drew nothing at all would still make stroked equal
        // direct and pass.
        EXPECT_NE(direct, blank);
        EXPECT_EQ(stroked, direct);
    }
}

TEST(GdiPath, StrokeAndFillClosesAnOpenFigureAsAPolygonDoes)
{
    struct Case {
        const char* name;
        std::function<HPEN()> pen;
        bool yUp;
    };
    const LOGBRUSH solid{BS_SOLID, kBlack, 0};
    // The cases vary width, style, a null pen and a flipped y axis, so the closing edge and fill
    // must match Polygon under each.
    const Case cases[] = {
        {"thin pen", [] { return CreatePen(PS_SOLID, 1, kBlack); }, false},
        {"thin pen, y up", [] { return CreatePen(PS_SOLID, 1, kBlack); }, true},
        {"wide pen", [&] { return ExtCreatePen(PS_GEOMETRIC | PS_JOIN_BEVEL, 3, &solid, 0, nullptr); },
            false},
        {"dashed pen", [] { return CreatePen(PS_DOT, 1, kBlue); }, false},
        {"null pen", [] { return static_cast<HPEN>(GetStockObject(NULL_PEN)); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QImage polygon = drawn(
            each.pen, [](HDC hdc) { Polygon(hdc, kOpenTriangle, 3); }, each.yUp);
        const QImage path = drawn(
            each.pen,
            [](HDC hdc) {
                BeginPath(hdc);
                Polyline(hdc, kOpenTriangle, 3);
                EndPath(hdc);
                // The path holds only an open Polyline, so matching Polygon means
                // StrokeAndFillPath added the closing edge before filling and stroking.
                EXPECT_TRUE(StrokeAndFillPath(hdc));
            },
            each.yUp);
        EXPECT_EQ(path, polygon);
    }
}

TEST(GdiPath, FillPathFillsAsAPolygonWithTheNullPen)
{
    const auto nullPen = [] { return static_cast<HPEN>(GetStockObject(NULL_PEN)); };
    const QImage polygon = drawn(nullPen, [](HDC hdc) { Polygon(hdc, kOpenTriangle, 3); });
    // The path is drawn with a 3-wide black pen and the polygon with none, so equality shows
    // FillPath leaves the pen unused.
    const QImage filled = drawn([] { return CreatePen(PS_SOLID, 3, kBlack); },
        [](HDC hdc) {
            BeginPath(hdc);
            Polyline(hdc, kOpenTriangle, 3);
            EndPath(hdc);
            EXPECT_TRUE(FillPath(hdc));
        });
    EXPECT_EQ(filled, polygon);
    // (12, 8) lies inside the triangle, proving the fill happened rather than both images being
    // blank.
    EXPECT_EQ(Canvas::colorAt(filled, 12, 8), kRed);
}

TEST(GdiPath, AStrokeAloneLeavesOpenFiguresOpenUnlessCloseFigureClosedThem)
{
    const auto pen = [] { return CreatePen(PS_SOLID, 1, kBlack); };
    // No brush is selected here, so only the pen marks the canvas; close decides whether
    // CloseFigure joins the last point to the first.
    const auto hollow = [&](bool close) {
        Canvas canvas(24, 20);
        const Selected selected(canvas.dc(), pen());
        BeginPath(canvas.dc());
        Polyline(canvas.dc(), kOpenTriangle, 3);
        if (close) {
            EXPECT_TRUE(CloseFigure(canvas.dc()));
        }
        EndPath(canvas.dc());
        StrokePath(canvas.dc());
        return canvas.image();
    };
    const QImage open = hollow(false);
    const QImage closed = hollow(true);
    // The closing edge from (12, 17) back to (2, 2) passes (7, 10) ± a pixel.
    const auto onClosingEdge = [](const QImage& image) {
        // The midpoint of (12, 17) and (2, 2) is (7, 9.5), so either row may carry the line
        // depending on rounding.
        return Canvas::colorAt(image, 7, 9) == kBlack || Canvas::colorAt(image, 7, 10) == kBlack;
    };
    EXPECT_FALSE(onClosingEdge(open));
    EXPECT_TRUE(onClosingEdge(closed));
    Canvas polygon(24, 20);
    // NULL_BRUSH makes Polygon draw only its outline, the same marks as a stroked closed path.
    SelectObject(polygon.dc(), GetStockObject(NULL_BRUSH));
    Polygon(polygon.dc(), kOpenTriangle, 3);
    EXPECT_EQ(closed, polygon.image());
}

TEST(GdiPath, FiguresOfOnePathFillTogetherByThePolyFillMode)
{
    // Two squares in the same direction: a hole under ALTERNATE, none under WINDING.
    const POINT outer[] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
    const POINT inner[] = {{6, 6}, {14, 6}, {14, 14}, {6, 14}};
    // Both squares run clockwise on a y-down canvas, so the centre has winding number 2: even
    // under ALTERNATE, leaving a hole, nonzero under WINDING, filling it.
    for (const int mode : {ALTERNATE, WINDING}) {
        SCOPED_TRACE(mode);
        Canvas canvas(20, 20);
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        SetPolyFillMode(canvas.dc(), mode);
        BeginPath(canvas.dc());
        // Polygon inside a path records a closed figure, while the inner square is left open and
        // FillPath closes it.
        Polygon(canvas.dc(), outer, 4);
        MoveToEx(canvas.dc(), inner[0].x, inner[0].y, nullptr);
        PolylineTo(canvas.dc(), inner + 1, 3);
        EndPath(canvas.dc());
        EXPECT_TRUE(FillPath(canvas.dc()));
        EXPECT_EQ(canvas.at(10, 10), mode == ALTERNATE ? kWhite : kRed);
        EXPECT_EQ(canvas.at(4, 4), kRed);
        // x = 18 is the outer square's right edge, which the fill leaves white.
        EXPECT_EQ(canvas.at(18, 10), kWhite); // right edges stay out
    }
}

TEST(GdiPath, ThePathCallsNeedAFinishedPathAndDropItAfterDrawing)
{
    Canvas canvas(24, 20);
    const HDC hdc = canvas.dc();
    // With no path begun, the finishing and drawing calls all fail.
    EXPECT_FALSE(EndPath(hdc));
    EXPECT_FALSE(StrokePath(hdc));
    EXPECT_FALSE(CloseFigure(hdc));

    BeginPath(hdc);
    Polyline(hdc, kOpenTriangle, 3);
    // StrokeAndFillPath fails while the path is still being recorded, before EndPath.
    EXPECT_FALSE(StrokeAndFillPath(hdc)); // still open
    EXPECT_TRUE(EndPath(hdc));
    EXPECT_FALSE(EndPath(hdc));
    EXPECT_TRUE(StrokePath(hdc));
    // StrokePath consumed the path, so any further stroke or fill finds nothing.
    EXPECT_FALSE(StrokePath(hdc)); // gone
    EXPECT_FALSE(FillPath(hdc));

    // Dropped paths, open or finished: the lines draw again at once.
    canvas.fill(kWhite);
    BeginPath(hdc);
    EXPECT_TRUE(AbortPath(hdc));
    EXPECT_FALSE(EndPath(hdc));
    BeginPath(hdc);
    MoveToEx(hdc, 1, 1, nullptr);
    LineTo(hdc, 5, 1);
    EndPath(hdc);
    // The line at y = 1 only ever lived in the finished path, so dropping it keeps (1, 1) white.
    BeginPath(hdc); // drops the finished path
    EXPECT_TRUE(AbortPath(hdc));
    EXPECT_FALSE(StrokePath(hdc));
    // After AbortPath the line goes straight to the canvas, which (1, 3) shows.
    MoveToEx(hdc, 1, 3, nullptr);
    LineTo(hdc, 5, 3);
    EXPECT_EQ(canvas.at(1, 1), kWhite);
    EXPECT_EQ(canvas.at(1, 3), kBlack);
}

TEST(GdiPath, SaveDCKeepsThePath)
{
    Canvas canvas(24, 20);
    const HDC hdc = canvas.dc();
    BeginPath(hdc);
    Polyline(hdc, kOpenTriangle, 3);
    // The saved state holds the open path, so restoring after AbortPath brings it back and EndPath
    // then succeeds.
    const int level = SaveDC(hdc);
    AbortPath(hdc);
    RestoreDC(hdc, level);
    EXPECT_TRUE(EndPath(hdc));
    EXPECT_TRUE(StrokePath(hdc));
    EXPECT_EQ(canvas.at(2, 2), kBlack);
}

} // namespace
