// The bar, line and spline layers: where their bars, lines, curves and
// markers reach the device, in what colours, and that no input makes them
// fail or leaves the caller's colours changed.
#include "graphics/charts/chart_layers.h"
#include "graphics/charts/chart_stacks.h"
#include "graphics/charts/chart_values.h"
#include "layer_canvas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

using chartstest::boxOf;
using chartstest::definitionWith;
using chartstest::DeviceBox;
using chartstest::recordedBoxes;
using chartstest::RecordedCanvas;
using chartstest::rgbOfNumber;
using graphics::PAINTCHARTBAR;
using graphics::PAINTCHARTLINE;
using graphics::PAINTCHARTSPLINE;

using chartstest::Entries;
using chartstest::rows;

namespace chart_layers_test {

// Every layer in this file is drawn at this position. With definitionWith's default entries a row
// (x, y) reaches the device at (nX + x, nY + y), so the row (-60, 10) below gives a bar centred on
// 140 whose top is at 160.
constexpr double nX = 200;
constexpr double nY = 150;
// A quiet NaN for places where a width or an x must count as no number. As a width it falls back
// to the default; as an x it leaves the row out.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ChartBars, StandOnTheReferenceLevelWithTheirWidth)
{
    // One bar case. entries are (index, value) pairs written into the chart definition, data holds
    // the rows as the layer gets them, and expected lists the rectangles the device receives.
    struct Case {
        const char* what;
        Entries entries;
        rt::ArrayRef data;
        std::vector<DeviceBox> expected;
    };
    // Widths trace as follows. One row gets the default 200 / 1 x 0.6 = 120, so a bar at x 5 runs
    // from 145 to 265. An own width of 10 at x 0 gives 195..205. With X mirrored, x 50 lands at
    // 200 - 50 = 150, giving 145..155. On the Y range 50..150, the value 50 maps to -100 and so to
    // device 50, and the value 150 maps to device 250.
    const Case cases[] = {
        {"four bars on 200 units are 30 wide", {},
            rows({rows({-60, 10}), rows({-20, 20}), rows({20, 30}), rows({60, 40})}),
            {boxOf(125, nY, 155, 160), boxOf(165, nY, 195, 170), boxOf(205, nY, 235, 180),
                boxOf(245, nY, 275, 190)}},
        {"a width of 0.0 is kept", {}, rows({rows({5, 20, 0.0})}), {boxOf(205, nY, 205, 170)}},
        // One row: the default width is 200 / 1 x 0.6.
        {"a negative width is the default", {}, rows({rows({5, 20, -3})}), {boxOf(145, nY, 265, 170)}},
        {"a text width is the default", {}, rows({rows({5, 20, "a"})}), {boxOf(145, nY, 265, 170)}},
        {"NaN is no width", {}, rows({rows({5, 20, kNaN})}), {boxOf(145, nY, 265, 170)}},
        {"no width is the default", {}, rows({rows({5, 20})}), {boxOf(145, nY, 265, 170)}},
        {"an own width", {}, rows({rows({5, 20, 10})}), {boxOf(200, nY, 210, 170)}},
        {"a negative value hangs down", {}, rows({rows({0, -30})}), {boxOf(140, 120, 260, nY)}},
        // Y values 50..150 on -100..100: nY is the value 100, 50 the axis start.
        {"the base is nY, not the axis start", {{27, 50}, {28, 150}}, rows({rows({0, 50}), rows({0, 150})}),
            {boxOf(170, nY, 230, 50), boxOf(170, nY, 230, 250)}},
        {"a mirrored X axis puts larger x further left", {{1, 100}, {2, -100}}, rows({rows({50, 10, 10})}),
            {boxOf(145, nY, 155, 160)}},
        {"nothing is clipped", {}, rows({rows({0, 130, 10})}), {boxOf(195, nY, 205, 280)}},
        // Rows that hold no data still share the axis: the one bar is 200 / 4 x 0.6 wide.
        {"rows without data are left out", {},
            rows({rows({"a", 5}), rt::Usual("row"), rows({0, 10}), rows({kNaN, 4})}),
            {boxOf(185, nY, 215, 160)}},
    };
    // Each case gets a fresh canvas so that recorded calls do not carry over. The final 1 is the
    // fill's colour number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        PAINTCHARTBAR(r.g, nX, nY, definitionWith(r.g, c.entries), c.data, 1);
        EXPECT_EQ(recordedBoxes(r.recorder), c.expected);
    }
}

TEST(ChartBars, SixtyFiveThousandRowsShareTheAxis)
{
    // 655 360 units among 65 536 rows: 6 units each; a row count kept in 16
    // bits would be 0.
    RecordedCanvas r;
    // Entries 1..4 all span -327680..327680, so world and device units stay one to one while the
    // axis holds 655 360 units.
    const auto definition = definitionWith(r.g, {{1, -327680}, {2, 327680}, {3, -327680}, {4, 327680}});
    // Only slot 40000 gets a row; the other slots stay as made and hold no data. Yet all 65 536
    // share the width: 655 360 / 65 536 = 10 per row, times 0.6 gives the 6 from 197 to 203.
    const auto data = rt::Array::make(65536);
    (*data)[40000] = rows({0, 10});
    PAINTCHARTBAR(r.g, nX, nY, definition, data, 1);
    EXPECT_EQ(recordedBoxes(r.recorder), std::vector<DeviceBox>{boxOf(197, nY, 203, 160)});
}

TEST(ChartBars, FillWithTheColourGivenOrTheCurrentOneAndOutlineInTheLabelColour)
{
    struct Case {
        rt::Usual colour;
        win::DWORD fill;
    };
    // The caller's fill colour, which the NIL, text and TRUE cases expect. A number is taken as a
    // colour number, and a colour value gives its own RGB.
    const win::DWORD current = 0x336699;
    const Case cases[] = {
        {1, rgbOfNumber(1)},
        {graphics::colourValueOfRgb(0x00AA00), 0x00AA00},
        {rt::Usual(), current},
        {"red", current},
        {true, current},
    };
    for (const Case& c : cases) {
        RecordedCanvas r;
        // Entry 12 set to 4 is the label colour, which the outline is expected to take.
        const auto definition = definitionWith(r.g, {{12, 4}});
        r.g.colours._NFILLCOLOR = current;
        r.g.colours._NLINECOLOR = 0x010203;
        // The row (0, 50, 40) gives a bar from x 180 to 220 and y 150 to 200. So 200,170 lies
        // inside it, 180 and 200 lie on its left and top edges, and 179 lies just outside.
        PAINTCHARTBAR(r.g, nX, nY, definition, rows({rows({0, 50, 40})}), c.colour);
        const QImage p = r.picture();
        EXPECT_EQ(testsupport::kitPixel(p, 200, 170), c.fill);
        EXPECT_EQ(testsupport::kitPixel(p, 180, 170), rgbOfNumber(4)) << "left edge";
        EXPECT_EQ(testsupport::kitPixel(p, 200, 200), rgbOfNumber(4)) << "top edge";
        EXPECT_EQ(testsupport::kitPixel(p, 179, 170), testsupport::kWhite);
        // The fill and line colours must both be the caller's again after the layer has drawn with
        // its own.
        EXPECT_EQ(r.g.colours._NFILLCOLOR, current);
        EXPECT_EQ(r.g.colours._NLINECOLOR, 0x010203u);
    }
}

// The moves and lines of a line group, in device pixels.
std::vector<std::string> strokes(const win::test::GdiRecorder& recorder)
{
    // The texts come in recording order, so the expected lists below also check the order of the
    // points.
    return recorder.texts({"MoveToEx", "LineTo"});
}

TEST(ChartLines, OnePolylineThroughThePointsInRowOrder)
{
    RecordedCanvas r;
    // With the default definition the rows map to (150,160), (200,130) and (240,180), as nX + x
    // and nY + y.
    PAINTCHARTLINE(r.g, nX, nY, definitionWith(r.g), rows({rows({-50, 10}), rows({0, -20}), rows({40, 30})}));
    // The first row is a segment of length zero at the first point.
    EXPECT_EQ(strokes(r.recorder),
        (std::vector<std::string>{
            "MoveToEx(150,160)", "LineTo(150,160)", "LineTo(200,130)", "LineTo(240,180)"}));
}

TEST(ChartLines, LeaveOutRowsWithoutDataAndDrawNothingWithoutAny)
{
    struct Case {
        rt::ArrayRef data;
        std::vector<std::string> expected;
    };
    // The first case keeps only (-50, 10) and (40, 30); the NIL row, the one-value row and the
    // text y are skipped. A single usable row still gives a zero-length segment. Empty data, null
    // data and rows whose x is NaN give no strokes at all.
    const Case cases[] = {
        {rows({rt::Usual(), rows({-50, 10}), rows({1}), rows({0, "x"}), rows({40, 30})}),
            {"MoveToEx(150,160)", "LineTo(150,160)", "LineTo(240,180)"}},
        {rows({rows({0, 10})}), {"MoveToEx(200,160)", "LineTo(200,160)"}},
        {rows({}), {}},
        {nullptr, {}},
        {rows({rt::Usual(7), rows({kNaN, 1})}), {}},
    };
    for (const Case& c : cases) {
        RecordedCanvas r;
        PAINTCHARTLINE(r.g, nX, nY, definitionWith(r.g), c.data, 1);
        EXPECT_EQ(strokes(r.recorder), c.expected);
    }
}

TEST(ChartLines, MarkersOnlyForTheNumberOneFilledWithTheBackgroundOrWhite)
{
    struct Case {
        const char* what;
        rt::Usual marker;
        int backgroundOn;
        bool markers;
        win::DWORD centre; // of the first marker
    };
    // Colour number 1 is the line's. Where no marker is drawn, the first point's centre shows the
    // line itself.
    const win::DWORD line = rgbOfNumber(1);
    const Case cases[] = {
        {"background off", 1, 0, true, rgbOfNumber(15)},
        {"background on", 1, 1, true, rgbOfNumber(4)},
        {"TRUE", true, 1, false, line},
        {"0", 0, 1, false, line},
        {"2", 2, 1, false, line},
        {"NIL", rt::Usual(), 1, false, line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        // The marker surface and size are set on the context, since the layer's call takes no
        // size.
        r.g.SETMARKERSURFACE(8).SETMARKERSIZE(12);
        r.g.colours._NFILLCOLOR = 0x123456;
        // Entry 53 is the background colour number 4, and entry 54 switches it on. With it off,
        // markers fill with 15 rather than the caller's 0x123456, and that caller's colour must
        // survive untouched.
        const auto definition = definitionWith(r.g, {{53, 4}, {54, c.backgroundOn}});
        PAINTCHARTLINE(
            r.g, nX, nY, definition, rows({rows({-50, 10}), rows({0, -20}), rows({40, 30})}), c.marker, 1);
        const auto boxes = recordedBoxes(r.recorder);
        ASSERT_EQ(boxes.size(), c.markers ? 3u : 0u);
        if (c.markers) {
            // The marker group gets the first row cut back to its point.
            EXPECT_EQ((boxes[0].left + boxes[0].right) / 2, 150);
            EXPECT_EQ((boxes[2].left + boxes[2].right) / 2, 240);
        }
        EXPECT_EQ(testsupport::kitPixel(r.picture(), 150, 160), c.centre);
        EXPECT_EQ(r.g.colours._NFILLCOLOR, 0x123456u);
    }
}

TEST(ChartLines, TakeTheColourGivenOrTheCurrentLineColour)
{
    struct Case {
        rt::Usual colour;
        win::DWORD expected;
    };
    const Case cases[] = {{4, rgbOfNumber(4)}, {graphics::colourValueOfRgb(0x00AA00), 0x00AA00},
        {rt::Usual(), 0x336699}, {"blue", 0x336699}};
    for (const Case& c : cases) {
        RecordedCanvas r;
        r.g.colours._NLINECOLOR = 0x336699;
        // Two rows at y 0 draw a horizontal line from 150 to 250 on y 150, so pixel 200,150 lies
        // on it. The empty braces pass no marker.
        PAINTCHARTLINE(r.g, nX, nY, definitionWith(r.g), rows({rows({-50, 0}), rows({50, 0})}), {}, c.colour);
        EXPECT_EQ(testsupport::kitPixel(r.picture(), 200, 150), c.expected);
        EXPECT_EQ(r.g.colours._NLINECOLOR, 0x336699u);
    }
}

// Where the spline's curve starts and ends, in device x.
std::pair<long long, long long> curveEnds(const win::test::GdiRecorder& recorder)
{
    // Only the x of the first move and the x of the last line are kept. {-1, -1} marks a curve
    // that drew nothing.
    const auto moves = recorder.calls("MoveToEx");
    const auto lines = recorder.calls("LineTo");
    if (moves.empty() || lines.empty())
        return {-1, -1};
    return {moves.front().args[0], lines.back().args[0]};
}

TEST(ChartSplines, RunFromTheSmallerWorldXAtEitherEnd)
{
    struct Case {
        const char* what;
        Entries entries;
        std::vector<double> xs;
        std::pair<long long, long long> ends;
        std::vector<long long> markers; // their centres in device x, in drawing order
    };
    // Each x gives the row (x, x / 10) and lands at nX + x, so x 10 is at 210 and x 100 at 300.
    // Falling rows are reversed, so their markers also run from 210 up. With X mirrored, x 80
    // lands at 120 and x 10 at 190; these rising rows are reversed, so the curve starts at 120.
    // The unsorted case keeps its markers in row order, with 230 after 250.
    const Case cases[] = {
        {"falling x: reversed, through all", {}, {100, 80, 50, 10}, {210, 300}, {210, 250, 280, 300}},
        {"rising x", {}, {10, 50, 80, 100}, {210, 300}, {210, 250, 280, 300}},
        // Only the ends are compared; the spline stops before the row that breaks the order.
        {"unsorted, not reversed", {}, {10, 50, 30, 80}, {210, 250}, {210, 250, 230, 280}},
        {"a mirrored X axis reverses rising x", {{1, 100}, {2, -100}}, {10, 50, 80}, {120, 190},
            {120, 150, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        r.g.SETMARKERSURFACE(7).SETMARKERSIZE(4);
        const auto points = rt::Array::make();
        for (double x : c.xs)
            points->push_back(rows({x, x / 10}));
        // A copy of the caller's rows, used afterwards to check that any reversing left the given
        // array unchanged.
        const auto before = *points;
        // Drawn with 0.0 and marker 1 to collect the marker boxes. The recorder is then cleared so
        // that only the second, marker-free call's strokes are measured.
        PAINTCHARTSPLINE(r.g, nX, nY, definitionWith(r.g, c.entries), points, 0.0, 1);
        std::vector<long long> markers;
        for (const DeviceBox& box : recordedBoxes(r.recorder))
            markers.push_back((box.left + box.right) / 2);
        r.recorder.clear();
        // The curve alone, to find its ends.
        PAINTCHARTSPLINE(r.g, nX, nY, definitionWith(r.g, c.entries), points);
        EXPECT_EQ(curveEnds(r.recorder), c.ends);
        EXPECT_EQ(markers, c.markers);
        ASSERT_EQ(points->size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ((*points)[i], before[i]) << "the caller's row " << i;
    }
}

// Every layer of this file with one input: no failure, and the caller's
// colours, line width and pattern as they were.
TEST(ChartLayers, AnyInputLeavesTheDrawingStateAlone)
{
    // A definition of only 10 entries and a full-size one whose entries are all NIL. The loop also
    // tries a null definition beside them.
    const auto shortDefinition = rt::Array::make(10);
    const auto nilAxis = rt::Array::make(graphics::kChartDefinitionSize); // every entry NIL
    struct Case {
        const char* what;
        bool shortOrNull;
        rt::ArrayRef data;
    };
    const Case cases[] = {
        {"no rows", false, rows({})},
        {"null data", false, nullptr},
        {"rows that are no arrays", false, rows({rt::Usual(), rt::Usual("a"), rt::Usual(3)})},
        {"short rows and non-numbers", false,
            rows({rows({}), rows({1}), rows({"a", 2}), rows({1, rows({})})})},
        {"infinite values", false,
            rows({rows({std::numeric_limits<double>::infinity(), 1}),
                rows({1, -std::numeric_limits<double>::infinity()})})},
        {"a null or short definition", true, rows({rows({0, 10}), rows({10, 20})})},
    };
    using Layer = std::function<void(graphics::GRAPHICS&, const rt::ArrayRef&, const rt::ArrayRef&)>;
    // Each layer is called with colour 3, and the line and spline layers also with marker 1, so
    // that markers and colour changes are exercised too.
    const std::vector<std::pair<const char*, Layer>> layers = {
        {"bar", [](auto& g, const auto& d, const auto& rows) { PAINTCHARTBAR(g, nX, nY, d, rows, 3); }},
        {"line", [](auto& g, const auto& d, const auto& rows) { PAINTCHARTLINE(g, nX, nY, d, rows, 1, 3); }},
        {"spline",
            [](auto& g, const auto& d, const auto& rows) {
                PAINTCHARTSPLINE(g, nX, nY, d, rows, 0.5, 1, 3);
            }},
    };
    for (const auto& [name, layer] : layers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            // Only the definition case tries all three definitions. The other cases loop once, and
            // their nullptr goes unused because the call below then passes definitionWith's
            // definition.
            for (const rt::ArrayRef& definition : c.shortOrNull
                    ? std::vector<rt::ArrayRef>{nullptr, shortDefinition, nilAxis}
                    : std::vector<rt::ArrayRef>{nullptr}) {
                RecordedCanvas r;
                r.g.colours._NFILLCOLOR = 0x010203;
                r.g.colours._NLINECOLOR = 0x040506;
                // The caller's state is set to values unlike any default, so that a layer which
                // changes it without restoring it is caught.
                r.g.attributes._NLINEWIDTH = 3;
                layer(r.g, c.shortOrNull ? definition : definitionWith(r.g), c.data);
                // A definition of NIL entries reads as zeros: axes without a scale.
                EXPECT_TRUE(r.recorder.calls("Rectangle").empty());
                EXPECT_TRUE(r.recorder.calls("LineTo").empty());
                EXPECT_EQ(r.g.colours._NFILLCOLOR, 0x010203u);
                EXPECT_EQ(r.g.colours._NLINECOLOR, 0x040506u);
                EXPECT_EQ(r.g.attributes._NLINEWIDTH, 3);
            }
        }
    }
}

} // namespace chart_layers_test

namespace chart_layers_test {

// A runtime value of a JSON value: numbers and arrays are all the layers read.
rt::Usual usualOf(const QJsonValue& value)
{
    // Arrays are converted item by item, so nested rows such as [-50, [20, 30, -10]] keep their
    // shape. Numbers become doubles, and anything else, texts included, becomes NIL.
    if (value.isArray()) {
        const auto array = rt::Array::make();
        for (const QJsonValue& item : value.toArray())
            array->push_back(usualOf(item));
        return array;
    }
    if (value.isDouble())
        return value.toDouble();
    return {};
}

// The kit's RGB value of a picture's pixel, y counted from the bottom.
win::DWORD rgbAt(const QImage& picture, int x, int y)
{
    const QRgb pixel = chartstest::kitRgb(picture, x, y);
    // The channels are put back together in the kit's RGB order, so the result compares directly
    // with rgbOfNumber values.
    return win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel)));
}

TEST(ChartBarPixels, EdgesWhereTheFormulasPutThem)
{
    // Each case is what both the layer and bar_facts.py are given.
    const char* const cases[] = {
        R"({"layer": "bar", "nX": 200, "nY": 100, "x": [-100, 100, -100, 100], "y": [-100, 100, -100, 100],
            "rows": [[-60, 40], [-20, 80], [20, -30], [60, 120, 10]]})",
        R"({"layer": "bar", "nX": 150, "nY": 200, "x": [100, -100, 0, 50], "y": [-150, 50, 0, 100],
            "rows": [[10, 20], [40, 60], [25, 110, 20]]})",
        R"({"layer": "pillar", "nX": 200, "nY": 100, "x": [-100, 100, -100, 100], "y": [-100, 100, -100, 100],
            "rows": [[-50, [20, 30, -10]], [50, [40, -60]]]})",
        R"({"layer": "pillar", "nX": 200, "nY": 100, "x": [-100, 100, -100, 100], "y": [-50, 150, 0, 100],
            "rows": [[-50, [20, 30, 10], 40], [50, [60, 30]]]})",
        R"({"layer": "group", "overlap": 0, "nX": 200, "nY": 100, "x": [-100, 100, -100, 100],
            "y": [-100, 100, -100, 100], "rows": [[-60, [40, 50, 60], 10], [40, [-30, 10], 10]]})",
        R"({"layer": "group", "overlap": 0.5, "nX": 200, "nY": 150, "x": [-100, 100, -100, 100],
            "y": [-100, 100, -100, 100], "rows": [[-60, [40, 50, 60], 20], [60, [-30, 10], 20]]})",
        R"({"layer": "group", "overlap": -1, "nX": 200, "nY": 150, "x": [-100, 100, -100, 100],
            "y": [-100, 100, -100, 100], "rows": [[-50, [40, 50], 12], [50, [-30, 10, 20], 12]]})",
    };
    // The canvas size, which is also written into each case's JSON so that the script knows the
    // picture it reasons about.
    constexpr int width = 400;
    constexpr int height = 300;
    // These are the colour names used in the script's facts. The outline comes from entry 12 set
    // to 4. fill0, fill1 and fill2 are colour numbers 1, 2 and 3: the bar's colour 1 and the rows
    // {1, 2, 3} given to pillars and groups.
    const std::map<QString, win::DWORD> colours
        = {{"background", testsupport::kWhite}, {"outline", rgbOfNumber(4)}, {"fill0", rgbOfNumber(1)},
            {"fill1", rgbOfNumber(2)}, {"fill2", rgbOfNumber(3)}};
    // The charts as drawn and as the script is given them.
    std::vector<QImage> pictures;
    QStringList arguments;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        QJsonObject chart = QJsonDocument::fromJson(text).object();
        ASSERT_FALSE(chart.isEmpty());
        chart["width"] = width;
        chart["height"] = height;
        arguments << QString::fromUtf8(QJsonDocument(chart).toJson(QJsonDocument::Compact));
        chartstest::ChartCanvas c(width, height);
        // Entry 12 is the outline colour. The x values go to entries 1..4 and the y values to
        // entries 25..28, in the order the JSON lists them.
        Entries entries{{12, 4}};
        for (std::size_t i = 0; i < 4; ++i) {
            entries.push_back({1 + i, chart["x"].toArray()[qsizetype(i)].toDouble()});
            entries.push_back({25 + i, chart["y"].toArray()[qsizetype(i)].toDouble()});
        }
        const auto definition = definitionWith(c.g, entries);
        const double x = chart["nX"].toDouble();
        const double y = chart["nY"].toDouble();
        const rt::ArrayRef data = usualOf(chart["rows"]).array();
        const QString layer = chart["layer"].toString();
        // The layer name picks the call; every name other than bar and pillar draws a group with
        // the case's overlap.
        if (layer == "bar")
            PAINTCHARTBAR(c.g, x, y, definition, data, 1);
        else if (layer == "pillar")
            graphics::PAINTCHARTPILLAR(c.g, x, y, definition, data, rows({1, 2, 3}));
        else
            graphics::PAINTCHARTMULTIBAR(
                c.g, x, y, definition, data, rows({1, 2, 3}), usualOf(chart["overlap"]));
        pictures.push_back(c.savedPicture("bar_facts_" + std::to_string(pictures.size()) + ".bmp"));
        ASSERT_FALSE(pictures.back().isNull());
    }
    // Each fact is a line "chart x y colour" that names a pixel of one picture and the colour it
    // must have.
    const QStringList facts = chartstest::scriptFacts("bar_facts.py", arguments);
    ASSERT_FALSE(facts.isEmpty()) << "bar_facts.py failed";
    std::vector<int> checked(pictures.size(), 0);
    for (const QString& fact : facts) {
        const QStringList part = fact.split(' ');
        ASSERT_EQ(part.size(), 4);
        const auto chart = std::size_t(part[0].toInt());
        ASSERT_LT(chart, pictures.size());
        ASSERT_TRUE(colours.contains(part[3])) << fact.toStdString();
        EXPECT_EQ(rgbAt(pictures[chart], part[1].toInt(), part[2].toInt()), colours.at(part[3]))
            << "chart " << chart << ": " << fact.toStdString();
        ++checked[chart];
    }
    // A chart without facts would pass unchecked, so every chart must have at least one.
    for (std::size_t chart = 0; chart < pictures.size(); ++chart)
        EXPECT_GT(checked[chart], 0) << "no facts for chart " << chart;
}

} // namespace chart_layers_test

namespace chart_layers_test {

using chartstest::PictureChart;
using testsupport::expectMatchesReference;
using testsupport::kitPixel;
using testsupport::kWhite;

TEST(ChartLayerPictures, Bars)
{
    // PictureChart supplies the canvas, origin and definition that the reference pictures were
    // made with.
    PictureChart c;
    const auto data
        = rows({rows({10, 20}), rows({30, 45}), rows({50, -10}), rows({70, 60}), rows({90, 35, 10})});
    PAINTCHARTBAR(c.g, c.nX, c.nY, c.definition, data, 1);
    const QImage p = c.picture();
    // Five rows: 200 / 5 x 0.6 = 24 units wide, outlined in black.
    EXPECT_EQ(kitPixel(p, 60, 60), rgbOfNumber(1));
    EXPECT_EQ(kitPixel(p, 60, 80), rgbOfNumber(16)) << "top edge";
    EXPECT_EQ(kitPixel(p, 60, 81), kWhite);
    EXPECT_EQ(kitPixel(p, 48, 60), rgbOfNumber(16)) << "left edge";
    EXPECT_EQ(kitPixel(p, 47, 60), kWhite);
    EXPECT_EQ(kitPixel(p, 140, 30), rgbOfNumber(1)) << "a bar hanging down";
    // The last row's own width of 10 narrows its bar: 220 lies inside it and 226 already outside.
    EXPECT_EQ(kitPixel(p, 220, 60), rgbOfNumber(1)) << "an own width of 10";
    EXPECT_EQ(kitPixel(p, 226, 60), kWhite);
    // Beyond the single pixels, the whole picture must also match its stored reference.
    expectMatchesReference(p, "bar_layer.png");
}

TEST(ChartLayerPictures, LineWithMarkers)
{
    PictureChart c;
    c.g.SETMARKERSURFACE(6).SETMARKERSIZE(8);
    const auto data = rows(
        {rows({0, 10}), rows({20, 50}), rows({40, 30}), rows({60, 70}), rows({80, 40}), rows({100, 60})});
    PAINTCHARTLINE(c.g, c.nX, c.nY, c.definition, data, 1, 4);
    const QImage p = c.picture();
    EXPECT_EQ(kitPixel(p, 60, 100), rgbOfNumber(4)) << "between the first two points";
    EXPECT_EQ(kitPixel(p, 120, 100), rgbOfNumber(15)) << "a marker filled white";
    EXPECT_EQ(kitPixel(p, 120, 130), kWhite);
    expectMatchesReference(p, "line_layer.png");
}

TEST(ChartLayerPictures, SplineThroughFallingX)
{
    PictureChart c;
    c.g.SETMARKERSURFACE(7).SETMARKERSIZE(6);
    const auto data = rows({rows({100, 20}), rows({75, 60}), rows({50, 30}), rows({25, 50}), rows({0, 10})});
    PAINTCHARTSPLINE(c.g, c.nX, c.nY, c.definition, data, 0.0, 1, 2);
    const QImage p = c.picture();
    // Reversed, the curve runs through all five points.
    EXPECT_EQ(kitPixel(p, 40, 60), rgbOfNumber(2));
    EXPECT_EQ(kitPixel(p, 140, 100), rgbOfNumber(2));
    EXPECT_EQ(kitPixel(p, 190, 160), rgbOfNumber(2));
    EXPECT_EQ(kitPixel(p, 100, 40 + 60), kWhite);
    expectMatchesReference(p, "spline_layer.png");
}

} // namespace chart_layers_test
