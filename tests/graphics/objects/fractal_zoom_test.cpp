// The automatic zoom of the fractal drawing: where a drawing's window comes
// from, the detail scoring along the rows, and the next zoom window with
// its frame, including areas too small to divide by.
#include "graphics/objects/fractal_zoom.h"

#include <cmath>
#include <gtest/gtest.h>

using graphics::FractalDetailScore;
using graphics::fractalDrawingWindow;
using graphics::FractalFrame;
using graphics::FractalSettings;
using graphics::FractalWindow;
using graphics::fractalZoomStep;
using graphics::PlaneWindow;

namespace {

PlaneWindow storedWindows()
{
    PlaneWindow p;
    p._R4TOP = 0.5f;
    p._R4BOTTOM = 0.25f;
    p._R4LEFT = -1.0f;
    p._R4RIGHT = -0.5f;
    p._R4TOPV = 1.0f;
    p._R4BOTTOMV = -1.0f;
    p._R4LEFTV = -2.0f;
    p._R4RIGHTV = 1.0f;
    return p;
}

TEST(FractalZoom, TheWindowComesFromTheEntriesTheZoomWindowOrTheLastOne)
{
    FractalSettings s;
    s.top = -1.0f; // below bottom: put in order
    s.bottom = 1.0f;
    const FractalWindow entries{1.0f, -1.0f, -1.5f, 0.5f};
    const FractalWindow zoom{0.5f, 0.25f, -1.0f, -0.5f};
    const FractalWindow last{1.0f, -1.0f, -2.0f, 1.0f};
    const PlaneWindow stored = storedWindows();
    const PlaneWindow fresh;
    const struct {
        int mode;
        const PlaneWindow& plane;
        FractalWindow expected;
    } cases[] = {
        {0, stored, entries},
        {1, stored, entries},
        {2, stored, zoom},
        {3, stored, zoom},
        {4, stored, last},
        {2, fresh, entries},
        {3, fresh, entries},
        {4, fresh, entries},
    };
    for (const auto& c : cases) {
        s.zoomMode = c.mode;
        EXPECT_EQ(fractalDrawingWindow(s, c.plane), c.expected) << "mode " << c.mode;
    }
    // A stored window is taken as it is, even upside down.
    PlaneWindow upsideDown;
    upsideDown._R4TOP = -0.5f;
    upsideDown._R4BOTTOM = 0.5f;
    s.zoomMode = 3;
    EXPECT_EQ(fractalDrawingWindow(s, upsideDown).top, -0.5f);
}

TEST(FractalZoom, WithNothingScoredTheNextWindowIsTheCentralQuarter)
{
    // Order 4 scores nothing: centre of the area, half as wide and high.
    const FractalDetailScore none(0, 5, 100);
    const FractalWindow window{1.0f, -1.0f, -2.0f, 2.0f};
    PlaneWindow plane;
    const auto frame = fractalZoomStep(none, window, 100, 100, true, plane);
    EXPECT_NEAR(plane._R4TOP - plane._R4BOTTOM, 1.0f, 1e-5f);
    EXPECT_NEAR(plane._R4RIGHT - plane._R4LEFT, 2.0f, 1e-5f);
    // The centre column 50 of 0..99 lies just right of the middle.
    EXPECT_NEAR((plane._R4RIGHT + plane._R4LEFT) / 2, -2.0f + 4.0f * 50 / 99, 1e-5f);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (FractalFrame{25, 25, 75, 75}));
}

TEST(FractalZoom, TheSegmentWithTheMostChangesBecomesTheCentre)
{
    // 20 wide, 4 segments of 5: a row whose third segment (columns 10-14)
    // changes at every pixel, the rest flat.
    FractalDetailScore detail(0, 4, 20);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 20; ++col) {
            const int steps = (row == 1 && col >= 10 && col < 15) ? 2 + col % 2 : 5;
            detail.score(col, row, steps, 64, true);
        }
    // The segment ends at column 15, where its score is compared: centre 15 - 2.
    EXPECT_EQ(detail.centreColumn(), 13.0f);
    EXPECT_EQ(detail.centreRow(), 1.0f);
}

TEST(FractalZoom, InsidePixelsDoNotScore)
{
    FractalDetailScore detail(1, 2, 10);
    for (int col = 0; col < 10; ++col)
        detail.score(col, 0, 65, 64, true);
    detail.score(0, 1, 65, 64, true);
    EXPECT_EQ(detail.centreColumn(), 0.0f);
}

TEST(FractalZoom, AnAreaNarrowerThanTheSegmentsHasItsEdgesAsOnlyBoundaries)
{
    FractalDetailScore detail(0, 5, 4); // seg = 0
    EXPECT_EQ(detail.segmentWidth(), 0);
    const int steps[] = {1, 2, 3, 4};
    for (int col = 0; col < 4; ++col)
        detail.score(col, 0, steps[col], 64, true);
    // Column 3 is the last: the score of 1..2 changes wins, half 0.
    EXPECT_EQ(detail.centreColumn(), 3.0f);
}

TEST(FractalZoom, AWindowThatNoLongerShrinksIsNotStored)
{
    const FractalDetailScore none(0, 5, 100);
    PlaneWindow plane = storedWindows();
    const FractalWindow tiny{0.000011f, 0.000001f, 0.0f, 0.00001f};
    EXPECT_FALSE(fractalZoomStep(none, tiny, 100, 100, true, plane));
    EXPECT_EQ(plane._R4TOP, 0.0f);
    EXPECT_EQ(plane._R4BOTTOM, 0.25f); // the others keep their values
}

TEST(FractalZoom, AreasOfOnePixelOrNoneGiveNoDivisionByZero)
{
    const FractalWindow window{1.0f, -1.0f, -2.0f, 2.0f};
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 50}, {50, 1}, {0, 10}, {10, 0}, {-5, 10}};
    for (const auto& size : sizes) {
        const FractalDetailScore none(0, 5, size.w);
        PlaneWindow plane = storedWindows();
        fractalZoomStep(none, window, size.w, size.h, true, plane);
        for (float v : {plane._R4TOP, plane._R4BOTTOM, plane._R4LEFT, plane._R4RIGHT})
            EXPECT_FALSE(std::isnan(v) || std::isinf(v)) << size.w << " x " << size.h;
        if (size.w <= 0 || size.h <= 0) {
            EXPECT_EQ(plane._R4TOP, 0.0f) << size.w << " x " << size.h;
        }
    }
}

} // namespace
