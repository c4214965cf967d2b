// The shapefile painter: how the view box and the target area place the
// figures, the view-box filter and the extraction list on the first pass
// (drawn while the index is built) and on later passes, the colour modes,
// the figure painters, the drawing context left as it was, a view box
// without size, and one picture against a reference image.
#include "graphics/context/colour_table.h"
#include "graphics/context/graphics.h"
#include "graphics/shapefile/shapefile.h"
#include "graphics/shapefile/shapefile_painter.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "shapefile_writer.h"
#include "temp_dir.h"
#include "win/test/gdi_recorder.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

using graphics::GMEMORY;
using graphics::GRAPHICS;
using graphics::RandomShapeColours;
using graphics::SHAPEFILE;
using graphics::ShapefilePainter;
using testsupport::kitPixel;
using testsupport::Shapefile;
using testsupport::ShpPoint;
using testsupport::ShpRecord;
namespace shape = testsupport::shape;

namespace shapefile_painter_test {

// The colour a square's inside keeps when only its outline is drawn, as the "as opened" case
// expects.
constexpr win::COLORREF kWhite = 0xFFFFFF;
// The fill of records past the end of a shorter colour array, as the array cases expect for the
// fourth and fifth squares.
constexpr win::COLORREF kBlack = 0x000000;
// The painter's generator and the copy built in the random-colour test share this seed and count,
// so the copy yields the same colour numbers in the same order.
constexpr uint32_t kRandomSeed = 7;
constexpr int32_t kRandomColourCount = 16;

// One shapefile in memory, opened over a memory device of the given size.
struct Canvas : testsupport::MemoryCanvas {
    // The shp and shx bytes are encoded in memory from the content, and the part types, if any, go
    // into the shp only; the file draws through this canvas's context g.
    Canvas(int width, int height, const Shapefile& content,
        const testsupport::MultiPatchPartTypes& partTypes = {})
        : MemoryCanvas(width, height)
        , file("TEST", nullptr, &g, testsupport::encodeShp(content, partTypes),
              testsupport::encodeShx(content))
        , painter(file, random)
    {
        // Reported but not fatal, so a header that fails to read shows up here as well as in the
        // test's own expectations.
        EXPECT_TRUE(file.READFILEHEADER());
    }
    // Declared before file and painter, so by the language's order of member construction it
    // exists before the painter is given it.
    RandomShapeColours random{kRandomColourCount, kRandomSeed};
    SHAPEFILE file;
    ShapefilePainter painter;
};

// Only the header's shape type and the records are set; everything else of the Shapefile keeps its
// defaults.
Shapefile fileOf(int32_t type, std::vector<ShpRecord> records)
{
    Shapefile file;
    file.shapeType = type;
    file.records = std::move(records);
    return file;
}

// One PolyLine record with a single part; several parts need the record written out directly.
ShpRecord line(std::vector<ShpPoint> points)
{
    return {shape::PolyLine, {std::move(points)}};
}

// A closed ring, clockwise as outer rings are written.
std::vector<ShpPoint> square(double x, double y, double size)
{
    // Goes up, right, down and back to the start with y upward, five points with the first
    // repeated to close the ring; square(2, 2, 16) gives (2,2), (2,18), (18,18), (18,2), (2,2).
    return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}, {x, y}};
}

// A hole: counter-clockwise.
std::vector<ShpPoint> hole(double x, double y, double size)
{
    // Reversing the clockwise square gives the same ring counter-clockwise, which is how the tests
    // below write holes.
    std::vector<ShpPoint> ring = square(x, y, size);
    std::reverse(ring.begin(), ring.end());
    return ring;
}

// The polylines a pass drew, each named by its number of points.
std::vector<size_t> pointCountsOfLines(const win::test::GdiRecorder& recorder)
{
    // Each Polyline call records its points as x, y pairs, so half the argument count is the
    // number of points; Polyline(0,0,100,50) counts 2.
    std::vector<size_t> counts;
    for (const win::test::GdiCallRecord& call : recorder.calls("Polyline"))
        counts.push_back(call.args.size() / 2);
    return counts;
}

// Records told apart by their number of points: position p has p + 1 points.
Shapefile linesOfGrowingLength(int records)
{
    // Position p runs x from 10p to 11p with y alternating 0 and 10; p = 2 gives (20,0), (21,10),
    // (22,0), three points. Three records span x 10 to 33 and y 0 to 10.
    std::vector<ShpRecord> lines;
    for (int p = 1; p <= records; ++p) {
        std::vector<ShpPoint> points;
        for (int i = 0; i <= p; ++i)
            points.push_back({double(10 * p + i), double(i % 2 ? 10 : 0)});
        lines.push_back(line(points));
    }
    return fileOf(shape::PolyLine, lines);
}

// Both axes are scaled separately, so the aspect ratio is not kept, and the box's first and last
// coordinates land on the area's first and last pixels.
TEST(ShapefilePainter, TheViewBoxIsStretchedOntoTheAreaCornerPixelToCornerPixel)
{
    struct Case {
        const char* name;
        int width, height;
        std::optional<std::array<double, 4>> area;
        std::optional<std::array<double, 4>> box;
        std::string drawn;
    };
    // The cases, traced: a 101 x 51 canvas takes the file box 0-100 by 0-50 one to one; box 0-200
    // by 0-100 into 101 x 101 scales x by 0.5 and y by 1, so (100,50) lands on (50,50); area
    // (10,20) of 51 x 26 maps 0-100 onto 10-60 and 0-50 onto 20-45; box -100..100 by -50..50 moves
    // the origin to (100,50).
    const Case cases[] = {
        {"the file box fills the drawing area", 101, 51, {}, {}, "Polyline(0,0,100,50)"},
        {"a wide box in a square area", 101, 101, {}, {{0, 0, 200, 100}}, "Polyline(0,0,50,50)"},
        {"an area alone", 201, 101, {{10, 20, 51, 26}}, {}, "Polyline(10,20,60,45)"},
        {"a box around the file", 201, 101, {}, {{-100, -50, 100, 50}}, "Polyline(100,50,200,100)"},
    };
    // Each case builds a fresh canvas, so no area or box set by an earlier case carries over.
    for (const Case& c : cases) {
        Canvas canvas(c.width, c.height, fileOf(shape::PolyLine, {line({{0, 0}, {100, 50}})}));
        if (c.area)
            canvas.painter.SETSHAPESELECTAREA((*c.area)[0], (*c.area)[1], (*c.area)[2], (*c.area)[3]);
        if (c.box)
            canvas.painter.SETSHAPESELECTBOX((*c.box)[0], (*c.box)[1], (*c.box)[2], (*c.box)[3]);
        win::test::GdiRecorder recorder(canvas.hdc());
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES()) << c.name;
        EXPECT_EQ(recorder.texts({"Polyline"}), std::vector<std::string>{c.drawn}) << c.name;
    }
}

// SETSHAPESELECTBOX takes two corners (x1, y1, x2, y2), unlike the area, which takes a corner with
// a width and a height.
TEST(ShapefilePainter, TheFilterSkipsRecordsOutsideTheViewBoxOnBothKindsOfPass)
{
    // Positions 1, 2, 3 lie in x 10-11, 20-22 and 30-33.
    struct Case {
        const char* name;
        std::function<void(ShapefilePainter&)> set;
        bool filter;
        std::vector<size_t> drawn;
    };
    // A record is drawn when its x span reaches the box: a box ending at x 20 touches the second
    // record at its first point and draws it, while one ending at 19.5 leaves it out. A box around
    // the whole file keeps the flag off.
    const Case cases[] = {
        {"no view box", [](ShapefilePainter&) {}, false, {2, 3, 4}},
        {"a box around the file", [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, -1, 40, 11); }, false,
            {2, 3, 4}},
        {"a box that touches the second record",
            [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, 0, 20, 10); }, true, {2, 3}},
        {"a box short of it", [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, 0, 19.5, 10); }, true, {2}},
        {"a small box, then one around the file",
            [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, 0, 15, 10).SETSHAPESELECTBOX(0, -1, 40, 11); },
            true, {2, 3, 4}},
        {"a small box, then none",
            [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, 0, 15, 10).SETSHAPEUNSELECTBOX(); }, false,
            {2, 3, 4}},
    };
    for (const Case& c : cases) {
        Canvas canvas(100, 50, linesOfGrowingLength(3));
        c.set(canvas.painter);
        // The flag is on after a box that cuts the file, stays on after a later box around the
        // whole file even though every record is drawn again, and goes off with
        // SETSHAPEUNSELECTBOX.
        EXPECT_EQ(canvas.file.filterOn, c.filter) << c.name;
        // The first pass draws while it builds the index and the second goes through that index;
        // both must draw the same records.
        for (const char* pass : {"first pass", "later pass"}) {
            win::test::GdiRecorder recorder(canvas.hdc());
            EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
            EXPECT_EQ(pointCountsOfLines(recorder), c.drawn) << c.name << ", " << pass;
        }
    }
    // After unselecting, the view box is the file box again and is marked as not set.
    Canvas canvas(100, 50, linesOfGrowingLength(3));
    canvas.painter.SETSHAPESELECTBOX(0, 0, 15, 10).SETSHAPEUNSELECTBOX();
    EXPECT_EQ(canvas.file.viewBox, canvas.file.fileBox());
    EXPECT_FALSE(canvas.file.viewBoxSet);
}

// Record numbers in the list count from 1, and numbers outside the file are ignored.
TEST(ShapefilePainter, TheExtractionListNamesTheRecordsToDrawOrToLeaveOut)
{
    struct Case {
        std::vector<int32_t> list;
        bool inverted;
        bool removedAgain;
        std::vector<size_t> drawn; // positions as point counts: p + 1
    };
    // With six records, {2, 5} draws positions 2 and 5 (3 and 6 points) and, inverted, the other
    // four; an empty list draws nothing unless inverted; removing the list draws all; in {0, 9, 6}
    // only 6 exists, giving 7 points.
    const Case cases[] = {
        {{2, 5}, false, false, {3, 6}},
        {{2, 5}, true, false, {2, 4, 5, 7}},
        {{}, false, false, {}},
        {{}, true, false, {2, 3, 4, 5, 6, 7}},
        {{2, 5}, false, true, {2, 3, 4, 5, 6, 7}},
        {{0, 9, 6}, false, false, {7}},
    };
    // Each case runs on a fresh canvas and is painted twice, once while the index is built and
    // once through it.
    for (const Case& c : cases) {
        Canvas canvas(100, 50, linesOfGrowingLength(6));
        canvas.painter.SETSHAPEEXTRACTREC(c.list, c.inverted);
        if (c.removedAgain)
            canvas.painter.SETSHAPEUNEXTRACTREC();
        for (int pass = 0; pass < 2; ++pass) {
            win::test::GdiRecorder recorder(canvas.hdc());
            EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
            EXPECT_EQ(pointCountsOfLines(recorder), c.drawn)
                << "pass " << pass << ", inverted " << c.inverted;
        }
    }
}

// Five squares side by side, 16 wide, at x 2, 22, 42, 62, 82, drawn one to
// one into a 101 x 21 area.
struct Squares : Canvas {
    // A 101 x 21 device with the box 0-100 by 0-20 maps one unit to one pixel, so square i covers
    // x 20i + 2 to 20i + 18 and y 2 to 18.
    Squares()
        : Canvas(101, 21, content())
    {
        // The box equals the squares' extent plus margin, so the margins 0-2 and 98-100 in x stay
        // empty.
        painter.SETSHAPESELECTBOX(0, 0, 100, 20);
        g.SETLINECOLOR(4).SETFILLCOLOR(10);
    }
    // Static, so the context test can write the same squares to disk without building a canvas.
    static Shapefile content()
    {
        std::vector<ShpRecord> records;
        for (int i = 0; i < 5; ++i)
            records.push_back({shape::Polygon, {square(20 * i + 2, 2, 16)}});
        return fileOf(shape::Polygon, records);
    }
    // Inside and on the left edge of each square.
    std::vector<win::COLORREF> insides() const
    {
        // Pixel (20i + 10, 10) is each square's centre, well away from its outline.
        std::vector<win::COLORREF> colours;
        const QImage p = picture();
        for (int i = 0; i < 5; ++i)
            colours.push_back(kitPixel(p, 20 * i + 10, 10));
        return colours;
    }
    std::vector<win::COLORREF> edges() const
    {
        std::vector<win::COLORREF> colours;
        const QImage p = picture();
        // x = 20i + 2 is the square's left side, where the outline is drawn.
        for (int i = 0; i < 5; ++i)
            colours.push_back(kitPixel(p, 20 * i + 2, 10));
        return colours;
    }
};

// The first drawing context fills the colour table; a test may ask for
// colours before it has made one.
void fillColourTable()
{
    // SETCOLORARRAY is called only when the table is still empty, so a table already filled by a
    // drawing context is left as it is.
    if (graphics::g_colorTable.empty())
        graphics::SETCOLORARRAY();
}

// The RGB colour of a colour number.
win::COLORREF rgb(double number)
{
    // The table has to be filled first, or a colour number would have nothing to look up.
    fillColourTable();
    return graphics::CHANGENUM2RGB(number);
}

// The outline keeps the line colour in every mode; only the insides change: white when only
// outlined, the fill colour in normal mode, array entries per record in array mode.
TEST(ShapefilePainter, EachColourModeColoursTheFiguresItsOwnWay)
{
    const win::COLORREF line = rgb(4);
    const win::COLORREF fill = rgb(10);
    const std::vector<win::COLORREF> outlines(5, line);
    struct Case {
        const char* name;
        std::function<void(ShapefilePainter&)> set;
        std::vector<win::COLORREF> insides;
    };
    // The array holds RGB values rather than colour numbers, which is why each rgb() result is
    // cast to int32_t.
    const std::vector<int32_t> three{int32_t(rgb(12)), int32_t(rgb(9)), int32_t(rgb(14))};
    // With three entries for five squares, the fourth and fifth are filled black; a std::nullopt
    // array leaves the earlier one in place.
    const Case cases[] = {
        {"as opened: outlines", [](ShapefilePainter&) {}, std::vector<win::COLORREF>(5, kWhite)},
        {"normal: filled", [](ShapefilePainter& p) { p.SETSHAPECOLORNORMAL(); },
            std::vector<win::COLORREF>(5, fill)},
        {"normal, then outlines again",
            [](ShapefilePainter& p) { p.SETSHAPECOLORNORMAL().SETSHAPECOLORTRANS(); },
            std::vector<win::COLORREF>(5, kWhite)},
        {"an array shorter than the file", [&](ShapefilePainter& p) { p.SETSHAPECOLORARRAY(three); },
            {rgb(12), rgb(9), rgb(14), kBlack, kBlack}},
        {"no array keeps the old one",
            [&](ShapefilePainter& p) { p.SETSHAPECOLORARRAY(three).SETSHAPECOLORARRAY(std::nullopt); },
            {rgb(12), rgb(9), rgb(14), kBlack, kBlack}},
    };
    for (const Case& c : cases) {
        Squares canvas;
        c.set(canvas.painter);
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
        EXPECT_EQ(canvas.insides(), c.insides) << c.name;
        // The outline of a polygon keeps the drawing context's line colour.
        EXPECT_EQ(canvas.edges(), outlines) << c.name;
    }
}

// Colour numbers are drawn in record order and kept in the index entries, so the generator
// advances only when a record has none.
TEST(ShapefilePainter, RandomColoursAreChosenOncePerRecordUntilNormalModeForgetsThem)
{
    Squares canvas;
    // Same count and seed as the painter's generator: its first five numbers are the first pass's
    // colours, the next five those after normal mode forgets them.
    RandomShapeColours same(kRandomColourCount, kRandomSeed);
    std::vector<win::COLORREF> first, second;
    for (int i = 0; i < 5; ++i)
        first.push_back(rgb(same.nextColourNumber()));
    for (int i = 0; i < 5; ++i)
        second.push_back(rgb(same.nextColourNumber()));
    // Guards the test's meaning: if both runs of five were equal, the forgetting could not be
    // seen.
    ASSERT_NE(first, second);

    canvas.painter.SETSHAPECOLORRANDOM();
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    EXPECT_EQ(canvas.insides(), first);
    // A switch to array mode and back forgets nothing.
    canvas.painter.SETSHAPECOLORARRAY(std::vector<int32_t>{0}).SETSHAPECOLORRANDOM();
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    EXPECT_EQ(canvas.insides(), first);

    // Normal mode clears every entry's colour back to -1, so the next random pass draws new
    // numbers from the generator.
    canvas.painter.SETSHAPECOLORNORMAL();
    for (const graphics::ShapeIndexEntry& entry : canvas.file.entries())
        EXPECT_EQ(entry.colour, -1);
    canvas.painter.SETSHAPECOLORRANDOM();
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    EXPECT_EQ(canvas.insides(), second);
}

// Even with an extraction list, the first pass, which builds the index, gives every record a
// colour; a later pass gives one only to the records it draws.
TEST(ShapefilePainter, TheFirstPassChoosesAColourForEveryRecordLaterPassesOnlyForDrawnOnes)
{
    Squares canvas;
    // Record 2 only, which is the second index entry.
    canvas.painter.SETSHAPECOLORRANDOM().SETSHAPEEXTRACTREC({2}, false);
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    for (const graphics::ShapeIndexEntry& entry : canvas.file.entries())
        EXPECT_NE(entry.colour, -1);

    // Normal then random clears all colours, so afterwards only the one drawn record has a colour
    // again.
    canvas.painter.SETSHAPECOLORNORMAL().SETSHAPECOLORRANDOM();
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    std::vector<bool> chosen;
    for (const graphics::ShapeIndexEntry& entry : canvas.file.entries())
        chosen.push_back(entry.colour != -1);
    EXPECT_EQ(chosen, (std::vector<bool>{false, true, false, false, false}));
}

// Number 1 takes twice the share of any other number, and 0 never appears.
TEST(ShapefilePainter, ARandomColourNumberRunsFromOneToOneBelowTheCount)
{
    struct Case {
        double r;
        int32_t count;
        int32_t number;
    };
    // The cases are consistent with r times the count cut down to a whole number, with 0 raised to
    // 1: 0.55 of 10 is 5.5, giving 5; 0.15 gives 1, raised to 1; 0.5 of 411 is 205.5, giving 205.
    const Case cases[] = {
        {0.01, 10, 1},
        {0.15, 10, 1}, // numbers 1 take the first two tenths
        {0.2, 10, 2},
        {0.55, 10, 5},
        {0.95, 10, 9},
        {0.99999, 10, 9},
        {0.5, 411, 205},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graphics::randomColourNumber(c.r, c.count), c.number) << c.r << " of " << c.count;

    RandomShapeColours colours(10, 12345);
    std::map<int32_t, int> counts;
    constexpr int kDraws = 90000;
    // With count 10, 90000 draws expect about 18000 ones and 9000 of each number from 2 to 9, a
    // ratio near 2 checked between 1.8 and 2.2.
    for (int i = 0; i < kDraws; ++i)
        ++counts[colours.nextColourNumber()];
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 9);
    for (int32_t number = 2; number <= 9; ++number) {
        const double ratio = double(counts[1]) / counts[number];
        EXPECT_GT(ratio, 1.8) << number;
        EXPECT_LT(ratio, 2.2) << number;
    }

    // Unless fixed, the count is the colour table's, taken at the first draw.
    fillColourTable();
    // Built without a count, so it takes the colour table's size, filled just before, at its first
    // draw.
    RandomShapeColours fromTable;
    int32_t highest = 0;
    for (int i = 0; i < 20000; ++i)
        highest = std::max(highest, fromTable.nextColourNumber());
    EXPECT_EQ(highest, int32_t(graphics::g_colorTable.size()) - 1);
}

// "SetPixelV(x,y,colour)" for each pixel.
std::vector<std::string> pixelCalls(const std::vector<std::pair<int, int>>& pixels, win::COLORREF colour)
{
    // Builds the strings in the recorder's text form, with the colour as a decimal COLORREF, so
    // lists can be compared directly.
    std::vector<std::string> calls;
    for (auto [x, y] : pixels)
        calls.push_back(
            "SetPixelV(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(colour) + ")");
    return calls;
}

// Points take their marker from the context, one pixel for kind 1 and a plus of five pixels for
// kind 3; multipoint members are single pixels whatever the kind.
TEST(ShapefilePainter, PointsArePixelsOrCrossesByTheMarkerKindMultipointsPixels)
{
    const Shapefile points = fileOf(shape::Point, {{shape::Point, {{{0, 0}}}}, {shape::Point, {{{50, 20}}}}});
    const Shapefile multipoint
        = fileOf(shape::MultiPoint, {{shape::MultiPoint, {{{0, 0}, {10, 5}, {50, 20}}}}});
    struct Case {
        const Shapefile* file;
        int markerKind;
        std::vector<std::pair<int, int>> pixels;
    };
    // The plus is listed centre, left, right, above, below; at (0,0) two of its pixels fall off
    // the 51 x 21 canvas and are still called.
    const Case cases[] = {
        {&points, 1, {{0, 0}, {50, 20}}},
        {&points, 3,
            {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {50, 20}, {49, 20}, {51, 20}, {50, 19}, {50, 21}}},
        {&multipoint, 3, {{0, 0}, {10, 5}, {50, 20}}},
        {&multipoint, 1, {{0, 0}, {10, 5}, {50, 20}}},
    };
    for (const Case& c : cases) {
        // 51 x 21 matches the file box 0-50 by 0-20, so coordinates map one to one onto pixels.
        Canvas canvas(51, 21, *c.file);
        canvas.g.SETLINECOLOR(12).SETMARKERSURFACE(c.markerKind);
        win::test::GdiRecorder recorder(canvas.hdc());
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
        EXPECT_EQ(recorder.texts({"SetPixelV"}), pixelCalls(c.pixels, rgb(12))) << c.markerKind;
    }
}

// Part types 0 to 3 are strip, fan, outer ring and inner ring, as the case names say.
TEST(ShapefilePainter, MultipatchStripsAndFansAreTrianglesRingsWholePolygons)
{
    // Points 1 to 5 at x 0, 10, 20, 30, 40, alternating y 0 and 10.
    std::vector<ShpPoint> five;
    for (int i = 0; i < 5; ++i)
        five.push_back({10.0 * i, i % 2 ? 10.0 : 0.0});
    struct Case {
        const char* name;
        std::vector<std::vector<ShpPoint>> parts;
        std::vector<int32_t> partTypes;
        std::vector<std::string> drawn;
    };
    // A strip of n points gives n - 2 triangles, each from three consecutive points; a fan keeps
    // the first point and pairs it with each consecutive pair. A two-point strip draws nothing,
    // and rings are drawn one Polygon each.
    const Case cases[] = {
        {"a strip of five", {five}, {0},
            {"Polygon(0,0,10,10,20,0)", "Polygon(10,10,20,0,30,10)", "Polygon(20,0,30,10,40,0)"}},
        {"a fan of five", {five}, {1},
            {"Polygon(0,0,10,10,20,0)", "Polygon(0,0,20,0,30,10)", "Polygon(0,0,30,10,40,0)"}},
        {"a strip of two", {{five[0], five[1]}, {five[2], five[3], five[4]}}, {0, 1},
            {"Polygon(20,0,30,10,40,0)"}},
        {"an outer and an inner ring", {{five[0], five[1], five[2]}, {five[2], five[3], five[4]}}, {2, 3},
            {"Polygon(0,0,10,10,20,0)", "Polygon(20,0,30,10,40,0)"}},
    };
    for (const Case& c : cases) {
        // A second record fixes the file box to 0-40 by 0-10.
        const ShpRecord frame{shape::MultiPatch, {{{0, 0}, {40, 10}, {0, 10}}}};
        Canvas canvas(
            41, 11, fileOf(shape::MultiPatch, {{shape::MultiPatch, c.parts}, frame}), {{0, c.partTypes}});
        // Only record 1 is drawn, so the frame record does not appear among the recorded polygons.
        canvas.painter.SETSHAPEEXTRACTREC({1}, false);
        win::test::GdiRecorder recorder(canvas.hdc());
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
        EXPECT_EQ(recorder.texts({"Polygon", "PolyPolygon"}), c.drawn) << c.name;
    }
}

// Several parts go into one call whose leading arguments are the point counts per part:
// PolyPolygon(5,5,...) for two closed rings of five points, PolyPolyline(2,3,...) for parts of 2
// and 3 points.
TEST(ShapefilePainter, PolygonsOfOnePartAndOfSeveralAndPolylinesOfSeveral)
{
    const Shapefile file = fileOf(shape::Polygon,
        {
            {shape::Polygon, {square(0, 0, 10)}}, {shape::Polygon, {square(20, 0, 10), hole(22, 2, 4)}},
            {shape::Polygon, {}}, // no parts: nothing to draw
        });
    Canvas canvas(31, 11, file);
    win::test::GdiRecorder recorder(canvas.hdc());
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    // The third record has no parts and draws nothing, so two calls are expected.
    EXPECT_EQ(recorder.texts({"Polygon", "PolyPolygon"}),
        (std::vector<std::string>{"Polygon(0,0,0,10,10,10,10,0,0,0)",
            "PolyPolygon(5,5,20,0,20,10,30,10,30,0,20,0,22,2,26,2,26,6,22,6,22,2)"}));

    Canvas lines(31, 11,
        fileOf(shape::PolyLine, {{shape::PolyLine, {{{0, 0}, {10, 10}}, {{20, 0}, {25, 5}, {30, 10}}}}}));
    win::test::GdiRecorder lineRecorder(lines.hdc());
    EXPECT_TRUE(lines.painter.PAINTSHAPEFIGURES());
    EXPECT_EQ(lineRecorder.texts({"Polyline", "PolyPolyline"}),
        std::vector<std::string>{"PolyPolyline(2,3,0,0,10,10,20,0,25,5,30,10)"});
}

// SelectClipRgn is called twice, to clip and to put the clip back, only when both an area and a
// box are set; either alone draws without clipping.
TEST(ShapefilePainter, OnlyAnAreaTogetherWithAViewBoxClipsTheDrawing)
{
    struct Case {
        bool area;
        bool box;
    };
    // Each case on a fresh canvas, so the area or box of one case does not reach the next.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        Canvas canvas(101, 101, fileOf(shape::Polygon, {{shape::Polygon, {square(0, 0, 100)}}}));
        canvas.g.SETFILLCOLOR(10);
        canvas.painter.SETSHAPECOLORNORMAL();
        if (c.area)
            canvas.painter.SETSHAPESELECTAREA(20, 20, 41, 41);
        if (c.box)
            canvas.painter.SETSHAPESELECTBOX(25, 25, 75, 75);
        win::test::GdiRecorder recorder(canvas.hdc());
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
        // Clipped to the area, and the clip put back afterwards.
        EXPECT_EQ(recorder.calls("SelectClipRgn").size(), c.area && c.box ? 2u : 0u)
            << "area " << c.area << ", box " << c.box;
    }
    // The square reaches from device 0 to 80, the area from 20 to 60.
    Canvas canvas(101, 101, fileOf(shape::Polygon, {{shape::Polygon, {square(0, 0, 100)}}}));
    canvas.g.SETFILLCOLOR(10);
    // Box 25-75 onto area pixels 20-60 scales by 0.8: x 0 goes to 20 + (0 - 25) * 0.8 = 0 and x
    // 100 to 20 + 75 * 0.8 = 80, so the fill would cover 0-80 but is clipped to 20-60.
    canvas.painter.SETSHAPECOLORNORMAL().SETSHAPESELECTAREA(20, 20, 41, 41).SETSHAPESELECTBOX(25, 25, 75, 75);
    EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES());
    const QImage p = canvas.picture();
    EXPECT_EQ(kitPixel(p, 40, 40), rgb(10));
    for (auto [x, y] : {std::pair{10, 10}, {70, 40}, {40, 70}, {19, 40}})
        EXPECT_EQ(kitPixel(p, x, y), kWhite) << x << "," << y;
}

// The fields of the drawing context that a pass must leave as it found them.
struct ContextState {
    // Holds the world scale factors, offsets and origins, line and fill colours, and clip
    // rectangle, compared field by field with the defaulted operator==.
    explicit ContextState(const GRAPHICS& g)
        : factors{g.world._FFACTORX, g.world._FFACTORY}
        , placement{g.world._NOFFSETX, g.world._NOFFSETY, g.world._NORIGINX, g.world._NORIGINY}
        , colours{g.colours._NLINECOLOR, g.colours._NFILLCOLOR}
        , clip{g.surfaces._NCLIPX, g.surfaces._NCLIPY, g.surfaces._NCLIPWIDTH, g.surfaces._NCLIPHEIGHT}
    { }
    bool operator==(const ContextState&) const = default;
    std::array<double, 2> factors;
    std::array<int32_t, 4> placement;
    std::array<uint32_t, 2> colours;
    std::array<uint32_t, 4> clip;
};

// Sets scale, origin, both colours and a clip that a pass which overwrote them without putting
// them back would change.
void setUnusualState(GRAPHICS& g)
{
    g.SETWORLDSYSTEM(2.5, 0.5).SETWORLDORIGIN(7, -3).SETLINECOLOR(9).SETFILLCOLOR(13);
    g.SETCLIPREGION(-4, 3, 50, 40, 0);
}

// The file is read from disk here so that it can be cut short between passes.
TEST(ShapefilePainter, APassLeavesTheDrawingContextAsItFoundItAlsoWhenItFails)
{
    const Shapefile content = Squares::content();
    testsupport::TempDir dir;
    const std::filesystem::path path = dir.path() / "squares.shp";
    testsupport::writeShapefile(path, content);

    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 101, 21, false);
    GRAPHICS& g = *device->drawingContext();
    RandomShapeColours random(kRandomColourCount, kRandomSeed);
    SHAPEFILE file("SQUARES", nullptr, &g, path.string());
    ASSERT_TRUE(file.READFILEHEADER());
    ShapefilePainter painter(file, random);
    // An area together with a box takes the clipping path, so its restore is checked on success
    // and on failure.
    painter.SETSHAPECOLORARRAY(std::vector<int32_t>{0x123456}).SETSHAPESELECTAREA(5, 5, 50, 10);
    painter.SETSHAPESELECTBOX(10, 0, 60, 20);
    setUnusualState(g);
    const ContextState before(g);

    // Each pass must restore the state whether it builds the index or goes through it.
    EXPECT_TRUE(painter.PAINTSHAPEFIGURES()); // the first pass
    EXPECT_EQ(ContextState(g), before);
    EXPECT_TRUE(painter.PAINTSHAPEFIGURES()); // through the index
    EXPECT_EQ(ContextState(g), before);

    // The records' data gone behind the index's back: the pass fails.
    std::filesystem::resize_file(path, 120);
    EXPECT_FALSE(painter.PAINTSHAPEFIGURES());
    EXPECT_EQ(ContextState(g), before);

    // A first pass whose index cannot be built fails as well.
    std::vector<uint8_t> shx = testsupport::encodeShx(content);
    // The shx header is 100 bytes and each index entry is an 8-byte big-endian offset and length,
    // so byte 108 is the high byte of the second record's offset.
    shx[108] = 0x7F; // the second record's offset points far behind the file
    SHAPEFILE damaged("DAMAGED", nullptr, &g, testsupport::encodeShp(content), shx);
    ASSERT_TRUE(damaged.READFILEHEADER());
    ShapefilePainter damagedPainter(damaged, random);
    damagedPainter.SETSHAPESELECTAREA(5, 5, 50, 10).SETSHAPESELECTBOX(10, 0, 60, 20);
    EXPECT_FALSE(damagedPainter.PAINTSHAPEFIGURES());
    EXPECT_EQ(ContextState(g), before);
}

// Such passes draw nothing and set no clip, yet still succeed and leave the context as it was.
TEST(ShapefilePainter, AViewBoxWithoutWidthOrHeightOrAnAreaBelowAPixelDrawsNothing)
{
    struct Case {
        const char* name;
        std::function<void(ShapefilePainter&)> set;
    };
    const Case cases[] = {
        {"no width", [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(10, 0, 10, 20); }},
        {"no height", [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(0, 5, 100, 5); }},
        {"a point, with an area",
            [](ShapefilePainter& p) { p.SETSHAPESELECTBOX(5, 5, 5, 5).SETSHAPESELECTAREA(0, 0, 1, 1); }},
        {"an area of no width", [](ShapefilePainter& p) { p.SETSHAPESELECTAREA(10, 10, 0, 10); }},
    };
    for (const Case& c : cases) {
        Squares canvas;
        setUnusualState(canvas.g);
        const ContextState before(canvas.g);
        c.set(canvas.painter);
        win::test::GdiRecorder recorder(canvas.hdc());
        // An empty view returns true: nothing to draw is not a failure.
        EXPECT_TRUE(canvas.painter.PAINTSHAPEFIGURES()) << c.name;
        EXPECT_EQ(recorder.texts({"Polygon", "PolyPolygon", "SelectClipRgn"}), std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(ContextState(canvas.g), before) << c.name;
    }
}

// A polygon with a hole and a polygon of two islands, filled, with a
// polyline across and a multipoint, fitted into an area inside a larger
// drawing and clipped to it; compared pixel for pixel with a reference kept
// in tests/graphics/reference. Set TSQ_UPDATE_REFERENCES=1 to write the
// picture after a deliberate change.
TEST(ShapefilePainter, APolygonWithAHoleMatchesTheReference)
{
    // Each file lives in its own temporary directory, which it holds while the drawing context
    // opens the file by path.
    testsupport::TempDir dir;
    const std::filesystem::path path = dir.path() / "hole.shp";
    testsupport::writeShapefile(path,
        fileOf(shape::Polygon,
            {
                {shape::Polygon, {square(10, 10, 100), hole(35, 35, 50)}},
                {shape::Polygon, {square(120, 10, 30), square(120, 60, 30)}},
            }));
    testsupport::TempDir lineDir;
    const std::filesystem::path linePath = lineDir.path() / "line.shp";
    testsupport::writeShapefile(linePath,
        fileOf(shape::PolyLine, {line({{0, 0}, {60, 120}, {160, 40}}), line({{0, 120}, {160, 0}})}));

    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 200, 150, false);
    GRAPHICS& g = *device->drawingContext();
    // The rectangle is drawn with this line and fill colour, giving the frame in colour 1 and the
    // ground the later facts compare against.
    g.SETLINECOLOR(1).SETFILLCOLOR(gui::COLOR(250, 200, 80));
    g.PAINTRECTANGLE(0, 0, 200, 150, 0);
    // The drawing context addresses each opened file by the name given here; the colour, box and
    // area apply to that file only, and closing frees the name.
    g.SETSHAPEFILEOBJECT("polygons", path.string())
        .SETSHAPECOLORNORMAL("polygons")
        .SETSHAPESELECTBOX("polygons", 0, 0, 160, 120)
        .SETSHAPESELECTAREA("polygons", 20, 10, 161, 121)
        .PAINTSHAPEFIGURES("polygons")
        .SETSHAPEFILECLOSE("polygons");
    // Line colour 4 is set before opening, and the lines are drawn in it with the same area as the
    // polygons.
    g.SETLINECOLOR(4)
        .SETSHAPEFILEOBJECT("lines", linePath.string())
        .SETSHAPESELECTBOX("lines", 20, 10, 140, 110)
        .SETSHAPESELECTAREA("lines", 20, 10, 161, 121)
        .PAINTSHAPEFIGURES("lines")
        .SETSHAPEFILECLOSE("lines");

    const QImage picture = testsupport::pictureOf(device->GETMEMORYDC());
    testsupport::expectMatchesReference(picture, "shapefile_polygon_hole.png");

    // The view box's corners land on the area's first and last pixels: the
    // polygons' box (0, 0)-(160, 120) on (20, 10)-(180, 130) one to one, the
    // lines' box (20, 10)-(140, 110) stretched by 4/3 and 1.2 from (20, 10).
    const win::COLORREF fill = graphics::CHANGECOLOR2RGB(gui::COLOR(250, 200, 80));
    constexpr win::COLORREF outline = 0xA00000, line = 0x0000A0; // colours 1 and 4
    // Outside the area, so holes and gaps are compared with whatever lies under the shapes there.
    const win::COLORREF ground = kitPixel(picture, 5, 5);
    const struct {
        int x, y;
        win::COLORREF colour;
        const char* what;
    } facts[] = {
        {20 + 10, 10 + 60, outline, "the square's left edge"},
        {20 + 9, 10 + 60, ground, "left of the square"},
        {20 + 11, 10 + 60, fill, "inside the square"},
        {20 + 20, 10 + 20, fill, "the ring around the hole"},
        {20 + 35, 10 + 60, outline, "the hole's left edge"},
        {20 + 34, 10 + 60, fill, "left of the hole"},
        {20 + 36, 10 + 60, ground, "inside the hole"},
        {20 + 60, 10 + 60, ground, "the middle of the hole"},
        {20 + 145, 10 + 35, fill, "the lower island"},
        {20 + 135, 10 + 50, ground, "between the islands"},
        {20 + 140, 10 + 82, fill, "the upper island"},
        {0, 75, outline, "the frame drawn first"},
    };
    for (const auto& fact : facts)
        EXPECT_EQ(kitPixel(picture, fact.x, fact.y), fact.colour)
            << fact.what << " at " << fact.x << "," << fact.y;
    // The lines' box 20-140 by 10-110 fills 160 by 120 pixels from (20,10): x is scaled by 160 /
    // 120 = 4/3 and y by 120 / 100 = 1.2.
    const auto lineAt = [](double x, double y) {
        return std::pair{20 + (x - 20) * 4 / 3, 10 + (y - 10) * 1.2};
    };
    // The second line across the hole, the first beside the square.
    for (const auto& [x, y] : {lineAt(80, 60), lineAt(25, 50)})
        EXPECT_TRUE(testsupport::colourNear(picture, line, x, y)) << "a line at " << x << "," << y;
    // Nothing of the lines outside the clip: the area, x 20 to 180 and y 10
    // to 130, and the one more column and row a clip region of the kit takes.
    EXPECT_EQ(testsupport::colourCount(picture, line, 0, 0, 200, 150),
        testsupport::colourCount(picture, line, 20, 10, 162, 122));
    // Guards the equality above: the lines must actually be drawn inside the clip, not just absent
    // everywhere.
    EXPECT_GT(testsupport::colourCount(picture, line, 20, 10, 162, 122), 200);
}

} // namespace shapefile_painter_test
