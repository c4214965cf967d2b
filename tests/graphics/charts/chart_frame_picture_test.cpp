// A full frame as a picture: background, grid, arrow heads, titles, frame and
// labels, compared with its reference, with a few pixels whose colour
// follows from the definition alone beside the comparison.
#include "chart_canvas.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_frame.h"
#include "graphics/charts/chart_values.h"
#include "kit_canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using graphics::colourValue;

constexpr QRgb kPaleYellow = 0xFFF8DC;
constexpr QRgb kGrey = 0xC8C8C8;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kRed = 0xE00000;
constexpr QRgb kGreen = 0x008000;

rt::Usual colour(QRgb rgb)
{
    return colourValue(gui::COLOR(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

// X from nX - 40 to nX + 260 (values -4 to 26, a tick every 5), Y from
// nY - 120 to nY + 120 (values -12 to 12, a tick every 4); no labels at the
// crossing of the axes.
rt::ArrayRef fullFrame()
{
    auto d = rt::Array::make(graphics::kChartDefinitionSize);
    const auto set = [&](std::size_t number, rt::Usual value) { (*d)[number - 1] = std::move(value); };
    set(1, -40);
    set(2, 260);
    set(3, -4);
    set(4, 26);
    set(5, 5);
    set(6, 3); // ticks across the X axis, labels below
    set(9, 2);
    set(14, 1);
    set(15, std::string("Distance"));
    set(17, 3);
    set(22, colour(kBlack));
    set(23, 1);
    set(24, colour(kRed));
    set(25, -120);
    set(26, 120);
    set(27, -12);
    set(28, 12);
    set(29, 4);
    set(30, 2); // Y ticks and labels right, written across, the title left
    set(34, 1);
    set(38, 1);
    set(39, std::string("Load"));
    set(40, 1);
    set(41, 3);
    set(46, colour(kBlack));
    set(47, 1);
    set(48, colour(kGreen));
    set(49, 2);
    set(50, colour(kNavy));
    set(51, 1);
    set(52, 3);
    set(53, colour(kPaleYellow));
    set(54, 1);
    set(57, colour(kGrey));
    set(58, 5); // sizes in points
    set(59, 5);
    return d;
}

TEST(ChartFramePicture, AFullFrameMatchesItsReference)
{
    chartstest::ChartCanvas canvas(380, 320);
    canvas.g.SETBACKGROUNDCOLOR(15);
    canvas.g.PAINTERASECANVAS();
    rt::ArrayRef definition = fullFrame();
    const double nX = 70, nY = 160;
    graphics::PAINTCHARTEMPTY(canvas.g, nX, nY, definition);
    const QImage picture = canvas.savedPicture("chart_frame.bmp");
    ASSERT_FALSE(picture.isNull());
    testsupport::expectMatchesReference(picture, "chart_frame.png", testsupport::PictureText::shown);

    const auto at = [&](double x, double y) { return chartstest::kitRgb(picture, int(x), int(y)); };
    // Background between grid lines; grid lines at X ticks and Y ticks away
    // from the axes; none through the reference point but the axes.
    EXPECT_EQ(at(nX + 25, nY + 60), kPaleYellow);
    EXPECT_EQ(at(nX + 50, nY + 60), kGrey);
    EXPECT_EQ(at(nX + 150, nY - 40), kGrey);
    EXPECT_EQ(at(nX, nY + 60), kBlack);
    EXPECT_EQ(at(nX + 150, nY), kBlack);
    // Tick marks on both sides of the X axis, 10 units long.
    EXPECT_EQ(at(nX + 100, nY + 9), kBlack);
    EXPECT_EQ(at(nX + 100, nY - 9), kBlack);
    // The arrow heads beyond the ends, filled.
    EXPECT_EQ(at(nX + 263, nY), kRed);
    EXPECT_EQ(at(nX, nY + 123), kGreen);
    // The frame's corners, two pixels wide, outside the background.
    EXPECT_EQ(at(nX - 40, nY - 120), kNavy);
    EXPECT_EQ(at(nX + 259, nY + 119), kNavy);
    // Outside the frame nothing is drawn but labels and titles.
    EXPECT_EQ(at(5, 5), 0xFFFFFFu);
}

} // namespace
