/*
 * Tests for PAINTCHARTPIE. A fixture attaches a GDI recorder to a chart canvas and turns the
 * recorded Pie calls into sectors (centre, radius, start and end angle) and the text calls into
 * coloured label boxes. Tables of cases compare these with the expected angles, texts, placements,
 * font angles and colours. Other tests check that argument rows are completed in place, that input
 * which cannot make a pie draws nothing, and that the caller's colours and font come back. Pixel
 * and printed-PDF tests check where the drawing lands. Most cases clear the recorder before
 * painting so that only their own call is read.
 */
#include "chart_canvas.h"
#include "graphics/charts/chart_pie.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/colour_table.h"
#include "kit_canvas.h"
#include "pdf_reader.h"
#include "printed_words.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/test/gdi_recorder.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using graphics::PAINTCHARTPIE;

namespace chart_pie_test {

// What one Pie call drew, in the kit's device pixels (y up): the centre and
// radius of its box and its angles, 0 along +y, clockwise, read back from
// the radial points the sector object aims at.
struct Sector {
    double x = 0, y = 0, radius = 0, start = 0, end = 0;
};

// A text as drawn: its colour and its box (lower-left corner and size).
struct Label {
    std::string text;
    win::DWORD rgb = 0;
    double x = 0, y = 0, width = 0, height = 0;
    double centreX() const { return x + width / 2.0; }
    double centreY() const { return y + height / 2.0; }
};

// Passing dx before dy to atan2 puts 0 along +y and lets angles grow clockwise toward +x.
// Negatives are moved into [0, 360), then rounded to whole degrees. For example, (1, 0) gives 90,
// (0, -1) gives 180 and (-1, 0) gives -90, which becomes 270.
double degreesTowards(double dx, double dy)
{
    const double degrees = std::atan2(dx, dy) * 180.0 / std::numbers::pi;
    return std::round(degrees < 0.0 ? degrees + 360.0 : degrees);
}

// One pie row in the order value, label, colour, pulled out. By default there is no label, colour
// number 4, and the slice stays in place.
rt::ArrayRef slice(double value, const std::string& label = {}, rt::Usual colour = 4.0, bool out = false)
{
    return rt::Array::of({value, label, colour, out});
}

// One unlabelled, default-coloured slice per value, in order.
rt::ArrayRef pieOf(const std::vector<double>& values)
{
    auto slices = rt::Array::make();
    for (const double value : values)
        slices->push_back(slice(value));
    return slices;
}

// The recorder is attached to the canvas device's memory DC, so the drawing each test reads is
// what the pie issued into that DC.
class PieChart : public ::testing::Test {
protected:
    explicit PieChart(int width = 300, int height = 300)
        : canvas(width, height)
    {
        recorder.attach(canvas.device.GETMEMORYDC());
    }

    graphics::GRAPHICS& g() { return canvas.g; }

    // a[0..3] is the bounding box, so its midpoint is the centre and half its width is the radius.
    // a[4..5] is the first radial point and a[6..7] the second. In this clockwise measure the
    // first gives the end and the second the start.
    std::vector<Sector> sectors() const
    {
        std::vector<Sector> drawn;
        for (const auto& call : recorder.calls("Pie")) {
            const auto& a = call.args;
            Sector s;
            s.x = (a[0] + a[2]) / 2.0;
            s.y = (a[1] + a[3]) / 2.0;
            s.radius = (a[2] - a[0]) / 2.0;
            s.end = degreesTowards(a[4] - s.x, a[5] - s.y);
            s.start = degreesTowards(a[6] - s.x, a[7] - s.y);
            // A sector that ends back at 0 reads as 360. For example, {180, 0} becomes {180, 360},
            // and a full circle, whose radial points coincide, reads {0, 360}.
            if (s.end <= s.start)
                s.end += 360.0;
            drawn.push_back(s);
        }
        return drawn;
    }

    // Walks every call in order and remembers the last text colour set and the last measured
    // extent. Each TextOutA becomes a label at its output position with that size. Texts drawn
    // before any extent was measured are dropped.
    std::vector<Label> labels() const
    {
        std::vector<Label> drawn;
        win::DWORD colour = 0;
        std::vector<long long> extent;
        for (const auto& call : recorder.calls()) {
            if (call.name == "SetTextColor")
                colour = win::DWORD(call.args[0]);
            else if (call.name == "GetTextExtentPoint32A")
                extent = call.device;
            else if (call.name == "TextOutA" && extent.size() == 2)
                drawn.push_back({call.textArg, colour, double(call.args[0]), double(call.args[1]),
                    double(extent[0]), double(extent[1])});
        }
        return drawn;
    }

    // Only the label texts, in drawing order, for comparing with expected strings.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const auto& label : labels())
            all.push_back(label.text);
        return all;
    }

    chartstest::ChartCanvas canvas;
    win::test::GdiRecorder recorder;
};

struct AngleCase {
    const char* name;
    std::vector<double> values;
    // Expected angles follow the sectors() convention: degrees from +y, clockwise, with the end
    // past the start.
    std::vector<std::pair<double, double>> drawn; // {start, end} of each drawn sector
};

TEST_F(PieChart, SectorsTakeWholeDegreesAndTheLastClosesTheCircle)
{
    const std::vector<AngleCase> cases = {
        {"1, 1, 2", {1, 1, 2}, {{0, 90}, {90, 180}, {180, 360}}},
        {"thirds", {1, 1, 1}, {{0, 120}, {120, 240}, {240, 360}}},
        // 360 / 7 rounds to 51: the last slice takes what is left.
        {"sevenths", {1, 1, 1, 1, 1, 1, 1},
            {{0, 51}, {51, 102}, {102, 153}, {153, 204}, {204, 255}, {255, 306}, {306, 360}}},
        // An empty slice draws nothing; the next starts where it would have.
        {"a zero first", {0, 1, 1}, {{0, 180}, {180, 360}}},
        {"a zero between", {1, 0, 1}, {{0, 180}, {180, 360}}},
        // A negative slice ends below its start: skipped, and the next one
        // starts lower, over its predecessor.
        {"a negative", {2, -1, 3}, {{0, 180}, {90, 360}}},
        {"one slice", {5}, {{0, 360}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        // The canvas is square, so centre x and radius come back unchanged for every sector; only
        // x and radius are checked, not y.
        PAINTCHARTPIE(g(), 150, 150, 100, pieOf(c.values));
        const auto drawn = sectors();
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].start, c.drawn[i].first) << "sector " << i;
            EXPECT_EQ(drawn[i].end, c.drawn[i].second) << "sector " << i;
            EXPECT_EQ(drawn[i].x, 150.0);
            EXPECT_EQ(drawn[i].radius, 100.0);
        }
    }
}

struct LabelCase {
    const char* name;
    std::vector<std::pair<double, std::string>> slices;
    std::vector<std::string> texts;
};

TEST_F(PieChart, PlaceholdersShowPercentagesOrValues)
{
    // Twenty-one slices of 4.5 and one of 5.5 total 100. Each 4.5% rounds to 5%, and 21 × 5 = 105,
    // so the last label must be 100 − 105 = −5%.
    std::vector<std::pair<double, std::string>> manyRoundedUp(21, {4.5, "%"});
    manyRoundedUp.push_back({5.5, "%"});
    std::vector<std::string> manyTexts(21, "5%");
    manyTexts.push_back("-5%");
    const std::vector<LabelCase> cases = {
        {"thirds", {{1, "%"}, {1, "%"}, {1, "%"}}, {"33%", "33%", "34%"}},
        {"quarters", {{1, "%"}, {3, "%"}}, {"25%", "75%"}},
        {"every percent sign", {{1, "%/%"}, {3, "x"}}, {"25%/25%", "x"}},
        // The last percentage makes 100 even when that is below zero.
        {"the last one negative", manyRoundedUp, manyTexts},
        {"a value", {{12, "Apples #"}, {3, "Pears"}}, {"Apples 12", "Pears"}},
        {"a fraction", {{2.5, "#"}, {1.25, "# kg"}}, {"2.5", "1.25 kg"}},
        // The first placeholder decides; the other kind stays as it is.
        {"percent first", {{1, "%"}, {3, "n #"}}, {"25%", "n #"}},
        {"value first", {{1, "#"}, {3, "n %"}}, {"1", "n %"}},
        // An empty slice shows no label, yet its placeholder chooses.
        {"an empty slice chooses", {{0, "#"}, {3, "%"}}, {"%"}},
        {"no placeholder", {{1, "a"}, {1, "b"}}, {"a", "b"}},
        {"no labels", {{1, ""}, {1, ""}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        auto slices = rt::Array::make();
        for (const auto& [value, label] : c.slices)
            slices->push_back(slice(value, label));
        // Each slice keeps the default colour; only the value and label vary.
        PAINTCHARTPIE(g(), 150, 150, 100, slices);
        EXPECT_EQ(texts(), c.texts);
    }
}

// Slice 1 of the values 1 and 3 spans 0 to 90 degrees, so its middle is 45. Slice 2 spans 90 to
// 360, so its middle is 225.
TEST_F(PieChart, LonePlaceholdersStandLevelAtFourFifthsOfTheRadius)
{
    // In a square area the direction is the middle angle itself; a pulled
    // out slice moves with its label by a fifth of the radius.
    struct Case {
        const char* name;
        bool out;
        double centreX, centreY; // of the second slice's sector
    };
    // A fifth of radius 100 is 20. Along 225 degrees that is about 14.1 down and 14.1 left.
    const double d = 100.0 / 5.0 / std::sqrt(2.0); // along 225 degrees
    for (const Case& c : {Case{"in place", false, 150, 150}, Case{"pulled out", true, 150 - d, 150 - d}}) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        auto slices = rt::Array::of({slice(1, "%"), slice(3, "%", 1.0, c.out)});
        PAINTCHARTPIE(g(), 150, 150, 100, slices);
        const auto drawn = sectors();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NEAR(drawn[1].x, c.centreX, 1.0);
        EXPECT_NEAR(drawn[1].y, c.centreY, 1.0);
        EXPECT_NEAR(drawn[0].x, 150.0, 0.5);
        const auto shown = labels();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, "25%");
        EXPECT_EQ(shown[1].text, "75%");
        // Four fifths of 100 is 80, which is 56.6 on each axis at 45 or 225 degrees.
        const double r = 100.0 / 1.25 / std::sqrt(2.0); // at 45 and 225 degrees
        EXPECT_NEAR(shown[0].centreX(), 150 + r, 1.0);
        EXPECT_NEAR(shown[0].centreY(), 150 + r, 1.0);
        EXPECT_NEAR(shown[1].centreX(), c.centreX - r, 1.0);
        EXPECT_NEAR(shown[1].centreY(), c.centreY - r, 1.0);
        // The last label's font stays: level text.
        EXPECT_EQ(g().font._FFONTANGLE, 0.0);
    }
}

// The values place the labelled slice's middle at the named angle. For example, {1, 2, 1} gives
// slice 1 the span 90 to 270, so its middle is 180.
TEST_F(PieChart, OtherLabelsRunAlongTheRadiusNeverUpsideDown)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        std::size_t labelled;
        double fontAngle; // as stored for the label's font
    };
    const std::vector<Case> cases = {
        {"middle at 90", {1, 1}, 0, 0.0},
        {"middle at 270", {1, 1}, 1, 0.0},
        {"middle at 45", {1, 3}, 0, -315.0},
        {"middle at 315", {3, 1}, 1, -45.0},
        {"middle at 180", {1, 2, 1}, 1, -90.0},
        {"middle at 225", {1, 1, 1, 1}, 2, -315.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No recorder.clear() here: only the font angle left after painting is read.
        auto slices = pieOf(c.values);
        (*(*slices)[c.labelled].array())[1] = "label";
        PAINTCHARTPIE(g(), 150, 150, 100, slices);
        EXPECT_EQ(g().font._FFONTANGLE, c.fontAngle);
    }

    // Level labels show where they sit: at 90 degrees the label ends at the
    // anchor near the rim, at 270 it begins there.
    recorder.clear();
    // Two equal slices: the first's middle is 90 degrees, the second's is 270.
    auto slices = rt::Array::of({slice(1, "right"), slice(1, "left")});
    PAINTCHARTPIE(g(), 150, 150, 100, slices);
    const auto shown = labels();
    ASSERT_EQ(shown.size(), 2u);
    // 100 / 1.05 ≈ 95.2, so the right edge is about 245.2 and the left label starts about 54.8.
    EXPECT_NEAR(shown[0].x + shown[0].width, 150 + 100 / 1.05, 1.0);
    EXPECT_NEAR(shown[0].centreY(), 150, 1.0);
    EXPECT_NEAR(shown[1].x, 150 - 100 / 1.05, 1.0);
    EXPECT_NEAR(shown[1].centreY(), 150, 1.0);
}

TEST_F(PieChart, LabelsTakeTheGivenColourOrTheInverseOfTheirSlice)
{
    // Fills of the second and third slices, compared against their inverses when no usable label
    // colour is given.
    const win::DWORD red = graphics::CHANGENUM2RGB(4);
    const win::DWORD blue = graphics::CHANGENUM2RGB(1);
    const win::DWORD chosen = 0x336699;
    struct Case {
        const char* name;
        rt::Usual labelColour;
        std::vector<win::DWORD> colours;
    };
    const std::vector<Case> cases = {
        {"none", {}, {graphics::CHANGERGB2INVERT(red), graphics::CHANGERGB2INVERT(blue)}},
        {"a colour number", 1.0, {blue, blue}},
        {"a COLOR", graphics::colourValueOfRgb(chosen), {chosen, chosen}},
        {"no colour at all", "red", {graphics::CHANGERGB2INVERT(red), graphics::CHANGERGB2INVERT(blue)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        // The first slice is empty: it is skipped, the colour still holds.
        auto slices = rt::Array::of({slice(0, "%", 16.0), slice(1, "%", 4.0), slice(1, "%", 1.0)});
        // The two empty arguments before the label colour are the border argument, left empty.
        PAINTCHARTPIE(g(), 150, 150, 100, slices, {}, c.labelColour);
        const auto shown = labels();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].rgb, c.colours[0]);
        EXPECT_EQ(shown[1].rgb, c.colours[1]);
    }
}

// The current fill colour is what missing or wrong colours are replaced with, checked via colourOf
// on the completed rows.
TEST_F(PieChart, RowsAreCompletedInPlace)
{
    g().colours._NFILLCOLOR = 0x123456;
    auto shortRow = rt::Array::of({2.0});
    // The label here is a number and the colour a text, and 1.0 is not a boolean: all three get
    // replaced.
    auto wrongRow = rt::Array::of({1.0, 5.0, "blue", 1.0});
    // A complete, well-typed row keeps its fifth entry and its colour number.
    auto fullRow = rt::Array::of({1.0, "x", 1.0, true, "kept"});
    PAINTCHARTPIE(g(), 150, 150, 100, rt::Array::of({shortRow, wrongRow, fullRow}));
    for (const auto& row : {shortRow, wrongRow}) {
        ASSERT_EQ(row->size(), 4u);
        EXPECT_EQ((*row)[1], rt::Usual(""));
        EXPECT_EQ(graphics::colourOf((*row)[2]).rgb(), 0x123456u);
        EXPECT_TRUE((*row)[2].isObject());
        EXPECT_EQ((*row)[3], rt::Usual(false));
    }
    EXPECT_EQ(fullRow->size(), 5u);
    EXPECT_EQ((*fullRow)[2], rt::Usual(1.0));
    EXPECT_EQ((*fullRow)[3], rt::Usual(true));
}

// Every case must produce neither a sector nor a text.
TEST_F(PieChart, WhatCannotBeAPieDrawsNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        rt::ArrayRef slices;
        // The defaults let most cases name only the slices; the centre or radius cases override
        // them by position.
        double x = 150, radius = 100;
    };
    const std::vector<Case> cases = {
        {"NIL", nullptr},
        {"empty", rt::Array::make()},
        {"all zero", pieOf({0, 0})},
        {"a total of zero", pieOf({1, -1})},
        {"rows that are no arrays", rt::Array::of({1.0, "a", true})},
        {"values that are no numbers", rt::Array::of({rt::Array::of({"1"}), rt::Array::of({rt::Usual()})})},
        {"values that are no finite numbers", pieOf({nan, inf, -inf})},
        {"a total beyond every number", pieOf({1e308, 1e308})},
        {"shares beyond every number", pieOf({1e308, -1e308, 1e-300})},
        {"no centre", pieOf({1, 2}), nan},
        {"a centre beyond every number", pieOf({1, 2}), inf},
        {"no radius", pieOf({1, 2}), 150, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        PAINTCHARTPIE(g(), c.x, 150, c.radius, c.slices);
        EXPECT_TRUE(recorder.calls("Pie").empty());
        EXPECT_TRUE(recorder.calls("TextOutA").empty());
    }
}

// The texts "a" and 7.0 are not rows, {"x", "%"} has no numeric value, and the NaN slice is not
// finite. Only the two slices of 1 remain, at 50% each.
TEST_F(PieChart, RowsThatCannotTakePartAreLeftOut)
{
    auto slices = rt::Array::of({"a", slice(1, "%"), 7.0, rt::Array::of({"x", "%"}), slice(1, "%"),
        slice(std::numeric_limits<double>::quiet_NaN(), "%")});
    PAINTCHARTPIE(g(), 150, 150, 100, slices);
    const auto drawn = sectors();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].end, 180.0);
    EXPECT_EQ(drawn[1].start, 180.0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"50%", "50%"}));
}

TEST_F(PieChart, TheCallersColoursAndFontComeBack)
{
    // Sets a known font whose handle must be the same one after every pie.
    g().SETSTRINGFONT(std::string("Liberation Sans"), 12.0, 12.0, 0u, 2u);
    const win::HFONT callersFont = g().font._PFONT;
    g().colours._NTEXTCOLOR = 0x010203;
    g().colours._NFILLCOLOR = 0x040506;
    g().colours._NLINECOLOR = 0x070809;
    g().SETLINEWIDTH(3).SETLINEPATTERN(2);
    // The pies cover a plain one, one with a pulled-out slice, labels and colour arguments, an
    // empty one, and one whose values total zero.
    const std::vector<rt::ArrayRef> pies = {pieOf({1, 2}),
        rt::Array::of({slice(1, "%", 1.0, true), slice(1, "a #", 4.0)}), rt::Array::make(), pieOf({1, -1})};
    for (const auto& slices : pies) {
        PAINTCHARTPIE(g(), 150, 150, 100, slices, 1.0, 4.0);
        EXPECT_EQ(g().font._PFONT, callersFont);
        EXPECT_EQ(g().colours._NTEXTCOLOR, 0x010203u);
        EXPECT_EQ(g().colours._NFILLCOLOR, 0x040506u);
        EXPECT_EQ(g().colours._NLINECOLOR, 0x070809u);
        EXPECT_EQ(g().attributes._NLINEWIDTH, 3);
        EXPECT_EQ(g().attributes._NLINEPATTERN, 2);
    }
    // The description stays at the last label's font.
    EXPECT_EQ(std::get<int>(g().font._XFONTFACE), 32);
    EXPECT_EQ(g().font._FFONTWIDTH, 5.0);
    EXPECT_EQ(g().font._FFONTHEIGHT, 7.5);
    EXPECT_EQ(g().font._NFONTRESPOND, 1u);
}

// A wider than high area stretches the world: a slice is pulled out along
// its middle as the device shows it.
class PieChartOnAWideArea : public PieChart {
protected:
    PieChartOnAWideArea()
        : PieChart(400, 200)
    { }
};

// The pulled-out first slice (values 1 and 3) has its middle at 45 degrees. Its sector centre
// moves 20, a fifth of the radius, along the direction corrected for the area's proportions.
TEST_F(PieChartOnAWideArea, PulledOutAlongTheCorrectedDirection)
{
    struct Case {
        const char* name;
        int width, height;
        double direction; // degrees from +y, clockwise
    };
    const std::vector<Case> cases = {
        {"wide", 400, 200, 26.565}, // atan2(sin 45 / 400, cos 45 / 200)
        {"high", 200, 400, 63.435},
        {"square", 300, 300, 45.0},
        // No proportions to correct for: the middle angle as it is.
        {"no height", 400, 0, 45.0},
        {"no width", 0, 200, 45.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        g().area._NMAXWIDTH = c.width;
        g().area._NMAXHEIGHT = c.height;
        PAINTCHARTPIE(g(), 100, 100, 100, rt::Array::of({slice(1, "", 4.0, true), slice(3)}));
        const auto drawn = sectors();
        ASSERT_EQ(drawn.size(), 2u);
        const double a = c.direction * std::numbers::pi / 180.0;
        EXPECT_NEAR(drawn[0].x, 100 + 20 * std::sin(a), 0.5);
        EXPECT_NEAR(drawn[0].y, 100 + 20 * std::cos(a), 0.5);
    }
}

// The DWORD keeps red in its low byte, then green, then blue. They are reordered into a QRgb with
// alpha masked off, so 0x336699 becomes 0x996633.
QRgb qRgbOf(win::DWORD rgb)
{
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF) & 0xFFFFFF;
}

// The colour of the last pixel of row y, going right from x, that is not
// the background: the pie's rim there.
QRgb rimColour(const QImage& picture, int x, int y)
{
    QRgb rim = 0xFFFFFF;
    for (; x < picture.width(); ++x) {
        const QRgb here = chartstest::kitRgb(picture, x, y);
        if (here != 0xFFFFFF)
            rim = here;
    }
    return rim;
}

// A border of 1 or 0.5 outlines the slices in the line colour. None, 0, 2, −1 or a text outlines
// them in their own fill, so the rim matches the fill.
TEST(PieChartPixels, SlicesAreOutlinedInTheirOwnColourUnlessBorderIsOne)
{
    struct Case {
        const char* name;
        rt::Usual border;
        bool lineColour;
    };
    const std::vector<Case> cases = {
        {"NIL", {}, false},
        {"0", 0.0, false},
        {"1", 1.0, true},
        {"0.5 like 1", 0.5, true},
        {"2 like 0", 2.0, false},
        {"-1 like 0", -1.0, false},
        {"a text like 0", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chartstest::ChartCanvas canvas(200, 200);
        // A green line colour that differs from both slice fills, so an outline shows as green.
        canvas.g.SETLINECOLOR(graphics::CHANGERGB2COLOR(0x00C000));
        PAINTCHARTPIE(
            canvas.g, 100, 100, 80, rt::Array::of({slice(1, "", 4.0), slice(1, "", 1.0)}), c.border);
        const QImage picture = canvas.savedPicture("pie_border.bmp");
        ASSERT_FALSE(picture.isNull());
        const QRgb fill = qRgbOf(graphics::CHANGENUM2RGB(4));
        EXPECT_EQ(chartstest::kitRgb(picture, 140, 120), fill);
        // The rim is the last non-white pixel of row 120 going right from the centre column.
        EXPECT_EQ(rimColour(picture, 100, 120), c.lineColour ? qRgbOf(0x00C000) : fill);
    }
}

// The slices' colours, numbered from 1 as the facts number the slices.
const std::vector<double> kFactColours = {4, 1, 11, 14};

// The script prints facts as "x y k": k = 0 means background, otherwise the colour of slice k,
// 1-based. at() throws on a slice number outside the table.
void expectPieFacts(const QImage& picture, const QStringList& arguments)
{
    const QStringList facts = chartstest::scriptFacts("pie_facts.py", arguments);
    ASSERT_FALSE(facts.isEmpty());
    for (const QString& fact : facts) {
        const QStringList f = fact.split(' ');
        ASSERT_EQ(f.size(), 3);
        const int k = f[2].toInt();
        const QRgb expected = k == 0 ? 0xFFFFFF : qRgbOf(graphics::CHANGENUM2RGB(kFactColours.at(k - 1)));
        EXPECT_EQ(chartstest::kitRgb(picture, f[0].toInt(), f[1].toInt()), expected) << fact.toStdString();
    }
}

TEST(PieChartPixels, SectorsLieWhereTheirAnglesSay)
{
    chartstest::ChartCanvas canvas(240, 240);
    auto slices = rt::Array::of({slice(3, "", kFactColours[0]), slice(2, "", kFactColours[1], true),
        slice(4, "", kFactColours[2]), slice(1, "", kFactColours[3])});
    PAINTCHARTPIE(canvas.g, 120, 120, 90, slices);
    const QImage picture = canvas.savedPicture("pie_facts.bmp");
    ASSERT_FALSE(picture.isNull());
    // The arguments are the picture size, centre, radius and then each slice's value, with ":x" on
    // the pulled-out second slice.
    expectPieFacts(picture, {"240", "240", "120", "120", "90", "3", "2:x", "4", "1"});
}

TEST(PieChartPixels, MatchesItsReferencePicture)
{
    chartstest::ChartCanvas canvas(240, 240);
    // Values 3, 2, 4 and 1 total 10, so the sectors span 0–108, 108–180, 180–324 and 324–360
    // degrees.
    auto slices = rt::Array::of({slice(3, "%", kFactColours[0]), slice(2, "%", kFactColours[1], true),
        slice(4, "Rest %", kFactColours[2]), slice(1, "%", kFactColours[3])});
    PAINTCHARTPIE(canvas.g, 120, 120, 90, slices);
    const QImage picture = canvas.savedPicture("chart_pie.bmp");
    ASSERT_FALSE(picture.isNull());
    testsupport::expectMatchesReference(picture, "chart_pie.png", testsupport::PictureText::shown);
    // Away from the labels the sectors lie where their angles say.
    const QRgb red = qRgbOf(graphics::CHANGENUM2RGB(kFactColours[0]));
    const QRgb blue = qRgbOf(graphics::CHANGENUM2RGB(kFactColours[1]));
    EXPECT_EQ(chartstest::kitRgb(picture, 122, 165), red); // 2 degrees past 0
    EXPECT_EQ(chartstest::kitRgb(picture, 163, 108), red); // 2 degrees before 108
    // The second slice, from 108 to 180, is pulled out along its middle at 144 degrees.
    EXPECT_EQ(chartstest::kitRgb(picture, 173, 90), blue); // the pulled-out slice
    EXPECT_EQ(chartstest::kitRgb(picture, 186, 29), 0xFFFFFFu); // outside it
}

TEST(PieChartPrinted, LabelsReadAsTheyShouldWhereTheyShould)
{
    // Skips or fails, as TSQ_SKIP_OR_FAIL_WHEN_MISSING decides, when pdftotext is not installed.
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext)");
    testsupport::TempDir dir;
    const auto file = dir.path() / "pie.pdf";
    // Centre (1800, 1800), radius 1200: the level labels at 960 from the
    // centre of their slices, the quarter's along 45 degrees, the pulled
    // out rest's along 225 degrees from 240 further out.
    ASSERT_TRUE(chartstest::printChart(file, [](graphics::GRAPHICS& g) {
        PAINTCHARTPIE(g, 1800, 1800, 1200,
            rt::Array::of({slice(1, "%", 4.0), slice(3, "%", 1.0, true), slice(0, "none", 11.0)}));
    }));
    const auto words = testsupport::pdfWords(file);
    const auto find = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
    };
    const auto quarter = find("25%");
    const auto rest = find("75%");
    ASSERT_NE(quarter, words.end());
    ASSERT_NE(rest, words.end());
    EXPECT_EQ(find("none"), words.end());
    using chartstest::PrintedChart;
    // Along 45 degrees, each axis takes 1/√2 of the distance: 960 / √2 ≈ 678.8.
    const double out = 960.0 / std::sqrt(2.0);
    // The rest's label moves with its pulled-out slice: (960 + 240) / √2 ≈ 848.5 toward lower
    // left.
    const double pulled = (960.0 + 240.0) / std::sqrt(2.0);
    // Within a quarter of the label's height (90 pixels, 10.8 points).
    EXPECT_NEAR(quarter->centreX(), PrintedChart::pageX(1800 + out), 3.0);
    EXPECT_NEAR(quarter->centreY(), PrintedChart::pageY(1800 + out), 3.0);
    EXPECT_NEAR(rest->centreX(), PrintedChart::pageX(1800 - pulled), 3.0);
    EXPECT_NEAR(rest->centreY(), PrintedChart::pageY(1800 - pulled), 3.0);
    // Level text: as high as the font, far less than its width would be.
    EXPECT_LT(quarter->yMax - quarter->yMin, quarter->xMax - quarter->xMin);
}

} // namespace chart_pie_test
