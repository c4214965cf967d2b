/*
 * Checks the chart legend painter through a fixture that records the GDI calls reaching a 400 by
 * 300 canvas. From those calls it rebuilds the drawn boxes and rows, each row being a sample line
 * plus the label text, position and colour that follow it. Expected positions come from
 * legend_facts.py, which is given the anchor, alignment, frame flag, row count, widest label and
 * the row height that measures() takes in the legend's font. Other tests read pixels of saved
 * pictures, compare a reference picture and read a printed PDF. After each test the caller's font,
 * colours, line width and pattern must be unchanged.
 */
#include "chart_canvas.h"
#include "graphics/charts/chart_legend.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/colour_table.h"
#include "kit_canvas.h"
#include "pdf_reader.h"
#include "printed_words.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/test/gdi_recorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using graphics::PAINTCHARTLEGEND;

namespace {

// A box as the kit's rectangle reaches the device: its corners in device
// pixels (y up).
struct Box {
    // Corners in device pixels as rebuilt from a Rectangle call. Equality compares all four
    // corners.
    long long left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Box&) const = default;
};

// A sample line and the label beside it.
struct Row {
    // x1 and x2 come from a MoveToEx and the LineTo after it, and y comes from that LineTo. The
    // label fields stay empty until a TextOutA follows.
    long long x1 = 0, x2 = 0, y = 0;
    std::string text;
    long long textX = 0;
    double textMiddle = 0; // the label's vertical middle
    win::DWORD textRgb = 0;
};

// Builds a legend row {text, colour} and appends the pattern only when one is given, so a row
// without a pattern stays two entries long.
rt::ArrayRef entry(const std::string& text, rt::Usual colour, rt::Usual pattern = {})
{
    auto row = rt::Array::of({text, colour});
    if (!pattern.isNil())
        row->push_back(pattern);
    return row;
}

rt::ArrayRef threeRows()
{
    // Three labelled rows with colour numbers 1, 4 and 11, listed top to bottom.
    return rt::Array::of({entry("First", 1.0), entry("Second row", 4.0), entry("Third", 11.0)});
}

class Legend : public ::testing::Test {
protected:
    Legend()
        : canvas(400, 300)
    {
        // Only calls on the canvas's memory DC are recorded, and that DC is where the legend's
        // drawing reaches.
        recorder.attach(canvas.device.GETMEMORYDC());
    }

    graphics::GRAPHICS& g() { return canvas.g; }

    std::vector<Box> boxes() const
    {
        std::vector<Box> all;
        for (const auto& call : recorder.calls("Rectangle")) {
            const auto& a = call.args;
            // The recorded right edge is taken one in and the bottom one up, so Rectangle(10, 20,
            // 50, 60) becomes {10, 21, 49, 60}.
            all.push_back({a[0], a[1] + 1, a[2] - 1, a[3]});
        }
        return all;
    }

    // The rows in the order drawn, the last one first.
    std::vector<Row> rows() const
    {
        std::vector<Row> all;
        // Set to all ones until a SetTextColor is seen, so that a label drawn without one cannot
        // pass as black.
        win::DWORD colour = 0xFFFFFFFF;
        std::vector<long long> extent;
        long long from = 0;
        // Calls are walked in recording order. A move gives the next row's start, a line completes
        // a row, and the last text colour and last measured extent are kept for the next label.
        for (const auto& call : recorder.calls()) {
            if (call.name == "MoveToEx")
                from = call.args[0];
            else if (call.name == "LineTo") {
                Row row;
                row.x1 = from;
                row.x2 = call.args[0];
                row.y = call.args[1];
                all.push_back(row);
            } else if (call.name == "SetTextColor")
                colour = win::DWORD(call.args[0]);
            else if (call.name == "GetTextExtentPoint32A")
                extent = call.device;
            else if (call.name == "TextOutA" && !all.empty() && extent.size() == 2) {
                all.back().text = call.textArg;
                all.back().textX = call.args[0];
                all.back().textMiddle = call.args[1] + extent[1] / 2.0;
                all.back().textRgb = colour;
            }
        }
        return all;
    }

    // The widest of the labels and the row height in the legend's font of
    // the given size, as the legend measures them.
    std::pair<double, double> measures(
        const std::vector<std::string>& labels, double width = 6, double height = 9)
    {
        // Face 32, the given size, 0u, 4u and angle 0.0 match the font the legend selects, so
        // widths measured here match the legend's. This call changes g()'s font and records calls,
        // so tests clear the recorder afterwards.
        g().SETSTRINGFONT(32, width, height, 0u, 4u, 0.0);
        double widest = 0.0;
        for (const auto& label : labels)
            widest = std::max(widest, g().GETSTRINGWIDTH(label));
        // A row is 0.75 of the height of "A". Half of a row is the gap that the tests build their
        // expectations on.
        return {widest, 0.75 * g().GETSTRINGHEIGHT("A")};
    }

    chartstest::ChartCanvas canvas;
    win::test::GdiRecorder recorder;
};

// What legend_facts.py works out for each legend, as {x, y, align,
// framed, rows, widest, h}: one list of facts per legend, in order.
std::vector<QStringList> legendFacts(const std::vector<std::vector<double>>& legends)
{
    QStringList arguments;
    for (const auto& values : legends) {
        QStringList parts;
        // Seventeen significant digits keep each double exact on its way to the script.
        for (const double v : values)
            parts << QString::number(v, 'g', 17);
        arguments << parts.join(',');
    }
    std::vector<QStringList> facts(legends.size());
    for (const QString& line : chartstest::scriptFacts("legend_facts.py", arguments)) {
        // Each output line starts with its legend's index, and the rest of the line is one fact.
        // Lines whose index lies past the last legend are dropped.
        const qsizetype blank = line.indexOf(' ');
        const std::size_t i = line.left(blank).toULongLong();
        if (i < facts.size())
            facts[i] << line.mid(blank + 1);
    }
    return facts;
}

rt::Usual dimension(int width, int height)
{
    return graphics::dimensionValue(width, height);
}

std::optional<gui::DIMENSION> dimensionIn(const rt::Usual& value)
{
    // When the value's object is a DIMENSION, a copy of it is returned; otherwise the result is
    // nullopt.
    if (const auto d = value.object().as<gui::DIMENSION>())
        return *d;
    return std::nullopt;
}

TEST_F(Legend, TheDefinitionIsCompletedAndWrittenBack)
{
    g().colours._NLINECOLOR = 0x112233;
    g().colours._NFILLCOLOR = 0x445566;
    const rt::Usual lineColour = graphics::colourValueOfRgb(0x112233);
    const rt::Usual fillColour = graphics::colourValueOfRgb(0x445566);
    const rt::Usual callers = graphics::colourValueOfRgb(0x778899);
    struct Case {
        const char* name;
        std::vector<rt::Usual> given;
        std::vector<rt::Usual> completed; // a DIMENSION stands as {width, height}
    };
    // Per entry: the first keeps 1, 1.5, 3 and 10 but turns 0 and 11 into 5. The second keeps 2.9,
    // 20 and a 2 by 50 DIMENSION, and turns 1, 51 and a DIMENSION 1 wide into 6 by 9. The third
    // keeps 0, 0.5 and 50 but turns 60 and -1 into 1. The fourth and sixth keep numbers and colour
    // values, and turn NIL, texts and TRUE into the current line and fill colours. The fifth and
    // seventh keep 0, 1 and fractions, but turn 2 and -1 into 0.
    const std::vector<Case> cases = {
        {"invalid entries", {0.0, 1.0, 60.0, {}, 1.0, {}, 1.0},
            {5.0, dimension(6, 9), 1.0, lineColour, 1.0, fillColour, 1.0}},
        {"empty", {}, {5.0, dimension(6, 9), 1.0, lineColour, 0.0, fillColour, 0.0}},
        {"short", {3.0, 20.0}, {3.0, 20.0, 1.0, lineColour, 0.0, fillColour, 0.0}},
        {"beyond every range", {11.0, 51.0, -1.0, "red", 2.0, true, -1.0},
            {5.0, dimension(6, 9), 1.0, lineColour, 0.0, fillColour, 0.0}},
        {"all valid", {10.0, dimension(2, 50), 50.0, 4.0, 1.0, callers, 0.0},
            {10.0, dimension(2, 50), 50.0, 4.0, 1.0, callers, 0.0}},
        // Valid numbers are taken as whole numbers but stay as given.
        {"fractions", {1.5, 2.9, 0.5, 1.0, 1.9, 2.0, 0.2}, {1.5, 2.9, 0.5, 1.0, 1.9, 2.0, 0.2}},
        {"a DIMENSION out of range", {1.0, dimension(1, 9), 0.0, 1.0, 0.0, 1.0, 0.0},
            {1.0, dimension(6, 9), 0.0, 1.0, 0.0, 1.0, 0.0}},
        {"text numbers", {"5", "6", "1", "1", "1", "1", "1"},
            {5.0, dimension(6, 9), 1.0, lineColour, 0.0, fillColour, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto legend = rt::Array::make();
        for (const auto& value : c.given)
            legend->push_back(value);
        PAINTCHARTLEGEND(g(), 10, 10, legend, threeRows());
        // The definition is written back in place and ends up seven entries long, whether it came
        // empty, short or full.
        ASSERT_EQ(legend->size(), 7u);
        for (std::size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            const rt::Usual& got = (*legend)[i];
            const rt::Usual& want = c.completed[i];
            // A DIMENSION is compared by width and height, a colour object by its RGB, and any
            // other value by equality.
            if (const auto size = dimensionIn(want)) {
                ASSERT_TRUE(dimensionIn(got));
                EXPECT_EQ(dimensionIn(got)->width, size->width);
                EXPECT_EQ(dimensionIn(got)->height, size->height);
            } else if (want.isObject()) {
                ASSERT_TRUE(got.isObject());
                EXPECT_EQ(graphics::colourOf(got).rgb(), graphics::colourOf(want).rgb());
            } else {
                EXPECT_EQ(got, want);
            }
        }
    }
}

TEST_F(Legend, ANilDefinitionDrawsWithTheDefaults)
{
    const auto [widest, h] = measures({"First", "Second row", "Third"});
    // The measuring above went through the same device, so its calls are discarded first.
    recorder.clear();
    rt::ArrayRef none;
    PAINTCHARTLEGEND(g(), 10, 10, none, threeRows());
    // A null definition is not replaced by a new array; only an array that was given is written
    // back.
    EXPECT_FALSE(none);
    EXPECT_TRUE(boxes().empty()); // neither frame nor background
    EXPECT_EQ(rows().size(), 3u);
    // The font description stays at the legend's: 6 by 9 in 1/560 of the area.
    EXPECT_EQ(std::get<int>(g().font._XFONTFACE), 32);
    EXPECT_EQ(g().font._FFONTWIDTH, 6.0);
    EXPECT_EQ(g().font._FFONTHEIGHT, 9.0);
    EXPECT_EQ(g().font._NFONTRESPOND, 4u);
    EXPECT_EQ(g().font._FFONTANGLE, 0.0);
    EXPECT_GT(widest, 0.0);
    EXPECT_GT(h, 0.0);
}

TEST_F(Legend, BoxRowsAndLabelsLieWhereTheMeasuresSay)
{
    struct Case {
        const char* name;
        int framed;
        rt::Usual anchor;
        int align; // what the facts take the anchor for
        double x, y;
    };
    // align is what legend_facts.py is told. The NIL, zero, negative, text, unlisted, huge and NaN
    // codes all count as 0, the lower-left corner, and 7.9 counts as 7. x and y are the anchor
    // point handed to both the painter and the script.
    const std::vector<Case> cases = {
        {"lower-left", 1, {}, 0, 20, 30},
        {"zero", 1, 0.0, 0, 20, 30},
        {"below zero", 1, -3.0, 0, 20, 30},
        {"a text", 1, "10", 0, 20, 30},
        {"centre", 1, 10.0, 10, 200, 150},
        {"upper-left", 1, 2.0, 2, 20, 280},
        {"right middle", 1, 5.0, 5, 380, 150},
        {"lower middle, fraction", 1, 7.9, 7, 200, 30},
        {"an unlisted code", 1, 99.0, 0, 20, 30},
        {"a code beyond every whole number", 1, 1e20, 0, 20, 30},
        {"a code that is no number", 1, std::numeric_limits<double>::quiet_NaN(), 0, 20, 30},
        {"without frame", 0, {}, 0, 20, 30},
        {"without frame, centre", 0, 10.0, 10, 200, 150},
    };
    const auto [widest, h] = measures({"First", "Second row", "Third"});
    std::vector<std::vector<double>> legends;
    for (const auto& c : cases)
        legends.push_back({c.x, c.y, double(c.align), double(c.framed), 3, widest, h});
    const auto allFacts = legendFacts(legends);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        recorder.clear();
        // Entry 2 is NIL, so the default 6 by 9 font applies and matches the sizes measured above.
        // Entry 5 decides the frame, and entry 7 of 0 leaves the box unfilled.
        auto legend = rt::Array::of({5.0, {}, 1.0, 16.0, double(c.framed), 15.0, 0.0});
        PAINTCHARTLEGEND(g(), c.x, c.y, legend, threeRows(), c.anchor);
        const QStringList& facts = allFacts[i];
        // One box fact, plus a line fact and a label fact for each of the three rows.
        ASSERT_EQ(facts.size(), 7);
        const auto drawnRows = rows();
        ASSERT_EQ(drawnRows.size(), 3u);
        for (const QString& fact : facts) {
            SCOPED_TRACE(fact.toStdString());
            const QStringList f = fact.split(' ');
            if (f[0] == "box") {
                const Box expected{
                    f[1].toLongLong(), f[2].toLongLong(), f[3].toLongLong(), f[4].toLongLong()};
                // The box fact comes even without a frame. In that case no Rectangle may be
                // recorded at all, since the box is not filled either.
                if (c.framed) {
                    ASSERT_EQ(boxes().size(), 1u);
                    EXPECT_EQ(boxes()[0], expected);
                } else {
                    EXPECT_TRUE(boxes().empty());
                }
                continue;
            }
            // Drawn from the last row up: row k is drawn as 3 - k.
            const Row& row = drawnRows.at(3 - f[1].toInt());
            if (f[0] == "line") {
                EXPECT_EQ(row.x1, f[2].toLongLong());
                EXPECT_EQ(row.x2, f[3].toLongLong());
                EXPECT_EQ(row.y, f[4].toLongLong());
                // The label's vertical middle must lie within a pixel of its sample line.
                EXPECT_NEAR(row.textMiddle, row.y, 1.0);
            } else {
                EXPECT_EQ(row.textX, f[2].toLongLong());
            }
        }
        EXPECT_EQ(drawnRows[0].text, "Third");
        EXPECT_EQ(drawnRows[2].text, "First");
    }
}

TEST_F(Legend, ThreeRowsWithoutFrameAreEightGapsHigh)
{
    const auto [widest, h] = measures({"First", "Second row", "Third"});
    const double gap = h / 2.0;
    recorder.clear();
    // Centred on (200, 150): the box runs from 150 - 4 g to 150 + 4 g.
    PAINTCHARTLEGEND(g(), 200, 150, rt::Array::make(), threeRows(), 10.0);
    const auto drawn = rows();
    ASSERT_EQ(drawn.size(), 3u);
    // With h = 12, for example, the gap is 6: the box runs from 126 to 174, and the rows' lines
    // lie at 132, 150 and 168.
    const double y0 = 150 - 4 * gap;
    EXPECT_NEAR(drawn[2].y, y0 + 7 * gap, 0.5); // row 1 at the top
    EXPECT_NEAR(drawn[1].y, y0 + 4 * gap, 0.5);
    EXPECT_NEAR(drawn[0].y, y0 + gap, 0.5);
    // The content is 9 gaps plus the widest label wide and is centred on 200, so the first line
    // starts half that width left of the centre.
    EXPECT_NEAR(drawn[0].x1, 200 - (9 * gap + widest) / 2, 0.5);
}

TEST_F(Legend, LabelsAreBlackWhateverTheCallersTextColour)
{
    g().colours._NTEXTCOLOR = 0x0000FF;
    // Every label must be drawn in colour 0 although the caller's text colour is set otherwise.
    PAINTCHARTLEGEND(g(), 10, 10, {}, threeRows());
    for (const Row& row : rows())
        EXPECT_EQ(row.textRgb, 0u) << row.text;
    EXPECT_EQ(g().colours._NTEXTCOLOR, 0x0000FFu);
}

TEST_F(Legend, EntriesThatAreNoRowsAreLeftOut)
{
    struct Case {
        const char* name;
        rt::ArrayRef entries;
        std::vector<std::string> drawn; // from the bottom up
    };
    // Only arrays of two or more entries count as rows; texts, numbers, empty arrays and one-entry
    // arrays are skipped. A numeric label still gives a row, with empty text. Drawn from the
    // bottom up, "too" comes before "kept".
    const std::vector<Case> cases = {
        {"mixed",
            rt::Array::of({"a", rt::Array::of({"lone"}), entry("kept", 1.0), 3.0, rt::Array::make(),
                entry("too", 4.0)}),
            {"too", "kept"}},
        {"a label that is no text", rt::Array::of({rt::Array::of({12.0, 1.0})}), {""}},
        {"none", rt::Array::make(), {}},
        {"NIL", nullptr, {}},
        {"only wrong ones", rt::Array::of({"a", rt::Array::of({"lone"})}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        // Framed and filled: without rows not even the box is drawn.
        auto legend = rt::Array::of({5.0, {}, 1.0, 16.0, 1.0, 15.0, 1.0});
        PAINTCHARTLEGEND(g(), 10, 10, legend, c.entries);
        std::vector<std::string> texts;
        for (const Row& row : rows())
            texts.push_back(row.text);
        EXPECT_EQ(texts, c.drawn);
        // The box is drawn exactly when at least one row is.
        EXPECT_EQ(boxes().size(), c.drawn.empty() ? 0u : 1u);
    }
}

TEST_F(Legend, TheCallersStateComesBack)
{
    g().SETSTRINGFONT(std::string("Liberation Sans"), 12.0, 12.0, 0u, 2u);
    const win::HFONT callersFont = g().font._PFONT;
    g().colours._NTEXTCOLOR = 0x010203;
    g().colours._NFILLCOLOR = 0x040506;
    g().colours._NLINECOLOR = 0x070809;
    g().SETLINEWIDTH(3).SETLINEPATTERN(2);
    // Three lists: plain rows, rows with their own patterns 3 and 1, and no rows at all. The
    // caller's state must come back whether rows change the pattern or nothing is drawn.
    const std::vector<rt::ArrayRef> entryLists = {threeRows(),
        rt::Array::of({entry("dotted", 1.0, 3.0), entry("dashed", 4.0, 1.0)}), rt::Array::make()};
    for (const auto& entries : entryLists) {
        PAINTCHARTLEGEND(g(), 10, 10, rt::Array::of({5.0, 20.0, 7.0, 4.0, 1.0, 11.0, 1.0}), entries, 2.0);
        EXPECT_EQ(g().font._PFONT, callersFont);
        EXPECT_EQ(g().colours._NTEXTCOLOR, 0x010203u);
        EXPECT_EQ(g().colours._NFILLCOLOR, 0x040506u);
        EXPECT_EQ(g().colours._NLINECOLOR, 0x070809u);
        EXPECT_EQ(g().attributes._NLINEWIDTH, 3);
        EXPECT_EQ(g().attributes._NLINEPATTERN, 2);
    }
}

QRgb qRgbOf(win::DWORD rgb)
{
    // The kit's value keeps red in its low byte, and Qt's is the other way round; alpha is masked
    // off so the result compares with kitRgb. For example, 0x0000FF becomes 0xFF0000.
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF) & 0xFFFFFF;
}

// How many pixels of column x, from y upwards, have the colour.
int runUp(const QImage& picture, int x, int y, QRgb colour)
{
    int run = 0;
    // Counting stops at the first pixel of another colour or at the picture's top row.
    while (y + run < picture.height() && chartstest::kitRgb(picture, x, y + run) == colour)
        ++run;
    return run;
}

// Whether row y shows gaps (background pixels) between x1 and x2.
bool hasGaps(const QImage& picture, int x1, int x2, int y)
{
    // x2 itself is not checked, and the background is taken to be white, 0xFFFFFF.
    for (int x = x1; x < x2; ++x) {
        if (chartstest::kitRgb(picture, x, y) == 0xFFFFFF)
            return true;
    }
    return false;
}

TEST(LegendPixels, TheBoxIsFramedOrOutlinedInTheBackground)
{
    // f the frame's colour, b the background's, w the canvas's white.
    struct Case {
        const char* name;
        double framed, filled;
        const char* pixels; // the left edge, inside it and 2 pixels left of it
    };
    // In "frame only" the frame still shows two pixels left of the edge because entry 3 makes it 5
    // wide. In "background only" that pixel is white, since the outline there is just 1 wide.
    const std::vector<Case> cases = {
        // Outlined with the caller's line width of 1, not the frame's 5.
        {"background only", 0, 1, "bbw"},
        {"frame only", 1, 0, "fwf"},
        {"both", 1, 1, "fbf"},
        {"neither", 0, 0, "www"},
    };
    // All on one canvas, side by side.
    chartstest::ChartCanvas canvas(600, 200);
    canvas.g.SETLINEWIDTH(1);
    canvas.g.SETLINECOLOR(16);
    // f maps to colour 4, the frame's entry, and b maps to 11, the background's entry, as set in
    // each definition below.
    const auto colour = [](char code) {
        return code == 'f' ? qRgbOf(graphics::CHANGENUM2RGB(4))
            : code == 'b'  ? qRgbOf(graphics::CHANGENUM2RGB(11))
                           : QRgb(0xFFFFFF);
    };
    canvas.g.SETSTRINGFONT(32, 50.0, 50.0, 0u, 4u, 0.0);
    const double widest = std::max(canvas.g.GETSTRINGWIDTH("x"), canvas.g.GETSTRINGWIDTH("y"));
    const double h = 0.75 * canvas.g.GETSTRINGHEIGHT("A");
    // The gap must exceed 5 so that the probe 4 pixels inside the left edge stays in the box's
    // margin.
    ASSERT_GT(h / 2.0, 5.0);
    std::vector<std::vector<double>> legends;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Legends are placed 140 pixels apart starting at x 20, each with two rows, all anchored
        // lower-left at y 50.
        const double x = 20.0 + 140.0 * double(i);
        legends.push_back({x, 50, 0, cases[i].framed, 2, widest, h});
        auto legend = rt::Array::of({1.0, 50.0, 5.0, 4.0, cases[i].framed, 11.0, cases[i].filled});
        PAINTCHARTLEGEND(canvas.g, x, 50, legend, rt::Array::of({entry("x", 1.0), entry("y", 1.0)}));
    }
    const QImage picture = canvas.savedPicture("legend_box.bmp");
    ASSERT_FALSE(picture.isNull());
    const auto facts = legendFacts(legends);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(facts[i].size(), 5);
        const QStringList box = facts[i][0].split(' ');
        const int left = box[1].toInt();
        // With two rows, halfway between the box's bottom and top falls between their sample
        // lines, so only frame and background show there.
        const int middle = (box[2].toInt() + box[4].toInt()) / 2; // between the rows
        EXPECT_EQ(chartstest::kitRgb(picture, left, middle), colour(c.pixels[0]));
        EXPECT_EQ(chartstest::kitRgb(picture, left + 4, middle), colour(c.pixels[1]));
        EXPECT_EQ(chartstest::kitRgb(picture, left - 2, middle), colour(c.pixels[2]));
    }
}

TEST(LegendPixels, SampleLinesAreTheGivenTenthsOfARowThick)
{
    struct Case {
        const char* name;
        double thickness;
        double factor; // device pixels per world unit
    };
    // Thickness is entry 1, counted in tenths of a row. 5 on a 30-pixel row should give about 15
    // pixels, and at factor 2 the row, and with it the line, doubles.
    const std::vector<Case> cases
        = {{"half", 5, 1}, {"whole", 10, 1}, {"a tenth", 1, 1}, {"half, two pixels a unit", 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chartstest::ChartCanvas canvas(560, 560);
        canvas.g.SETWORLDSYSTEM(c.factor, c.factor);
        canvas.g.SETSTRINGFONT(32, 40.0, 40.0, 0u, 4u, 0.0);
        const double rowPixels = 0.75 * canvas.g.GETSTRINGHEIGHT("A") * c.factor;
        auto legend = rt::Array::of({c.thickness, 40.0, 1.0, 16.0, 0.0, 15.0, 0.0});
        PAINTCHARTLEGEND(canvas.g, 10, 10, legend, rt::Array::of({entry("x", 4.0)}));
        const QImage picture = canvas.savedPicture("legend_line.bmp");
        ASSERT_FALSE(picture.isNull());
        // The line is centred on the row's middle; count its pixels from
        // below it upwards.
        const int x = int(10 * c.factor + rowPixels); // a row high into the line
        int y = 0;
        const QRgb red = qRgbOf(graphics::CHANGENUM2RGB(4));
        // Walks up from the bottom to the first pixel of the line's colour 4.
        while (y < picture.height() && chartstest::kitRgb(picture, x, y) != red)
            ++y;
        // A tenth of a row can be less than a pixel, so at least 1 is expected; 1.5 allows for
        // rounding at both of the line's edges.
        EXPECT_NEAR(runUp(picture, x, y, red), std::max(c.thickness / 10.0 * rowPixels, 1.0), 1.5);
    }
}

TEST(LegendPixels, ARowWithoutPatternKeepsThePatternOfTheRowBelow)
{
    chartstest::ChartCanvas canvas(400, 300);
    canvas.g.SETLINEPATTERN(0);
    // Thickness 1: one pixel lines, so that a dashed pattern shows.
    auto legend = rt::Array::of({1.0, 20.0, 1.0, 16.0, 0.0, 15.0, 0.0});
    // Rows are listed top to bottom, so drawing starts with "solid". "dashed" sets pattern 1, and
    // "keeps dashes", drawn next, has no pattern of its own.
    auto entries
        = rt::Array::of({entry("keeps dashes", 4.0), entry("dashed", 4.0, 1.0), entry("solid", 4.0)});
    PAINTCHARTLEGEND(canvas.g, 10, 10, legend, entries);
    canvas.g.SETSTRINGFONT(32, 20.0, 20.0, 0u, 4u, 0.0);
    const double gap = 0.75 * canvas.g.GETSTRINGHEIGHT("A") / 2.0;
    const QImage picture = canvas.savedPicture("legend_patterns.bmp");
    ASSERT_FALSE(picture.isNull());
    // Rows lie 3 gaps apart, starting one gap above 10. Each row is scanned from 11 to one short
    // of x2, so that only the sample line's own pixels count.
    const int x2 = int(10 + 8 * gap);
    auto rowY = [&](int fromBottom) { return int(10 + gap + fromBottom * 3 * gap + 0.5); };
    EXPECT_FALSE(hasGaps(picture, 11, x2 - 1, rowY(0)));
    EXPECT_TRUE(hasGaps(picture, 11, x2 - 1, rowY(1)));
    EXPECT_TRUE(hasGaps(picture, 11, x2 - 1, rowY(2)));
    EXPECT_EQ(canvas.g.attributes._NLINEPATTERN, 0);
}

TEST(LegendPixels, MatchesItsReferencePicture)
{
    chartstest::ChartCanvas canvas(320, 240);
    canvas.g.SETLINEPATTERN(0);
    const win::DWORD paleYellow = 0xA0FFFF;
    // Thickness 3, a 20 by 26 font, frame width 2, frame colour 1, framed, a pale yellow
    // background and filled. The legend is anchored by its centre (code 10).
    auto legend
        = rt::Array::of({3.0, dimension(20, 26), 2.0, 1.0, 1.0, graphics::colourValueOfRgb(paleYellow), 1.0});
    auto entries = rt::Array::of(
        {entry("Measured", 4.0, 0.0), entry("Dashed model", 1.0, 1.0), entry("Dotted bound", 3.0, 2.0)});
    PAINTCHARTLEGEND(canvas.g, 160, 120, legend, entries, 10.0);
    const QImage picture = canvas.savedPicture("chart_legend.bmp");
    ASSERT_FALSE(picture.isNull());
    testsupport::expectMatchesReference(picture, "chart_legend.png", testsupport::PictureText::shown);

    // Beside it, facts that a wrongly made reference would not show: the
    // frame at the box's left edge, the background in its margin, the top
    // row's solid sample line.
    canvas.g.SETSTRINGFONT(32, 20.0, 26.0, 0u, 4u, 0.0);
    double widest = 0.0;
    for (const char* label : {"Measured", "Dashed model", "Dotted bound"})
        widest = std::max(widest, canvas.g.GETSTRINGWIDTH(label));
    const double h = 0.75 * canvas.g.GETSTRINGHEIGHT("A");
    // The script gets the same numbers the legend was drawn with: the centre anchor, a frame,
    // three rows, and sizes measured in the 20 by 26 font.
    const QStringList facts = legendFacts({{160, 120, 10, 1, 3, widest, h}})[0];
    ASSERT_EQ(facts.size(), 7);
    const QStringList box = facts[0].split(' ');
    const int left = box[1].toInt();
    const int bottom = box[2].toInt();
    const int top = box[4].toInt();
    const QStringList line = facts[1].split(' ');
    ASSERT_GT(h / 2.0, 3.0);
    // Frame colour 1 must show at the left edge midway up. Then 3 pixels into the box comes the
    // pale yellow margin and 3 pixels left of it white; 2 pixels past the first line fact's start
    // comes colour 4.
    EXPECT_EQ(chartstest::kitRgb(picture, left, (bottom + top) / 2), qRgbOf(graphics::CHANGENUM2RGB(1)));
    EXPECT_EQ(chartstest::kitRgb(picture, left + 3, bottom + 3), qRgbOf(paleYellow));
    EXPECT_EQ(chartstest::kitRgb(picture, left - 3, bottom + 3), 0xFFFFFFu);
    EXPECT_EQ(chartstest::kitRgb(picture, line[2].toInt() + 2, line[4].toInt()),
        qRgbOf(graphics::CHANGENUM2RGB(4)));
}

TEST(LegendPrinted, RowsReadFromTheTopWithTheirLabelsInOneColumn)
{
    // Without pdftotext the test is skipped or failed, as the macro decides.
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext)");
    testsupport::TempDir dir;
    const auto file = dir.path() / "legend.pdf";
    double x1 = 0.0;
    double gap = 0.0;
    // The legend is printed with anchor code 2, its upper-left corner at (300, 3000). gap and x1
    // are measured in the same callback, on the same context.
    ASSERT_TRUE(chartstest::printChart(file, [&](graphics::GRAPHICS& g) {
        auto legend = rt::Array::of({5.0, 20.0, 4.0, 1.0, 1.0, 15.0, 0.0});
        PAINTCHARTLEGEND(g, 300, 3000, legend, threeRows(), 2.0);
        // Measured in the legend's font.
        g.SETSTRINGFONT(32, 20.0, 20.0, 0u, 4u, 0.0);
        gap = 0.75 * g.GETSTRINGHEIGHT("A") / 2.0;
        x1 = 300 + gap;
    }));
    const auto words = testsupport::pdfWords(file);
    std::vector<chartstest::PrintedWord> labels;
    for (const auto& w : words) {
        // "Second row" comes out as two words, so "Second" alone stands for it.
        if (w.text == "First" || w.text == "Second" || w.text == "Third")
            labels.push_back(w);
    }
    ASSERT_EQ(labels.size(), 3u);
    // Sorted by yMin, which grows down the page, so the first label is the topmost.
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.yMin < b.yMin; });
    EXPECT_EQ(labels[0].text, "First");
    EXPECT_EQ(labels[1].text, "Second");
    EXPECT_EQ(labels[2].text, "Third");
    using chartstest::PrintedChart;
    // The upper-left corner at (300, 3000): the top row's middle lies 2 g
    // below it, the next rows 3 g apart; every label starts 9 g after the
    // content's left edge.
    const double points = 72.0 / 600.0;
    // The vertical tolerance is a quarter of the row height 2 g, converted by points, plus one.
    for (std::size_t k = 0; k < labels.size(); ++k) {
        SCOPED_TRACE(labels[k].text);
        EXPECT_NEAR(labels[k].xMin, PrintedChart::pageX(x1 + 9 * gap), 2.0);
        EXPECT_NEAR(labels[k].centreY(), PrintedChart::pageY(3000 - 2 * gap - 3 * gap * double(k)),
            0.25 * 2 * gap * points + 1.0);
    }
}

} // namespace
