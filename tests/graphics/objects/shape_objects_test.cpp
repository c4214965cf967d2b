// The closed shapes and the flood fill, drawn into memory devices and read
// back pixel by pixel; the two draw passes on a screen device; the device
// context's state after each object; one picture of every shape with every
// fill code against a reference image.
#include "fake_device.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using testsupport::kitPixel;
using testsupport::pictureOf;

namespace shape_objects_test {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

struct Memory : testsupport::MemoryCanvas {
    explicit Memory(int width = 120, int height = 80)
        : MemoryCanvas(width, height)
    { }
};

TEST(Shapes, ARectangleCoversBothCornerPixels)
{
    Memory m;
    m.g.PAINTRECTANGLE(10, 10, 20, 10, 0, 0);
    const QImage p = m.picture();
    // Rectangle(10, 9, 31, 20) in the y-up mapping: x 10..30 and y 10..20.
    for (auto [x, y] : {std::pair{10, 10}, {30, 10}, {10, 20}, {30, 20}, {20, 10}, {10, 15}})
        EXPECT_EQ(kitPixel(p, x, y), kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 10}, {31, 10}, {10, 9}, {10, 21}, {20, 15}})
        EXPECT_EQ(kitPixel(p, x, y), kWhite) << x << "," << y;
}

TEST(Shapes, OnePassIsBrushPenBackgroundRasterCallAndTheSameUndone)
{
    Memory m;
    win::test::GdiRecorder recorder(m.device.GETMEMORYDC());
    m.g.SETFILLHATCH(2).PAINTRECTANGLE(10, 10, 20, 10, 1, 0);
    EXPECT_EQ(recorder.texts({"Rectangle"}), std::vector<std::string>{"Rectangle(10,9,31,20)"});
    std::vector<std::string> names;
    for (const auto& call : recorder.calls())
        names.push_back(call.name);
    // One pass on a memory device: select brush and pen, background, raster
    // operation, the shape, then everything back in reverse order.
    EXPECT_EQ(names,
        (std::vector<std::string>{"SelectObject", "SelectObject", "SetBkColor", "SetBkMode", "SetROP2",
            "Rectangle", "SetROP2", "SetBkMode", "SetBkColor", "SelectObject", "SelectObject"}));
}

// A filled rectangle on a screen window, drawn over a backdrop, in both
// draw passes, against the same drawing on a memory device: the same
// pixels whatever the outline, the fill code and the raster mode are.
TEST(Shapes, FilledRectanglesOnAScreenWindowLookAsOnAMemoryDevice)
{
    struct Case {
        const char* what;
        std::function<void(GRAPHICS&)> paint;
    };
    const auto oneColour = [](GRAPHICS& g) -> GRAPHICS& { return g.SETLINECOLOR(12).SETFILLCOLOR(12); };
    const Case cases[] = {
        {"one colour", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
        {"one colour, one pixel wide", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(10, 5, 0, 40, 1); }},
        {"one colour, two pixels wide", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(10, 5, 1, 40, 1); }},
        {"one colour, one row high", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(5, 10, 50, 0, 1); }},
        {"one colour, negative size", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(40, 30, -20, -15, 1); }},
        {"one colour, centred world cells",
            [&](GRAPHICS& g) {
                oneColour(g).SETWORLDSYSTEM(1.37, 1.37);
                for (int i = 0; i < 20; ++i)
                    g.PAINTRECTANGLE(10.5 + i, 20.5, 1, 15, 1, 10);
            }},
        {"one colour, line width 1",
            [&](GRAPHICS& g) { oneColour(g).SETLINEWIDTH(1).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
        {"one colour, wide outline",
            [&](GRAPHICS& g) { oneColour(g).SETLINEWIDTH(3).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
        {"one colour, dotted outline",
            [&](GRAPHICS& g) { oneColour(g).SETLINEPATTERN(win::PS_DOT).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
        {"one colour, not copying",
            [&](GRAPHICS& g) {
                oneColour(g).SETRASTERMODE(win::R2_NOTXORPEN).PAINTRECTANGLE(10, 10, 30, 20, 1);
            }},
        {"one colour, hatched",
            [&](GRAPHICS& g) { oneColour(g).SETFILLHATCH(2).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
        {"one colour, not filled", [&](GRAPHICS& g) { oneColour(g).PAINTRECTANGLE(10, 10, 30, 20, 0); }},
        {"outline of another colour",
            [](GRAPHICS& g) { g.SETLINECOLOR(9).SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 30, 20, 1); }},
    };
    for (const Case& c : cases) {
        const auto draw = [&](GRAPHICS& g) {
            g.SETLINECOLOR(kBlue).SETFILLCOLOR(kBlue).PAINTRECTANGLE(0, 0, 30, 60, 1);
            c.paint(g);
        };
        testsupport::FakeCanvas screen(graphics::kScreenDevice, 80, 60);
        testsupport::FakeCanvas memory(graphics::kMemoryDevice, 80, 60);
        draw(*screen.g);
        draw(*memory.g);
        EXPECT_EQ(screen.image, memory.image) << c.what;
        EXPECT_EQ(screen.refresh(), memory.image) << c.what;
    }
}

TEST(Shapes, EllipseBoxesAndRadialPoints)
{
    Memory m;
    win::test::GdiRecorder recorder(m.device.GETMEMORYDC());
    m.g.PAINTELLIPSE(0, 0, 5, 3).PAINTELLIPSE(0, 0, 5, 3, 0, 0);
    m.g.PAINTELLIPSESECTOR(0, 0, 10, 10, 0, 90);
    EXPECT_EQ(recorder.texts({"Ellipse", "Pie"}),
        (std::vector<std::string>{
            "Ellipse(-5,-3,5,3)", "Ellipse(0,0,10,6)", "Pie(-10,-10,10,10,1000,0,0,1000)"}));
}

TEST(Shapes, AlignedAndTwoCornerRectanglesAgree)
{
    Memory a, b;
    a.g.SETWORLDSYSTEM(10, 10);
    b.g.SETWORLDSYSTEM(10, 10);
    a.g.PAINTRECTANGLEALIGNED(3, 4, 1, 2, 0, 0);
    b.g.PAINTRECTANGLE(1, 2, 2, 2, 0, 0);
    EXPECT_EQ(a.picture(), b.picture());

    Memory centred, cornered;
    centred.g.PAINTRECTANGLE(60, 40, 20, 10, 0, 10);
    cornered.g.PAINTRECTANGLE(50, 35, 20, 10, 0, 0);
    EXPECT_EQ(centred.picture(), cornered.picture());
}

TEST(Shapes, ARectangleOfOneDevicePointIsOnePixelInTheLineColour)
{
    Memory m;
    m.g.SETLINECOLOR(12).SETFILLCOLOR(9);
    m.g.PAINTRECTANGLE(40.2, 30.1, 0.1, 0.2, 1, 0);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 40, 30), kRed);
    EXPECT_EQ(kitPixel(p, 41, 30), kWhite);
    EXPECT_EQ(kitPixel(p, 40, 31), kWhite);
}

TEST(Shapes, FillCodes)
{
    struct Case {
        int code;
        win::COLORREF inside; // at a point between hatch lines (or anywhere for solid fills)
    };
    // A backdrop of blue shows where a fill leaves the picture alone.
    const Case cases[] = {{32, kRed}, {160, kBlue}, {0, kRed}, {128, kBlue}};
    for (const Case& c : cases) {
        Memory m;
        m.g.SETFILLCOLOR(9).PAINTRECTANGLE(0, 0, 120, 80, 1, 0);
        m.g.SETFILLCOLOR(12).SETFILLHATCHCOLOR(16).SETFILLHATCH(c.code);
        m.g.PAINTRECTANGLE(20, 20, 40, 30, 1, 0);
        // Row 33 lies between the horizontal hatch lines, which are 8 pixels apart.
        const QImage p = m.picture();
        bool sawInside = false;
        for (int y = 25; y < 45 && !sawInside; ++y)
            sawInside = kitPixel(p, 40, y) == c.inside;
        EXPECT_TRUE(sawInside) << "FillCode " << c.code;
        EXPECT_EQ(kitPixel(p, 20, 20), kBlack) << "outline, FillCode " << c.code;
    }
}

TEST(Shapes, FillCode160OutlinesARectangleButFillsAPolygon)
{
    Memory m;
    m.g.SETFILLCOLOR(12).SETFILLHATCH(160);
    m.g.PAINTELLIPSE(30, 40, 20, 15, 1);
    m.g.PAINTPOLYGON({{70, 20}, {110, 20}, {90, 60}}, 1);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 30, 40), kWhite);
    EXPECT_EQ(kitPixel(p, 90, 35), kRed);
}

TEST(Shapes, PolygonsAreClosedAndEllipsesCentred)
{
    Memory m;
    m.g.PAINTPOLYGON({{10, 10}, {50, 10}, {30, 40}}, 0);
    m.g.PAINTELLIPSE(80, 40, 10, 5, 0);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 30, 10), kBlack); // the closing edge
    EXPECT_EQ(kitPixel(p, 30, 20), kWhite);
    EXPECT_EQ(kitPixel(p, 70, 40), kBlack); // left end of the ellipse box (-10)
    EXPECT_EQ(kitPixel(p, 80, 40), kWhite);

    Memory line;
    line.g.PAINTPOLYGON({{10, 10}, {50, 10}}, 0);
    EXPECT_EQ(kitPixel(line.picture(), 30, 10), kBlack);
}

TEST(Shapes, ASectorFromZeroToNinetyPointsUpAndRight)
{
    Memory m;
    m.g.SETFILLCOLOR(12).PAINTELLIPSESECTOR(60, 40, 30, 30, 0, 90, 1);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 70, 50), kRed); // upper right quarter
    EXPECT_EQ(kitPixel(p, 50, 50), kWhite);
    EXPECT_EQ(kitPixel(p, 70, 30), kWhite);
    EXPECT_EQ(kitPixel(p, 50, 30), kWhite);
}

TEST(Shapes, FloodFillFillsTheConnectedArea)
{
    Memory m;
    m.g.PAINTRECTANGLE(20, 20, 40, 30, 0, 0);
    m.g.SETFILLCOLOR(12).PAINTFLOODFILL(40, 35);
    const QImage p = m.picture();
    EXPECT_EQ(kitPixel(p, 40, 35), kRed);
    EXPECT_EQ(kitPixel(p, 21, 21), kRed);
    EXPECT_EQ(kitPixel(p, 20, 20), kBlack);
    EXPECT_EQ(kitPixel(p, 10, 10), kWhite);
}

TEST(Shapes, TheDeviceContextIsAsItWasAfterEveryObject)
{
    Memory m;
    const win::HDC hdc = m.device.GETMEMORYDC();
    const testsupport::DcState before = testsupport::dcStateOf(hdc);
    m.g.SETFILLHATCH(2).SETRASTERMODE(7);
    m.g.PAINTRECTANGLE(10, 10, 20, 20, 1)
        .PAINTELLIPSE(50, 40, 10, 10, 1)
        .PAINTPOLYGON({{1, 1}, {9, 1}, {5, 9}}, 1);
    m.g.PAINTFLOODFILL(100, 70).PAINTELLIPSECURVE(50, 40, 20, 20, 10, 200);
    EXPECT_EQ(testsupport::dcStateOf(hdc), before);
}

// Only a screen device's refresh bitmap can be read back.
TEST(Shapes, AMemoryDeviceHasNoPointColourToReadBack)
{
    Memory m;
    m.g.SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 30, 20, 1);
    EXPECT_EQ(m.g.GETPOINTCOLOR(20, 20), 0xFFFFFFFFu);
}

// Every shape with every fill code, in one picture compared pixel for pixel
// with a reference kept in tests/graphics/reference; beside it, what each
// code puts inside the rectangle and whether the stripe behind shows.
TEST(Shapes, EveryShapeWithEveryFillCodeMatchesTheReference)
{
    const int codes[] = {0, 1, 2, 3, 4, 5, 32, 64, 128, 129, 130, 131, 132, 133, 160, 192};
    Memory m(6 * 70, int(std::size(codes)) * 40);
    GRAPHICS& g = m.g;
    g.SETFILLPATTERN({{12, 15, 12, 15, 12, 15, 12, 15}, {15, 12, 15, 12, 15, 12, 15, 12}});
    // A backdrop stripe shows what the transparent codes leave alone.
    for (size_t row = 0; row < std::size(codes); ++row) {
        const double y = double(row) * 40 + 5;
        g.SETFILLHATCH(32).SETFILLCOLOR(207).PAINTRECTANGLE(0, y + 12, 6 * 70, 6, 1);
        g.SETFILLHATCH(codes[row]).SETFILLCOLOR(14).SETFILLHATCHCOLOR(1).SETLINECOLOR(4);
        g.PAINTRECTANGLE(5, y, 55, 30, 1);
        g.PAINTRECTANGLEROUNDED(75, y, 55, 30, 12, 12, 1);
        g.PAINTELLIPSE(172, y + 15, 27, 15, 1);
        g.PAINTELLIPSESEGMENT(242, y + 15, 27, 15, 30, 250, 1);
        g.PAINTELLIPSESECTOR(312, y + 15, 27, 15, 45, 300, 1);
        g.PAINTPOLYGON({{355, y}, {415, y + 5}, {395, y + 30}, {375, y + 12}}, 1);
    }
    g.PAINTELLIPSECURVE(172, 20, 40, 18, 200, 340);
    const QImage picture = m.picture();
    testsupport::expectMatchesReference(picture, "shapes_fill_codes.png");

    constexpr win::COLORREF outline = 0x0000A0, yellow = 0x00FFFF, hatch = 0xA00000, salmon = 0x7AA0FF;
    for (size_t row = 0; row < std::size(codes); ++row) {
        const int code = codes[row];
        const int y = int(row) * 40 + 5;
        const std::string where = "fill code " + std::to_string(code);
        // The rectangle covers x 5 to 60 and y to y + 30, its edge in the
        // outline colour.
        EXPECT_EQ(kitPixel(picture, 5, y + 5), outline) << where;
        EXPECT_EQ(kitPixel(picture, 4, y + 5), kWhite) << where;
        // Below 128 the background is the fill colour, from 128 on it is
        // left alone; 32 is solid, 64 the pattern (a red and white checker in
        // its two top rows), 0 to 5 the hatches. The rectangle reads 160 as
        // no fill.
        const int style = code & 127;
        const bool transparent = code >= 128;
        const int x0 = 24, y0 = y + 20; // an 8 x 8 block inside, above the stripe
        if (code == 160) {
            EXPECT_EQ(testsupport::colourCount(picture, kWhite, x0, y0, 8, 8), 64) << where;
        } else if (style == 32) {
            EXPECT_EQ(testsupport::colourCount(picture, yellow, x0, y0, 8, 8), 64) << where;
        } else if (style == 64) {
            EXPECT_EQ(testsupport::colourCount(picture, kRed, x0, y0, 8, 8), 8) << where;
            EXPECT_EQ(testsupport::colourCount(picture, kWhite, x0, y0, 8, 8), 56) << where;
        } else {
            EXPECT_TRUE(
                testsupport::isHatchBlock(picture, x0, y0, style, hatch, transparent ? kWhite : yellow))
                << where;
        }
        // The stripe behind the rectangle's inside shows where nothing
        // covers the background.
        const int stripe = testsupport::colourCount(picture, salmon, 6, y + 13, 54, 5);
        if (transparent && style != 64)
            EXPECT_GT(stripe, 0) << where;
        else
            EXPECT_EQ(stripe, 0) << where;
    }
    // A polygon reads FillCode 160 as a solid fill on a transparent background.
    const auto row160 = std::find(std::begin(codes), std::end(codes), 160) - std::begin(codes);
    EXPECT_EQ(kitPixel(picture, 395, int(row160) * 40 + 5 + 10), yellow);
}

} // namespace shape_objects_test
