// The halftone table: the default palette's colours, the colour cube with
// blue changing fastest, and the greys between the cube's greys.
#include "pictures/halftone_table.h"
#include "win/gdi.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using Rgb = std::tuple<int, int, int>;

Rgb colourOf(const win::RGBQUAD& entry)
{
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

TEST(HalftoneTable, DefaultPaletteThenCubeThenGreys)
{
    pictures::BitmapInfo256 info;
    pictures::FILLHALFTONEPAL(info);
    win::PALETTEENTRY stock[20];
    ASSERT_EQ(win::GetPaletteEntries(
                  static_cast<win::HPALETTE>(win::GetStockObject(win::DEFAULT_PALETTE)), 0, 20, stock),
        20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(colourOf(info.bmiColors[i]), Rgb(stock[i].peRed, stock[i].peGreen, stock[i].peBlue)) << i;
    // Entry 20 + 36 r + 6 g + b is (51 r, 51 g, 51 b).
    EXPECT_EQ(colourOf(info.bmiColors[20]), Rgb(0, 0, 0));
    EXPECT_EQ(colourOf(info.bmiColors[21]), Rgb(0, 0, 51));
    EXPECT_EQ(colourOf(info.bmiColors[26]), Rgb(0, 51, 0));
    EXPECT_EQ(colourOf(info.bmiColors[56]), Rgb(51, 0, 0));
    EXPECT_EQ(colourOf(info.bmiColors[20 + 36 * 2 + 6 * 3 + 4]), Rgb(102, 153, 204));
    EXPECT_EQ(colourOf(info.bmiColors[235]), Rgb(255, 255, 255));
    const int greys[20]
        = {10, 20, 31, 41, 61, 71, 82, 92, 112, 122, 133, 143, 163, 173, 184, 194, 214, 224, 235, 245};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(colourOf(info.bmiColors[236 + i]), Rgb(greys[i], greys[i], greys[i])) << 236 + i;
    EXPECT_EQ(info.bmiColors[100].rgbReserved, 0);
}

} // namespace
