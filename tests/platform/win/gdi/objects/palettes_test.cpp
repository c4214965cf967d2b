// Logical palettes: the stock default palette, making palettes, reading their
// entries and matching colours against them.
#include "gdi_test_support.h"
#include "win/core/last_error.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace gditest;

// A palette of the given colours, deleted at the end of the scope.
class MadePalette {
public:
    explicit MadePalette(const std::vector<COLORREF>& colours)
    {
        // The bytes stay alive only for the constructor; the palette must not depend on them once
        // CreatePalette has returned.
        std::vector<unsigned char> bytes(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
        auto* description = reinterpret_cast<LOGPALETTE*>(bytes.data());
        description->palVersion = 0x300;
        description->palNumEntries = static_cast<WORD>(colours.size());
        for (size_t i = 0; i < colours.size(); ++i) {
            (&description->palPalEntry[0])[i]
                = {GetRValue(colours[i]), GetGValue(colours[i]), GetBValue(colours[i]), 0};
        }
        m_handle = CreatePalette(description);
    }
    ~MadePalette() { DeleteObject(m_handle); }
    MadePalette(const MadePalette&) = delete;
    MadePalette& operator=(const MadePalette&) = delete;

    HPALETTE handle() const { return m_handle; }

private:
    HPALETTE m_handle = nullptr;
};

COLORREF colourOf(const PALETTEENTRY& entry)
{
    // PALETTEENTRY stores red, green, blue in that order.
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}

TEST(GdiPalettes, TheDefaultPaletteHoldsTheTwentyStaticColours)
{
    const auto stock = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    // A count of 0 with a null buffer returns the number of entries in the palette.
    ASSERT_EQ(GetPaletteEntries(stock, 0, 0, nullptr), 20u);
    WORD count = 0;
    // For a palette, GetObjectA writes a WORD holding its number of entries.
    EXPECT_EQ(GetObjectA(stock, sizeof count, &count), static_cast<int>(sizeof count));
    EXPECT_EQ(count, 20);
    PALETTEENTRY entries[20];
    ASSERT_EQ(GetPaletteEntries(stock, 0, 20, entries), 20u);
    const COLORREF expected[20]
        = {RGB(0, 0, 0), RGB(128, 0, 0), RGB(0, 128, 0), RGB(128, 128, 0), RGB(0, 0, 128), RGB(128, 0, 128),
            RGB(0, 128, 128), RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240),
            RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0),
            RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(colourOf(entries[i]), expected[i]) << i;
    // Deleting a stock object keeps it.
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetPaletteEntries(stock, 0, 0, nullptr), 20u);
}

TEST(GdiPalettes, EntriesAreCopiedFromWhereTheCallerAsks)
{
    const MadePalette palette({kRed, kGreen, kBlue});
    ASSERT_NE(palette.handle(), nullptr);
    EXPECT_EQ(GetObjectType(palette.handle()), OBJ_PAL);
    PALETTEENTRY entries[4] = {};
    // Asking for 4 entries from index 1 of a 3-entry palette copies only the 2 that exist;
    // starting at 3, past the end, copies none.
    EXPECT_EQ(GetPaletteEntries(palette.handle(), 1, 4, entries), 2u);
    EXPECT_EQ(colourOf(entries[0]), kGreen);
    EXPECT_EQ(colourOf(entries[1]), kBlue);
    EXPECT_EQ(GetPaletteEntries(palette.handle(), 3, 1, entries), 0u);
}

TEST(GdiPalettes, DescriptionsThatMakeNoPalette)
{
    LOGPALETTE description;
    // A palette with no entries is refused with ERROR_INVALID_PARAMETER; a version other than
    // 0x300, or a null description, is also refused.
    description.palNumEntries = 0;
    SetLastError(0);
    EXPECT_EQ(CreatePalette(&description), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    description.palNumEntries = 1;
    description.palVersion = 0x200;
    EXPECT_EQ(CreatePalette(&description), nullptr);
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
    SetLastError(0);
    // A pen handle is not a palette, so the call fails with ERROR_INVALID_HANDLE.
    EXPECT_EQ(GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(BLACK_PEN)), 0, 0, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(GdiPalettes, TheNearestEntryAndOfEquallyNearOnesTheFirst)
{
    const MadePalette palette({RGB(0, 0, 0), RGB(20, 0, 0), RGB(200, 200, 200), RGB(0, 0, 20)});
    EXPECT_EQ(GetNearestPaletteIndex(palette.handle(), RGB(200, 200, 200)), 2u);
    // Distances are sums of squared differences: RGB(150, 160, 170) is 50² + 40² + 30² = 5000 from
    // entry 2, and RGB(16, 0, 0) is 4² = 16 from entry 1, against 16² = 256 from entry 0.
    EXPECT_EQ(GetNearestPaletteIndex(palette.handle(), RGB(150, 160, 170)), 2u);
    EXPECT_EQ(GetNearestPaletteIndex(palette.handle(), RGB(16, 0, 0)), 1u);
    // (10, 0, 0) lies as near to entry 0 as to entry 1; (0, 0, 10) as near
    // to entry 0 as to entry 3: the lower index wins.
    EXPECT_EQ(GetNearestPaletteIndex(palette.handle(), RGB(10, 0, 0)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(palette.handle(), RGB(0, 0, 10)), 0u);
    const MadePalette reversed({RGB(20, 0, 0), RGB(0, 0, 0)});
    // With the entries swapped, the tie still goes to index 0, so the lower index decides and not
    // the colour.
    EXPECT_EQ(GetNearestPaletteIndex(reversed.handle(), RGB(10, 0, 0)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(nullptr, kRed), CLR_INVALID);
}

TEST(GdiPalettes, ADcKeepsTheSelectedPalette)
{
    Canvas canvas(2, 2);
    const MadePalette palette({kRed});
    const HGDIOBJ stock = GetStockObject(DEFAULT_PALETTE);
    // Selecting returns the palette it replaces, which for a new canvas is the stock default
    // palette.
    EXPECT_EQ(SelectPalette(canvas.dc(), palette.handle(), FALSE), stock);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PAL), palette.handle());
    // The test expects realizing this palette in the canvas's DC to map no entries.
    EXPECT_EQ(RealizePalette(canvas.dc()), 0u);
    // The stock palette is selected back, so the palette is no longer selected when MadePalette
    // deletes it.
    EXPECT_EQ(SelectPalette(canvas.dc(), static_cast<HPALETTE>(stock), FALSE), palette.handle());
}

} // namespace
