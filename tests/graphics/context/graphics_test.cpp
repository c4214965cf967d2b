// The drawing context without pixels: construction forms and the drawing
// area, world coordinates and placement, drawing attributes, colour setters
// and the black-and-white mode.
#include "fake_device.h"
#include "graphics/context/graphics.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using graphics::GRAPHICS;
using testsupport::FakeDevice;

namespace {

constexpr int kPrinter = graphics::kPrinterDevice;

TEST(GraphicsArea, TheThreeFormsOfConstruction)
{
    FakeDevice device(kPrinter, 400, 300);
    const GRAPHICS whole(device);
    EXPECT_TRUE(whole.area._LWHOLEDEVICE);
    EXPECT_EQ(whole.area._ODIM, (gui::DIMENSION{400, 300}));
    EXPECT_EQ(whole.area._OORIGIN, (gui::POINT{0, 0}));

    const GRAPHICS sized(device, 120, 80);
    EXPECT_EQ(sized.area._ODIM, (gui::DIMENSION{120, 80}));
    EXPECT_EQ(sized.area._OORIGIN, (gui::POINT{0, 0}));

    GRAPHICS placed(device, 50u, 40u, 100, 60);
    EXPECT_EQ(placed.area._ODIM, (gui::DIMENSION{100, 60}));
    EXPECT_EQ(placed.area._OORIGIN, (gui::POINT{50, 40}));
    EXPECT_EQ(placed.GETDEVICEWIDTH(), 100);
    EXPECT_EQ(placed.GETDEVICEHEIGHT(), 60);

    // The world origin keeps its place relative to the area.
    placed.SETWORLDORIGIN(20, 10);
    EXPECT_EQ(placed.world._NOFFSETX, 70);
    EXPECT_EQ(placed.world._NOFFSETY, 50);
    placed.INTERNSETDEVPAR();
    EXPECT_EQ(placed.world._NOFFSETX, 70);
    EXPECT_EQ(placed.world._NOFFSETY, 50);

    // Negative sizes become 0.
    const GRAPHICS negative(device, -5, 10);
    EXPECT_EQ(negative.area._ODIM, (gui::DIMENSION{0, 10}));
}

TEST(GraphicsArea, DefaultsOfANewContext)
{
    FakeDevice device(kPrinter, 100, 100);
    const GRAPHICS g(device);
    EXPECT_EQ(g.colours._NBACKGRCOLOR, 0xFFFFFFu);
    EXPECT_EQ(g.colours._NLINECOLOR, 0u);
    EXPECT_EQ(g.colours._NFILLCOLOR, 0xFFFFFFu);
    EXPECT_EQ(g.colours._NSHADOWCOLOR, 0x808080u);
    EXPECT_EQ(g.attributes._NFILLPATTERN, 32);
    EXPECT_EQ(g.attributes._NLINECAP, 0x11200);
    EXPECT_EQ(g.attributes._NRASTERMODE, 13);
    EXPECT_EQ(g.attributes._NMARKERSURF, 5);
    EXPECT_DOUBLE_EQ(g.attributes._FMARKERSIZE, 5.67);
    EXPECT_DOUBLE_EQ(g.world._FFACTORX, 1.0);
    EXPECT_EQ(g.font._NSHADOWDIRECTION, 7u);
    for (uint32_t entry : g.attributes._AFILLPATTERN)
        EXPECT_EQ(entry, 0xFFFFFFu);
    // The device got the background colour.
    EXPECT_EQ(device.background, 0xFFFFFFu);
}

TEST(GraphicsWorld, MappingAndConversions)
{
    FakeDevice device(kPrinter, 500, 400);
    GRAPHICS g(device);
    g.SETWORLDSYSTEM(2.0, 0.5).SETWORLDORIGIN(10, 20);
    EXPECT_EQ(g.deviceX(3), 16);
    EXPECT_EQ(g.deviceY(8), 24);
    EXPECT_DOUBLE_EQ(g.GETPHYSCOORDX(3), 16.0);
    EXPECT_DOUBLE_EQ(g.GETWORLDCOORDY(24), 8.0);

    g.SETWORLDSYSNORM();
    EXPECT_DOUBLE_EQ(g.world._FFACTORX, 0.5);
    EXPECT_DOUBLE_EQ(g.world._FFACTORY, 0.4);
    EXPECT_EQ(g.world._NORIGINX, 1);
    EXPECT_EQ(g.world._NORIGINY, 1);
    g.SETWORLDSYSNORM(true);
    EXPECT_EQ(g.world._NORIGINX, 250);
    EXPECT_EQ(g.world._NORIGINY, 200);

    // A printer area placed at (120, 300).
    GRAPHICS page(device, 120u, 300u, 200, 100);
    page.SETWORLDORIGIN(10, 20);
    EXPECT_EQ(page.world._NOFFSETX, 130);
    EXPECT_EQ(page.world._NOFFSETY, 320);
    EXPECT_DOUBLE_EQ(page.GETPHYSCOORDX(0), 10.0);
}

TEST(GraphicsWorld, WholeRoundsHalvesAwayFromZero)
{
    FakeDevice device(kPrinter, 100, 100);
    GRAPHICS g(device);
    g.SETWORLDSYSTEM(0.5, 0.5);
    EXPECT_EQ(g.deviceX(3), 2); // 1.5
    EXPECT_EQ(g.deviceX(-3), -2); // -1.5
    EXPECT_EQ(g.deviceWidth(5), 3); // 2.5
}

TEST(GraphicsWorld, PointsToWorldLengths)
{
    FakeDevice device(kPrinter, 100, 100);
    GRAPHICS g(device);
    g.area._NPIXPROINCHX = 96;
    EXPECT_DOUBLE_EQ(g.GETWORLDPOINTX(72), 96.0);
    g.SETWORLDSYSTEM(2.0, 1.0);
    EXPECT_DOUBLE_EQ(g.GETWORLDPOINTX(72), 48.0);
}

TEST(GraphicsPlacement, AlignCodesMoveThePointToTheLowerLeftCorner)
{
    FakeDevice device(kPrinter, 100, 100);
    const GRAPHICS g(device);
    struct Case {
        int align;
        double x, y;
    };
    const Case cases[] = {{0, 100, 100}, {1, 100, 90}, {2, 100, 80}, {3, 80, 80}, {4, 60, 80}, {5, 60, 90},
        {6, 60, 100}, {7, 80, 100}, {8, 100, 100}, {9, 100, 100}, {10, 80, 90}, {11, 100, 100}};
    for (const Case& c : cases) {
        double x = 100, y = 100;
        g.GETORIGINPOINT(x, y, 40, 20, c.align);
        EXPECT_EQ(x, c.x) << "code " << c.align;
        EXPECT_EQ(y, c.y) << "code " << c.align;
    }
}

TEST(GraphicsPlacement, TurnedBoxesAndTheEffectiveTextAngle)
{
    FakeDevice device(kPrinter, 400, 300);
    GRAPHICS g(device);
    g.font._FFONTANGLE = 90;
    EXPECT_DOUBLE_EQ(g.effectiveTextAngle(), 90);
    int32_t x = 100, y = 100;
    g.GETORIGINPOINTANGLE(x, y, 40, 20, 2);
    EXPECT_EQ(x, 80); // moved by h to the left
    EXPECT_EQ(y, 100);

    g.font._FFONTANGLE = -30;
    EXPECT_DOUBLE_EQ(g.effectiveTextAngle(), 30);

    FakeDevice wide(kPrinter, 400, 200);
    GRAPHICS w(wide);
    w.font._FFONTANGLE = 45;
    EXPECT_NEAR(w.effectiveTextAngle(), std::atan(0.5) * 180 / 3.141592653589793, 1e-9);
    FakeDevice square(kPrinter, 300, 300);
    GRAPHICS s(square);
    s.font._FFONTANGLE = 45;
    EXPECT_NEAR(s.effectiveTextAngle(), 45, 1e-9);
}

TEST(GraphicsAttributes, SettersStoreWhatTheyAreGiven)
{
    FakeDevice device(kPrinter, 100, 100);
    GRAPHICS g(device);
    for (std::optional<int> code : {std::optional<int>(3), std::optional<int>(0), std::optional<int>()})
        EXPECT_EQ(g.SETLINECAP(code).attributes._NLINECAP, 0x11200);
    EXPECT_EQ(g.SETLINECAP(1).attributes._NLINECAP, 0x10000);
    EXPECT_EQ(g.SETLINECAP(2).attributes._NLINECAP, 0x11100);
    EXPECT_EQ(g.SETFILLHATCH(131.7).attributes._NFILLPATTERN, 131);
    EXPECT_EQ(g.SETLINEWIDTH(3).attributes._NLINEWIDTH, 3);

    // One row of eight colours is the top row: entries 57 to 64.
    g.SETFILLPATTERN({{16, 16, 16, 16, 16, 16, 16, 12}});
    for (int i = 0; i < 56; ++i)
        EXPECT_EQ(g.attributes._AFILLPATTERN[size_t(i)], 0xFFFFFFu) << i;
    EXPECT_EQ(g.attributes._AFILLPATTERN[56], 0u);
    EXPECT_EQ(g.attributes._AFILLPATTERN[63], 0xFF0000u); // red as BGR

    // Rows and columns beyond 8 x 8 are ignored, never written past the pattern.
    const std::vector<std::vector<graphics::ColorArgument>> tooLarge(
        10, std::vector<graphics::ColorArgument>(10, 16));
    g.SETFILLPATTERN(tooLarge);
    for (uint32_t entry : g.attributes._AFILLPATTERN)
        EXPECT_EQ(entry, 0u);
}

TEST(GraphicsAttributes, BlackAndWhiteMode)
{
    FakeDevice device(kPrinter, 100, 100);
    GRAPHICS g(device);
    g.SETFILLCOLOR(12).SETLINECOLOR(9);
    g.SETBLACKANDWHITE();
    EXPECT_TRUE(g.colours._LBLACKWHITE);
    EXPECT_EQ(g.colours._NFILLCOLOR, 0xC0C0C0u); // light grey, not white
    EXPECT_EQ(g.colours._NLINECOLOR, 0u);
    EXPECT_EQ(g.colours._NSHADOWCOLOR, 0xC0C0C0u);

    EXPECT_EQ(g.SETRASTERMODE(7).attributes._NRASTERMODE, 13);
    EXPECT_EQ(g.SETLINECOLOR(12).colours._NLINECOLOR, 0u);
    EXPECT_EQ(g.SETFILLCOLOR(12).colours._NFILLCOLOR, 0x8D8D8Du);
    EXPECT_EQ(g.SETGRADIENTCOLOR(9).colours._NGRADIENTCOLOR, 0x949494u);

    g.SETBLACKANDWHITE(false);
    EXPECT_EQ(g.SETRASTERMODE(7).attributes._NRASTERMODE, 7);
    EXPECT_EQ(g.colours._NFILLCOLOR, 0x8D8D8Du); // the mode's colours stay
}

TEST(GraphicsColours, SettersTakeNumbersAndColours)
{
    FakeDevice device(kPrinter, 100, 100);
    GRAPHICS g(device);
    EXPECT_EQ(
        g.SETLINECOLOR(255).colours._NLINECOLOR, graphics::CHANGENUM2RGB(255)); // colour number 255, not red
    EXPECT_EQ(g.SETLINECOLOR(graphics::CHANGERGB2COLOR(255)).colours._NLINECOLOR, 0xFFu);
    EXPECT_EQ(g.SETSTRINGCOLOR(0).colours._NTEXTCOLOR, 0u); // outside the table: black

    g.SETBACKGROUNDCOLOR(4);
    device.background = 0;
    g.SETBACKGROUNDCOLOR(); // keeps the colour and applies it again
    EXPECT_EQ(g.colours._NBACKGRCOLOR, 0xA0u);
    EXPECT_EQ(device.background, 0xA0u);
}

} // namespace
