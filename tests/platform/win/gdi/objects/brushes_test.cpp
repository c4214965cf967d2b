// Brushes: hatches laid on the device from the brush origin whatever the
// mapping, their gaps by the background mode, and pattern brushes.
#include "gdi_test_support.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Fills the whole canvas through a figure, with the null pen.
void fillAll(const Canvas& canvas, HBRUSH brush, int size)
{
    // The brush stays selected while `selected` lives, so it must outlive the Polygon call below.
    const Selected selected(canvas.dc(), brush);
    // With the null pen the polygon has no outline, so every painted pixel comes from the brush.
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    POINT corners[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    // Under the y-up mapping the same device square is logical -1 .. size - 1.
    if (GetMapMode(canvas.dc()) != MM_TEXT) {
        for (POINT& corner : corners)
            corner.y = size - 1 - corner.y;
    }
    // The four corners are in device-square order in both mappings, so the same 24 by 24 or 16 by
    // 16 device area is filled whichever mapping is set.
    Polygon(canvas.dc(), corners, 4);
    // Puts back the stock black pen, the pen a new DC starts with, so later drawing on the canvas
    // sees the default.
    SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
}

// Paints a 24 by 24 canvas with a red hatch of the given style, optionally under the y-up mapping,
// and returns its rows with '#' for each red pixel; 24 is three full 8-pixel periods in each
// direction.
std::vector<std::string> hatched(int style, bool yUp)
{
    Canvas canvas(24, 24);
    if (yUp)
        setYUp(canvas.dc(), 24, 24);
    fillAll(canvas, CreateHatchBrush(style, kRed), 24);
    return canvas.picture({0, 0, 24, 24}, {{kRed, '#'}});
}

// C++ `%` keeps the sign of the left operand, so adding 8 and taking the remainder again maps
// negatives into 0 to 7: wrapped(-3) = ((-3 % 8) + 8) % 8 = (-3 + 8) % 8 = 5.
int wrapped(int value)
{
    return ((value % 8) + 8) % 8;
}

TEST(GdiBrush, HatchesRunTheDocumentedWayEveryEightPixels)
{
    // Each case pairs a hatch style with a predicate that says which device pixels its lines cover
    // once the offset of the first line is known.
    struct Case {
        const char* name;
        int style;
        // Whether device pixel (x, y) is on a line, given where the first
        // line meets the top row.
        std::function<bool(int, int, int)> line;
    };
    const Case cases[] = {
        {"horizontal", HS_HORIZONTAL, [](int, int y, int first) { return wrapped(y - first) == 0; }},
        {"vertical", HS_VERTICAL, [](int x, int, int first) { return wrapped(x - first) == 0; }},
        {"forward diagonal: down to the right", HS_FDIAGONAL,
            [](int x, int y, int first) { return wrapped(x - y - first) == 0; }},
        {"backward diagonal: up to the right", HS_BDIAGONAL,
            [](int x, int y, int first) { return wrapped(x + y - first) == 0; }},
    };
    // Only the spacing and direction of the lines are fixed, not their phase, so the offset is
    // read from the picture first. For example, with a forward diagonal whose first line meets the
    // top row at x = 2, pixel (5, 3) gives 5 - 3 - 2 = 0 and is on a line, and pixel (10, 0) gives
    // 8, which wraps to 0, so it is on the next line.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::vector<std::string> picture = hatched(each.style, false);
        // Horizontal lines are found down the first column, the others along the top row.
        int first = 0;
        // A horizontal line crosses column 0 at its own row. The vertical and both diagonal lines
        // cross row 0 at x = first, because y is 0 there.
        if (each.style == HS_HORIZONTAL) {
            while (first < 8 && picture[static_cast<size_t>(first)][0] != '#')
                ++first;
        } else {
            first = static_cast<int>(picture[0].find('#'));
        }
        // The lines repeat every 8 pixels, so a line must appear within the first 8 rows or
        // columns.
        ASSERT_LT(first, 8);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                EXPECT_EQ(
                    picture[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#', each.line(x, y, first))
                    << x << "," << y;
        }
    }
    // The crosses are the two lines of each kind together.
    const auto together = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        // `a` is taken by value, so the union is written into a copy and returned; both pictures
        // have the same size, as they come from equal canvases.
        for (size_t y = 0; y < a.size(); ++y) {
            for (size_t x = 0; x < a[y].size(); ++x)
                a[y][x] = a[y][x] == '#' || b[y][x] == '#' ? '#' : '.';
        }
        return a;
    };
    EXPECT_EQ(hatched(HS_CROSS, false), together(hatched(HS_HORIZONTAL, false), hatched(HS_VERTICAL, false)));
    EXPECT_EQ(
        hatched(HS_DIAGCROSS, false), together(hatched(HS_FDIAGONAL, false), hatched(HS_BDIAGONAL, false)));
}

TEST(GdiBrush, HatchesLieOnTheDeviceWhateverTheMapping)
{
    // The hatch style constants run from 0 for HS_HORIZONTAL to 5 for HS_DIAGCROSS, so this covers
    // all six styles.
    for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
        SCOPED_TRACE(style);
        // fillAll paints the same device square in both mappings, so equal pictures mean that the
        // hatch is laid in device pixels and is not flipped by the y-up mapping.
        EXPECT_EQ(hatched(style, true), hatched(style, false));
    }
}

TEST(GdiBrush, TheBrushOriginMovesTheHatch)
{
    Canvas plain(16, 4);
    Canvas moved(16, 4);
    // The origin is set before the brush is used to fill.
    SetBrushOrgEx(moved.dc(), 3, 0, nullptr);
    fillAll(plain, CreateHatchBrush(HS_VERTICAL, kRed), 16);
    fillAll(moved, CreateHatchBrush(HS_VERTICAL, kRed), 16);
    // The column of the first red pixel that pixelsOf reports. With a shift of 3 the line moves 3
    // columns to the right, modulo the 8-pixel period; for example, a line at column 6 moves to (6
    // + 3) % 8 = 1.
    const int column = plain.pixelsOf(kRed).front().first;
    EXPECT_EQ(moved.pixelsOf(kRed).front().first, (column + 3) % 8);
}

TEST(GdiBrush, HatchGapsTakeTheBackgroundColourOnlyInOpaqueMode)
{
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        Canvas canvas(16, 16, kBlue);
        SetBkMode(canvas.dc(), mode);
        SetBkColor(canvas.dc(), kGreen);
        const Selected brush(canvas.dc(), CreateHatchBrush(HS_HORIZONTAL, kRed));
        SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
        // With the null pen Rectangle stops one pixel short of the right and bottom edges, so 17
        // is needed to reach column and row 15.
        Rectangle(canvas.dc(), 0, 0, 17, 17);
        const int line = canvas.pixelsOf(kRed).front().second;
        // The row just below a line is always a gap, because the lines are 8 rows apart; for
        // example, a line at row 7 gives gap row 0, which is also a gap.
        const int gap = (line + 1) % 8;
        EXPECT_EQ(canvas.at(5, line), kRed);
        EXPECT_EQ(canvas.at(5, gap), mode == OPAQUE ? kGreen : kBlue);
        // The 16 rows hold exactly two horizontal lines, each 16 pixels wide, whatever the mode.
        EXPECT_EQ(canvas.pixelsOf(kRed).size(), 2u * 16u);
    }
}

// The transparent mode is set, but the test expects both calls to paint the gaps green, so no blue
// pixel should remain anywhere.
TEST(GdiBrush, PatBltAndFillRectTakeHatchGapsInTheBackgroundColourAlways)
{
    Canvas canvas(16, 16, kBlue);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetBkColor(canvas.dc(), kGreen);
    const HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kRed);
    const RECT left{0, 0, 8, 16};
    // FillRect paints the left half without the brush being selected; PatBlt below paints the
    // right half with the selected brush.
    FillRect(canvas.dc(), &left, hatch);
    const Selected selected(canvas.dc(), hatch);
    PatBlt(canvas.dc(), 8, 0, 8, 16, PATCOPY);
    EXPECT_TRUE(canvas.pixelsOf(kBlue).empty());
    EXPECT_EQ(canvas.pixelsOf(kRed).size(), 2u * 16u);
}

// A packed 8 x 8 DIB of 32 bits whose first row in memory is black, the rest white.
std::vector<uint8_t> patternDib(bool bottomUp)
{
    // Every byte starts as 0xFF, so all pixels are white until the header and the first row are
    // written over them.
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + 64 * 4, 0xFF);
    BITMAPINFOHEADER header;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = 8;
    // A negative height makes the DIB top-down, so its first row in memory is the top row of the
    // pattern.
    header.biHeight = bottomUp ? 8 : -8;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::memcpy(dib.data(), &header, sizeof header);
    // Zeroes the 8 pixels of 4 bytes that directly follow the header, which is the first row in
    // memory.
    std::fill_n(dib.data() + sizeof header, 8 * 4, 0);
    return dib;
}

TEST(GdiBrush, ADibPatternBrushRepeatsFromTheDeviceOrigin)
{
    struct Case {
        const char* name;
        bool bottomUp;
        bool yUp;
        // The row, modulo 8, at which the canvas is expected to show black.
        int blackRow;
    };
    const Case cases[] = {
        {"bottom-up DIB: its first row is the pattern's bottom row", true, false, 7},
        {"top-down DIB", false, false, 0},
        {"bottom-up DIB under the y-up mapping: still upright on the device", true, true, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::vector<uint8_t> dib = patternDib(each.bottomUp);
        Canvas canvas(16, 16, kRed);
        if (each.yUp)
            setYUp(canvas.dc(), 16, 16);
        fillAll(canvas, CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS), 16);
        // The pattern repeats every 8 device rows starting from row 0, so the check uses y % 8;
        // column 5 is an arbitrary column.
        for (int y = 0; y < 16; ++y)
            EXPECT_EQ(canvas.at(5, y), y % 8 == each.blackRow ? kBlack : kWhite) << y;
    }
}

TEST(GdiBrush, AMonochromePatternTakesTheTextAndBackgroundColours)
{
    // Rows of 16 bits: 0xAA00 is black, white, black, ... in the first 8 pixels.
    const uint16_t rows[8] = {0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA, 0x00AA};
    // Each row of a monochrome bitmap is padded to 16 bits, so each 8-pixel row takes one 16-bit
    // word.
    const HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    const HBRUSH brush = CreatePatternBrush(bits);
    // The bitmap is deleted before the brush is used, so the checks below rely on the brush
    // keeping the pattern on its own.
    DeleteObject(bits);
    Canvas canvas(8, 2);
    SetTextColor(canvas.dc(), kRed);
    SetBkColor(canvas.dc(), kBlue);
    const Selected selected(canvas.dc(), brush);
    PatBlt(canvas.dc(), 0, 0, 8, 2, PATCOPY);
    // Pixels 0 and 2 are expected in the background colour and pixel 1 in the text colour. Row 1
    // is checked too, because all eight rows of the pattern are the same.
    EXPECT_EQ(canvas.at(0, 0), kBlue);
    EXPECT_EQ(canvas.at(1, 0), kRed);
    EXPECT_EQ(canvas.at(2, 1), kBlue);
}

TEST(GdiBrush, StockAndNullBrushes)
{
    Canvas canvas(6, 6, kBlue);
    // With the null brush Rectangle draws only its outline with the default black pen and leaves
    // the blue interior.
    SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
    Rectangle(canvas.dc(), 0, 0, 6, 6);
    EXPECT_EQ(canvas.at(2, 2), kBlue);
    EXPECT_EQ(canvas.at(0, 0), kBlack);
    SelectObject(canvas.dc(), GetStockObject(GRAY_BRUSH));
    Rectangle(canvas.dc(), 0, 0, 6, 6);
    EXPECT_EQ(canvas.at(2, 2), RGB(128, 128, 128));
}

} // namespace
