// Playing metafiles built byte by byte: where the frame puts the picture,
// the file's own mapping, objects and state, and damaged files.
#include "gdi_test_support.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/metafile_player.h"
#include "win/test/emf_builder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;
using wintest::EmfBuilder;
using wintest::floatWord;
using wintest::pointWord;
namespace emf = win::detail::emf;

constexpr uint32_t kNullPen = 8; // GetStockObject numbers

// Plays the bytes onto the canvas into `rect` and releases the handle.
BOOL play(const Canvas& canvas, const std::vector<uint8_t>& bytes, const RECT& rect)
{
    const HENHMETAFILE metafile = EmfBuilder::handle(bytes);
    const BOOL played = PlayEnhMetaFile(canvas.dc(), metafile, &rect);
    DeleteEnhMetaFile(metafile);
    return played;
}

// A picture of 100 x 100 whose first drawing is a red square without an
// outline.
EmfBuilder redSquare(int32_t left = 10, int32_t top = 10, int32_t right = 50, int32_t bottom = 50)
{
    EmfBuilder file(100, 100);
    file.solidBrush(1, kRed).select(1).selectStock(kNullPen).rectangle(left, top, right, bottom);
    return file;
}

RECT box(LONG left, LONG top, LONG right, LONG bottom)
{
    return {left, top, right, bottom};
}

TEST(EnhMetaFilePlayer, TheFrameIsStretchedOntoTheRectangle)
{
    struct Case {
        const char* what;
        int canvas;
        RECT rect;
        RECT red; // the red square's pixels
    };
    // A null pen's rectangle leaves out its right column and bottom row.
    const Case cases[] = {
        {"the picture's own size", 100, box(0, 0, 100, 100), box(10, 10, 49, 49)},
        {"twice the size", 200, box(0, 0, 200, 200), box(20, 20, 99, 99)},
        {"moved", 200, box(100, 50, 200, 150), box(110, 60, 149, 99)},
        {"half the width", 100, box(0, 0, 50, 100), box(5, 10, 24, 49)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Canvas canvas(c.canvas, c.canvas);
        EXPECT_TRUE(play(canvas, redSquare().bytes(), c.rect));
        const RECT red = canvas.boundsOf(kRed);
        EXPECT_EQ(red, c.red);
    }
}

TEST(EnhMetaFilePlayer, AFrameOfNoSizeFallsBackToTheBounds)
{
    // Bounds (0, 0, 99, 99) are 100 pixels: twice that on 200.
    EmfBuilder file = redSquare();
    file.frame(0, 0, 0, 0);
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 200, 200)));
    EXPECT_EQ(canvas.boundsOf(kRed), box(20, 20, 99, 99));
}

TEST(EnhMetaFilePlayer, TheFilesOwnMappingIsFollowed)
{
    struct Case {
        const char* what;
        std::function<void(EmfBuilder&)> mapping;
        RECT square; // drawn in the file's logical units
    };
    const Case cases[] = {
        {"anisotropic window and viewport",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETMAPMODE, {8})
                    .record(emf::EMR_SETWINDOWEXTEX, {1000, 1000})
                    .record(emf::EMR_SETVIEWPORTEXTEX, {100, 100});
            },
            box(100, 100, 500, 500)},
        {"window origin",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETWINDOWORGEX, {static_cast<uint32_t>(-5), 5});
            },
            box(5, 15, 45, 55)},
        {"viewport origin",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETVIEWPORTORGEX, {5, 5});
            },
            box(5, 5, 45, 45)},
        {"scaled window extent",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETMAPMODE, {8})
                    .record(emf::EMR_SETWINDOWEXTEX, {10, 10})
                    .record(emf::EMR_SETVIEWPORTEXTEX, {10, 10})
                    .record(emf::EMR_SCALEWINDOWEXTEX, {2, 1, 2, 1});
            },
            box(20, 20, 100, 100)},
        {"world transform",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETWORLDTRANSFORM,
                    {floatWord(2), floatWord(0), floatWord(0), floatWord(2), floatWord(-10), floatWord(-10)});
            },
            box(10, 10, 30, 30)},
        {"world transform multiplied",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETWORLDTRANSFORM,
                    {floatWord(2), floatWord(0), floatWord(0), floatWord(2), floatWord(0), floatWord(0)});
                f.record(emf::EMR_MODIFYWORLDTRANSFORM,
                    {floatWord(1), floatWord(0), floatWord(0), floatWord(1), floatWord(-5), floatWord(-5),
                        emf::MWT_LEFTMULTIPLY});
            },
            box(10, 10, 30, 30)},
        {"metric units, y upwards",
            [](EmfBuilder& f) {
                // One pixel per millimetre: ten units of 0.1 mm per pixel.
                f.record(emf::EMR_SETMAPMODE, {2});
            },
            box(100, -100, 500, -500)},
        {"isotropic: the smaller scale on both axes",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SETMAPMODE, {7})
                    .record(emf::EMR_SETWINDOWEXTEX, {1000, 1000})
                    .record(emf::EMR_SETVIEWPORTEXTEX, {100, 300});
            },
            box(100, 100, 500, 500)},
        {"a saved mapping comes back",
            [](EmfBuilder& f) {
                f.record(emf::EMR_SAVEDC, {})
                    .record(emf::EMR_SETMAPMODE, {2})
                    .record(emf::EMR_RESTOREDC, {static_cast<uint32_t>(-1)});
            },
            box(10, 10, 50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmfBuilder file(100, 100);
        c.mapping(file);
        file.solidBrush(1, kRed).select(1).selectStock(kNullPen);
        file.rectangle(c.square.left, c.square.top, c.square.right, c.square.bottom);
        const Canvas canvas(100, 100);
        EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
        EXPECT_EQ(canvas.boundsOf(kRed), box(10, 10, 49, 49));
    }
}

TEST(EnhMetaFilePlayer, PlaysThroughTheTargetsOwnMapping)
{
    // A y-up DC: the rectangle is logical, and the picture stays upright.
    const Canvas canvas(100, 100);
    setYUp(canvas.dc(), 100, 100);
    EmfBuilder file = redSquare(0, 0, 100, 50); // the upper half
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 99, 100, -1)));
    EXPECT_EQ(canvas.at(50, 10), kRed);
    EXPECT_EQ(canvas.at(50, 90), kWhite);
}

TEST(EnhMetaFilePlayer, PenWidthsScaleWithThePicture)
{
    EmfBuilder file(100, 100);
    file.pen(1, 0, 4, kBlue).select(1);
    file.record(emf::EMR_POLYLINE, {0, 0, 0, 0, 2, 10, 50, 90, 50});
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 200, 200)));
    const RECT line = canvas.boundsOf(kBlue);
    EXPECT_EQ(line.bottom - line.top, 8) << testing::PrintToString(line);
    EXPECT_EQ(canvas.at(100, 100), kBlue);
}

TEST(EnhMetaFilePlayer, TheDcIsLeftAsItWasAndTheFilesObjectsGo)
{
    const Canvas canvas(100, 100);
    const HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    EmfBuilder file = redSquare();
    file.record(emf::EMR_SETMAPMODE, {2}).record(emf::EMR_SETROP2, {R2_XORPEN}).record(emf::EMR_SAVEDC, {});
    file.record(emf::EMR_SETBKMODE, {TRANSPARENT});
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
    EXPECT_EQ(GetMapMode(canvas.dc()), MM_TEXT);
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
    EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
    // The rectangle now draws with the DC's own brush, not the file's red.
    Rectangle(canvas.dc(), 60, 60, 90, 90);
    EXPECT_EQ(canvas.at(75, 75), kWhite);
}

TEST(EnhMetaFilePlayer, PathsClipsAndPixels)
{
    EmfBuilder file(100, 100);
    file.solidBrush(1, kRed).select(1).selectStock(kNullPen);
    // A triangle path, filled.
    file.record(emf::EMR_BEGINPATH, {})
        .record(emf::EMR_POLYGON, {0, 0, 0, 0, 3, 10, 10, 50, 10, 10, 50})
        .record(emf::EMR_ENDPATH, {})
        .record(emf::EMR_FILLPATH, {0, 0, 0, 0});
    // A blue square cut by a clip rectangle.
    file.solidBrush(2, kBlue).select(2);
    file.record(emf::EMR_SAVEDC, {}).record(emf::EMR_INTERSECTCLIPRECT, {60, 60, 70, 70});
    file.rectangle(55, 55, 95, 95).record(emf::EMR_RESTOREDC, {static_cast<uint32_t>(-1)});
    file.record(emf::EMR_SETPIXELV, {90, 10, kGreen});
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(canvas.at(15, 15), kRed);
    EXPECT_EQ(canvas.at(45, 45), kWhite);
    EXPECT_EQ(canvas.boundsOf(kBlue), box(60, 60, 70, 70));
    EXPECT_EQ(canvas.at(90, 10), kGreen);
}

TEST(EnhMetaFilePlayer, TheFilesClipStaysInsideTheClipTheDcCameWith)
{
    // The DC lets only its left half be drawn on. The file sets a clip of
    // the whole picture, fills it red through a region, and resets its clip.
    EmfBuilder file(100, 100);
    const std::vector<uint32_t> wholePicture{48, RGN_COPY, 32, 1, 1, 0, 0, 0, 100, 100, 0, 0, 100, 100};
    file.record(emf::EMR_EXTSELECTCLIPRGN, wholePicture);
    file.solidBrush(1, kRed);
    file.record(emf::EMR_FILLRGN, {0, 0, 100, 100, 48, 1, 32, 1, 1, 0, 0, 0, 100, 100, 10, 10, 90, 90});
    file.record(emf::EMR_EXTSELECTCLIPRGN, {0, RGN_COPY});
    file.solidBrush(2, kBlue).select(2).selectStock(kNullPen).rectangle(10, 60, 91, 91);
    const Canvas canvas(100, 100);
    IntersectClipRect(canvas.dc(), 0, 0, 50, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(canvas.boundsOf(kRed), box(10, 10, 50, 60));
    EXPECT_EQ(canvas.boundsOf(kBlue), box(10, 60, 50, 90));
    // The DC's own clip is as it was.
    RECT clip;
    GetClipBox(canvas.dc(), &clip);
    EXPECT_EQ(clip, box(0, 0, 50, 100));
}

TEST(EnhMetaFilePlayer, ArcsChordsAndPies)
{
    EmfBuilder file(100, 100);
    file.solidBrush(1, kBlue).select(1).selectStock(kNullPen);
    // A pie of the upper-right quarter and a chord cutting off the
    // lower-left one, both of circles counter-clockwise from the start.
    file.record(emf::EMR_PIE, {0, 0, 50, 50, 50, 25, 25, 0});
    file.solidBrush(2, kGreen).select(2);
    file.record(emf::EMR_CHORD, {50, 50, 100, 100, 50, 75, 75, 100});
    file.pen(3, 0, 0, kRed).select(3);
    file.record(emf::EMR_ARC, {0, 50, 50, 100, 50, 75, 0, 75});
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(canvas.at(35, 15), kBlue);
    EXPECT_EQ(canvas.at(15, 35), kWhite);
    EXPECT_EQ(canvas.at(55, 95), kWhite); // inside the circle, beyond the chord
    EXPECT_EQ(canvas.at(60, 88), kGreen);
    EXPECT_EQ(canvas.at(85, 60), kWhite);
    // The arc's upper half, from (50, 75) counter-clockwise to (0, 75).
    EXPECT_EQ(canvas.at(25, 50), kRed);
    EXPECT_EQ(canvas.at(25, 99), kWhite);
}

// A 2 x 2 bottom-up 32-bit DIB: bottom row red, green; top row blue, black.
std::vector<uint32_t> smallDib()
{
    return {40, 2, 2, 1 | 32 << 16, 0, 16, 0, 0, 0, 0, 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000};
}

TEST(EnhMetaFilePlayer, BitmapsAreStretchedUpright)
{
    const std::vector<uint32_t> dib = smallDib();
    // STRETCHDIBITS: bounds, destination, source, offsets and sizes, usage,
    // raster operation, destination size; the DIB behind.
    std::vector<uint32_t> words{0, 0, 0, 0, 20, 20, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0x00CC0020, 40, 40};
    words.insert(words.end(), dib.begin(), dib.end());
    EmfBuilder file(100, 100);
    file.record(emf::EMR_STRETCHDIBITS, words);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(canvas.at(25, 25), kBlue);
    EXPECT_EQ(canvas.at(55, 25), kBlack);
    EXPECT_EQ(canvas.at(25, 55), kRed);
    EXPECT_EQ(canvas.at(55, 55), kGreen);
}

TEST(EnhMetaFilePlayer, OnlyTheGivenScanLinesAreSetToTheDevice)
{
    // SETDIBITSTODEVICE of the 2 x 2 DIB with only its bottom row (red,
    // green) in the record: bounds, destination, source, offsets and sizes,
    // usage, first scan line, scan lines; the header and one row behind.
    std::vector<uint32_t> words{0, 0, 0, 0, 30, 30, 0, 0, 2, 2, 76, 40, 116, 8, 0, 0, 1};
    const std::vector<uint32_t> dib = smallDib();
    words.insert(words.end(), dib.begin(), dib.begin() + 12);
    EmfBuilder file(100, 100);
    file.record(emf::EMR_SETDIBITSTODEVICE, words);
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 200, 200)));
    // Twice the size: the bottom row at (60, 62), the top row left alone.
    EXPECT_EQ(canvas.at(61, 63), kRed);
    EXPECT_EQ(canvas.at(63, 63), kGreen);
    EXPECT_EQ(canvas.at(61, 61), kWhite);
}

TEST(EnhMetaFilePlayer, ABlitWithoutASourcePaintsTheBrush)
{
    EmfBuilder file(100, 100);
    file.solidBrush(1, kGreen).select(1);
    std::vector<uint32_t> words(23, 0);
    words[4] = 10, words[5] = 10, words[6] = 20, words[7] = 20, words[8] = 0x00F00021; // PATCOPY
    file.record(emf::EMR_BITBLT, words);
    const Canvas canvas(100, 100);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 100, 100)));
    EXPECT_EQ(canvas.boundsOf(kGreen), box(10, 10, 30, 30));
}

TEST(EnhMetaFilePlayer, TextTakesTheFilesFontAndColour)
{
    EmfBuilder file(100, 100);
    // A font 20 units high, Arial.
    std::vector<uint32_t> font{1, static_cast<uint32_t>(-20), 0, 0, 0, 400, 0, 0};
    const std::u16string face = u"Arial";
    std::vector<uint32_t> faceWords(16, 0);
    for (size_t i = 0; i < face.size(); ++i)
        faceWords[i / 2] |= static_cast<uint32_t>(face[i]) << (i % 2 ? 16 : 0);
    font.insert(font.end(), faceWords.begin(), faceWords.end());
    font.resize(24, 0);
    file.record(emf::EMR_EXTCREATEFONTINDIRECTW, font).select(1);
    file.record(emf::EMR_SETTEXTCOLOR, {kBlue}).record(emf::EMR_SETBKMODE, {TRANSPARENT});
    file.text(10, 10, u"HHH");
    const Canvas canvas(200, 200);
    EXPECT_TRUE(play(canvas, file.bytes(), box(0, 0, 200, 200)));
    // Twice the size: capital letters some 28 pixels high from about (20, 20).
    const RECT glyphs = canvas.boundsOf(kBlue);
    EXPECT_GE(glyphs.left, 20) << testing::PrintToString(glyphs);
    EXPECT_GE(glyphs.top, 20) << testing::PrintToString(glyphs);
    EXPECT_GT(glyphs.bottom - glyphs.top, 20) << testing::PrintToString(glyphs);
    EXPECT_LT(glyphs.bottom, 65) << testing::PrintToString(glyphs);
}

// Damaged files: every one stops at the damage with FALSE and keeps the red
// square drawn before it; a green square after the damage never shows.
TEST(EnhMetaFilePlayer, ADamagedFileStopsAtTheDamage)
{
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> file;
    };
    // The red square, then the damaged record `type` with `words`, then a
    // green square.
    const auto after = [](uint32_t type, const std::vector<uint32_t>& words) {
        EmfBuilder file = redSquare();
        file.record(type, words);
        file.solidBrush(2, kGreen).select(2).rectangle(60, 60, 90, 90);
        return file.bytes();
    };
    // The red square, then a record whose size field is `size`.
    const auto sized = [](uint32_t size) {
        EmfBuilder file = redSquare();
        const size_t at = file.size();
        file.record(emf::EMR_RECTANGLE, {60, 60, 90, 90});
        std::vector<uint8_t> bytes = file.bytes();
        for (size_t i = 0; i < 4; ++i)
            bytes[at + 4 + i] = static_cast<uint8_t>(size >> (8 * i));
        return bytes;
    };
    std::vector<uint32_t> dib = smallDib();
    const auto stretchDib = [&](uint32_t headerOffset, uint32_t bitsOffset, uint32_t bitsSize) {
        std::vector<uint32_t> words{
            0, 0, 0, 0, 20, 20, 0, 0, 2, 2, headerOffset, 40, bitsOffset, bitsSize, 0, 0x00CC0020, 40, 40};
        words.insert(words.end(), dib.begin(), dib.end());
        return words;
    };
    const Case cases[] = {
        {"a record cut short by the end of the file",
            [] {
                std::vector<uint8_t> bytes = redSquare().rectangle(60, 60, 90, 90).bytes(false);
                bytes.resize(bytes.size() - 6);
                return bytes;
            }},
        {"a size that is not a multiple of 4", [&] { return sized(26); }},
        {"a size below 8", [&] { return sized(4); }},
        {"a size past the end of the file", [&] { return sized(4000); }},
        {"no end-of-file record", [] { return redSquare().bytes(false); }},
        {"more points than the record holds",
            [&] {
                return after(emf::EMR_POLYGON, {0, 0, 0, 0, 1000, 60, 60, 90, 60, 90, 90});
            }},
        {"a huge point count",
            [&] {
                return after(emf::EMR_POLYLINE16, {0, 0, 0, 0, 0xFFFFFFFF, 1});
            }},
        {"poly-polygon counts beyond the points",
            [&] {
                return after(emf::EMR_POLYPOLYGON, {0, 0, 0, 0, 2, 3, 3, 3, 60, 60, 90, 60, 90, 90});
            }},
        {"a rectangle too short for its box",
            [&] {
                return after(emf::EMR_RECTANGLE, {60, 60});
            }},
        {"bitmap header outside the record",
            [&] { return after(emf::EMR_STRETCHDIBITS, stretchDib(900, 120, 16)); }},
        {"bitmap bits outside the record",
            [&] { return after(emf::EMR_STRETCHDIBITS, stretchDib(80, 900, 16)); }},
        {"fewer bits than the header says",
            [&] { return after(emf::EMR_STRETCHDIBITS, stretchDib(80, 120, 8)); }},
        {"a string past the record",
            [&] {
                return after(emf::EMR_EXTTEXTOUTW,
                    {0, 0, 0, 0, 1, floatWord(1), floatWord(1), 10, 10, 400, 76, 0, 0, 0, 0, 0, 0});
            }},
        {"more region rectangles than the record holds",
            [&] {
                return after(emf::EMR_EXTSELECTCLIPRGN, {48, 5, 32, 1, 50, 0, 0, 0, 0, 0, 0, 0, 10, 10});
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Canvas canvas(100, 100);
        EXPECT_FALSE(play(canvas, c.file(), box(0, 0, 100, 100)));
        EXPECT_EQ(canvas.at(20, 20), kRed);
        EXPECT_EQ(canvas.at(75, 75), kWhite);
    }
}

// A STRETCHDIBITS whose source rectangle starts two thousand million
// pixels out: sums of its fields would overflow.
std::vector<uint8_t> hugeSource()
{
    std::vector<uint32_t> words{
        0, 0, 0, 0, 10, 10, 0x7FFF0000, 0x70000000, 0x7FFF0000, 2, 80, 40, 120, 16, 0, 0x00CC0020, 40, 40};
    const std::vector<uint32_t> dib = smallDib();
    words.insert(words.end(), dib.begin(), dib.end());
    return EmfBuilder(100, 100).record(emf::EMR_STRETCHDIBITS, words).bytes();
}

// A 1-bit 8 x 8 pattern brush whose header claims 1000 colours; the file
// holds the two a 1-bit picture has, both red.
std::vector<uint8_t> longColourTable()
{
    std::vector<uint32_t> words{
        1, 0, 32, 48, 80, 32, 40, 8, 8, 1 | 1 << 16, 0, 32, 0, 0, 1000, 0, 0x00FF0000, 0x00FF0000};
    words.resize(words.size() + 8, 0);
    EmfBuilder file(100, 100);
    file.record(emf::EMR_CREATEDIBPATTERNBRUSHPT, words)
        .select(1)
        .selectStock(kNullPen)
        .rectangle(10, 10, 50, 50);
    return file.bytes();
}

TEST(EnhMetaFilePlayer, SoundFilesThatDrawLittlePlayTrue)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        COLORREF at20; // the pixel at (20, 20) afterwards
    };
    const Case cases[] = {
        {"only a header and the end", EmfBuilder(100, 100).bytes(), kWhite},
        {"an unknown record is skipped",
            redSquare().record(9999, {1, 2, 3}).rectangle(60, 60, 90, 90).bytes(), kRed},
        {"an object slot outside the table is ignored",
            EmfBuilder(100, 100, 2).solidBrush(7, kRed).select(7).bytes(), kWhite},
        {"a window extent of zero is ignored",
            redSquare().record(emf::EMR_SETMAPMODE, {8}).record(emf::EMR_SETWINDOWEXTEX, {0, 0}).bytes(),
            kRed},
        {"a restore without a save is ignored",
            redSquare().record(emf::EMR_RESTOREDC, {static_cast<uint32_t>(-3)}).bytes(), kRed},
        {"a bitmap source far outside its bitmap draws nothing", hugeSource(), kWhite},
        {"a colour table that claims more entries than its depth has", longColourTable(), kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Canvas canvas(100, 100);
        EXPECT_TRUE(play(canvas, c.bytes, box(0, 0, 100, 100)));
        EXPECT_EQ(canvas.at(20, 20), c.at20);
    }
}

TEST(EnhMetaFilePlayer, RefusesWhatIsNoMetafile)
{
    const Canvas canvas(10, 10);
    const RECT rect = box(0, 0, 10, 10);
    EXPECT_FALSE(PlayEnhMetaFile(canvas.dc(), nullptr, &rect));
    const HENHMETAFILE metafile = EmfBuilder::handle(redSquare().bytes());
    EXPECT_FALSE(PlayEnhMetaFile(canvas.dc(), metafile, nullptr));
    EXPECT_FALSE(PlayEnhMetaFile(nullptr, metafile, &rect));
    DeleteEnhMetaFile(metafile);
    // A stale handle.
    EXPECT_FALSE(PlayEnhMetaFile(canvas.dc(), metafile, &rect));
}

} // namespace
