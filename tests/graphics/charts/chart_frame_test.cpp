// The empty chart: what the frame draws for the definition's settings, read
// from the GDI calls on a memory device of one pixel per world unit (the
// calls' coordinates are the kit's, y upwards), and the faults of a frame
// whose axis has no tick distance.
#include "chart_canvas.h"
#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_frame.h"
#include "graphics/charts/chart_values.h"
#include "win/gdi.h"
#include "win/test/gdi_recorder.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using graphics::PAINTCHARTEMPTY;

namespace {

using Entries = std::vector<std::pair<std::size_t, rt::Usual>>;

// A definition of 59 empty entries with the given ones set (numbered from 1).
rt::ArrayRef definitionWith(const Entries& entries)
{
    // Entry numbers are taken as 1-based, so number 1 fills index 0, and callers keep them between
    // 1 and the definition's size.
    auto definition = rt::Array::make(graphics::kChartDefinitionSize);
    for (const auto& [number, value] : entries)
        (*definition)[number - 1] = value;
    return definition;
}

// "x1,y1>x2,y2" for a line in kit coordinates.
std::string lineText(long long x1, long long y1, long long x2, long long y2)
{
    // For example, lineText(100, 200, 300, 200) gives "100,200>300,200", the X axis line of a
    // default frame; lines() builds the same form, so whole lines compare as strings.
    return std::to_string(x1) + "," + std::to_string(y1) + ">" + std::to_string(x2) + ","
        + std::to_string(y2);
}

// A painted text: the box it covers in kit coordinates (y upwards), turned
// with the text.
struct PaintedText {
    // The box's lower-left corner is (x, y) because the kit's y grows upwards, so the box's top
    // edge is y + height.
    std::string text;
    long long x, y, width, height;
    // Halving in double keeps odd widths exact: x 95 and width 11 give a centre of 100.5.
    double centreX() const { return x + width / 2.0; }
    double centreY() const { return y + height / 2.0; }
    long long top() const { return y + height; }
    long long right() const { return x + width; }
};

// Used both as the memory device's side and to flip device rows into kit y in texts().
constexpr long long kCanvas = 400;

// A frame drawn on a 400 x 400 memory device, with its GDI calls kept.
struct Frame {
    // The reference point defaults to the canvas centre, so a default axis of ±100 fills x or y
    // 100 to 300.
    explicit Frame(const Entries& entries, double x = 200, double y = 200)
        : definition(definitionWith(entries))
        , nX(x)
        , nY(y)
    { }
    // A null definition is allowed, and the nil test expects the frame to leave a definition in
    // place after draw().
    explicit Frame(rt::ArrayRef given, double x = 200, double y = 200)
        : definition(std::move(given))
        , nX(x)
        , nY(y)
    { }

    // Only the painting call is recorded, because the recorder lives for this block alone, and the
    // calls are copied out before it ends. It returns the frame so a test can chain calls.
    Frame& draw()
    {
        win::test::GdiRecorder recorder(canvas.device.GETMEMORYDC());
        PAINTCHARTEMPTY(canvas.g, nX, nY, definition);
        calls = recorder.calls();
        return *this;
    }

    // Every line, in order.
    std::vector<std::string> lines() const
    {
        // Only a MoveToEx directly followed by a LineTo counts as one line, so a LineTo that
        // follows another LineTo adds nothing.
        std::vector<std::string> out;
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            if (calls[i].name == "MoveToEx" && calls[i + 1].name == "LineTo") {
                const auto& a = calls[i].args;
                const auto& b = calls[i + 1].args;
                out.push_back(lineText(a[0], a[1], b[0], b[1]));
            }
        }
        return out;
    }
    // The lines whose ends both lie in the box [x1, x2] x [y1, y2].
    std::vector<std::string> linesWithin(long long x1, long long y1, long long x2, long long y2) const
    {
        std::vector<std::string> out;
        for (const std::string& line : lines()) {
            // The three chars take the ',', '>' and ',' between the numbers that lineText writes.
            long long ax, ay, bx, by;
            char c1, c2, c3;
            std::istringstream in(line);
            in >> ax >> c1 >> ay >> c2 >> bx >> c3 >> by;
            // The box is inclusive, so linesWithin(0, 190, 400, 200) holds the X axis line at y
            // 200 and every X mark from 200 down to 190.
            if (std::min(ax, bx) >= x1 && std::max(ax, bx) <= x2 && std::min(ay, by) >= y1
                && std::max(ay, by) <= y2)
                out.push_back(line);
        }
        return out;
    }
    std::vector<std::vector<long long>> polygons() const
    {
        // Each polygon is its flat list of recorded coordinates, x then y per point.
        std::vector<std::vector<long long>> out;
        for (const auto& call : calls) {
            if (call.name == "Polygon")
                out.push_back(call.args);
        }
        return out;
    }
    std::vector<PaintedText> texts() const
    {
        std::vector<PaintedText> out;
        for (const auto& call : calls) {
            // device[] is left, top, right, bottom in device rows, which grow downwards. A box of
            // 95, 205, 105, 215 gives y = 400 - 1 - 215 = 184 and height 10, so its top is 194.
            // Calls without such a box are skipped.
            if (call.name == "TextOutA" && call.device.size() == 4)
                out.push_back({call.textArg, call.device[0], kCanvas - 1 - call.device[3],
                    call.device[2] - call.device[0], call.device[3] - call.device[1]});
        }
        return out;
    }
    std::vector<std::string> textStrings() const
    {
        std::vector<std::string> out;
        for (const auto& text : texts())
            out.push_back(text.text);
        return out;
    }
    // Requires a definition, so use it only after draw() or with a given array.
    const rt::Array& def() const { return *definition; }
    std::vector<double> tickList(std::size_t which) const
    {
        std::vector<double> out;
        // Entry 55 holds one list per drawn axis; `which` picks the list, 0 being the first.
        const rt::ArrayRef lists = def()[54].array();
        for (const auto& value : *(*lists)[which].array())
            out.push_back(value.number());
        return out;
    }

    chartstest::ChartCanvas canvas{kCanvas, kCanvas};
    rt::ArrayRef definition;
    double nX, nY;
    std::vector<win::test::GdiCallRecord> calls;
};

// Counts towards `to` in either direction and includes it despite floating-point drift. steps(100,
// 300, 20) gives 11 values, and steps(9, 1, -2) gives 9, 7, 5, 3, 1. The step must not be 0.
std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> out;
    for (double v = from; step > 0 ? v <= to + 1e-9 : v >= to - 1e-9; v += step)
        out.push_back(v);
    return out;
}

std::vector<std::string> numberTexts(const std::vector<double>& values)
{
    std::vector<std::string> out;
    for (const double v : values)
        out.push_back(std::to_string(static_cast<long long>(v)));
    return out;
}

// The height of "A" in the chart's default fonts on a canvas of the same
// size, measured by the kit alone.
double heightOfA(double width, double height)
{
    // A fresh canvas, so the height depends only on the font set here and not on any state the
    // frame leaves behind.
    chartstest::ChartCanvas c(400, 400);
    c.g.SETSTRINGFONT(32, width, height, 0u, 4u, 0.0);
    return c.g.GETSTRINGHEIGHT("A");
}

// With nothing set, each axis spans ±100 around (200, 200), with a 10-long mark every 20 below the
// X axis and left of the Y axis.
TEST(ChartFrame, ANilDefinitionDrawsBothAxesWithTicksAndLabelsEveryTwenty)
{
    Frame frame(rt::ArrayRef{});
    frame.draw();
    ASSERT_TRUE(frame.definition);

    // Drawing order: the X axis line, its 11 marks from left to right, then the same for the Y
    // axis from bottom to top.
    std::vector<std::string> expected{lineText(100, 200, 300, 200)};
    for (const double p : steps(100, 300, 20))
        expected.push_back(lineText(p, 200, p, 190));
    expected.push_back(lineText(200, 100, 200, 300));
    for (const double p : steps(100, 300, 20))
        expected.push_back(lineText(190, p, 200, p));
    EXPECT_EQ(frame.lines(), expected);
    EXPECT_TRUE(frame.polygons().empty());

    const auto texts = frame.texts();
    // The X axis's eleven labels, -100 to 100, come first, then the Y axis's, which are the same.
    std::vector<std::string> labels = numberTexts(steps(-100, 100, 20));
    std::vector<std::string> both = labels;
    both.insert(both.end(), labels.begin(), labels.end());
    ASSERT_EQ(frame.textStrings(), both);
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(texts[i].text);
        // Below the X axis under its tick, then left of the Y axis beside it.
        EXPECT_NEAR(texts[i].centreX(), 100 + 20 * i, 1.0);
        // A label's top sits at 190, the outer end of its mark.
        EXPECT_NEAR(texts[i].top(), 190, 1.0);
        EXPECT_NEAR(texts[11 + i].centreY(), 100 + 20 * i, 1.0);
        EXPECT_NEAR(texts[11 + i].right(), 190, 1.0);
    }
    // With no tick list kind in entry 56, entry 55 still becomes an array, but an empty one.
    ASSERT_TRUE(frame.def()[54].isArray());
    EXPECT_TRUE(frame.def()[54].array()->empty());
}

TEST(ChartFrame, TicksFallOnMultiplesFromTheReferencePointOrFromTheAxisStart)
{
    struct Case {
        const char* name;
        Entries entries; // of the X axis
        // The ends of the axis line as drawn, relative to nX; for entry 1 above entry 2 they are
        // not entries 1 and 2 themselves, as "50 to -150" drawn from 150 to -50 shows.
        double start, end; // of the axis line, from nX
        std::vector<double> offsets; // tick positions minus nX, in order
        std::vector<double> values;
    };
    const Case cases[] = {
        {"nil", {}, -100, 100, steps(-100, 100, 20), steps(-100, 100, 20)},
        {"from 20 to 220, step 30", {{1, 20}, {2, 220}, {5, 30}}, 20, 220, steps(30, 210, 30),
            steps(30, 210, 30)},
        {"the same from the start", {{1, 20}, {2, 220}, {5, 30}, {8, 2}}, 20, 220, steps(20, 200, 30),
            steps(20, 200, 30)},
        {"the same with other data", {{1, 20}, {2, 220}, {3, 0}, {4, 20}, {5, 3}}, 20, 220,
            steps(30, 210, 30), steps(1, 19, 3)},
        {"negative, 100 to -100", {{1, 100}, {2, -100}}, 100, -100, steps(100, -100, -20),
            steps(-100, 100, 20)},
        {"negative, 50 to -150", {{1, 50}, {2, -150}}, 150, -50, steps(140, -40, -20), steps(-140, 40, 20)},
        {"negative from the start", {{1, 50}, {2, -150}, {8, 2}}, 150, -50, steps(150, -50, -20),
            steps(-150, 50, 20)},
        {"data running down", {{3, 10}, {4, 0}, {5, 2}}, -100, 100, steps(-80, 80, 40), steps(9, 1, -2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 1 makes the list hold the marks' offsets from nX, kind 2 their data values.
        for (const int kind : {1, 2}) {
            Entries entries = c.entries;
            entries.emplace_back(56, kind);
            entries.emplace_back(44, 1); // only the X axis
            entries.emplace_back(9, 0); // and no labels
            Frame frame(entries);
            frame.draw();
            // One list, because the Y axis is hidden.
            ASSERT_EQ(frame.def()[54].array()->size(), 1u);
            const std::vector<double> list = frame.tickList(0);
            const std::vector<double>& expected = kind == 1 ? c.offsets : c.values;
            ASSERT_EQ(list.size(), expected.size());
            for (std::size_t i = 0; i < list.size(); ++i)
                EXPECT_NEAR(list[i], expected[i], 1e-9) << i;
            // The axis line from its start to its end, then the marks in order.
            std::vector<std::string> lines{
                lineText(std::lround(200 + c.start), 200, std::lround(200 + c.end), 200)};
            for (const double offset : c.offsets)
                lines.push_back(lineText(std::lround(200 + offset), 200, std::lround(200 + offset), 190));
            EXPECT_EQ(frame.lines(), lines);
        }
    }
}

TEST(ChartFrame, AlignmentOneLeavesOutTheMarksAtTheReferencePointButNotTheLabels)
{
    // Alignment 1 is set on both axes, in entry 8 for X and entry 32 for Y.
    Frame frame({{8, 1}, {32, 1}});
    frame.draw();
    const auto lines = frame.lines();
    EXPECT_THAT(lines, testing::Not(testing::Contains(lineText(200, 200, 200, 190))));
    EXPECT_THAT(lines, testing::Not(testing::Contains(lineText(190, 200, 200, 200))));
    EXPECT_THAT(lines, testing::Contains(lineText(180, 200, 180, 190)));
    EXPECT_THAT(lines, testing::Contains(lineText(190, 220, 200, 220)));
    // The X axis line plus 10 marks, with the mark at 200 left out. The box's only Y mark would be
    // at 200, which is also left out.
    EXPECT_EQ(frame.linesWithin(0, 190, 400, 200).size(), 1u + 10u);
    const auto texts = frame.textStrings();
    // Both axes still label the reference point.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 2);
}

TEST(ChartFrame, LabelDistanceLeavesOutTheLabelsNearTheReferencePoint)
{
    struct Case {
        double distance;
        std::vector<std::string> xLabels;
    };
    // Entry 14 drops labels whose offset from the reference point is within the distance, whatever
    // its sign. 5 drops only "0", 20.5 also drops ±20, and 0 drops nothing.
    const Case cases[] = {
        {5, {"-100", "-80", "-60", "-40", "-20", "20", "40", "60", "80", "100"}},
        {-5, {"-100", "-80", "-60", "-40", "-20", "20", "40", "60", "80", "100"}},
        {20.5, {"-100", "-80", "-60", "-40", "40", "60", "80", "100"}},
        {0, numberTexts(steps(-100, 100, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Frame frame({{14, c.distance}, {44, 1}});
        frame.draw();
        EXPECT_EQ(frame.textStrings(), c.xLabels);
        // The tick marks all stay.
        EXPECT_EQ(frame.linesWithin(0, 190, 400, 200).size(), 1u + 11u);
    }
}

TEST(ChartFrame, ArrowHeadsSitAtTheEndTheirModeNames)
{
    // Tick size 8: the head is 12 wide across and 12 long.
    struct Case {
        const char* name;
        Entries entries;
        std::vector<long long> polygon; // closed
    };
    const Case cases[] = {
        {"X mode 1, positive", {{23, 1}}, {300, 194, 300, 206, 312, 200, 300, 194}},
        {"X mode 1, negative", {{1, 100}, {2, -100}, {23, 1}}, {100, 194, 100, 206, 88, 200, 100, 194}},
        {"X mode 2, negative", {{1, 100}, {2, -100}, {23, 2}}, {300, 194, 300, 206, 312, 200, 300, 194}},
        {"X mode 3, positive", {{23, 3}}, {100, 194, 100, 206, 88, 200, 100, 194}},
        {"Y mode 1, positive", {{47, 1}}, {194, 300, 206, 300, 200, 312, 194, 300}},
        {"Y mode 1, negative", {{25, 60}, {26, -40}, {47, 1}}, {194, 140, 206, 140, 200, 128, 194, 140}},
        {"Y mode 3, positive", {{47, 3}}, {194, 100, 206, 100, 200, 88, 194, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        entries.emplace_back(7, 8);
        entries.emplace_back(31, 8);
        entries.emplace_back(24, 4);
        entries.emplace_back(48, 4);
        Frame frame(entries);
        frame.draw();
        // Exactly one polygon, so the axis without a mode gets no head.
        EXPECT_EQ(frame.polygons(), std::vector<std::vector<long long>>{c.polygon});
    }
}

TEST(ChartFrame, ANegativeAxisRunsFromItsStartOnTheRightToItsEndOnTheLeft)
{
    // Data 0 to 10 are drawn from 300 on the right to 100 on the left, with the Y axis hidden.
    Frame frame({{1, 100}, {2, -100}, {3, 0}, {4, 10}, {15, std::string("Time")}, {44, 1}});
    frame.draw();
    EXPECT_EQ(frame.lines().front(), lineText(300, 200, 100, 200));
    // The frame writes its direction back into the definition as 1.
    EXPECT_EQ(entry(frame.def(), graphics::ChartAxisKind::X, graphics::AxisEntry::Direction).number(), 1);
    const auto texts = frame.texts();
    ASSERT_EQ(frame.textStrings(),
        (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Time"}));
    // The start value under the start on the right; the title at the left
    // end, whose upper-left corner it is.
    EXPECT_NEAR(texts.front().centreX(), 300, 1.0);
    EXPECT_NEAR(texts[10].centreX(), 100, 1.0);
    EXPECT_EQ(texts.back().x, 100);
    // The title lies wholly below the "10" label's lower edge.
    EXPECT_LT(texts.back().top(), texts[10].y);
}

TEST(ChartFrame, TickListsHoldOneListForEachDrawnAxis)
{
    struct Case {
        int kind;
        bool xHidden;
        std::vector<std::vector<double>> lists;
    };
    // The Y axis has 200 pixels over 0 to 50, 4 pixels a unit, so the 20-pixel step gives data
    // values 0, 5, ..., 50.
    const std::vector<double> offsets = steps(-100, 100, 20);
    const std::vector<double> yValues = steps(0, 50, 5);
    const Case cases[] = {
        {0, false, {}},
        {1, false, {offsets, offsets}},
        {2, false, {offsets, yValues}},
        {1, true, {offsets}},
        {2, true, {yValues}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", X hidden " << c.xHidden);
        auto definition = definitionWith({{27, 0}, {28, 50}, {56, c.kind}, {20, c.xHidden ? 1 : 0}});
        // An earlier list is dropped.
        (*definition)[54] = rt::Array::of({rt::Array::of({1, 2})});
        Frame frame(definition);
        frame.draw();
        ASSERT_EQ(frame.def()[54].array()->size(), c.lists.size());
        for (std::size_t i = 0; i < c.lists.size(); ++i)
            EXPECT_EQ(frame.tickList(i), c.lists[i]) << i;
    }
}

TEST(ChartFrame, GridLinesCrossTheChartAtTheTicksButNotAtTheReferencePoint)
{
    struct Case {
        const char* name;
        Entries entries;
        bool vertical, horizontal; // grid lines across the X axis, across the Y axis
        bool xShown, yShown;
    };
    // Entry 52 selects the grid: 1 gives lines across the X axis, 2 lines across the Y axis, 3
    // both. A hidden axis draws neither its line nor its grid.
    const Case cases[] = {
        {"grid 1", {{52, 1}}, true, false, true, true},
        {"grid 2", {{52, 2}}, false, true, true, true},
        {"grid 3", {{52, 3}}, true, true, true, true},
        {"grid 3, X hidden", {{52, 3}, {20, 1}}, false, true, false, true},
        {"grid 3, Y hidden", {{52, 3}, {44, 1}}, true, false, true, false},
        {"grid 1, X hidden", {{52, 1}, {20, 1}}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame frame(c.entries);
        frame.draw();
        // In drawing order: the X axis's grid lines and its axis line, then
        // the Y axis's.
        std::vector<std::string> expected;
        for (const double p : steps(100, 300, 20)) {
            // No grid line at the reference point, where the axis line already lies.
            if (c.vertical && p != 200)
                expected.push_back(lineText(p, 100, p, 300));
        }
        if (c.xShown)
            expected.push_back(lineText(100, 200, 300, 200));
        for (const double p : steps(100, 300, 20)) {
            if (c.horizontal && p != 200)
                expected.push_back(lineText(100, p, 300, p));
        }
        if (c.yShown)
            expected.push_back(lineText(200, 100, 200, 300));
        // Every line from one side of the chart to the other.
        std::vector<std::string> across;
        for (const std::string& line : frame.lines()) {
            // Matches a vertical line x,100>x,300 with both x equal, or a horizontal one
            // 100,y>300,y. The two full axis lines match too, which is why they appear in the
            // expected list.
            if (std::regex_match(line, std::regex(R"((\d+),100>\1,300|100,(\d+)>300,\2)")))
                across.push_back(line);
        }
        EXPECT_EQ(across, expected);
    }
}

TEST(ChartFrame, TheTitleLiesBeyondTheLabelsOnTheirSide)
{
    // The label font is 6 by 9 and the title font 8 by 12, measured without the frame.
    const double label = heightOfA(6, 9);
    const double title = heightOfA(8, 12);
    struct Case {
        const char* name;
        Entries entries;
        double offset; // of the title's near edge from the X axis
        bool below;
    };
    // The title's near edge clears the mark length, 10 by default or entry 7's size, and the
    // labels only on the side it is on, plus a quarter of the title's "A". With labels below and
    // the title above, only title / 4 is left. With entry 6 at 3 the marks reach above too, adding
    // 10.
    const Case cases[] = {
        {"labels below, title automatic", {}, 10 + label + title / 4, true},
        {"labels below, title below", {{16, 2}}, 10 + label + title / 4, true},
        {"labels below, title above", {{16, 1}}, title / 4, false},
        {"ticks both sides, title above", {{6, 3}, {16, 1}}, 10 + title / 4, false},
        {"no labels, title below", {{9, 0}}, 10 + title / 4, true},
        {"no ticks, no labels", {{6, 0}, {9, 0}}, title / 4, true},
        {"tick size 4", {{7, 4}}, 4 + label + title / 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        entries.emplace_back(15, std::string("Distance"));
        entries.emplace_back(17, 3);
        entries.emplace_back(44, 1);
        Frame frame(entries);
        frame.draw();
        const auto texts = frame.texts();
        ASSERT_FALSE(texts.empty());
        const PaintedText& t = texts.back();
        ASSERT_EQ(t.text, "Distance");
        EXPECT_NEAR(t.centreX(), 200, 1.0);
        // A title below is placed by its top edge, one above by its lower edge.
        if (c.below)
            EXPECT_NEAR(t.top(), 200 - c.offset, 1.0);
        else
            EXPECT_NEAR(t.y, 200 + c.offset, 1.0);
    }
}

TEST(ChartFrame, ATitleAcrossLabelsClearsTheWidestLabel)
{
    // Y labels across the axis are written horizontally, right-aligned.
    Frame frame({{20, 1}, {34, 1}, {39, std::string("Load")}, {41, 3}, {27, 0}, {28, 1000}, {29, 100}});
    frame.draw();
    const auto texts = frame.texts();
    // Eleven labels plus the title.
    ASSERT_EQ(texts.size(), 12u);
    long long widest = 0;
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_NEAR(texts[i].right(), 190, 1.0) << texts[i].text;
        widest = std::max(widest, texts[i].width);
    }
    const PaintedText& t = texts.back();
    EXPECT_EQ(t.text, "Load");
    // Turned by 270 degrees: its box is tall; its edge near the axis lies
    // beyond the widest label and a quarter of the title's "A".
    const double nearEdge = 200 - 10 - widest - heightOfA(8, 12) / 4;
    EXPECT_LT(t.x + t.width, nearEdge + 1.5);
    // The near edge lies within one title "A" height inside the computed bound, allowing 1.5
    // pixels of rounding either way.
    EXPECT_GT(t.x + t.width, nearEdge - 1.5 - heightOfA(8, 12));
}

TEST(ChartFrame, AnAxisWithoutTickDistanceHasNoTicksAndTheRestStands)
{
    struct Case {
        const char* name;
        Entries entries;
        std::string xLine;
    };
    // Equal values or equal offsets leave no distance between ticks. "equal offsets" gives a
    // zero-length line at 230.
    const Case cases[] = {
        {"equal data values", {{3, 50}, {4, 50}}, lineText(100, 200, 300, 200)},
        {"equal offsets", {{1, 30}, {2, 30}}, lineText(230, 200, 230, 200)},
        {"equal offsets and values", {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, lineText(200, 200, 200, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        // These entries add offset tick lists, both grids, an X arrow head and a title, so each
        // part can be seen to survive.
        for (const auto& more : Entries{{56, 1}, {52, 3}, {51, 1}, {54, 1}, {23, 1}, {15, std::string("T")}})
            entries.push_back(more);
        Frame frame(entries);
        frame.draw();
        const auto lines = frame.lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.xLine); // the X axis line, no grid before it
        ASSERT_EQ(frame.def()[54].array()->size(), 2u);
        EXPECT_TRUE(frame.tickList(0).empty());
        // The Y axis is unaffected and lists its usual offsets.
        EXPECT_EQ(frame.tickList(1), steps(-100, 100, 20));
        // No X tick marks and no X labels; the Y labels and the title stand.
        EXPECT_TRUE(frame.linesWithin(0, 190, 400, 199).empty());
        // The X title comes first, followed by the Y labels.
        std::vector<std::string> texts{"T"};
        for (const std::string& label : numberTexts(steps(-100, 100, 20)))
            texts.push_back(label);
        EXPECT_EQ(frame.textStrings(), texts);
        // The X arrow head is still drawn.
        EXPECT_EQ(frame.polygons().size(), 1u);
        EXPECT_EQ(std::count_if(frame.calls.begin(), frame.calls.end(),
                      [](const auto& call) { return call.name == "Rectangle"; }),
            2);
    }
}

TEST(ChartFrame, TheCallersColoursLineWidthAndFontAreKept)
{
    chartstest::ChartCanvas canvas(400, 400);
    graphics::GRAPHICS& g = canvas.g;
    // The caller's own font, colours and line width, recorded before the frame changes them.
    g.SETSTRINGFONT(std::string("Liberation Sans"), 0.0, 20.0, 0u, 2u, 0.0);
    g.colours._NTEXTCOLOR = 0x010203;
    g.colours._NLINECOLOR = 0x040506;
    g.colours._NFILLCOLOR = 0x070809;
    g.attributes._NLINEWIDTH = 3;
    const win::HFONT font = g.font._PFONT;
    ASSERT_NE(font, nullptr);
    const double width = g.GETSTRINGWIDTH("Caller's text");

    auto definition = definitionWith({{15, std::string("X")}, {39, std::string("Y")}, {51, 1}, {49, 7},
        {54, 1}, {53, 4}, {52, 3}, {57, 2}, {23, 1}, {47, 1}, {12, 9}, {18, 10}, {22, 11}, {50, 12}});
    PAINTCHARTEMPTY(g, 200, 200, definition);

    EXPECT_EQ(g.colours._NTEXTCOLOR, 0x010203u);
    EXPECT_EQ(g.colours._NLINECOLOR, 0x040506u);
    EXPECT_EQ(g.colours._NFILLCOLOR, 0x070809u);
    EXPECT_EQ(g.attributes._NLINEWIDTH, 3);
    EXPECT_EQ(g.font._PFONT, font);
    // The handle is still a live font that measures as before.
    win::LOGFONTA described{};
    // GetObjectA returns a positive size only for a valid font object, showing the handle was not
    // deleted.
    EXPECT_GT(win::GetObjectA(font, sizeof(described), &described), 0);
    EXPECT_EQ(g.GETSTRINGWIDTH("Caller's text"), width);
}

TEST(ChartFrame, ALabelBlockThatGivesNoStringGivesAnEmptyLabel)
{
    // The entry 11 block receives the value and returns the label. A block that returns a number
    // gives empty labels.
    const rt::CodeBlock number([](const std::vector<rt::Usual>& a) -> rt::Usual { return a.front(); });
    const rt::CodeBlock text([](const std::vector<rt::Usual>& a) -> rt::Usual {
        return std::string("v") + std::to_string(static_cast<int>(a.front().number()));
    });
    Frame numbers({{11, number}, {44, 1}});
    numbers.draw();
    for (const std::string& shown : numbers.textStrings())
        EXPECT_EQ(shown, "");
    // Data 0 to 2 with a step of 1 give three labels.
    Frame texts({{11, text}, {3, 0}, {4, 2}, {5, 1}, {44, 1}});
    texts.draw();
    EXPECT_EQ(texts.textStrings(), (std::vector<std::string>{"v0", "v1", "v2"}));
}

} // namespace
