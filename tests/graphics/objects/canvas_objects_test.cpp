// Backgrounds: the erased and framed drawing area, the erased and restored
// rectangles, the colour bands of the gradients and the spot picture, their
// black-and-white treatment and the clipped spot area; one reference image
// per gradient direction and spot style.
#include "fake_device.h"
#include "graphics/objects/canvas_objects.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// A memory device of 120 x 80 pixels, blue all over, whose drawing area of
// 100 x 60 lies at (10, 5).
struct Canvas : testsupport::FakeCanvas {
    static constexpr int kX0 = 10, kY0 = 5, kW = 100, kH = 60;
    Canvas()
        : FakeCanvas(graphics::kMemoryDevice, 120, 80, QColor(0, 0, 255), Area{kX0, kY0, kW, kH})
    { }
};

// A memory device whose drawing area is all of it.
struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 100, int height = 60)
        : MemoryCanvas(width, height)
    { }
};

// A screen window of 100 x 60 pixels with its refresh bitmap.
struct Screen : testsupport::FakeCanvas {
    Screen()
        : FakeCanvas(graphics::kScreenDevice, 100, 60)
    { }
};

// The pixels in `colour` within x0 <= x < x1, y0 <= y < y1, and outside it.
struct Census {
    int inside = 0;
    int outside = 0;
};
Census census(const QImage& picture, win::COLORREF colour, int x0, int y0, int x1, int y1)
{
    Census c;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (kitPixel(picture, x, y) != colour)
                continue;
            (x >= x0 && x < x1 && y >= y0 && y < y1 ? c.inside : c.outside) += 1;
        }
    }
    return c;
}

// The rectangles of a recorder's FillRect calls, without their brushes.
std::vector<std::string> filledRects(const win::test::GdiRecorder& recorder)
{
    std::vector<std::string> rects;
    for (win::test::GdiCallRecord call : recorder.calls("FillRect")) {
        call.args.resize(4);
        rects.push_back(call.text());
    }
    return rects;
}

int red(win::COLORREF c)
{
    return win::GetRValue(c);
}
int green(win::COLORREF c)
{
    return win::GetGValue(c);
}
int blue(win::COLORREF c)
{
    return win::GetBValue(c);
}

TEST(Canvas, ErasingCoversExactlyTheDrawingArea)
{
    Canvas c;
    c.g->SETBACKGROUNDCOLOR(12);
    win::test::GdiRecorder recorder(c.hdc);
    c.g->PAINTERASECANVAS();
    EXPECT_EQ(filledRects(recorder), std::vector<std::string>{"FillRect(10,4,110,64)"});
    const Census red = census(c.image, kRed, 10, 5, 110, 65);
    EXPECT_EQ(red.inside, 100 * 60);
    EXPECT_EQ(red.outside, 0);
}

TEST(Canvas, AFrameOfWidthOneRunsAlongTheEdgesOfTheArea)
{
    Canvas c;
    c.g->SETLINECOLOR(12).SETFILLHATCH(32).SETRASTERMODE(win::R2_NOT);
    c.g->PAINTFRAMECANVAS();
    const Census frame = census(c.image, kRed, 10, 5, 110, 65);
    EXPECT_EQ(frame.inside, 2 * 100 + 2 * 60 - 4);
    EXPECT_EQ(frame.outside, 0);
    for (auto [x, y] : {std::pair{10, 5}, {109, 5}, {10, 64}, {109, 64}, {60, 5}, {10, 30}})
        EXPECT_EQ(kitPixel(c.image, x, y), kRed) << x << "," << y;
    // The inside keeps what it had: no fill, and the raster operation is not the frame's.
    EXPECT_EQ(census(c.image, kBlue, 11, 6, 109, 64).inside, 98 * 58);
}

TEST(Canvas, AnErasedAreaIsItsRectangleLessOneColumnAndOneRowAboveTheCorner)
{
    struct Case {
        double x, y, w, h;
        graphics::AlignCode align;
        std::string call;
    };
    // World (20, 10) is device (30, 15) in the canvas's area.
    const Case cases[] = {
        {20, 10, 30, 20, 0, "FillRect(30,15,59,34)"},
        {35, 20, 30, 20, 10, "FillRect(30,15,59,34)"},
    };
    for (const Case& k : cases) {
        Canvas c;
        c.g->SETBACKGROUNDCOLOR(12);
        win::test::GdiRecorder recorder(c.hdc);
        c.g->PAINTERASEAREA(k.x, k.y, k.w, k.h, k.align);
        EXPECT_EQ(filledRects(recorder), std::vector<std::string>{k.call});
        // Under the y-up mapping the logical rectangle covers x 30..58, y 16..34.
        const Census red = census(c.image, kRed, 30, 16, 59, 35);
        EXPECT_EQ(red.inside, 29 * 19);
        EXPECT_EQ(red.outside, 0);
    }
}

TEST(Canvas, ASavedAreaComesBackOnTheWindowAndInTheRefreshBitmap)
{
    Screen s;
    GRAPHICS& g = *s.g;
    // Nothing saved yet: nothing drawn, nothing changed.
    const int draws = s.device.draws;
    g.PAINTSAVEDAREA(0, 0, 100, 60);
    EXPECT_EQ(s.device.draws, draws);
    EXPECT_EQ(census(s.image, kWhite, 0, 0, 100, 60).inside, 100 * 60);

    g.SETFILLCOLOR(12).PAINTRECTANGLE(20, 20, 30, 20, 1).PAINTELLIPSE(50, 30, 20, 10, 1);
    const QImage before = s.image.copy();
    g.SETSAVEAREA(10, 15, 60, 30);
    g.SETBACKGROUNDCOLOR(9).PAINTERASECANVAS();
    g.PAINTSAVEDAREA(10, 15, 60, 30);
    for (const QImage& picture : {s.image, s.refresh()}) {
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool restored = x >= 10 && x < 70 && y >= 16 && y <= 45;
                const win::COLORREF expected = restored ? kitPixel(before, x, y) : kBlue;
                ASSERT_EQ(kitPixel(picture, x, y), expected) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(kitPixel(s.image, 25, 30), kRed);
    EXPECT_EQ(kitPixel(s.image, 30, 15), kBlue);
}

// The grey value of each row (0 = bottom) or column of a picture.
std::vector<int> greys(const QImage& picture, bool columns, int at)
{
    std::vector<int> values;
    const int n = columns ? picture.width() : picture.height();
    for (int i = 0; i < n; ++i) {
        const win::COLORREF c = columns ? kitPixel(picture, i, at) : kitPixel(picture, at, i);
        EXPECT_TRUE(red(c) == green(c) && green(c) == blue(c)) << i;
        values.push_back(red(c));
    }
    return values;
}

TEST(Gradient, IntensityTenRunsTheWholeWayOneBandPerRow)
{
    Memory m(40, 100);
    m.g.SETBACKGROUNDCOLOR(16).SETGRADIENTCOLOR(15);
    m.g.PAINTGRADIENTCANVAS(10, graphics::kGradientFromBottom);
    const std::vector<int> rows = greys(m.picture(), false, 20);
    // A hundredth of 255 per row from the bottom; the top row is white.
    for (int y = 0; y < 100; ++y)
        EXPECT_NEAR(rows[size_t(y)], 2.55 * (y + 1), 0.51) << y;
    EXPECT_EQ(rows.front(), 3);
    EXPECT_EQ(rows.back(), 255);
    // Every row across the area alike.
    EXPECT_EQ(greys(m.picture(), true, 50), std::vector<int>(40, rows[50]));
}

TEST(Gradient, IntensityTwentyReachesTheGradientColourAfterATenth)
{
    Memory m(200, 30);
    m.g.SETBACKGROUNDCOLOR(16).SETGRADIENTCOLOR(15);
    m.g.PAINTGRADIENTCANVAS(20, graphics::kGradientFromLeft);
    const std::vector<int> columns = greys(m.picture(), true, 10);
    EXPECT_LT(columns[18], 255);
    for (size_t x = 20; x < 200; ++x)
        ASSERT_EQ(columns[x], 255) << x;
}

TEST(Gradient, IntensityIsClampedAndBelowATenthPaintsThePlainBackground)
{
    Memory erased;
    erased.g.SETBACKGROUNDCOLOR(13).SETGRADIENTCOLOR(1).PAINTERASECANVAS();
    for (double intensity : {0.05, 0.0, -3.0}) {
        for (int style : {0, 7}) {
            Memory m;
            m.g.SETBACKGROUNDCOLOR(13).SETGRADIENTCOLOR(1);
            m.g.SETFILLCOLOR(9).PAINTRECTANGLE(0, 0, 99, 59, 1);
            m.g.PAINTSPOTCANVAS(intensity, style);
            EXPECT_EQ(m.picture(), erased.picture()) << intensity << " style " << style;
        }
    }
    Memory high, twenty;
    for (Memory* m : {&high, &twenty})
        m->g.SETBACKGROUNDCOLOR(13).SETGRADIENTCOLOR(1);
    high.g.PAINTGRADIENTCANVAS(25, 2);
    twenty.g.PAINTGRADIENTCANVAS(20, 2);
    EXPECT_EQ(high.picture(), twenty.picture());
}

TEST(Gradient, EachChannelRunsOnItsOwnUpDownOrNotAtAll)
{
    // Background (100, 50, 200) towards (100, 250, 0); and a light green
    // towards black, as the shell paints it: every channel darkens.
    struct Case {
        gui::COLOR background, gradient;
    };
    const Case cases[] = {{{100, 50, 200}, {100, 250, 0}}, {{144, 238, 144}, {0, 0, 0}}};
    for (const Case& c : cases) {
        Memory m(30, 80);
        m.g.SETBACKGROUNDCOLOR(c.background).SETGRADIENTCOLOR(c.gradient);
        m.g.PAINTGRADIENTCANVAS(10, graphics::kGradientFromTop);
        const QImage p = m.picture();
        win::COLORREF previous = c.background.ColorRef();
        for (int y = 79; y >= 0; --y) {
            const win::COLORREF now = kitPixel(p, 15, y);
            for (auto channel : {red, green, blue}) {
                const int from = channel(c.background.ColorRef());
                const int to = channel(c.gradient.ColorRef());
                const int step = channel(now) - channel(previous);
                if (from == to)
                    EXPECT_EQ(channel(now), from) << y;
                else
                    EXPECT_TRUE(to > from ? step >= 0 && step <= 3 : step <= 0 && step >= -3) << y;
            }
            previous = now;
        }
        EXPECT_EQ(previous, c.gradient.ColorRef()); // the bottom row, with intensity 10
    }
}

TEST(Gradient, AnAreaShowsTheCanvasGradientThatLiesUnderIt)
{
    for (uint16_t direction : {0, 1, 2, 3}) {
        Canvas whole, area, pieces;
        for (Canvas* c : {&whole, &area, &pieces})
            c->g->SETBACKGROUNDCOLOR(gui::COLOR(250, 240, 20)).SETGRADIENTCOLOR(gui::COLOR(10, 40, 160));
        whole.g->PAINTGRADIENTCANVAS(8, direction);
        area.g->PAINTGRADIENTAREA(0, 0, 100, 60, 8, 0, direction);
        const bool columns = direction >= 2;
        // Rows one higher than the canvas's, columns in the same place.
        for (int i = 0; i < (columns ? 100 : 59); ++i) {
            const int x = columns ? 10 + i : 50;
            const int y = columns ? 30 : 5 + i;
            EXPECT_EQ(kitPixel(area.image, x, y + (columns ? 0 : 1)), kitPixel(whole.image, x, y))
                << "direction " << direction << " band " << i;
        }
        // Rectangles side by side join without a step.
        if (columns)
            pieces.g->PAINTGRADIENTAREA(0, 0, 37, 60, 8, 0, direction)
                .PAINTGRADIENTAREA(37, 0, 63, 60, 8, 0, direction);
        else
            pieces.g->PAINTGRADIENTAREA(0, 0, 100, 22, 8, 0, direction)
                .PAINTGRADIENTAREA(0, 60, 100, 38, 8, 2, direction);
        EXPECT_EQ(pieces.image, area.image) << "direction " << direction;
    }
}

TEST(Gradient, InBlackAndWhiteModeAGradientRunsFromWhiteAtIntensityFive)
{
    using Paint = std::function<void(GRAPHICS&, double)>;
    const Paint paints[] = {
        [](GRAPHICS& g, double intensity) { g.PAINTSPOTCANVAS(intensity, 6); },
        [](GRAPHICS& g, double intensity) { g.PAINTGRADIENTCANVAS(intensity, 3); },
        [](GRAPHICS& g, double intensity) { g.PAINTGRADIENTAREA(10, 10, 50, 30, intensity, 0, 1); },
    };
    for (const Paint& paint : paints) {
        Canvas mono, colour;
        mono.g->SETBLACKANDWHITE(true).SETBACKGROUNDCOLOR(12).SETGRADIENTCOLOR(1);
        const uint32_t storedBackground = mono.g->colours._NBACKGRCOLOR; // a grey in this mode
        const win::COLORREF deviceBackground = mono.device.background;
        colour.g->SETBACKGROUNDCOLOR(15).SETGRADIENTCOLOR(
            gui::COLOR(win::DWORD(mono.g->colours._NGRADIENTCOLOR)));
        paint(*mono.g, 15);
        paint(*colour.g, 5);
        EXPECT_EQ(mono.image, colour.image);
        EXPECT_EQ(mono.g->colours._NBACKGRCOLOR, storedBackground);
        EXPECT_EQ(mono.device.background, deviceBackground);
    }
}

TEST(Spot, TheBackgroundColourSitsInTheCornerOfTheStyle)
{
    struct Case {
        int style;
        int x, y; // the spot's corner of the area
        int farY; // the row of the strip's last colour: row 0 of the spot
    };
    // Rows 0 to H of the spot go upwards for styles 4 and 7, downwards for 5
    // and 6, so their row 0 (the strip's far end) lies on the area's bottom
    // row or on the row above the area.
    const Case cases[] = {
        {7, 10, 64, 5}, {6, 10, 5, 65}, {4, 109, 64, 5}, {5, 109, 5, 65}, {9, 10, 64, 5}, {200, 10, 64, 5}};
    for (const Case& k : cases) {
        Canvas c;
        c.g->SETBACKGROUNDCOLOR(15).SETGRADIENTCOLOR(16);
        c.g->PAINTSPOTCANVAS(10, k.style);
        const int farX = k.x == 10 ? 109 : 10;
        const int acrossY = k.y == 5 ? 64 : 5;
        EXPECT_GE(red(kitPixel(c.image, k.x, k.y)), 250) << "style " << k.style;
        // With intensity 10 the gradient colour is reached only at the far end.
        EXPECT_EQ(kitPixel(c.image, farX, k.farY), kBlack) << "style " << k.style;
        EXPECT_GT(red(kitPixel(c.image, farX, k.y)), 100) << "style " << k.style;
        EXPECT_GT(red(kitPixel(c.image, k.x, acrossY)), 100) << "style " << k.style;
        EXPECT_LT(red(kitPixel(c.image, farX, acrossY)), 80) << "style " << k.style;
        // Nothing outside the area but the row above it.
        EXPECT_EQ(census(c.image, kBlue, 10, 5, 110, 66).outside, 120 * 80 - 100 * 61) << "style " << k.style;
        EXPECT_EQ(census(c.image, kBlue, 10, 5, 110, 66).inside, 0) << "style " << k.style;
    }
}

TEST(Spot, StylesZeroToThreeAreTheLinearGradients)
{
    for (int style : {0, 1, 2, 3}) {
        Memory spot, linear;
        for (Memory* m : {&spot, &linear})
            m->g.SETBACKGROUNDCOLOR(14).SETGRADIENTCOLOR(4);
        spot.g.PAINTSPOTCANVAS(7.5, style);
        linear.g.PAINTGRADIENTCANVAS(7.5, style);
        EXPECT_EQ(spot.picture(), linear.picture()) << style;
    }
}

TEST(Spot, ARowIsOneCopyFromTheStripMirroredForTheRightHandStyles)
{
    for (int style : {4, 7}) {
        Memory m(40, 20);
        win::test::GdiRecorder recorder(m.hdc());
        m.g.PAINTSPOTCANVAS(6, style);
        const auto copies = recorder.calls(style == 4 ? "StretchBlt" : "BitBlt");
        ASSERT_EQ(copies.size(), 21u) << style;
        // Row 0 starts W into the strip; the last row, 20, at its start.
        const std::vector<long long> first = copies.front().args;
        const std::vector<long long> last = copies.back().args;
        if (style == 4) {
            EXPECT_EQ((std::vector<long long>{
                          first[0], first[1], first[2], first[3], first[5], first[6], first[7]}),
                (std::vector<long long>{0, -1, 40, 1, 80, 0, -40}));
            EXPECT_EQ(last[1], 19);
            EXPECT_EQ(last[5], 40);
        } else {
            EXPECT_EQ((std::vector<long long>{first[0], first[1], first[2], first[3], first[5], first[6]}),
                (std::vector<long long>{0, -1, 40, 1, 40, 0}));
            EXPECT_EQ(last[5], 0);
        }
    }
}

TEST(Spot, AClippedSpotAreaTakesDevicePixelsAtScaleOneAndPutsTheClipBack)
{
    struct Case {
        double factor;
        double x, y, w, h;
        int x0, y0, x1, y1; // what is painted
    };
    // The world origin (7, 3) counts only in world units. The clip region
    // reaches one pixel beyond the rectangle's right and top.
    const Case cases[] = {{1.0, 20, 10, 30, 20, 20, 10, 51, 31}, {2.0, 10, 5, 15, 10, 27, 13, 58, 34}};
    for (const Case& k : cases) {
        Memory m;
        GRAPHICS& g = m.g;
        g.SETWORLDSYSTEM(k.factor, k.factor).SETWORLDORIGIN(7, 3);
        // An earlier clip whose origin lies off the device.
        g.SETCLIPREGION(-10, -5, 200, 150, 0);
        const std::array<uint32_t, 4> clip{
            g.surfaces._NCLIPX, g.surfaces._NCLIPY, g.surfaces._NCLIPWIDTH, g.surfaces._NCLIPHEIGHT};
        g.SETBACKGROUNDCOLOR(12).SETGRADIENTCOLOR(12); // a spot of one colour
        g.PAINTSPOTAREA(k.x, k.y, k.w, k.h);
        const Census spot = census(m.picture(), kRed, k.x0, k.y0, k.x1, k.y1);
        EXPECT_EQ(spot.inside, (k.x1 - k.x0) * (k.y1 - k.y0)) << k.factor;
        EXPECT_EQ(spot.outside, 0) << k.factor;
        EXPECT_EQ((std::array<uint32_t, 4>{g.surfaces._NCLIPX, g.surfaces._NCLIPY, g.surfaces._NCLIPWIDTH,
                      g.surfaces._NCLIPHEIGHT}),
            clip);
        // The earlier clip is in force again.
        g.PAINTERASECANVAS();
        EXPECT_EQ(census(m.picture(), kRed, 0, 0, 100, 60).inside, 100 * 60) << k.factor;
    }
}

TEST(Canvas, TheDeviceContextIsAsItWasAfterEveryObject)
{
    Memory m;
    const win::HDC hdc = m.hdc();
    win::SetBkMode(hdc, win::OPAQUE);
    const testsupport::DcState before = testsupport::dcStateOf(hdc);
    m.g.SETRASTERMODE(win::R2_XORPEN).SETLINEPATTERN(win::PS_DOT);
    m.g.PAINTERASECANVAS().PAINTFRAMECANVAS().PAINTERASEAREA(1, 1, 5, 5).PAINTGRADIENTCANVAS(3, 2);
    m.g.PAINTGRADIENTAREA(5, 5, 20, 20, 9, 10, 1).PAINTSPOTCANVAS(12, 4).PAINTSPOTAREA(5, 5, 10, 10);
    EXPECT_EQ(testsupport::dcStateOf(hdc), before);
}

// The colour bands of a background of 64 x 48 pixels from (235, 245, 200)
// towards (20, 90, 170) at intensity 12: band i (1 at the starting edge or
// corner) has gone i / m of the way, m = 0.82 times the number of bands (the
// spread 1 - 0.09 (12 - 10)); past m the colour stays within a band's step
// of the gradient colour.
struct Bands {
    static constexpr int kW = 64, kH = 48;
    static constexpr std::array<double, 3> kFrom{235, 245, 200}, kTo{20, 90, 170};
    double count;

    double m() const { return 0.82 * count; }
    double step() const { return (kFrom[0] - kTo[0]) / m(); } // the largest channel's
    void expectBand(win::COLORREF pixel, double i, double tolerance, const std::string& where) const
    {
        const int channels[3] = {red(pixel), green(pixel), blue(pixel)};
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(channels[k], kFrom[k] + (kTo[k] - kFrom[k]) * i / m(), tolerance)
                << where << ", band " << i;
    }
    void expectGradientColour(win::COLORREF pixel, const std::string& where) const
    {
        expectBand(pixel, m(), step() + 1, where + ", past the spread");
    }
};

// Pixel facts of each style's picture. Linear: the first band at the
// starting edge, the twentieth, the far edge in the gradient colour, each
// the same from one end of the band to the other. Spot: the first colour in
// the style's corner, the W-th at the other end of the corner's row, the
// gradient colour in the opposite corner, and the circular profile half way
// along the corner's column: W (1 - cos(asin(1/2))) colours in.
void expectBackgroundFacts(const QImage& picture, int style)
{
    const std::string where = "style " + std::to_string(style);
    constexpr int W = Bands::kW, H = Bands::kH;
    if (style <= 3) {
        const bool columns = style >= 2;
        const Bands bands{double(columns ? W : H)};
        // Band i's pixel at the near (0) or far (1) end of the band.
        const auto at = [&](int i, int end) {
            const int along = end * ((columns ? H : W) - 1);
            switch (style) {
            case 0:
                return kitPixel(picture, along, H - i); // from the top
            case 1:
                return kitPixel(picture, along, i - 1); // from the bottom
            case 2:
                return kitPixel(picture, W - i, along); // from the right
            default:
                return kitPixel(picture, i - 1, along); // from the left
            }
        };
        const int last = int(bands.count);
        for (int end : {0, 1}) {
            bands.expectBand(at(1, end), 1, 1, where);
            bands.expectBand(at(20, end), 20, 1, where);
            bands.expectGradientColour(at(last, end), where);
            EXPECT_EQ(at(last, end), at(int(std::ceil(bands.m())), end)) << where << ": the colour stops";
        }
        return;
    }
    const Bands strip{2.0 * W};
    const int cornerX = style == 4 || style == 5 ? W - 1 : 0;
    const int cornerY = style == 4 || style == 7 ? H - 1 : 0;
    const int otherX = W - 1 - cornerX, otherY = H - 1 - cornerY;
    strip.expectBand(kitPixel(picture, cornerX, cornerY), 1, 1, where + ", the spot's corner");
    strip.expectBand(kitPixel(picture, otherX, cornerY), W, 1, where + ", the corner's row");
    strip.expectGradientColour(kitPixel(picture, otherX, otherY), where + ", the opposite corner");
    const double halfWay = 1 + W * (1 - std::cos(std::asin(0.5)));
    strip.expectBand(kitPixel(picture, cornerX, cornerY == 0 ? H / 2 : H - 1 - H / 2), halfWay,
        strip.step() + 1, where + ", half way along the corner's column");
}

// Each background style on a 64 x 48 area, compared pixel for pixel with a
// reference kept in tests/graphics/reference, with its pixel facts. Spot
// styles 0 to 3 must give the pictures of the linear gradients.
TEST(Backgrounds, EveryDirectionAndStyleMatchesItsReference)
{
    struct Case {
        int style;
        bool spot;
        const char* file;
    };
    const Case cases[] = {
        {0, false, "background_gradient_0.png"},
        {1, false, "background_gradient_1.png"},
        {2, false, "background_gradient_2.png"},
        {3, false, "background_gradient_3.png"},
        {0, true, "background_gradient_0.png"},
        {1, true, "background_gradient_1.png"},
        {2, true, "background_gradient_2.png"},
        {3, true, "background_gradient_3.png"},
        {4, true, "background_spot_4.png"},
        {5, true, "background_spot_5.png"},
        {6, true, "background_spot_6.png"},
        {7, true, "background_spot_7.png"},
    };
    for (const Case& c : cases) {
        Memory m(64, 48);
        m.g.SETBACKGROUNDCOLOR(gui::COLOR(235, 245, 200)).SETGRADIENTCOLOR(gui::COLOR(20, 90, 170));
        if (c.spot)
            m.g.PAINTSPOTCANVAS(12, c.style);
        else
            m.g.PAINTGRADIENTCANVAS(12, c.style);
        const QImage picture = m.picture();
        if (c.spot && c.style < 4) {
            // Spot styles 0 to 3 must equal the gradients' pictures; they write none.
            const std::string differing = std::string("spot_") + c.file;
            const testsupport::PictureVerdict verdict = testsupport::compareWithReference(
                picture, testsupport::kitReference(c.file), testsupport::kitDifferingPicture(differing));
            EXPECT_TRUE(verdict.matches) << "as spot style " << c.style << ": " << verdict.report;
        } else {
            testsupport::expectMatchesReference(picture, c.file);
        }
        expectBackgroundFacts(picture, c.style);
    }
}

} // namespace
