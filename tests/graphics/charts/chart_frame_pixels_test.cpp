// The frame's axis lines and tick marks pixel by pixel: the frame is drawn
// on a memory device of one pixel per world unit, saved by the kit as BMP and
// compared with the pixels that frame_facts.py works out from the chart's
// formulas.
#include "chart_canvas.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_frame.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One axis as the script takes it: entries 1 to 8 of the axis and the RGB
// value of its colour number.
struct AxisSetting {
    double first, second, startValue, endValue, step;
    int side;
    double size;
    int alignment;
    int colourNumber;
    const char* rgb;
};

struct FrameCase {
    const char* name;
    int width, height;
    double nX, nY;
    AxisSetting x, y;
};

// Colour numbers 4 (dark red) and 1 (dark blue) of the kit's colour table.
constexpr int kDarkRed = 4;
constexpr int kDarkBlue = 1;

rt::ArrayRef definitionOf(const FrameCase& c)
{
    auto definition = rt::Array::make(graphics::kChartDefinitionSize);
    for (const auto& [axis, setting] : {std::pair{0, c.x}, std::pair{24, c.y}}) {
        rt::Array& d = *definition;
        d[axis + 0] = setting.first;
        d[axis + 1] = setting.second;
        d[axis + 2] = setting.startValue;
        d[axis + 3] = setting.endValue;
        d[axis + 4] = setting.step;
        d[axis + 5] = setting.side;
        d[axis + 6] = setting.size;
        d[axis + 7] = setting.alignment;
        d[axis + 8] = 0; // no labels
        d[axis + 21] = setting.colourNumber;
    }
    return definition;
}

QStringList scriptArguments(const FrameCase& c)
{
    QStringList arguments;
    for (const double v : {double(c.width), double(c.height), c.nX, c.nY})
        arguments << QString::number(v);
    for (const AxisSetting& a : {c.x, c.y}) {
        for (const double v : {a.first, a.second, a.startValue, a.endValue, a.step, double(a.side), a.size,
                 double(a.alignment)})
            arguments << QString::number(v);
        arguments << a.rgb;
    }
    return arguments;
}

TEST(ChartFramePixels, AxisLinesAndTickMarksLieWhereTheFormulasPutThem)
{
    const FrameCase cases[] = {
        {"the default axes", 320, 260, 150, 120, {-100, 100, -100, 100, 20, 2, 10, 0, kDarkRed, "A00000"},
            {-100, 100, -100, 100, 20, 1, 10, 0, kDarkBlue, "0000A0"}},
        {"a negative X axis counted from its start", 320, 240, 200, 60,
            {100, -60, 0, 16, 2, 3, 6, 2, kDarkRed, "A00000"},
            {-40, 150, 0, 19, 3, 2, 5, 0, kDarkBlue, "0000A0"}},
        {"no marks at the reference point, a negative Y axis", 300, 220, 100, 100,
            {-50, 150, 0, 20, 2, 1, 4, 1, kDarkRed, "A00000"},
            {80, -80, 0, 16, 2, 3, 3, 1, kDarkBlue, "0000A0"}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        chartstest::ChartCanvas canvas(c.width, c.height);
        rt::ArrayRef definition = definitionOf(c);
        graphics::PAINTCHARTEMPTY(canvas.g, c.nX, c.nY, definition);
        const QImage picture = canvas.savedPicture("frame_facts.bmp");
        ASSERT_FALSE(picture.isNull());
        const QStringList facts = chartstest::scriptFacts("frame_facts.py", scriptArguments(c));
        ASSERT_GT(facts.size(), 100);
        const QRgb background = chartstest::kitRgb(picture, c.width - 1, c.height - 1);
        int backgrounds = 0;
        for (const QString& fact : facts) {
            const QStringList parts = fact.split(' ');
            ASSERT_EQ(parts.size(), 3) << fact.toStdString();
            const int x = parts[0].toInt();
            const int y = parts[1].toInt();
            const QRgb expected = parts[2] == "background" ? background : parts[2].toUInt(nullptr, 16);
            backgrounds += parts[2] == "background";
            EXPECT_EQ(chartstest::kitRgb(picture, x, y), expected) << fact.toStdString();
        }
        EXPECT_GT(backgrounds, 10);
    }
}

} // namespace
