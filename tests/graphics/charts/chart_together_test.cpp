// A whole chart as a developer draws one: the data fitted by the automatic
// scaling, the frame, a bar and a line layer over it and a legend beside it,
// each with one call and the same definition and reference point.
#include "chart_canvas.h"
#include "graphics/charts/charts.h"
#include "kit_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartTogether, ScaledFrameWithBarsLineAndLegend)
{
    chartstest::ChartCanvas canvas(480, 320);
    graphics::GRAPHICS& g = canvas.g;
    g.SETLINECOLOR(16).SETSTRINGCOLOR(16);

    // Monthly figures, one of them below zero, and their running mean.
    const rt::ArrayRef bars = rt::Array::of({rt::Array::of({1, 4}), rt::Array::of({2, 9}),
        rt::Array::of({3, -3}), rt::Array::of({4, 12}), rt::Array::of({5, 7}), rt::Array::of({6, 15})});
    const rt::ArrayRef mean
        = rt::Array::of({rt::Array::of({1, 4}), rt::Array::of({2, 6.5}), rt::Array::of({3, 3.33}),
            rt::Array::of({4, 5.5}), rt::Array::of({5, 5.8}), rt::Array::of({6, 7.33})});

    rt::ArrayRef definition = rt::Array::make(graphics::kChartDefinitionSize);
    auto set = [&](std::size_t number, rt::Usual value) { (*definition)[number - 1] = std::move(value); };
    set(1, 0); // X axis: 300 units to the right of the reference point
    set(2, 300);
    set(25, 0); // Y axis: 220 units upwards
    set(26, 220);
    set(15, "Month");
    set(39, "Sales");
    set(23, 1); // arrow heads at both axis ends
    set(47, 1);
    set(52, 2); // grid lines across the Y axis
    set(57, 7);
    set(13, graphics::dimensionValue(10, 16)); // labels and titles a little larger than by default
    set(37, graphics::dimensionValue(10, 16));
    set(19, graphics::dimensionValue(12, 18));
    set(43, graphics::dimensionValue(12, 18));
    graphics::validateChartDefinition(g, definition);

    // The X axis from 0 to 7 in 7 steps; the Y axis fitted to the bars, which
    // moves the reference point up to the place of the value 0.
    double nX = 60, nY = 50;
    const rt::ArrayRef xRange = rt::Array::of({rt::Array::of({0, 0}), rt::Array::of({7, 0})});
    graphics::SETAUTOSCALE(g, definition, xRange, 7, {}, 0, &nX, nullptr);
    graphics::SETAUTOSCALE(g, definition, bars, {}, 5, 3, nullptr, &nY);
    const double yStart = (*definition)[26].number();
    const double yEnd = (*definition)[27].number();
    ASSERT_LT(yStart, 0) << "the bars reach below zero";
    EXPECT_NEAR(nY, 50 + 220 * -yStart / (yEnd - yStart), 1e-9) << "the reference point is the place of 0";

    graphics::PAINTCHARTEMPTY(g, nX, nY, definition);
    graphics::PAINTCHARTBAR(g, nX, nY, definition, bars, 5);
    graphics::PAINTCHARTLINE(g, nX, nY, definition, mean, 1, 2);
    const rt::ArrayRef legend = rt::Array::of({{}, 12, 1, 16, 1, 15, 1});
    graphics::PAINTCHARTLEGEND(
        g, 470, 310, legend, rt::Array::of({rt::Array::of({"Sales", 5}), rt::Array::of({"Mean", 2})}), 4);

    const QImage picture = canvas.savedPicture("chart_together.bmp");
    ASSERT_FALSE(picture.isNull());
    testsupport::expectMatchesReference(picture, "chart_together.png", testsupport::PictureText::shown);

    // Facts of the parameters: the X axis lies on the row of nY, the bar of
    // month 6 (value 15) is filled in colour 5 halfway up, the bar of month 3
    // hangs below the axis, and nothing is drawn left of the Y axis's labels
    // at the bottom.
    const graphics::ChartAxis x = graphics::ChartAxis::of(*definition, graphics::ChartAxisKind::X);
    const graphics::ChartAxis y = graphics::ChartAxis::of(*definition, graphics::ChartAxisKind::Y);
    const auto at = [&](double wx, double wy) {
        return chartstest::kitRgb(picture, int(std::lround(wx)), int(std::lround(wy)));
    };
    const QRgb black = 0x000000;
    const QRgb barColour = graphics::CHANGENUM2RGB(5);
    const QRgb barPixel
        = qRgb(barColour & 0xFF, (barColour >> 8) & 0xFF, (barColour >> 16) & 0xFF) & 0xFFFFFF;
    EXPECT_EQ(at(x.world(nX, 0.5), nY), black);
    EXPECT_EQ(at(x.world(nX, 6) - 5, y.world(nY, 7.5)), barPixel);
    EXPECT_EQ(at(x.world(nX, 3), y.world(nY, -1.5)), barPixel);
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
}

} // namespace
