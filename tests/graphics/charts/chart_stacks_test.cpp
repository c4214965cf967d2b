// Stacked columns and grouped bars: the boxes they draw, the colour of each
// value position, the caller's colour array completed in place, and rows
// that hold no data.
#include "graphics/charts/chart_stacks.h"
#include "graphics/charts/chart_values.h"
#include "layer_canvas.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using chartstest::boxOf;
using chartstest::definitionWith;
using chartstest::DeviceBox;
using chartstest::recordedBoxes;
using chartstest::RecordedCanvas;
using chartstest::rgbOfNumber;
using graphics::PAINTCHARTMULTIBAR;
using graphics::PAINTCHARTPILLAR;

using chartstest::Entries;
using chartstest::rows;

namespace chart_stacks_test {

constexpr double nX = 200;
constexpr double nY = 150;

// Each box spans from the reference level nY. The default column width is 0.6 × (200 / row count):
// one row gives 120 wide, from 140 to 260 around 200, and five rows give 24 wide. In the first
// case the stack rises 150→160→180, and then the value -5 runs back down from the top to 175.
TEST(ChartPillars, StackTheValuesOfARowFromTheReferenceLevel)
{
    struct Case {
        const char* what;
        Entries entries;
        rt::ArrayRef data;
        std::vector<DeviceBox> expected;
    };
    const Case cases[] = {
        // One row: 200 x 0.6 = 120 wide.
        {"a negative value runs down from the top", {}, rows({rows({0, rows({10, 20, -5})})}),
            {boxOf(140, nY, 260, 160), boxOf(140, 160, 260, 180), boxOf(140, 180, 260, 175)}},
        {"five rows on 200 units are 24 wide", {},
            rows({rows({-80, rows({10})}), rows({-40, rows({10})}), rows({0, rows({10})}),
                rows({40, rows({10})}), rows({80, rows({10})})}),
            {boxOf(108, nY, 132, 160), boxOf(148, nY, 172, 160), boxOf(188, nY, 212, 160),
                boxOf(228, nY, 252, 160), boxOf(268, nY, 292, 160)}},
        {"an own width, 0.0 included", {}, rows({rows({0, rows({10}), 10}), rows({50, rows({10}), 0.0})}),
            {boxOf(195, nY, 205, 160), boxOf(250, nY, 250, 160)}},
        {"a negative own width is the default", {},
            rows({rows({0, rows({10}), -1}), rows({50, rows({10}), "a"})}),
            {boxOf(170, nY, 230, 160), boxOf(220, nY, 280, 160)}},
        // Y values 50..150: nY is the value 100; each segment is as tall as
        // its value's distance from nY, 60 -> -80, 120 -> +40.
        {"segments measured from the reference point", {{27, 50}, {28, 150}},
            rows({rows({0, rows({60, 120})})}), {boxOf(140, nY, 260, 70), boxOf(140, 70, 260, 110)}},
        {"rows without data are left out but share the axis", {},
            rows({rows({0, rows({10, "a"})}), rt::Usual(), rows({0, 10}), rows({20, rows({10})})}),
            {boxOf(205, nY, 235, 160)}},
        {"an empty value list draws nothing", {}, rows({rows({0, rows({})})}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        // The colour array {1, 2, 3} covers every value position in these cases.
        PAINTCHARTPILLAR(r.g, nX, nY, definitionWith(r.g, c.entries), c.data, rows({1, 2, 3}));
        EXPECT_EQ(recordedBoxes(r.recorder), c.expected);
    }
}

// The bar width follows slot / ((k − 1)(1 − overlap) + 1 + 1.33333333), where k = 3 is the largest
// value count in any row, and neighbouring centres lie (1 − overlap) bar widths apart. For overlap
// 0 this gives 50 / 4.333 ≈ 11.54. The test expects NIL, 2 and a text to lay out exactly as
// overlap 1 does.
TEST(ChartGroups, SetTheBarsOfARowSideBySideByTheirOverlap)
{
    // 200 units among 4 rows: a slot of 50.
    struct Case {
        const char* what;
        rt::Usual overlap;
        double width; // the default bar width
        double offset; // between neighbouring centres, in bar widths
    };
    const Case cases[] = {
        {"overlap 0: touching", 0, 50 / (2 + 1 + 1.33333333), 1},
        {"overlap -1: a bar width between", -1, 50 / (4 + 1 + 1.33333333), 2},
        {"overlap 0.5: half covered", 0.5, 50 / (1 + 1 + 1.33333333), 0.5},
        {"overlap 1: at one place", 1, 50 / (1 + 1.33333333), 0},
        {"overlap NIL", rt::Usual(), 50 / (1 + 1.33333333), 0},
        {"overlap 2", 2, 50 / (1 + 1.33333333), 0},
        {"overlap text", "a", 50 / (1 + 1.33333333), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        const auto data = rows({rows({-60, rows({10, 20, 30})}), rows({-20, rows({10, 20})}),
            rows({20, rows({10, 20, 30}), 0.0}), rows({60, rows({-10}), -1})});
        PAINTCHARTMULTIBAR(r.g, nX, nY, definitionWith(r.g), data, rows({1, 2, 3}), c.overlap);
        const double w = c.width;
        const double step = w * c.offset;
        // Builds the expected box of a bar. It runs from nY to nY + value, so a negative value
        // gives a box above the reference level.
        const auto bar = [&](double centre, double width, double value) {
            return boxOf(centre - width / 2, nY, centre + width / 2, nY + value);
        };
        const std::vector<DeviceBox> expected = {// Three values: centres x - step, x, x + step.
            bar(140 - step, w, 10), bar(140, w, 20), bar(140 + step, w, 30),
            // Two values: the group centred on its own x with the common width.
            bar(180 - step / 2, w, 10), bar(180 + step / 2, w, 20),
            // Width 0.0: the bars lie at their centres, which then coincide.
            bar(220, 0, 10), bar(220, 0, 20), bar(220, 0, 30),
            // A negative width is the default; one value hangs down.
            bar(260, w, -10)};
        EXPECT_EQ(recordedBoxes(r.recorder), expected);
    }
}

// Covers no rows, a row with an empty value list, and rows holding only NIL or texts. Neither
// layer may draw a rectangle or leave the line colour changed, and a NIL colour array must be
// accepted.
TEST(ChartGroups, NothingWhenNoRowHoldsAValue)
{
    for (const rt::ArrayRef& data :
        {rows({}), rows({rows({0, rows({})})}), rows({rt::Usual(), rows({0, rows({"a"})})})}) {
        RecordedCanvas r;
        r.g.colours._NLINECOLOR = 0x040506;
        PAINTCHARTMULTIBAR(r.g, nX, nY, definitionWith(r.g), data, nullptr, 0);
        PAINTCHARTPILLAR(r.g, nX, nY, definitionWith(r.g), data, nullptr);
        EXPECT_TRUE(r.recorder.calls("Rectangle").empty());
        EXPECT_EQ(r.g.colours._NLINECOLOR, 0x040506u);
    }
}

// Each layer grows the caller's colour array to the largest value count, here 3. It keeps the
// numbers already there and puts the fill colour in every slot that is NIL, a text or a logical.
// Entries past the count are left as they were. The fill colour on the canvas must be restored
// afterwards.
TEST(ChartStacks, CompleteTheCallersColoursInPlace)
{
    const win::DWORD fill = 0x336699;
    const auto data = rows({rows({-20, rows({10, 20})}), rows({20, rows({10, 20, 30})})});
    struct Case {
        const char* what;
        rt::ArrayRef colours;
        std::vector<win::DWORD> expected; // the RGB of each entry afterwards
    };
    const Case cases[] = {
        {"{1, NIL} grows", rows({1, rt::Usual()}), {rgbOfNumber(1), fill, fill}},
        {"a text is no colour", rows({"red", 4, true}), {fill, rgbOfNumber(4), fill}},
        {"entries beyond the value count stay", rows({1, 2, 3, rt::Usual(), "x"}),
            {rgbOfNumber(1), rgbOfNumber(2), rgbOfNumber(3), 0xFFFFFFFF, 0xFFFFFFFF}},
        {"empty", rows({}), {fill, fill, fill}},
    };
    // 0xFFFFFFFF marks an entry that is no colour value or has no RGB, so it cannot be mistaken
    // for a real colour.
    const auto rgbOf = [](const rt::Usual& colour) {
        if (!graphics::isColourValue(colour))
            return win::DWORD(0xFFFFFFFF);
        const auto rgb = graphics::colourOf(colour).rgb();
        return rgb ? *rgb : win::DWORD(0xFFFFFFFF);
    };
    using Layer
        = void (*)(graphics::GRAPHICS&, const rt::ArrayRef&, const rt::ArrayRef&, const rt::ArrayRef&);
    // Both painting functions are wrapped to one signature, so the same cases run through each of
    // them.
    const Layer layers[] = {
        [](auto& g, const auto& d, const auto& data, const auto& colours) {
            PAINTCHARTPILLAR(g, nX, nY, d, data, colours);
        },
        [](auto& g, const auto& d, const auto& data, const auto& colours) {
            PAINTCHARTMULTIBAR(g, nX, nY, d, data, colours, 0);
        },
    };
    for (const Layer layer : layers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            RecordedCanvas r;
            r.g.colours._NFILLCOLOR = fill;
            // The cases are shared by both layers and each layer completes its array in place, so
            // every run gets a fresh copy of the case's colours.
            const auto colours = rows({});
            *colours = *c.colours;
            layer(r.g, definitionWith(r.g), data, colours);
            std::vector<win::DWORD> found;
            for (const rt::Usual& colour : *colours)
                found.push_back(rgbOf(colour));
            EXPECT_EQ(found, c.expected);
            EXPECT_EQ(r.g.colours._NFILLCOLOR, fill);
        }
    }
}

// The second row sits at x = 40, so it is probed at device x 240. Its three segments of 40 run
// 150..190, 190..230 and 230..270, with middles at y = 170, 210 and 250.
TEST(ChartStacks, EachValuePositionTakesItsColour)
{
    // NIL colours: every position in the current fill colour.
    const auto data = rows({rows({-20, rows({40, 40})}), rows({40, rows({40, 40, 40})})});
    struct Case {
        rt::ArrayRef colours;
        std::vector<win::DWORD> expected; // of positions 1 to 3 of the second row
    };
    const win::DWORD fill = 0x336699;
    const Case cases[] = {
        {nullptr, {fill, fill, fill}},
        {rows({1, 4, graphics::colourValueOfRgb(0x00AA00)}), {rgbOfNumber(1), rgbOfNumber(4), 0x00AA00}},
    };
    for (const Case& c : cases) {
        RecordedCanvas r;
        r.g.colours._NFILLCOLOR = fill;
        PAINTCHARTPILLAR(r.g, nX, nY, definitionWith(r.g), data, c.colours);
        const QImage p = r.picture();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(testsupport::kitPixel(p, 240, 170 + 40 * k), c.expected[std::size_t(k)])
                << "position " << k;
    }
}

} // namespace chart_stacks_test

namespace chart_stacks_test {

using chartstest::PictureChart;
using testsupport::expectMatchesReference;
using testsupport::kitPixel;
using testsupport::kWhite;

// Three rows with three values each. The middle row's -10 makes one segment run downward.
const auto pictureRows = [] {
    return rows(
        {rows({20, rows({20, 15, 10})}), rows({50, rows({30, -10, 25})}), rows({80, rows({40, 20, 30})})});
};

// The probes expect column outlines in colour 16 and white just outside them. Inside the columns,
// each segment shows its position's colour from {1, 4, 10}.
TEST(ChartStackPictures, Pillars)
{
    PictureChart c;
    PAINTCHARTPILLAR(c.g, c.nX, c.nY, c.definition, pictureRows(), rows({1, 4, 10}));
    const QImage p = c.picture();
    // The first column from 40 to 80, 110 and 130; three rows: 40 units wide.
    EXPECT_EQ(kitPixel(p, 80, 60), rgbOfNumber(1));
    EXPECT_EQ(kitPixel(p, 80, 95), rgbOfNumber(4));
    EXPECT_EQ(kitPixel(p, 80, 120), rgbOfNumber(10));
    EXPECT_EQ(kitPixel(p, 80, 130), rgbOfNumber(16));
    EXPECT_EQ(kitPixel(p, 80, 131), kWhite);
    EXPECT_EQ(kitPixel(p, 60, 60), rgbOfNumber(16)) << "left edge";
    EXPECT_EQ(kitPixel(p, 59, 60), kWhite);
    // The second: up to 100, down to 80, up to 130, the last segment over
    // the one before.
    EXPECT_EQ(kitPixel(p, 140, 70), rgbOfNumber(1));
    EXPECT_EQ(kitPixel(p, 140, 90), rgbOfNumber(10));
    EXPECT_EQ(kitPixel(p, 140, 120), rgbOfNumber(10));
    expectMatchesReference(p, "pillar_layer.png");
}

// Each group's three bars sit side by side with overlap 0, in the colours 1, 4 and 10. The outline
// is in colour 16, and white lies past the top edge.
TEST(ChartStackPictures, GroupsSideBySide)
{
    PictureChart c;
    PAINTCHARTMULTIBAR(c.g, c.nX, c.nY, c.definition, pictureRows(), rows({1, 4, 10}), 0);
    const QImage p = c.picture();
    // Bars about 15.4 units wide, centred at x - w, x and x + w.
    EXPECT_EQ(kitPixel(p, 65, 50), rgbOfNumber(1));
    EXPECT_EQ(kitPixel(p, 80, 50), rgbOfNumber(4));
    EXPECT_EQ(kitPixel(p, 95, 50), rgbOfNumber(10));
    EXPECT_EQ(kitPixel(p, 80, 69), rgbOfNumber(4));
    EXPECT_EQ(kitPixel(p, 80, 70), rgbOfNumber(16)) << "top edge";
    EXPECT_EQ(kitPixel(p, 80, 71), kWhite);
    EXPECT_EQ(kitPixel(p, 140, 30), rgbOfNumber(4)) << "a bar hanging down";
    expectMatchesReference(p, "grouped_layer.png");
}

} // namespace chart_stacks_test
