/*
 * Drives the stacked-area painter with series rows of the form {x, {values}} on a 200 by 150
 * canvas and checks what it draws, what it changes in the caller's arrays and what it leaves as it
 * found it. Geometry cases record only the Polygon calls and compare them as text, while pixel
 * cases save the picture and read single pixels in kit coordinates. In those texts each area's top
 * edge runs in x order, drops to the baseline at y 20 and returns to its first point. A script
 * beside the tests works out further pixel facts for the same rows.
 */
#include "chart_canvas.h"
#include "graphics/charts/array_copy.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_integral.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/colour_table.h"
#include "kit_canvas.h"
#include "win/test/gdi_recorder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using graphics::AxisEntry;
using graphics::ChartAxisKind;
using graphics::ChartEntry;
using graphics::entry;
using graphics::PAINTCHARTINTEGRAL;

namespace chart_integral_test {

rt::Usual row(std::initializer_list<rt::Usual> cells)
{
    return rt::Array::of(cells);
}

// The layer's charts: X data 0 to 8 over 160 pixels (20 a unit), Y data 0 to
// 12 over 120 pixels (10 a unit), from the reference point (20, 20) on a
// canvas of 200 by 150 pixels.
constexpr double kX = 20;
constexpr double kY = 20;

class IntegralLayer : public ::testing::Test {
protected:
    // A completed definition; `reversed` makes the X axis run from right to
    // left (entry 1 greater than entry 2), so the reference point goes right.
    rt::ArrayRef definition(bool reversed = false)
    {
        auto d = rt::Array::make(graphics::kChartDefinitionSize);
        // Entries 1 to 4 of an axis: the two offsets from the reference point, then the start and
        // end values.
        const auto set = [&](ChartAxisKind axis, double first, double second, double start, double end) {
            entry(*d, axis, AxisEntry::FirstOffset) = first;
            entry(*d, axis, AxisEntry::SecondOffset) = second;
            entry(*d, axis, AxisEntry::StartValue) = start;
            entry(*d, axis, AxisEntry::EndValue) = end;
        };
        set(ChartAxisKind::X, reversed ? 160 : 0, reversed ? 0 : 160, 0, 8);
        set(ChartAxisKind::Y, 0, 120, 0, 12);
        // Completes the definition with the defaults the painter expects.
        graphics::validateChartDefinition(canvas.g, d);
        return d;
    }

    // The polygons drawn, as the kit's calls with world coordinates.
    std::vector<std::string> polygons(const std::function<void()>& draw)
    {
        win::test::GdiRecorder recorder(canvas.device.GETMEMORYDC());
        draw();
        // Only the polygons are returned, as text such as "Polygon(40,70,...)".
        return recorder.texts({"Polygon"});
    }

    chartstest::ChartCanvas canvas{200, 150};
};

struct GeometryCase {
    const char* what;
    std::function<rt::ArrayRef()> series;
    bool reversed;
    std::vector<std::string> polygons;
};

TEST_F(IntegralLayer, AreasStackFromTheTopLevelDownAndRunAlongTheXAxis)
{
    const std::vector<GeometryCase> cases = {
        {"two series: edges at 5, 2 and at 2, 1",
            [] {
                return rt::Array::of({row({1, row({2, 3})}), row({2, row({1, 1})})});
            },
            false, {"Polygon(40,70,60,40,60,20,40,20,40,70)", "Polygon(40,40,60,30,60,20,40,20,40,40)"}},
        {"x given as 3, 1, 2 is drawn as 1, 2, 3",
            [] {
                return rt::Array::of({row({3, row({1})}), row({1, row({2})}), row({2, row({3})})});
            },
            false, {"Polygon(40,40,60,50,80,30,80,20,40,20,40,40)"}},
        {"rows of equal x keep their order",
            [] {
                return rt::Array::of({row({2, row({1})}), row({1, row({2})}), row({1, row({3})})});
            },
            false, {"Polygon(40,40,40,50,60,30,60,20,40,20,40,40)"}},
        {"equal x after the sort too",
            [] {
                // The stable sort gives x 0 then the four x 1 rows in their given order 4, 3, 2,
                // 5. That yields (20,30), then (40,60), (40,50), (40,40), (40,70).
                return rt::Array::of({row({1, row({4})}), row({1, row({3})}), row({0, row({1})}),
                    row({1, row({2})}), row({1, row({5})})});
            },
            false, {"Polygon(20,30,40,60,40,50,40,40,40,70,40,20,20,20,20,30)"}},
        {"a reversed X axis sorts descending",
            [] {
                // On the reversed axis the reference point is 180, so x 1 lands at 180 - 20 = 160
                // and x 3 at 120.
                return rt::Array::of({row({1, row({2})}), row({3, row({1})}), row({2, row({3})})});
            },
            true, {"Polygon(160,40,140,50,120,30,120,20,160,20,160,40)"}},
        {"a short value array counts as 0 for the missing series",
            [] {
                // The x 4 row lacks a second value, which counts as 0, so both areas reach 7
                // there, at (100,90).
                return rt::Array::of({row({1, row({2, 3})}), row({4, row({7})})});
            },
            false, {"Polygon(40,70,100,90,100,20,40,20,40,70)", "Polygon(40,40,100,90,100,20,40,20,40,40)"}},
        {"rows that are no rows are left out, values that are no numbers count as 0",
            [] {
                // Rows without a numeric x or a value array drop out, so only x 1 and x 2 remain.
                // "a" counts as 0, so at x 2 area 1 reaches 1 (y 30) and area 2 stays at 0 (y 20).
                return rt::Array::of({"row", row({1, row({2})}), row({"x", row({5})}), row({2}),
                    row({3, "v"}), row({2, row({"a", 1})})});
            },
            false, {"Polygon(40,40,60,30,60,20,40,20,40,40)", "Polygon(40,40,60,20,60,20,40,20,40,40)"}},
        {"no rows", [] { return rt::Array::make(); }, false, {}},
        {"no series", [] { return rt::ArrayRef(); }, false, {}},
        {"rows without values",
            [] {
                return rt::Array::of({row({1, row({})}), row({2, row({})})});
            },
            false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::ArrayRef definition = this->definition(c.reversed);
        const rt::ArrayRef series = c.series();
        // The reversed axis starts 160 pixels right of its reference point, which must be 180 to
        // keep the same span.
        const double nX = c.reversed ? 180 : kX;
        EXPECT_EQ(polygons([&] {
            PAINTCHARTINTEGRAL(canvas.g, nX, kY, definition, series, rt::Array::of({5, 6}));
        }),
            c.polygons);
    }
}

TEST_F(IntegralLayer, ManyRowsOfEqualXKeepTheirOrder)
{
    // Enough rows that a sort which is not stable reorders equal ones: rows
    // alternate between x 2 and x 1, each with its own height.
    auto series = rt::Array::make();
    // The expected world points, split by x and kept in row order.
    std::vector<std::pair<int, int>> atOne, atTwo; // world points in row order
    for (int i = 0; i < 60; ++i) {
        const int x = i % 2 == 0 ? 2 : 1;
        const int y = i % 7 + 1;
        series->push_back(row({x, row({y})}));
        (x == 1 ? atOne : atTwo).push_back({20 + 20 * x, 20 + 10 * y});
    }
    std::string expected = "Polygon(";
    for (const auto& points : {atOne, atTwo}) {
        for (const auto& [x, y] : points)
            expected += std::to_string(x) + "," + std::to_string(y) + ",";
    }
    // After all x 1 points come the x 2 points, then the baseline from (60,20) back to (40,20),
    // closing at the first x 1 point.
    expected += "60,20,40,20," + std::to_string(atOne[0].first) + "," + std::to_string(atOne[0].second) + ")";
    const rt::ArrayRef definition = this->definition();
    EXPECT_EQ(polygons([&] { PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition, series, rt::Array::of({5})); }),
        std::vector<std::string>{expected});
}

TEST_F(IntegralLayer, TheCallersRowsKeepTheirOrderAndShortOnesAreFilledUp)
{
    const rt::ArrayRef series
        = rt::Array::of({row({3, row({1, 2})}), row({1, row({7})}), row({2, row({4, 4})})});
    // Called without colours and without the trace or marker switches.
    PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition(), series);
    std::vector<double> xs;
    for (const rt::Usual& r : *series)
        xs.push_back((*r.array())[0].number());
    // The caller's rows are not reordered.
    EXPECT_EQ(xs, (std::vector<double>{3, 1, 2}));
    // The one-value row is padded in place to the two series, with a number 0.
    const rt::ArrayRef filled = (*(*series)[1].array())[1].array();
    ASSERT_EQ(filled->size(), 2u);
    EXPECT_EQ((*filled)[0].number(), 7);
    EXPECT_TRUE((*filled)[1].isNumber());
    EXPECT_EQ((*filled)[1].number(), 0);
}

TEST_F(IntegralLayer, ADefinitionTooShortDrawsNothing)
{
    const rt::ArrayRef series = rt::Array::of({row({1, row({2, 3})}), row({2, row({1, 1})})});
    // A null definition and one a single entry short both draw nothing.
    for (const rt::ArrayRef& definition : {rt::ArrayRef(), rt::Array::make(58)}) {
        EXPECT_TRUE(polygons([&] { PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition, series); }).empty());
        EXPECT_EQ((*(*series)[0].array())[1].array()->size(), 2u);
    }
}

TEST_F(IntegralLayer, ColoursThatNameNothingAreDrawnFromTheColourTable)
{
    const rt::ArrayRef series = rt::Array::of({row({1, row({2, 3})}), row({2, row({1, 1})})});
    // Random colours are whole numbers from 1 to the table's size.
    const double rows = double(graphics::g_colorTable.size());
    const auto isTableColour = [&](const rt::Usual& colour) {
        return colour.isNumber() && colour.number() >= 1 && colour.number() <= rows
            && colour.number() == std::trunc(colour.number());
    };
    const rt::Usual object = graphics::colourValue(gui::COLOR(1, 2, 3));
    struct ColourCase {
        const char* what;
        rt::ArrayRef colours;
        std::vector<int> drawn; // entries that get a colour number at random
        std::map<std::size_t, rt::Usual> kept;
    };
    // Each array grows in place to the two series. NIL, a text and missing entries get a table
    // number, while numbers and colour objects stay.
    const std::vector<ColourCase> cases = {
        {"a NIL entry", rt::Array::of({rt::Usual(), 3}), {0}, {{1, 3}}},
        {"a short array grows in place", rt::Array::of({5}), {1}, {{0, 5}}},
        {"a text names no colour; an object does", rt::Array::of({"red", object}), {0}, {{1, object}}},
        {"an empty array", rt::Array::make(), {0, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition(), series, c.colours);
        ASSERT_EQ(c.colours->size(), 2u);
        for (const int k : c.drawn)
            EXPECT_TRUE(isTableColour((*c.colours)[k])) << "entry " << k + 1;
        for (const auto& [k, value] : c.kept)
            EXPECT_EQ((*c.colours)[k], value) << "entry " << k + 1;
    }
    // Without colours the call uses its own array and draws every area.
    EXPECT_EQ(polygons([&] { PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition(), series); }).size(), 2u);
}

TEST_F(IntegralLayer, OnlyTheNumberOneTracesEdgesAndSetsMarkers)
{
    const rt::ArrayRef series
        = rt::Array::of({row({1, row({2, 3})}), row({2, row({1, 1})}), row({3, row({1, 2})})});
    struct SwitchCase {
        rt::Usual value;
        bool on;
    };
    const std::vector<SwitchCase> cases
        = {{1, true}, {1.0, true}, {true, false}, {0, false}, {rt::Usual(), false}, {"1", false}, {2, false}};
    canvas.g.SETMARKERSURFACE(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.isNumber() ? std::to_string(c.value.number()) : "not a number");
        win::test::GdiRecorder recorder(canvas.device.GETMEMORYDC());
        PAINTCHARTINTEGRAL(canvas.g, kX, kY, definition(), series, rt::Array::of({5, 6}), c.value, c.value);
        // Two areas of three points: one polyline and three markers each.
        EXPECT_EQ(recorder.calls("MoveToEx").size(), c.on ? 2u : 0u);
        EXPECT_EQ(recorder.calls("LineTo").size(), c.on ? 4u : 0u);
        EXPECT_EQ(recorder.calls("Ellipse").size(), c.on ? 6u : 0u);
    }
}

TEST_F(IntegralLayer, TheCallersDrawingStateComesBack)
{
    graphics::GRAPHICS& g = canvas.g;
    g.SETLINECOLOR(gui::COLOR(10, 20, 30));
    g.SETFILLCOLOR(gui::COLOR(40, 50, 60));
    g.SETLINEWIDTH(4);
    g.SETLINEPATTERN(2);
    const graphics::Colours colours = g.colours;
    const rt::ArrayRef series = rt::Array::of({row({1, row({2, 3})}), row({2, row({1, 1})})});
    // Both switches on, so tracing and markers also had their chance to change state.
    PAINTCHARTINTEGRAL(g, kX, kY, definition(), series, rt::Array::of({5, 6}), 1, 1);
    EXPECT_EQ(g.colours._NLINECOLOR, colours._NLINECOLOR);
    EXPECT_EQ(g.colours._NFILLCOLOR, colours._NFILLCOLOR);
    EXPECT_EQ(g.attributes._NLINEWIDTH, 4);
    EXPECT_EQ(g.attributes._NLINEPATTERN, 2);
}

// Colours the pixel tests can tell apart.
constexpr QRgb kTop = 0xE00000;
constexpr QRgb kMiddle = 0x00B000;
constexpr QRgb kBottom = 0x0000E0;
constexpr QRgb kEdge = 0x000000;
constexpr QRgb kPaper = 0xFFFFFF;

rt::ArrayRef areaColours()
{
    // Each value is the colour object the painter takes as a named colour.
    const auto value
        = [](QRgb rgb) { return graphics::colourValue(gui::COLOR(qRed(rgb), qGreen(rgb), qBlue(rgb))); };
    return rt::Array::of({value(kTop), value(kMiddle), value(kBottom)});
}

TEST_F(IntegralLayer, AfterATracedEdgeOutlinesAreThin)
{
    // Two flat series over the whole axis: area 1 tops at 5 (y 70), area 2
    // at 2 (y 40). The caller draws 7 pixels wide.
    const rt::ArrayRef series = rt::Array::of({row({0, row({2, 3})}), row({8, row({2, 3})})});
    struct OutlineCase {
        const char* what;
        int width;
        int pattern;
        rt::Usual line;
        std::vector<std::pair<QPoint, QRgb>> pixels;
    };
    // The first two cases draw alike and read different points. A 7-wide outline of area 2 would
    // reach y 42, so kMiddle there in the last case shows it stayed wide, while kTop in the second
    // shows it turned thin.
    const std::vector<OutlineCase> cases = {
        {"the first outline is the caller's, 7 wide", 7, 0, 1, {{{100, 72}, kTop}, {{100, 75}, kPaper}}},
        {"the second outline is 1 wide", 7, 0, 1, {{{100, 42}, kTop}, {{100, 40}, kEdge}}},
        {"without the edge line the second outline stays 7 wide", 7, 0, 0,
            {{{100, 42}, kMiddle}, {{100, 72}, kTop}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chartstest::ChartCanvas picture(200, 150);
        picture.g.SETLINECOLOR(gui::COLOR(0, 0, 0));
        picture.g.SETLINEWIDTH(c.width);
        picture.g.SETLINEPATTERN(c.pattern);
        auto colours = areaColours();
        colours->resize(2);
        PAINTCHARTINTEGRAL(picture.g, kX, kY, definition(), series, colours, c.line);
        const QImage image = picture.savedPicture("integral_outlines.bmp");
        ASSERT_FALSE(image.isNull());
        for (const auto& [at, rgb] : c.pixels)
            EXPECT_EQ(chartstest::kitRgb(image, at.x(), at.y()), rgb) << at.x() << "," << at.y();
    }
}

TEST_F(IntegralLayer, TracedEdgesAreSolidWhateverTheCallersPattern)
{
    // Flat edges at y 70 and 40 from x 20 to 180; the caller draws dashes,
    // which show along a line of its own at y 100.
    const rt::ArrayRef series = rt::Array::of({row({0, row({2, 3})}), row({8, row({2, 3})})});
    chartstest::ChartCanvas picture(200, 150);
    picture.g.SETLINECOLOR(gui::COLOR(0, 0, 0));
    picture.g.SETLINEPATTERN(1);
    auto colours = areaColours();
    colours->resize(2);
    PAINTCHARTINTEGRAL(picture.g, kX, kY, definition(), series, colours, 1);
    picture.g.PAINTLINE(20, 100, 180, 100);
    const QImage image = picture.savedPicture("integral_pattern.bmp");
    ASSERT_FALSE(image.isNull());
    const auto edgePixels = [&](int y) {
        int count = 0;
        for (int x = 20; x < 180; ++x)
            count += chartstest::kitRgb(image, x, y) == kEdge;
        return count;
    };
    EXPECT_EQ(edgePixels(70), 160);
    EXPECT_EQ(edgePixels(40), 160);
    // The caller's dashes leave gaps on its own line, proving the pattern was in force while the
    // edges stayed unbroken.
    EXPECT_LT(edgePixels(100), 150) << "the caller's own dashes";
}

TEST_F(IntegralLayer, MarkersShowTheChartsBackground)
{
    const rt::ArrayRef series = rt::Array::of({row({2, row({2, 3})}), row({6, row({2, 3})})});
    struct MarkerCase {
        const char* what;
        rt::Usual backgroundOn;
        QRgb centre;
    };
    const std::vector<MarkerCase> cases = {
        {"white without a background", 0, kPaper},
        {"the background colour with one", 1, 0x008080},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chartstest::ChartCanvas picture(200, 150);
        picture.g.SETMARKERSURFACE(6);
        picture.g.SETMARKERSIZE(12);
        const rt::ArrayRef definition = this->definition();
        // A background colour is set in every case; only BackgroundOn decides whether markers show
        // it.
        entry(*definition, ChartEntry::BackgroundColour)
            = graphics::colourValue(gui::COLOR(0x00, 0x80, 0x80));
        entry(*definition, ChartEntry::BackgroundOn) = c.backgroundOn;
        auto colours = areaColours();
        colours->resize(2);
        // Edge tracing off and markers on.
        PAINTCHARTINTEGRAL(picture.g, kX, kY, definition, series, colours, 0, 1);
        const QImage image = picture.savedPicture("integral_markers.bmp");
        // The markers of the top edge at (60, 70) and of the lower one at (60, 40).
        EXPECT_EQ(chartstest::kitRgb(image, 60, 70), c.centre);
        EXPECT_EQ(chartstest::kitRgb(image, 60, 40), c.centre);
        // Between the edges at 40 and 70 lies area 1 alone.
        EXPECT_EQ(chartstest::kitRgb(image, 100, 55), kTop);
    }
}

// The facts the script beside the tests works out for one chart.
void expectScriptFacts(const QImage& image, const QStringList& arguments)
{
    // Each fact reads "kind x y", where the kind may hold spaces, as in "fill 1". The last two
    // words are the point and the rest names the colour, and an unknown kind fails.
    const QStringList facts = chartstest::scriptFacts("integral_facts.py", arguments);
    ASSERT_FALSE(facts.isEmpty());
    const std::map<QString, QRgb> colours
        = {{"fill 1", kTop}, {"fill 2", kMiddle}, {"fill 3", kBottom}, {"edge", kEdge}, {"empty", kPaper}};
    for (const QString& fact : facts) {
        const QStringList parts = fact.split(' ');
        ASSERT_GE(parts.size(), 3);
        const int x = parts[parts.size() - 2].toInt();
        const int y = parts[parts.size() - 1].toInt();
        const QString kind = parts.mid(0, parts.size() - 2).join(' ');
        ASSERT_TRUE(colours.count(kind)) << fact.toStdString();
        EXPECT_EQ(chartstest::kitRgb(image, x, y), colours.at(kind)) << fact.toStdString();
    }
}

// Three series, the rows out of order.
const QStringList kRows = {"0:2,3,1", "4:1,2,3", "2:4,1,2", "6:3,3,3", "8:2,1,1"};

rt::ArrayRef seriesOf(const QStringList& rows)
{
    auto series = rt::Array::make();
    for (const QString& text : rows) {
        const QStringList parts = text.split(':');
        const QStringList numbers = parts[1].split(',');
        // Every value becomes a number; each text is expected to hold one ':'.
        auto values = rt::Array::make(numbers.size());
        for (int k = 0; k < numbers.size(); ++k)
            (*values)[k] = numbers[k].toDouble();
        auto cells = rt::Array::make(2);
        (*cells)[0] = parts[0].toDouble();
        (*cells)[1] = values;
        series->push_back(cells);
    }
    return series;
}

TEST_F(IntegralLayer, BandsAndEdgesLieWhereTheirSumsPlaceThem)
{
    struct PixelCase {
        const char* what;
        bool reversed;
        double nX;
        QStringList axisEntries;
    };
    const std::vector<PixelCase> cases = {
        {"X axis to the right", false, 20, {"0", "160", "0", "8"}},
        {"X axis to the left", true, 180, {"160", "0", "0", "8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chartstest::ChartCanvas picture(200, 150);
        picture.g.SETLINECOLOR(gui::COLOR(0, 0, 0));
        PAINTCHARTINTEGRAL(picture.g, c.nX, kY, definition(c.reversed), seriesOf(kRows), areaColours(), 1);
        const QImage image = picture.savedPicture("integral_facts.bmp");
        ASSERT_FALSE(image.isNull());
        // The script gets the reference point, the X then Y axis entries 1 to 4, then the rows as
        // text.
        QStringList arguments{QString::number(c.nX), QString::number(kY)};
        arguments << c.axisEntries << QStringList{"0", "120", "0", "12"} << kRows;
        expectScriptFacts(image, arguments);
    }
}

TEST_F(IntegralLayer, ReferencePicture)
{
    chartstest::ChartCanvas picture(200, 150);
    picture.g.SETLINECOLOR(gui::COLOR(0, 0, 0));
    picture.g.SETMARKERSURFACE(6);
    picture.g.SETMARKERSIZE(8);
    // With the edge trace and markers both on.
    PAINTCHARTINTEGRAL(picture.g, kX, kY, definition(), seriesOf(kRows), areaColours(), 1, 1);
    const QImage image = picture.savedPicture("chart_integral.bmp");
    ASSERT_FALSE(image.isNull());
    testsupport::expectMatchesReference(image, "chart_integral.png");
    // Inside the bands, away from edges and markers (worked out by the script).
    EXPECT_EQ(chartstest::kitRgb(image, 80, 72), kTop);
    EXPECT_EQ(chartstest::kitRgb(image, 80, 52), kMiddle);
    EXPECT_EQ(chartstest::kitRgb(image, 80, 32), kBottom);
    // The row 2:4,1,2 totals 7, so its marker sits at (60,90) and its centre is filled with paper.
    EXPECT_EQ(chartstest::kitRgb(image, 60, 90), kPaper) << "a marker's filling at a data point";
    // Below the baseline at y 20 nothing is drawn.
    EXPECT_EQ(chartstest::kitRgb(image, 80, 17), kPaper);
}

} // namespace chart_integral_test
