// Block transfers: ternary raster operations, the mappings of both sides,
// mirroring and stretching, and monochrome meeting colour.
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

COLORREF colorOfRgb(uint32_t rgb)
{
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// The result of a ternary operation bit by bit, from its truth table.
uint32_t byTruthTable(uint8_t index, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t result = 0;
    for (int bit = 0; bit < 24; ++bit) {
        const int row = (((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1);
        result |= static_cast<uint32_t>((index >> row) & 1) << bit;
    }
    return result;
}

TEST(GdiBlit, TernaryRasterOperations)
{
    const uint32_t p = 0x33CC0F;
    const uint32_t s = 0x5A5A3C;
    const uint32_t d = 0x0FF0A5;
    struct Case {
        const char* name;
        DWORD rop;
        uint32_t expected;
    };
    const Case cases[] = {
        {"SRCCOPY", SRCCOPY, s},
        {"NOTSRCCOPY", NOTSRCCOPY, ~s},
        {"SRCAND", SRCAND, s & d},
        {"SRCPAINT", SRCPAINT, s | d},
        {"SRCINVERT", SRCINVERT, s ^ d},
        {"SRCERASE", SRCERASE, s & ~d},
        {"NOTSRCERASE", NOTSRCERASE, ~(s | d)},
        {"MERGECOPY", MERGECOPY, p & s},
        {"MERGEPAINT", MERGEPAINT, ~s | d},
        {"PATCOPY", PATCOPY, p},
        {"PATPAINT", PATPAINT, p | ~s | d},
        {"PATINVERT", PATINVERT, p ^ d},
        {"DSTINVERT", DSTINVERT, ~d},
        {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, 0xFFFFFF},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas source(4, 4, colorOfRgb(s));
        Canvas target(4, 4, colorOfRgb(d));
        const Selected brush(target.dc(), CreateSolidBrush(colorOfRgb(p)));
        EXPECT_TRUE(BitBlt(target.dc(), 1, 1, 2, 2, source.dc(), 0, 0, each.rop));
        EXPECT_EQ(target.at(1, 1), colorOfRgb(each.expected & 0xFFFFFF));
        EXPECT_EQ(target.at(2, 2), colorOfRgb(each.expected & 0xFFFFFF));
        EXPECT_EQ(target.at(3, 3), colorOfRgb(d));
    }
}

TEST(GdiBlit, AnyOfThe256TernaryOperations)
{
    const uint32_t p = 0x33CC0F;
    const uint32_t s = 0x5A5A3C;
    const uint32_t d = 0x0FF0A5;
    Canvas source(1, 1, colorOfRgb(s));
    Canvas target(1, 1);
    const Selected brush(target.dc(), CreateSolidBrush(colorOfRgb(p)));
    for (uint32_t index = 0; index < 256; ++index) {
        SetPixelV(target.dc(), 0, 0, colorOfRgb(d));
        // Only the index (bits 16-23) counts; the low word is the operation's encoding.
        EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, index << 16));
        EXPECT_EQ(target.at(0, 0), colorOfRgb(byTruthTable(static_cast<uint8_t>(index), p, s, d))) << index;
    }
}

// A 4 x 4 source whose rows are red, green, blue and black, top down in
// device pixels.
void paintRows(const Canvas& canvas)
{
    const COLORREF colours[] = {kRed, kGreen, kBlue, kBlack};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            SetPixelV(canvas.dc(), x, y, colours[y]);
    }
}

std::vector<COLORREF> column(const Canvas& canvas, int x, int top, int count)
{
    std::vector<COLORREF> colours;
    for (int y = top; y < top + count; ++y)
        colours.push_back(canvas.at(x, y));
    return colours;
}

TEST(GdiBlit, EachMappingOnEachSide)
{
    const std::vector<COLORREF> upright{kRed, kGreen, kBlue, kBlack};
    const std::vector<COLORREF> turned{kBlack, kBlue, kGreen, kRed};
    struct Case {
        const char* name;
        bool sourceUp;
        bool targetUp;
        // Logical corners: a 4 x 4 square on each side.
        int sourceY;
        int targetY;
        std::vector<COLORREF> expected;
    };
    const Case cases[] = {
        {"text to text", false, false, 0, 0, upright},
        // In a y-up DC of height 4, logical y from -1 up to 3 covers device rows 0..3.
        {"y-up DC to a text bitmap: the extents differ in sign, so it turns over", true, false, -1, 0,
            turned},
        {"text bitmap to a y-up window: turns over", false, true, 0, -1, turned},
        {"y-up to y-up, as the refresh bitmap to its window: upright", true, true, -1, -1, upright},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas source(4, 4);
        paintRows(source);
        Canvas target(4, 4);
        if (each.sourceUp)
            setYUp(source.dc(), 4, 4);
        if (each.targetUp)
            setYUp(target.dc(), 4, 4);
        EXPECT_TRUE(BitBlt(target.dc(), 0, each.targetY, 4, 4, source.dc(), 0, each.sourceY, SRCCOPY));
        EXPECT_EQ(column(target, 2, 0, 4), each.expected);
    }
}

TEST(GdiBlit, TheKitsRefreshCopyBetweenYUpContexts)
{
    // A box of the y-up canvas with BOTTOM 2 and height 3 is copied with
    // y = BOTTOM - 1: logical rows 2..4, device rows 5..7 of a 10-row surface.
    Canvas refresh(6, 10);
    Canvas window(6, 10);
    setYUp(refresh.dc(), 6, 10);
    setYUp(window.dc(), 6, 10);
    for (int y = 0; y < 10; ++y)
        SetPixelV(refresh.dc(), 1, y, RGB(0, 0, static_cast<BYTE>(y * 10)));
    EXPECT_TRUE(BitBlt(window.dc(), 0, 1, 6, 3, refresh.dc(), 0, 1, SRCCOPY));
    for (int y = 0; y < 10; ++y) {
        const COLORREF expected = y >= 2 && y <= 4 ? RGB(0, 0, static_cast<BYTE>(y * 10)) : kWhite;
        EXPECT_EQ(GetPixel(window.dc(), 1, y), expected) << y;
    }
}

TEST(GdiBlit, NegativeExtentsMirror)
{
    struct Case {
        const char* name;
        int x;
        int width;
        int xSource;
        int widthSource;
        bool mirrored;
    };
    const Case cases[] = {
        {"source runs backwards", 0, 4, 4, -4, true},
        {"destination runs backwards", 4, -4, 0, 4, true},
        {"both run backwards", 4, -4, 4, -4, false},
    };
    const COLORREF colours[] = {kRed, kGreen, kBlue, kBlack};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas source(4, 1);
        for (int x = 0; x < 4; ++x)
            SetPixelV(source.dc(), x, 0, colours[x]);
        Canvas target(4, 1);
        EXPECT_TRUE(StretchBlt(target.dc(), each.x, 0, each.width, 1, source.dc(), each.xSource, 0,
            each.widthSource, 1, SRCCOPY));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.at(x, 0), colours[each.mirrored ? 3 - x : x]) << x;
    }
}

TEST(GdiBlit, StretchingRepeatsAndShrinkingCombinesByTheStretchMode)
{
    Canvas source(4, 1);
    SetPixelV(source.dc(), 0, 0, kRed);
    SetPixelV(source.dc(), 1, 0, kGreen);
    Canvas wide(8, 1);
    StretchBlt(wide.dc(), 0, 0, 8, 1, source.dc(), 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(wide.picture({0, 0, 8, 1}, {{kRed, 'r'}, {kGreen, 'g'}}).front(), "rrgg....");

    // Red and green become the first pixel, two whites the second.
    struct Case {
        const char* name;
        int mode;
        COLORREF first;
    };
    const Case cases[] = {
        {"BLACKONWHITE: AND", BLACKONWHITE, kBlack},
        {"WHITEONBLACK: OR", WHITEONBLACK, RGB(255, 255, 0)},
        {"COLORONCOLOR: one of them", COLORONCOLOR, kGreen},
        {"HALFTONE: the average", HALFTONE, RGB(127, 127, 0)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas narrow(2, 1);
        EXPECT_EQ(SetStretchBltMode(narrow.dc(), each.mode), BLACKONWHITE);
        StretchBlt(narrow.dc(), 0, 0, 2, 1, source.dc(), 0, 0, 4, 1, SRCCOPY);
        EXPECT_EQ(narrow.at(0, 0), each.first);
        EXPECT_EQ(narrow.at(1, 0), kWhite);
    }
}

TEST(GdiBlit, MonochromeMeetsColourThroughTextAndBackgroundColours)
{
    // Monochrome to colour: 0 bits take the destination's text colour, 1 bits its background colour.
    const uint16_t bits[1] = {0x00A0}; // white, black, white, black
    const HBITMAP mono = CreateBitmap(4, 1, 1, 1, bits);
    const HDC monoDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(monoDc, mono);
    Canvas colour(4, 1);
    SetTextColor(colour.dc(), kRed);
    SetBkColor(colour.dc(), kBlue);
    BitBlt(colour.dc(), 0, 0, 4, 1, monoDc, 0, 0, SRCCOPY);
    EXPECT_EQ(colour.picture({0, 0, 4, 1}, {{kRed, 'r'}, {kBlue, 'b'}}).front(), "brbr");

    // Colour to monochrome: the source's background colour becomes 1 (white), the rest 0.
    Canvas picture(4, 1, kGreen);
    SetPixelV(picture.dc(), 1, 0, kRed);
    SetPixelV(picture.dc(), 3, 0, kWhite);
    SetBkColor(picture.dc(), kGreen);
    BitBlt(monoDc, 0, 0, 4, 1, picture.dc(), 0, 0, SRCCOPY);
    const QImage mask = imageFromBitmap(mono);
    EXPECT_EQ(Canvas::colorAt(mask, 0, 0), kWhite);
    EXPECT_EQ(Canvas::colorAt(mask, 1, 0), kBlack);
    EXPECT_EQ(Canvas::colorAt(mask, 2, 0), kWhite);
    EXPECT_EQ(Canvas::colorAt(mask, 3, 0), kBlack);
    SelectObject(monoDc, old);
    DeleteDC(monoDc);
    DeleteObject(mono);
}

TEST(GdiBlit, TheTransparentPictureIdiom)
{
    // A picture whose key colour (green) should let the destination show.
    Canvas picture(4, 1, kGreen);
    SetPixelV(picture.dc(), 1, 0, kRed);
    SetPixelV(picture.dc(), 2, 0, kBlue);
    const HBITMAP maskBitmap = CreateBitmap(4, 1, 1, 1, nullptr);
    const HDC maskDc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(maskDc, maskBitmap);
    SetBkColor(picture.dc(), kGreen);
    BitBlt(maskDc, 0, 0, 4, 1, picture.dc(), 0, 0, SRCCOPY); // key pixels 1, others 0
    // The cut-out: the picture with black where the key was.
    SetTextColor(picture.dc(), kWhite);
    SetBkColor(picture.dc(), kBlack);
    BitBlt(picture.dc(), 0, 0, 4, 1, maskDc, 0, 0, SRCAND);

    Canvas target(4, 1, RGB(10, 20, 30));
    BitBlt(target.dc(), 0, 0, 4, 1, maskDc, 0, 0, SRCAND); // text colour black: opaque pixels go black
    BitBlt(target.dc(), 0, 0, 4, 1, picture.dc(), 0, 0, SRCINVERT);

    EXPECT_EQ(target.at(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(target.at(1, 0), kRed);
    EXPECT_EQ(target.at(2, 0), kBlue);
    EXPECT_EQ(target.at(3, 0), RGB(10, 20, 30));
    SelectObject(maskDc, old);
    DeleteDC(maskDc);
    DeleteObject(maskBitmap);
}

TEST(GdiBlit, MaskBltTakesTheForegroundOperationWhereTheMaskIsOne)
{
    const uint16_t bits[1] = {0x0050}; // 0, 1, 0, 1
    const HBITMAP mask = CreateBitmap(4, 1, 1, 1, bits);
    Canvas source(4, 1, kRed);
    Canvas target(4, 1, kBlue);
    SelectObject(target.dc(), GetStockObject(BLACK_BRUSH));
    // Where the mask is 1, PATINVERT with black leaves the destination; where 0, SRCCOPY.
    EXPECT_TRUE(MaskBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, mask, 0, 0, 0xCC5A0049));
    EXPECT_EQ(target.picture({0, 0, 4, 1}, {{kRed, 'r'}, {kBlue, 'b'}}).front(), "rbrb");
    EXPECT_EQ(MAKEROP4(PATINVERT, SRCCOPY), 0xCC5A0049u);
    // A mask that is not monochrome, or too small, fails.
    Canvas colourMask(4, 1);
    EXPECT_FALSE(MaskBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, colourMask.bitmap(), 0, 0, 0xCC5A0049));
    EXPECT_FALSE(MaskBlt(target.dc(), 0, 0, 4, 1, source.dc(), 0, 0, mask, 1, 0, 0xCC5A0049));
    DeleteObject(mask);
}

TEST(GdiBlit, TheMaskLiesOverTheSourceWhenATransferMirrors)
{
    // A column of four colours onto a y-up target: the copy puts the
    // source's first row at the bottom, and its mask bit must go with it.
    Canvas source(1, 4);
    const COLORREF colours[] = {kRed, kGreen, kBlue, kBlack};
    for (int y = 0; y < 4; ++y)
        SetPixelV(source.dc(), 0, y, colours[y]);
    const uint16_t rows[4] = {0x0000, 0x0080, 0x0000, 0x0000}; // only the green row is 1
    const HBITMAP mask = CreateBitmap(1, 4, 1, 1, rows);
    Canvas target(1, 4, RGB(10, 20, 30));
    setYUp(target.dc(), 1, 4);
    SelectObject(target.dc(), GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(MaskBlt(target.dc(), 0, -1, 1, 4, source.dc(), 0, 0, mask, 0, 0, 0xCC5A0049));
    // Logical rows count upwards from the source's first row.
    EXPECT_EQ(GetPixel(target.dc(), 0, 0), kRed);
    EXPECT_EQ(GetPixel(target.dc(), 0, 1), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(target.dc(), 0, 2), kBlue);
    EXPECT_EQ(GetPixel(target.dc(), 0, 3), kBlack);
    DeleteObject(mask);
}

TEST(GdiBlit, PatBlt)
{
    Canvas canvas(4, 1, kRed);
    const Selected brush(canvas.dc(), CreateSolidBrush(kBlue));
    EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 1, 1, PATCOPY));
    EXPECT_TRUE(PatBlt(canvas.dc(), 1, 0, 1, 1, DSTINVERT));
    EXPECT_TRUE(PatBlt(canvas.dc(), 2, 0, 1, 1, BLACKNESS));
    EXPECT_TRUE(PatBlt(canvas.dc(), 4, 0, -1, 1, PATINVERT)); // negative extents count too
    EXPECT_EQ(canvas.at(0, 0), kBlue);
    EXPECT_EQ(canvas.at(1, 0), RGB(0, 255, 255));
    EXPECT_EQ(canvas.at(2, 0), kBlack);
    EXPECT_EQ(canvas.at(3, 0), RGB(255, 0, 255));
    EXPECT_FALSE(PatBlt(canvas.dc(), 0, 0, 1, 1, SRCCOPY));
}

TEST(GdiBlit, TheDestinationClipApplies)
{
    Canvas source(4, 4, kRed);
    Canvas target(4, 4);
    const HRGN clip = CreateRectRgn(1, 1, 3, 3);
    SelectClipRgn(target.dc(), clip);
    DeleteObject(clip);
    BitBlt(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(target.boundsOf(kRed), (RECT{1, 1, 3, 3}));
}

// The plain copy a window's refresh makes: only source pixels that lie on
// the source surface arrive, and only where a clip with a hole lets them.
TEST(GdiBlit, APlainCopyTakesWhatTheSourceHasWhereTheClipLetsIt)
{
    Canvas source(3, 3, kRed);
    SetPixelV(source.dc(), 2, 1, kBlue);
    Canvas target(6, 5, kWhite);
    const HRGN clip = CreateRectRgn(0, 0, 6, 5);
    const HRGN hole = CreateRectRgn(2, 2, 3, 3);
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SelectClipRgn(target.dc(), clip);
    DeleteObject(hole);
    DeleteObject(clip);
    // Source (1, 1) to (5, 4) of which only (1, 1) to (3, 3) exists.
    EXPECT_TRUE(BitBlt(target.dc(), 1, 1, 4, 3, source.dc(), 1, 1, SRCCOPY));
    EXPECT_EQ(target.picture({0, 0, 6, 5}, {{kRed, 'r'}, {kBlue, 'b'}, {kWhite, '.'}}),
        (std::vector<std::string>{"......", ".rb...", ".r....", "......", "......"}));
}

TEST(GdiBlit, OverlappingCopiesWithinOneBitmap)
{
    Canvas canvas(5, 1);
    const COLORREF colours[] = {kRed, kGreen, kBlue, kBlack, kWhite};
    for (int x = 0; x < 5; ++x)
        SetPixelV(canvas.dc(), x, 0, colours[x]);
    BitBlt(canvas.dc(), 1, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.picture({0, 0, 5, 1}, {{kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kBlack, 'k'}}).front(),
        "rrgbk");
}

TEST(GdiBlit, AnOperationThatReadsTheSourceNeedsOne)
{
    Canvas canvas(2, 2);
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(canvas.at(1, 1), kBlack);
}

} // namespace
