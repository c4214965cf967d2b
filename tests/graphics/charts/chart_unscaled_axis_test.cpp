// The chart layers on an axis without a scale: both ends of the axis at the
// same data value, or at the same offset, leave no place for a value. A layer
// that uses such an axis draws nothing, while the frame, a legend and the
// layers of a chart with scaled axes beside it draw as always.
#include "chart_canvas.h"
#include "graphics/charts/charts.h"
#include "kit_canvas.h"
#include "layer_canvas.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using chartstest::Entries;
using chartstest::rows;

namespace chart_unscaled_axis_test {

// Two charts side by side on a 600 x 300 picture: the left one, whose
// definition has the case's entries, in the left half, and one with the
// default definition, both axes scaled, in the right half.
constexpr int kWidth = 600;
constexpr int kHeight = 300;
constexpr int kHalf = kWidth / 2;
constexpr double kLeftX = 150;
constexpr double kRightX = 450;
constexpr double nY = 150;

using Layer = std::function<void(graphics::GRAPHICS&, double nX, const rt::ArrayRef& definition)>;

// The picture of both frames and a legend in the left half's upper corner,
// with the layer drawn into both charts when there is one.
QImage chartsPicture(const Entries& entries, const Layer& layer)
{
    chartstest::ChartCanvas canvas(kWidth, kHeight);
    graphics::GRAPHICS& g = canvas.g;
    g.SETLINECOLOR(16).SETSTRINGCOLOR(16).SETMARKERSURFACE(2).SETMARKERSIZE(5);
    rt::ArrayRef unscaled = rt::Array::make(graphics::kChartDefinitionSize);
    for (const auto& [number, value] : entries)
        (*unscaled)[number - 1] = value;
    rt::ArrayRef scaled = rt::Array::make(graphics::kChartDefinitionSize);
    graphics::PAINTCHARTEMPTY(g, kLeftX, nY, unscaled);
    graphics::PAINTCHARTEMPTY(g, kRightX, nY, scaled);
    graphics::PAINTCHARTLEGEND(g, 5, kHeight - 5, nullptr, rows({rows({"Data", 3})}), 2);
    if (layer) {
        layer(g, kLeftX, unscaled);
        layer(g, kRightX, scaled);
    }
    return testsupport::pictureOf(canvas.device.GETMEMORYDC()).copy();
}

// How many pixels of the columns from x0 to x1 (exclusive) differ.
int differingPixels(const QImage& a, const QImage& b, int x0, int x1)
{
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = x0; x < x1; ++x)
            count += testsupport::kitPixel(a, x, y) != testsupport::kitPixel(b, x, y);
    }
    return count;
}

TEST(ChartUnscaledAxis, LayersDrawNothingWhileTheRestOfTheChartStands)
{
    struct Axis {
        const char* what;
        Entries entries;
        int frameX, frameY; // a pixel of the other axis's line
    };
    const Axis axes[] = {
        {"X axis with equal data values", {{3, 5}, {4, 5}}, 150, 200},
        {"X axis with equal offsets", {{1, 30}, {2, 30}}, 150, 200},
        {"Y axis with equal data values", {{27, 5}, {28, 5}}, 100, 150},
        {"Y axis with equal offsets", {{25, 30}, {26, 30}}, 100, 150},
    };
    const rt::ArrayRef points = rows({rows({-60, -20}), rows({0, 40}), rows({60, 10})});
    const rt::ArrayRef stacks = rows({rows({-40, rows({20, 30})}), rows({40, rows({10, -20})})});
    const rt::ArrayRef series
        = rows({rows({-60, rows({20, 10})}), rows({0, rows({30, 20})}), rows({60, rows({10, 5})})});
    const std::vector<std::pair<const char*, Layer>> layers = {
        {"bar", [&](auto& g, double nX, const auto& d) { PAINTCHARTBAR(g, nX, nY, d, points, 3); }},
        {"line", [&](auto& g, double nX, const auto& d) { PAINTCHARTLINE(g, nX, nY, d, points, 1, 3); }},
        {"spline",
            [&](auto& g, double nX, const auto& d) { PAINTCHARTSPLINE(g, nX, nY, d, points, 0.5, 1, 3); }},
        {"stacked",
            [&](auto& g, double nX, const auto& d) {
                PAINTCHARTPILLAR(g, nX, nY, d, stacks, rows({3, 5}));
            }},
        {"grouped",
            [&](auto& g, double nX, const auto& d) {
                PAINTCHARTMULTIBAR(g, nX, nY, d, stacks, rows({3, 5}), 0);
            }},
        {"scatter", [&](auto& g, double nX, const auto& d) { PAINTCHARTSCATTER(g, nX, nY, d, points); }},
        {"integral",
            [&](auto& g, double nX, const auto& d) {
                PAINTCHARTINTEGRAL(g, nX, nY, d, series, rows({3, 5}), 1, 1);
            }},
    };
    for (const Axis& axis : axes) {
        const QImage framed = chartsPicture(axis.entries, {});
        ASSERT_FALSE(framed.isNull());
        // The frame stands on the axis that has a scale, and so does the legend.
        EXPECT_EQ(testsupport::kitPixel(framed, axis.frameX, axis.frameY), testsupport::kBlack) << axis.what;
        EXPECT_GT(60 * 45 - testsupport::colourCount(framed, testsupport::kWhite, 0, kHeight - 45, 60, 45), 0)
            << axis.what << ": the legend";
        for (const auto& [name, layer] : layers) {
            SCOPED_TRACE(std::string(name) + ", " + axis.what);
            const QImage drawn = chartsPicture(axis.entries, layer);
            EXPECT_EQ(differingPixels(framed, drawn, 0, kHalf), 0) << "the layer drew on the unscaled chart";
            EXPECT_GT(differingPixels(framed, drawn, kHalf, kWidth), 0)
                << "the layer is missing on the scaled chart";
        }
    }
}

} // namespace chart_unscaled_axis_test
