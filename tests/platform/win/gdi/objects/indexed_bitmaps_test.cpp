// 8-bit pictures: DIB sections of indexes into a colour table, true-colour
// pictures blitted into them, and 8-bit copies through GetDIBits.
#include "gdi_test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace gditest;

// A BITMAPINFO with room for a 256-entry colour table.
struct Info8 {
    // The header is followed directly by the table, which gives the BITMAPINFO layout, so info()
    // can cast `this`.
    BITMAPINFOHEADER header{};
    RGBQUAD colours[256] = {};

    Info8(int width, int height, const std::vector<COLORREF>& table)
    {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        // biClrUsed tells how many of the 256 slots hold colours; an empty table gives 0.
        header.biClrUsed = static_cast<DWORD>(table.size());
        for (size_t i = 0; i < table.size(); ++i)
            colours[i] = {GetBValue(table[i]), GetGValue(table[i]), GetRValue(table[i]), 0};
    }
    BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// An 8-bit section selected into a memory DC of its own.
class Section8 {
public:
    Section8(int width, int height, const std::vector<COLORREF>& table)
        : m_dc(CreateCompatibleDC(nullptr))
    {
        Info8 info(width, height, table);
        m_bitmap = CreateDIBSection(nullptr, info.info(), DIB_RGB_COLORS, &m_bits, nullptr, 0);
        // The DC's default bitmap is kept so that the destructor can select it back. The
        // destructor deselects first, then deletes the DC, then the bitmap, because a bitmap still
        // selected in a DC cannot be deleted.
        m_previous = SelectObject(m_dc, m_bitmap);
    }
    ~Section8()
    {
        SelectObject(m_dc, m_previous);
        DeleteDC(m_dc);
        DeleteObject(m_bitmap);
    }
    Section8(const Section8&) = delete;
    Section8& operator=(const Section8&) = delete;

    HDC dc() const { return m_dc; }
    HBITMAP bitmap() const { return m_bitmap; }
    uint8_t* bits() const { return static_cast<uint8_t*>(m_bits); }

private:
    HDC m_dc;
    HBITMAP m_bitmap = nullptr;
    void* m_bits = nullptr;
    HGDIOBJ m_previous = nullptr;
};

TEST(GdiIndexedBitmap, AnEightBitSectionHoldsIndexesIntoItsTable)
{
    // Bottom-up, 5 pixels wide: rows of 8 bytes, the bottom row first.
    Section8 section(5, 2, {kRed, kGreen, kBlue, kWhite});
    ASSERT_NE(section.bitmap(), nullptr);
    // A 5-pixel row of 8-bit indexes is padded to 8 bytes, so the two rows take 16 bytes, and all
    // of them start at index 0, which is red.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(section.bits()[i], 0) << i;
    EXPECT_EQ(GetPixel(section.dc(), 4, 0), kRed);
    // Index 1 in the bottom row is device pixel (1, 1); index 12 is x = 4 of the top row, which is
    // device row 0.
    section.bits()[1] = 2; // bottom row
    section.bits()[8 + 4] = 3; // top row
    section.bits()[8 + 3] = 9; // beyond the table
    EXPECT_EQ(GetPixel(section.dc(), 1, 1), kBlue);
    EXPECT_EQ(GetPixel(section.dc(), 4, 0), kWhite);
    // Index 9 is past the four table entries, and the test expects such a pixel to read as black.
    EXPECT_EQ(GetPixel(section.dc(), 3, 0), kBlack);
    DIBSECTION described;
    ASSERT_EQ(GetObjectA(section.bitmap(), sizeof described, &described), static_cast<int>(sizeof described));
    EXPECT_EQ(described.dsBm.bmBitsPixel, 8);
    EXPECT_EQ(described.dsBm.bmWidthBytes, 8);
    EXPECT_EQ(described.dsBm.bmBits, section.bits());
    EXPECT_EQ(described.dsBmih.biBitCount, 8);
    EXPECT_EQ(described.dsBmih.biClrUsed, 4u);
    EXPECT_EQ(described.dsBmih.biSizeImage, 16u);
}

TEST(GdiIndexedBitmap, DrawingWritesTheIndexOfTheNearestColour)
{
    // Filling with RGB(230, 20, 10) is nearest to entry 2: 30² + 20² + 10² = 1400 from RGB(200, 0,
    // 0), far less than from black or white. RGB(240, 240, 250) is nearest to white, entry 1, and
    // pixel 2, left untouched, keeps index 0.
    Section8 section(4, 1, {kBlack, kWhite, RGB(200, 0, 0)});
    const HBRUSH brush = CreateSolidBrush(RGB(230, 20, 10));
    const RECT left{0, 0, 2, 1};
    FillRect(section.dc(), &left, brush);
    DeleteObject(brush);
    SetPixelV(section.dc(), 3, 0, RGB(240, 240, 250));
    EXPECT_EQ(section.bits()[0], 2);
    EXPECT_EQ(section.bits()[1], 2);
    EXPECT_EQ(section.bits()[2], 0);
    EXPECT_EQ(section.bits()[3], 1);
    // The section shows the table's colour, not the one drawn.
    EXPECT_EQ(GetPixel(section.dc(), 0, 0), RGB(200, 0, 0));
}

TEST(GdiIndexedBitmap, ATrueColourPictureBlittedInIsMatchedPixelByPixel)
{
    Canvas picture(4, 2);
    SetPixelV(picture.dc(), 0, 0, RGB(250, 10, 10));
    SetPixelV(picture.dc(), 1, 0, RGB(10, 10, 240));
    SetPixelV(picture.dc(), 2, 0, RGB(10, 0, 0)); // as near to entry 0 as to entry 4
    // By the same sum of squares, this pixel is 80² + 100² + 100² = 26400 from entry 4 and 30000
    // from black.
    SetPixelV(picture.dc(), 3, 0, RGB(100, 100, 100)); // nearer to entry 4 than to black
    Section8 section(4, 2, {kBlack, kRed, kBlue, kWhite, RGB(20, 0, 0)});
    EXPECT_TRUE(BitBlt(section.dc(), 0, 0, 4, 2, picture.dc(), 0, 0, SRCCOPY));
    // Bottom-up: the top row is the second in memory.
    const uint8_t* top = section.bits() + 4;
    EXPECT_EQ(top[0], 1);
    EXPECT_EQ(top[1], 2);
    EXPECT_EQ(top[2], 0);
    EXPECT_EQ(top[3], 4);
    // The canvas's second row is left undrawn and comes in as white, entry 3.
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(section.bits()[x], 3) << x; // the white bottom row
}

TEST(GdiIndexedBitmap, GetDibitsAtEightBitsGivesASectionsOwnTableAndIndexes)
{
    // A 3-pixel row is padded to 4 bytes: byte 0 is x = 0 of the bottom row, and byte 6 is x = 2
    // of the top row.
    Section8 section(3, 2, {kRed, kGreen, kBlue});
    section.bits()[0] = 1;
    section.bits()[4 + 2] = 2;
    Info8 asked(3, 2, {});
    // The buffer is filled with 0xEE first, so a 0 read back shows that GetDIBits wrote that byte.
    std::vector<uint8_t> bits(8, 0xEE);
    EXPECT_EQ(GetDIBits(section.dc(), section.bitmap(), 0, 2, bits.data(), asked.info(), DIB_RGB_COLORS), 2);
    EXPECT_EQ(asked.colours[2].rgbBlue, 255);
    EXPECT_EQ(asked.colours[1].rgbGreen, 255);
    EXPECT_EQ(bits[0], 1);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[4 + 2], 2);
    // Asked without depth, the header says 8 bits.
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // With a null bits pointer, only the header is filled in; the call still returns 2.
    EXPECT_EQ(GetDIBits(section.dc(), section.bitmap(), 0, 2, nullptr, &header, DIB_RGB_COLORS), 2);
    EXPECT_EQ(header.bmiHeader.biBitCount, 8);
}

TEST(GdiIndexedBitmap, AnEightBitCopyOfATrueColourBitmapTakesTheSelectedPalette)
{
    Canvas canvas(3, 1);
    SetPixelV(canvas.dc(), 0, 0, RGB(250, 5, 5));
    SetPixelV(canvas.dc(), 1, 0, RGB(190, 190, 190));
    Info8 asked(3, 1, {});
    asked.header.biClrUsed = 0;
    std::vector<uint8_t> bits(4);
    // The stock palette: red is entry 13, silver 7, white 19, black beyond.
    ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 1, bits.data(), asked.info(), DIB_RGB_COLORS), 1);
    // RGB(250, 5, 5) maps to entry 13, pure red, and RGB(190, 190, 190) to entry 7, RGB(192, 192,
    // 192), of the 20-entry default palette. The undrawn third pixel maps to white; the table past
    // entry 19 is left at zero.
    EXPECT_EQ(bits[0], 13);
    EXPECT_EQ(bits[1], 7);
    EXPECT_EQ(bits[2], 19);
    EXPECT_EQ(asked.colours[13].rgbRed, 255);
    EXPECT_EQ(asked.colours[19].rgbBlue, 255);
    EXPECT_EQ(asked.colours[20].rgbRed + asked.colours[255].rgbGreen, 0);

    // LOGPALETTE already has room for one entry, so one more PALETTEENTRY makes room for two.
    std::vector<uint8_t> paletteBytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY));
    auto* description = reinterpret_cast<LOGPALETTE*>(paletteBytes.data());
    description->palVersion = 0x300;
    description->palNumEntries = 2;
    description->palPalEntry[0] = {255, 255, 255, 0};
    (&description->palPalEntry[0])[1] = {200, 0, 0, 0};
    const HPALETTE palette = CreatePalette(description);
    ASSERT_NE(palette, nullptr);
    const HPALETTE previous = SelectPalette(canvas.dc(), palette, FALSE);
    // With the two-entry palette selected, RGB(250, 5, 5) is nearest to RGB(200, 0, 0), entry 1,
    // and the grey is nearest to white, entry 0: 3 × 65² = 12675, against 10² + 2 × 190² = 72300.
    // The table handed back is the selected palette.
    ASSERT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 1, bits.data(), asked.info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(bits[0], 1);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(asked.colours[1].rgbRed, 200);
    // The stock palette is put back before the palette is deleted.
    SelectPalette(canvas.dc(), previous, FALSE);
    DeleteObject(palette);
}

TEST(GdiIndexedBitmap, EightBitDescriptionsThatMakeNoSection)
{
    Info8 tooMany(2, 2, {kRed});
    tooMany.header.biClrUsed = 257;
    void* bits = nullptr;
    EXPECT_EQ(CreateDIBSection(nullptr, tooMany.info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    Info8 paletteIndexes(2, 2, {kRed});
    EXPECT_EQ(CreateDIBSection(nullptr, paletteIndexes.info(), DIB_PAL_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

} // namespace
