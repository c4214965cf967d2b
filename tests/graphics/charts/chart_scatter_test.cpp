// The scatter layer: pixels or markers at the data points, in the colours
// the rows carry, with the caller's rows and drawing state left alone.
#include "graphics/charts/chart_scatter.h"
#include "graphics/charts/chart_values.h"
#include "layer_canvas.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using chartstest::definitionWith;
using chartstest::recordedBoxes;
using chartstest::RecordedCanvas;
using chartstest::rgbOfNumber;
using graphics::PAINTCHARTSCATTER;
using testsupport::kitPixel;
using testsupport::kWhite;

using chartstest::Entries;
using chartstest::rows;

namespace chart_scatter_test {

constexpr double nX = 200;
constexpr double nY = 150;

// The pixels of a picture not in white, as "x,y" texts, in kit rows.
std::vector<std::string> paintedPixels(const QImage& picture)
{
    std::vector<std::string> painted;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (kitPixel(picture, x, y) != kWhite)
                painted.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    return painted;
}

// A number in a row's third place becomes the colour for that row and for every later row until
// another colour appears. A text such as "red" does not change the colour. When no row has carried
// a colour yet, the point is drawn in the canvas line colour.
TEST(ChartScatter, PixelsInTheColoursTheRowsCarry)
{
    const win::DWORD line = 0x336699;
    struct Case {
        const char* what;
        rt::ArrayRef points;
        std::vector<win::DWORD> expected; // at the three points
    };
    const Case cases[] = {
        {"a colour colours its row and the later ones",
            rows({rows({1, 2, 3}), rows({2, 3}), rows({3, 4, 5})}),
            {rgbOfNumber(3), rgbOfNumber(3), rgbOfNumber(5)}},
        {"no colours: the line colour", rows({rows({1, 2}), rows({2, 3}), rows({3, 4})}), {line, line, line}},
        {"a COLOR object",
            rows({rows({1, 2}), rows({2, 3, graphics::colourValueOfRgb(0x00AA00)}), rows({3, 4})}),
            {line, 0x00AA00, 0x00AA00}},
        {"a text names no colour", rows({rows({1, 2, 4}), rows({2, 3, "red"}), rows({3, 4})}),
            {rgbOfNumber(4), rgbOfNumber(4), rgbOfNumber(4)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        // With marker surface 1, each point in these cases becomes exactly one pixel, which
        // paintedPixels then finds.
        r.g.SETMARKERSURFACE(1);
        r.g.colours._NLINECOLOR = line;
        PAINTCHARTSCATTER(r.g, nX, nY, definitionWith(r.g), c.points);
        const QImage p = r.picture();
        // The point (1,2) lands at 201,152, that is nX + 1 and nY + 2, so with the default
        // definition one value unit is one device unit. Device y grows with the value.
        EXPECT_EQ(paintedPixels(p), (std::vector<std::string>{"201,152", "202,153", "203,154"}));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kitPixel(p, 201 + i, 152 + i), c.expected[std::size_t(i)]) << "point " << i;
        // The layer changes the line colour to draw coloured rows, yet the caller's line colour
        // must be the same afterwards.
        EXPECT_EQ(r.g.colours._NLINECOLOR, line);
    }
}

// The cases show the mapping around nX. With default axes, x = 10 goes to 210. With the mirrored
// axis it goes to 200 - 10 = 190. With bounds 0..50 spread over 200 device units, 0 maps to 100,
// so 10 gives 100 + 10 × 4 = 140 and 50 gives 300.
TEST(ChartScatter, MarkersOfTheCurrentKindAtThePlacedPoints)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, rt::Usual>> entries;
        std::vector<long long> centres; // device x of the markers
    };
    const Case cases[] = {
        {"default axes", {}, {210, 250}},
        {"a mirrored X axis", {{1, 100}, {2, -100}}, {190, 150}},
        {"X values 0..50 on 200 units", {{3, 0}, {4, 50}}, {140, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        // Marker surface 7 draws a box around each point rather than a pixel, so each marker's
        // centre is taken as the midpoint of its box's left and right edges.
        r.g.SETMARKERSURFACE(7).SETMARKERSIZE(4);
        PAINTCHARTSCATTER(r.g, nX, nY, definitionWith(r.g, c.entries), rows({rows({10, 0}), rows({50, 0})}));
        std::vector<long long> centres;
        for (const auto& box : recordedBoxes(r.recorder))
            centres.push_back((box.left + box.right) / 2);
        EXPECT_EQ(centres, c.centres);
        // When markers are drawn, no single pixels are drawn next to them.
        EXPECT_TRUE(r.recorder.calls("SetPixelV").empty());
    }
}

// The caller's outer array keeps its size and still holds the same first row, and every value is
// untouched. This holds even though the first row carried a colour that the layer read.
TEST(ChartScatter, LeavesTheCallersRowsAsTheyWere)
{
    RecordedCanvas r;
    r.g.SETMARKERSURFACE(1);
    const auto first = rows({10, 20, 3});
    const auto points = rows({first, rows({30, 40})});
    PAINTCHARTSCATTER(r.g, nX, nY, definitionWith(r.g), points);
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ((*points)[0].array(), first) << "the same row";
    EXPECT_EQ((*first)[0].number(), 10);
    EXPECT_EQ((*first)[1].number(), 20);
    EXPECT_EQ((*first)[2].number(), 3);
    EXPECT_EQ((*points)[1].array()->size(), 2u);
    EXPECT_EQ((*(*points)[1].array())[0].number(), 30);
}

// Only the row (2,3) is drawn, at 202,153. A NIL row, a one-value row, a text x, an infinite x and
// a bare number are all skipped, and none of them stops the later rows from being drawn.
TEST(ChartScatter, RowsWithoutDataAreLeftOutAndNothingFailsTheLayer)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        rt::ArrayRef definition; // NIL: the completed default
        rt::ArrayRef points;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"rows without data", nullptr,
            rows({rt::Usual(), rows({1}), rows({"a", 2}), rows({2, 3}), rows({inf, 1}), rt::Usual(5)}),
            {"202,153"}},
        {"no rows", nullptr, rows({}), {}},
        {"null points", nullptr, nullptr, {}},
        {"a short definition", rt::Array::make(58), rows({rows({2, 3})}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordedCanvas r;
        r.g.SETMARKERSURFACE(1);
        // A NIL definition in a case means the completed default built for this canvas.
        const auto definition = c.definition ? c.definition : definitionWith(r.g);
        PAINTCHARTSCATTER(r.g, nX, nY, definition, c.points);
        EXPECT_EQ(paintedPixels(r.picture()), c.expected);
    }
    RecordedCanvas r;
    // With a NIL definition, the layer makes no canvas call at all, not even to set up state.
    PAINTCHARTSCATTER(r.g, nX, nY, nullptr, rows({rows({2, 3})}));
    EXPECT_TRUE(r.recorder.calls().empty());
}

} // namespace chart_scatter_test

namespace chart_scatter_test {

using chartstest::PictureChart;
using testsupport::expectMatchesReference;

TEST(ChartScatterPictures, ACloudInTheRowsColours)
{
    PictureChart c;
    c.g.SETMARKERSURFACE(2).SETMARKERSIZE(5);
    c.g.SETLINECOLOR(16);
    const auto points = rt::Array::make();
    // A deterministic cloud along a rising band; a colour every tenth row.
    unsigned seed = 7;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = 2.5 * i;
        const double y = 0.6 * x + double((seed >> 16) % 25);
        // Rows 5, 15, 25 and 35 carry the colours 1 + i / 10 × 3, which gives 1, 4, 7 and 10.
        if (i % 10 == 5)
            points->push_back(rows({x, y, 1 + i / 10 * 3}));
        else
            points->push_back(rows({x, y}));
    }
    PAINTCHARTSCATTER(c.g, c.nX, c.nY, c.definition, points);
    const QImage p = c.picture();
    // Maps row i's data point through the PictureChart world transforms, rounds it to the nearest
    // pixel, and reads the colour there.
    const auto centre = [&](int i) {
        const rt::Array& row = *(*points)[std::size_t(i)].array();
        return kitPixel(p, int(std::lround(PictureChart::worldX(row[0].number()))),
            int(std::lround(PictureChart::worldY(row[1].number()))));
    };
    EXPECT_EQ(centre(0), rgbOfNumber(16)) << "before the first coloured row: the line colour";
    EXPECT_EQ(centre(5), rgbOfNumber(1));
    // Row 9 has no colour of its own, so it keeps colour 1 carried from row 5.
    EXPECT_EQ(centre(9), rgbOfNumber(1));
    EXPECT_EQ(centre(15), rgbOfNumber(4));
    EXPECT_EQ(centre(39), rgbOfNumber(10));
    expectMatchesReference(p, "scatter_layer.png");
}

} // namespace chart_scatter_test
