// Rectangle fills and flood fill.
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

// The system colour index for window text, declared here so the brush handle at 630 can be written
// as this index plus one.
inline constexpr int kColorWindowText = 8;

TEST(GdiFill, FillRectIgnoresTheRasterOperationAndTakesSystemColours)
{
    Canvas canvas(6, 6, kBlue);
    // XOR mode is set first so that a red result proves FillRect copies the brush. XORing red with
    // blue would give another colour.
    SetROP2(canvas.dc(), R2_XORPEN);
    // Reversed corners are normalised to {1, 2, 4, 5}, and the fill stops short of the right
    // column and the bottom row.
    const RECT area{4, 5, 1, 2}; // corners in any order
    const HBRUSH red = CreateSolidBrush(kRed);
    EXPECT_TRUE(FillRect(canvas.dc(), &area, red));
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{1, 2, 4, 5}));
    // COLOR_WINDOWTEXT + 1 stands for the system's window text colour.
    const RECT corner{0, 0, 1, 1};
    EXPECT_TRUE(FillRect(canvas.dc(), &corner, reinterpret_cast<HBRUSH>(kColorWindowText + 1)));
    EXPECT_EQ(canvas.at(0, 0), kBlack);
    // A handle value that is neither a known system colour index plus one nor a brush is expected
    // to make FillRect fail.
    EXPECT_FALSE(FillRect(canvas.dc(), &corner, reinterpret_cast<HBRUSH>(uintptr_t{0x7FFF0})));
    DeleteObject(red);
}

TEST(GdiFill, FrameRectAndInvertRect)
{
    Canvas canvas(8, 8);
    const RECT area{1, 1, 6, 5};
    const HBRUSH red = CreateSolidBrush(kRed);
    EXPECT_TRUE(FrameRect(canvas.dc(), &area, red));
    EXPECT_EQ(canvas.picture({0, 0, 7, 6}, {{kRed, 'r'}}),
        (std::vector<std::string>{
            ".......",
            ".rrrrr.",
            ".r...r.",
            ".r...r.",
            ".rrrrr.",
            ".......",
        }));
    // InvertRect flips every pixel in the box. Red on the frame becomes cyan, the white interior
    // becomes black, and column 6 is outside the exclusive right edge, so it stays white.
    EXPECT_TRUE(InvertRect(canvas.dc(), &area));
    EXPECT_EQ(canvas.at(1, 1), RGB(0, 255, 255));
    EXPECT_EQ(canvas.at(3, 3), kBlack);
    EXPECT_EQ(canvas.at(6, 3), kWhite);
    DeleteObject(red);
}

// A black square outline with a gap only diagonal neighbours could pass.
void drawPen(const Canvas& canvas)
{
    // The outline covers 1..7 both ways. Opening (4, 1) lets a 4-connected fill from inside reach
    // the gap, while the black pixels at (3..5, 0) keep it from stepping straight out above.
    Rectangle(canvas.dc(), 1, 1, 8, 8);
    SetPixelV(canvas.dc(), 4, 1, kWhite);
    SetPixelV(canvas.dc(), 3, 0, kBlack);
    SetPixelV(canvas.dc(), 5, 0, kBlack);
    SetPixelV(canvas.dc(), 4, 0, kBlack);
}

TEST(GdiFill, FloodFillBothModes)
{
    struct Case {
        const char* name;
        UINT type;
        COLORREF color;
    };
    const Case cases[] = {
        {"up to the border colour", FLOODFILLBORDER, kBlack},
        {"the area of the surface colour", FLOODFILLSURFACE, kWhite},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(10, 10);
        drawPen(canvas);
        SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
        const Selected brush(canvas.dc(), CreateSolidBrush(kRed));
        // The border mode stops at black and the surface mode fills connected white. Both are
        // expected to paint the same area: the interior plus the gap, and not the outside.
        EXPECT_TRUE(ExtFloodFill(canvas.dc(), 4, 4, each.color, each.type));
        EXPECT_EQ(canvas.at(2, 2), kRed);
        EXPECT_EQ(canvas.at(6, 6), kRed);
        EXPECT_EQ(canvas.at(4, 1), kRed); // the gap in the top side
        EXPECT_EQ(canvas.at(1, 1), kBlack);
        EXPECT_EQ(canvas.at(0, 0), kWhite); // reached only diagonally
        EXPECT_EQ(canvas.at(9, 9), kWhite);
    }
}

TEST(GdiFill, FloodFillFailsOnAStartThatDoesNotQualify)
{
    Canvas canvas(10, 10);
    drawPen(canvas);
    // Each start fails for a different reason: it sits on the border colour, it is not the surface
    // colour, it lies outside the 10 x 10 surface, or 2 is no known fill type.
    EXPECT_FALSE(ExtFloodFill(canvas.dc(), 1, 1, kBlack, FLOODFILLBORDER));
    EXPECT_FALSE(ExtFloodFill(canvas.dc(), 4, 4, kBlack, FLOODFILLSURFACE));
    EXPECT_FALSE(ExtFloodFill(canvas.dc(), 40, 4, kBlack, FLOODFILLBORDER));
    EXPECT_FALSE(ExtFloodFill(canvas.dc(), 4, 4, kBlack, 2));
}

TEST(GdiFill, FloodFillStaysInTheClipAndUsesTheBrushAndRasterOperation)
{
    Canvas canvas(10, 10, kBlue);
    setYUp(canvas.dc(), 10, 10);
    // In the y-up mapping, logical y 9 down to 4 covers device rows 0..4. A fill that starts at
    // logical y 8 has to stay inside them.
    IntersectClipRect(canvas.dc(), 0, 9, 10, 4); // device rows 0..4
    const Selected brush(canvas.dc(), CreateHatchBrush(HS_HORIZONTAL, kRed));
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetROP2(canvas.dc(), R2_MERGEPEN);
    // The kit's flood fill: the colour at the point, then FLOODFILLSURFACE.
    const COLORREF start = GetPixel(canvas.dc(), 5, 8);
    EXPECT_EQ(start, kBlue);
    EXPECT_TRUE(ExtFloodFill(canvas.dc(), 5, 8, start, FLOODFILLSURFACE));
    // A horizontal red hatch drawn with transparent background and merge-pen over blue gives
    // magenta (red OR blue) on hatch lines only. Ten pixels means one line across the 10-pixel
    // width inside the clip, and the other 90 stay blue.
    const std::vector<std::pair<int, int>> lines = canvas.pixelsOf(RGB(255, 0, 255));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_LT(lines.front().second, 5);
    EXPECT_EQ(canvas.pixelsOf(kBlue).size(), 90u);
}

} // namespace
