// Playing placeable Windows metafiles built byte by byte: the headers a
// picture needs, where its box goes, the file's own mapping, its object
// table, the records drawing programs write, and damaged files.
#include "gdi_test_support.h"
#include "thread_test_support.h"
#include "win/gdi/state/gdi_state.h"
#include "win/metafile/wmf_player.h"
#include "win/metafile/wmf_reader.h"
#include "win/metafile/wmf_records.h"
#include "win/test/wmf_builder.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace wmf_player_test {

using namespace gditest;
using wintest::WmfBuilder;
namespace wmf = win::detail::wmf;

constexpr uint16_t kNullPen = 5; // PS_NULL

bool play(const Canvas& canvas, const std::vector<uint8_t>& bytes, const RECT& rect)
{
    return wmf::play(canvas.dc(), bytes, rect);
}

uint16_t word(int value)
{
    return static_cast<uint16_t>(static_cast<int16_t>(value));
}

// A box of 100 x 100 whose first drawing is a red square without an
// outline: its objects are the null pen (0) and the red brush (1).
WmfBuilder redSquare(int16_t left = 10, int16_t top = 10, int16_t right = 50, int16_t bottom = 50)
{
    WmfBuilder file(100, 100);
    file.pen(kNullPen, 0, kRed).solidBrush(kRed).select(0).select(1).rectangle(left, top, right, bottom);
    return file;
}

TEST(WindowsMetafilePlayer, TheBoxIsStretchedOntoTheRectangle)
{
    struct Case {
        const char* what;
        int canvas;
        RECT rect;
        RECT red; // the red square's pixels
    };
    // A null pen's rectangle leaves out its right column and bottom row.
    const Case cases[] = {
        {"the picture's own size", 100, {0, 0, 100, 100}, {10, 10, 49, 49}},
        {"twice the size", 200, {0, 0, 200, 200}, {20, 20, 99, 99}},
        {"moved", 200, {100, 50, 200, 150}, {110, 60, 149, 99}},
        {"half the width", 100, {0, 0, 50, 100}, {5, 10, 24, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Canvas canvas(c.canvas, c.canvas);
        EXPECT_TRUE(play(canvas, redSquare().bytes(), c.rect));
        EXPECT_EQ(canvas.boundsOf(kRed), c.red);
    }
    // A file that is no placeable metafile plays nothing.
    std::vector<uint8_t> wrong = redSquare().bytes();
    wrong[20] ^= 1;
    const Canvas refused(100, 100);
    EXPECT_FALSE(play(refused, wrong, {0, 0, 100, 100}));
    EXPECT_TRUE(refused.pixelsOf(kRed).empty());
    // A box that does not start at 0: its corner goes to the rectangle's.
    WmfBuilder moved = redSquare(60, 110, 100, 150);
    moved.box(50, 100, 150, 200);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, moved.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{10, 10, 49, 49}));
}

TEST(WindowsMetafilePlayer, TheFilesOwnMappingIsFollowed)
{
    struct Case {
        const char* what;
        std::function<void(WmfBuilder&)> mapping;
        RECT square; // drawn in the file's logical units
        uint16_t inch = 96;
    };
    const Case cases[] = {
        {"a window of its own", [](WmfBuilder& f) { f.mapMode(MM_ANISOTROPIC).window(0, 0, 1000, 1000); },
            {100, 100, 500, 500}},
        {"a window origin", [](WmfBuilder& f) { f.window(-5, 5, 100, 100); }, {5, 15, 45, 55}},
        {"a window turned upwards", [](WmfBuilder& f) { f.window(0, 100, 100, -100); }, {10, 90, 50, 50}},
        {"an offset window origin",
            [](WmfBuilder& f) {
                f.record(wmf::META_OFFSETWINDOWORG, {word(5), word(-5)});
            },
            {5, 15, 45, 55}},
        {"a scaled window extent",
            [](WmfBuilder& f) {
                f.window(0, 0, 50, 50).record(wmf::META_SCALEWINDOWEXT, {1, 2, 1, 2});
            },
            {10, 10, 50, 50}},
        {"a viewport of its own in the box's units",
            [](WmfBuilder& f) {
                f.record(wmf::META_SETVIEWPORTORG, {5, 5}).record(wmf::META_SETVIEWPORTEXT, {50, 50});
            },
            {10, 10, 90, 90}},
        {"MM_TEXT: one unit a unit of the box",
            [](WmfBuilder& f) { f.window(0, 0, 10, 10).mapMode(MM_TEXT); }, {10, 10, 50, 50}},
        {"MM_LOMETRIC at 254 units per inch: a unit of the box a unit, upwards",
            [](WmfBuilder& f) { f.mapMode(MM_LOMETRIC); }, {10, -10, 50, -50}, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WmfBuilder file(100, 100, c.inch);
        c.mapping(file);
        file.pen(kNullPen, 0, kRed).solidBrush(kRed).select(0).select(1);
        file.rectangle(c.square.left, c.square.top, c.square.right, c.square.bottom);
        const Canvas canvas(100, 100);
        EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
        const RECT red = canvas.boundsOf(kRed);
        EXPECT_TRUE((red == RECT{10, 10, 50, 50}) || (red == RECT{10, 10, 49, 49}))
            << testing::PrintToString(red);
    }
}

TEST(WindowsMetafilePlayer, PlaysThroughTheTargetsOwnMapping)
{
    // The DC is y-up: logical (x, y) is device (x, 99 - y). The rectangle
    // is in its logical units; the picture still stands upright.
    const Canvas canvas(100, 100);
    setYUp(canvas.dc(), 100, 100);
    EXPECT_TRUE(play(canvas, redSquare(10, 10, 50, 30).bytes(), {0, 99, 100, -1}));
    const RECT red = canvas.boundsOf(kRed);
    EXPECT_EQ(red.top, 10) << testing::PrintToString(red);
    EXPECT_LE(red.bottom, 31) << testing::PrintToString(red);
}

TEST(WindowsMetafilePlayer, ObjectsTakeTheLowestFreePlace)
{
    // Pen 0, brushes red 1 and green 2; red goes, blue takes place 1.
    WmfBuilder file(100, 100, 96, 4);
    file.pen(kNullPen, 0, 0).solidBrush(kRed).solidBrush(kGreen).remove(1).solidBrush(kBlue);
    file.select(0).select(1).rectangle(10, 10, 50, 50).select(2).rectangle(50, 50, 90, 90);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.at(30, 30), kBlue);
    EXPECT_EQ(canvas.at(70, 70), kGreen);
    EXPECT_TRUE(canvas.pixelsOf(kRed).empty());

    // A full table takes no new object: the second brush is dropped, and
    // selecting an empty or unknown place changes nothing.
    WmfBuilder full(100, 100, 96, 2);
    full.pen(kNullPen, 0, 0).solidBrush(kRed).solidBrush(kBlue).select(0).select(1).select(2).select(700);
    full.rectangle(10, 10, 50, 50);
    const Canvas other(100, 100);
    EXPECT_TRUE(play(other, full.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(other.at(30, 30), kRed);
    EXPECT_TRUE(other.pixelsOf(kBlue).empty());

    // A palette and a region hold their places too.
    WmfBuilder places(100, 100, 96, 4);
    places.record(wmf::META_CREATEPALETTE, {0x300, 1, 0, 0}).pen(kNullPen, 0, 0).solidBrush(kGreen);
    places.select(1).select(2).rectangle(10, 10, 50, 50);
    const Canvas third(100, 100);
    EXPECT_TRUE(play(third, places.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(third.at(30, 30), kGreen);
}

// Places freed in any order are taken lowest first, across the table's
// words of 64 places and up to a last place that is no word's end; a full
// table takes nothing.
TEST(WindowsMetafilePlayer, FreedPlacesAreTakenLowestFirst)
{
    constexpr uint16_t kPlaces = 130;
    WmfBuilder file(100, 100, 96, kPlaces);
    for (int i = 0; i < kPlaces; ++i)
        file.record(wmf::META_CREATEPALETTE, {0x300, 1, 0, 0});
    file.remove(129).remove(3).remove(64);
    file.solidBrush(kRed).solidBrush(kGreen).solidBrush(kBlue).solidBrush(RGB(255, 255, 0));
    file.pen(kNullPen, 0, 0).remove(100).pen(kNullPen, 0, 0).select(100);
    file.select(3).rectangle(0, 0, 30, 30).select(64).rectangle(30, 30, 60, 60);
    file.select(129).rectangle(60, 60, 90, 90);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.at(15, 15), kRed);
    EXPECT_EQ(canvas.at(45, 45), kGreen);
    EXPECT_EQ(canvas.at(75, 75), kBlue);
    EXPECT_TRUE(canvas.pixelsOf(RGB(255, 255, 0)).empty());
}

// A table of 65,535 places that palettes fill, then 40,000 more creations
// that find no place: none may look at every place, or the file plays for
// minutes and freezes every window that paints it. A place freed at the end
// takes a brush that paints.
TEST(WindowsMetafilePlayer, AFullTableOfEveryPlacePlaysOnQuickly)
{
    constexpr uint16_t kPlaces = 65535;
    WmfBuilder file(100, 100, 96, kPlaces);
    for (int i = 0; i < kPlaces + 40000; ++i)
        file.record(wmf::META_CREATEPALETTE, {});
    file.pen(kNullPen, 0, 0).remove(40000).remove(7).solidBrush(kRed).pen(kNullPen, 0, 0);
    file.select(7).select(40000).rectangle(10, 10, 50, 50);
    const Canvas canvas(100, 100);
    const threadtest::HangGuard guard(
        "a metafile with a full object table did not play", std::chrono::seconds(10));
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{10, 10, 49, 49}));
}

TEST(WindowsMetafilePlayer, TheDcIsLeftAsItWasAndTheFilesObjectsGo)
{
    const Canvas canvas(100, 100);
    const HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    const size_t objects = win::detail::gdiState().objectCount();
    WmfBuilder file = redSquare();
    file.font(-20, "Arial").select(2).mapMode(MM_TEXT).record(wmf::META_SETROP2, {R2_XORPEN});
    file.record(wmf::META_SAVEDC, {}).record(wmf::META_SETBKMODE, {TRANSPARENT});
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetMapMode(canvas.dc()), MM_TEXT);
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
    EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
    EXPECT_EQ(win::detail::gdiState().objectCount(), objects);
}

TEST(WindowsMetafilePlayer, PenWidthsScaleWithThePicture)
{
    WmfBuilder file(100, 100);
    file.pen(0, 4, kBlue).select(0).polyline({{10, 50}, {90, 50}});
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 200, 200}));
    const RECT line = canvas.boundsOf(kBlue);
    EXPECT_EQ(line.bottom - line.top, 8) << testing::PrintToString(line);
    EXPECT_EQ(canvas.at(100, 100), kBlue);
}

TEST(WindowsMetafilePlayer, StatesClipsAndShapes)
{
    WmfBuilder file(100, 100);
    file.pen(kNullPen, 0, 0).solidBrush(kRed).select(0).select(1);
    // A triangle, and a blue square cut by a clip rectangle in a saved
    // state whose window is twice as fine.
    file.polygon({{10, 10}, {50, 10}, {10, 50}});
    file.solidBrush(kBlue).select(2).record(wmf::META_SAVEDC, {}).window(0, 0, 200, 200);
    file.record(wmf::META_INTERSECTCLIPRECT, {140, 140, 120, 120}).rectangle(110, 110, 190, 190);
    file.record(wmf::META_RESTOREDC, {word(-1)});
    // After the state: the box's units, no clip; a green band excluded in
    // its middle.
    file.solidBrush(kGreen).select(3).record(wmf::META_EXCLUDECLIPRECT, {100, 60, 80, 40});
    file.rectangle(10, 80, 91, 100);
    file.record(wmf::META_SETPIXEL, {kBlack & 0xFFFF, kBlack >> 16, 5, 95});
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.at(15, 15), kRed);
    EXPECT_EQ(canvas.at(45, 45), kWhite);
    EXPECT_EQ(canvas.boundsOf(kBlue), (RECT{60, 60, 70, 70}));
    EXPECT_EQ(canvas.at(20, 90), kGreen);
    EXPECT_EQ(canvas.at(50, 90), kWhite);
    EXPECT_EQ(canvas.at(70, 90), kGreen);
    EXPECT_EQ(canvas.at(95, 5), kBlack);
}

TEST(WindowsMetafilePlayer, PolyPolygonsArcsPiesChordsAndRoundedRectangles)
{
    WmfBuilder file(100, 100);
    file.pen(kNullPen, 0, 0).solidBrush(kGreen).select(0).select(1);
    file.record(wmf::META_SETPOLYFILLMODE, {1}); // ALTERNATE
    // A square with a square hole.
    file.record(wmf::META_POLYPOLYGON, {2, 4, 4, 0, 0, 40, 0, 40, 40, 0, 40, 10, 10, 30, 10, 30, 30, 10, 30});
    // A pie of the upper-right quarter of a circle at (75, 25): end point,
    // start point, then bottom, right, top and left.
    file.solidBrush(kBlue).select(2).record(wmf::META_PIE, {0, 75, 25, 100, 50, 100, 0, 50});
    // A rounded rectangle with corners of 10, and an arc's upper half.
    file.solidBrush(kRed).select(3).record(wmf::META_ROUNDRECT, {10, 10, 100, 40, 60, 0});
    file.pen(0, 0, kBlack).select(4).record(wmf::META_ARC, {75, 50, 75, 100, 100, 100, 50, 50});
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.at(5, 5), kGreen);
    EXPECT_EQ(canvas.at(20, 20), kWhite);
    EXPECT_EQ(canvas.at(35, 35), kGreen);
    EXPECT_EQ(canvas.at(85, 15), kBlue);
    EXPECT_EQ(canvas.at(65, 35), kWhite);
    EXPECT_EQ(canvas.at(20, 80), kRed);
    EXPECT_EQ(canvas.at(0, 60), kWhite); // cut off by the rounded corner
    EXPECT_EQ(canvas.at(75, 50), kBlack);
    EXPECT_EQ(canvas.at(75, 99), kWhite);
}

// A 2 x 2 top-down 32-bit picture: red and green over blue and black.
const std::vector<uint32_t> kSmallPicture = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000};

TEST(WindowsMetafilePlayer, BitmapsAreStretchedUpright)
{
    WmfBuilder stretched(100, 100);
    stretched.stretchDib(20, 20, 60, 60, 2, 2, kSmallPicture);
    // DIBSTRETCHBLT of the same picture, bottom up: raster operation,
    // source height, width, y, x, destination height, width, y, x, the DIB.
    std::vector<uint16_t> blit = {0x0020, 0x00CC, 2, 2, 0, 0, 60, 60, 20, 20, 40, 0, 2, 0, 2, 0, 1, 32};
    blit.resize(blit.size() + 12, 0);
    for (const uint32_t pixel : {0x000000FFu, 0x00000000u, 0x00FF0000u, 0x0000FF00u}) {
        blit.push_back(static_cast<uint16_t>(pixel));
        blit.push_back(static_cast<uint16_t>(pixel >> 16));
    }
    WmfBuilder blitted(100, 100);
    blitted.record(wmf::META_DIBSTRETCHBLT, blit);
    for (const WmfBuilder* file : {&stretched, &blitted}) {
        const Canvas canvas(100, 100);
        EXPECT_TRUE(play(canvas, file->bytes(), {0, 0, 100, 100}));
        EXPECT_EQ(canvas.at(35, 35), kRed);
        EXPECT_EQ(canvas.at(65, 35), kGreen);
        EXPECT_EQ(canvas.at(35, 65), kBlue);
        EXPECT_EQ(canvas.at(65, 65), kBlack);
        EXPECT_EQ(canvas.at(15, 15), kWhite);
    }
}

TEST(WindowsMetafilePlayer, ABlitWithoutABitmapPaintsTheBrush)
{
    WmfBuilder file(100, 100);
    // DIBBITBLT without a bitmap: PATCOPY, source y and x, a reserved word,
    // height, width, y, x.
    file.solidBrush(kGreen).select(0).record(wmf::META_DIBBITBLT, {0x0021, 0x00F0, 0, 0, 0, 20, 20, 10, 10});
    file.record(wmf::META_PATBLT, {0x0021, 0x00F0, 10, 10, 60, 60});
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_EQ(canvas.at(10, 10), kGreen);
    EXPECT_EQ(canvas.at(29, 29), kGreen);
    EXPECT_EQ(canvas.at(35, 35), kWhite);
    EXPECT_EQ(canvas.at(65, 65), kGreen);
}

TEST(WindowsMetafilePlayer, TextTakesTheFilesFontAndColour)
{
    WmfBuilder file(100, 100);
    file.font(-20, "Arial").select(0).record(wmf::META_SETTEXTCOLOR, {kBlue & 0xFFFF, kBlue >> 16});
    file.record(wmf::META_SETBKMODE, {TRANSPARENT}).textOut(10, 10, "HHH");
    // EXTTEXTOUT, opaque in a box: y, x, length, options, the box (left,
    // top, right, bottom), the string.
    file.record(wmf::META_SETBKCOLOR, {kGreen & 0xFFFF, kGreen >> 16}).record(wmf::META_SETTEXTCOLOR, {0, 0});
    file.record(wmf::META_EXTTEXTOUT, {60, 10, 2, 2, 10, 60, 90, 90, 'H' | 'H' << 8});
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 200, 200}));
    // Twice the size: capital letters some 28 pixels high from (20, 20).
    const RECT glyphs = canvas.boundsOf(kBlue);
    EXPECT_GE(glyphs.left, 20) << testing::PrintToString(glyphs);
    EXPECT_GE(glyphs.top, 20) << testing::PrintToString(glyphs);
    EXPECT_GT(glyphs.bottom - glyphs.top, 20) << testing::PrintToString(glyphs);
    EXPECT_LT(glyphs.bottom, 120) << testing::PrintToString(glyphs);
    // The opaque box, with black letters on it.
    EXPECT_EQ(canvas.boundsOf(kGreen), (RECT{20, 120, 180, 180}));
    const RECT letters = canvas.boundsOf(kBlack);
    EXPECT_GE(letters.top, 120) << testing::PrintToString(letters);
    EXPECT_LT(letters.bottom, 180) << testing::PrintToString(letters);
}

TEST(WindowsMetafilePlayer, UnknownRecordsAreSkipped)
{
    WmfBuilder file = redSquare();
    file.record(0x0999, {1, 2, 3}).record(wmf::META_ESCAPE, {15, 0}).record(0x0000 | 0x4400, {});
    file.solidBrush(kBlue).select(2).rectangle(60, 60, 90, 90);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), {0, 0, 100, 100}));
    EXPECT_FALSE(canvas.pixelsOf(kRed).empty());
    EXPECT_EQ(canvas.at(75, 75), kBlue);
    EXPECT_TRUE(wmf::checkFile(file.bytes()));
}

// Damaged files: every one is refused as a picture, and playing it stops at
// the damage with false, keeping the red square drawn before it; a green
// square after the damage never shows.
TEST(WindowsMetafilePlayer, ADamagedFileStopsAtTheDamage)
{
    struct Case {
        const char* what;
        std::function<void(WmfBuilder&)> damage; // a record after the red square
        bool cut = false; // the end record is missing
    };
    const Case cases[] = {
        {"more points than the record holds",
            [](WmfBuilder& f) {
                f.record(wmf::META_POLYGON, {40, 0, 0, 5, 5});
            }},
        {"a negative count",
            [](WmfBuilder& f) {
                f.record(wmf::META_POLYLINE, {word(-2), 0, 0});
            }},
        {"polygon counts beyond the points",
            [](WmfBuilder& f) {
                f.record(wmf::META_POLYPOLYGON, {2, 3, 300, 0, 0, 5, 5, 0, 5});
            }},
        {"more polygons than counts",
            [](WmfBuilder& f) {
                f.record(wmf::META_POLYPOLYGON, {9000, 1});
            }},
        {"a string longer than its record",
            [](WmfBuilder& f) {
                f.record(wmf::META_TEXTOUT, {200, 'A', 0, 0});
            }},
        {"an extended string longer than its record",
            [](WmfBuilder& f) {
                f.record(wmf::META_EXTTEXTOUT, {0, 0, 50, 0, 'A'});
            }},
        {"an opaque box missing",
            [](WmfBuilder& f) {
                f.record(wmf::META_EXTTEXTOUT, {0, 0, 0, 2, 1});
            }},
        {"a rectangle cut short",
            [](WmfBuilder& f) {
                f.record(wmf::META_RECTANGLE, {90, 90});
            }},
        {"a pen cut short",
            [](WmfBuilder& f) {
                f.record(wmf::META_CREATEPENINDIRECT, {0, 1});
            }},
        {"a bitmap with fewer pixels than its header says",
            [](WmfBuilder& f) {
                f.stretchDib(0, 0, 10, 10, 2, 2, {0, 0, 0});
            }},
        {"a pattern brush with a bitmap cut short",
            [](WmfBuilder& f) {
                f.record(wmf::META_DIBCREATEPATTERNBRUSH, {6, 0, 40, 0, 8, 0, 8, 0, 1, 32, 0, 0});
            }},
        {"a file cut before its end record", [](WmfBuilder&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WmfBuilder file = redSquare();
        c.damage(file);
        file.solidBrush(kGreen).select(2).rectangle(60, 60, 90, 90);
        const std::vector<uint8_t> bytes = file.bytes(!c.cut);
        EXPECT_FALSE(wmf::checkFile(bytes));
        const Canvas canvas(100, 100);
        EXPECT_FALSE(play(canvas, bytes, {0, 0, 100, 100}));
        EXPECT_FALSE(canvas.pixelsOf(kRed).empty());
        if (!c.cut) {
            EXPECT_TRUE(canvas.pixelsOf(kGreen).empty());
        }
    }
    // A record of no size, which could never move on, and one whose size
    // reaches past the file.
    const Canvas canvas(100, 100);
    for (const uint8_t size : {0, 2, 0x40}) {
        std::vector<uint8_t> bytes = redSquare().bytes();
        bytes[bytes.size() - 6] = size;
        EXPECT_FALSE(wmf::checkFile(bytes)) << int(size);
        EXPECT_FALSE(play(canvas, bytes, {0, 0, 100, 100})) << int(size);
    }
    // Every cut of a sound file is refused, and none plays past its end.
    const std::vector<uint8_t> whole = redSquare().bytes();
    for (size_t size = 0; size < whole.size(); ++size) {
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(wmf::checkFile(cut)) << size;
        EXPECT_FALSE(play(canvas, cut, {0, 0, 100, 100})) << size;
    }
}

} // namespace wmf_player_test
