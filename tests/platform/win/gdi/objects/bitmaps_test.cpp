// Bitmaps: device-dependent and DIB sections, compatible bitmaps, DIB pixels
// in and out, and bitmaps meeting QImages.
#include "gdi_test_support.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

BITMAP infoOf(HBITMAP bitmap)
{
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    return info;
}

BITMAPINFO header32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

TEST(GdiBitmap, CreateBitmapReadsTopDownRowsPaddedTo16Bits)
{
    // Two rows of 3 pixels, 32 bits: blue, green, red bytes and a spare one.
    const uint8_t colour[] = {0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, //
        0, 0, 0, 0, 255, 255, 255, 0, 1, 2, 3, 0};
    const HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, colour);
    const QImage image = imageFromBitmap(bitmap);
    EXPECT_EQ(Canvas::colorAt(image, 0, 0), kRed);
    EXPECT_EQ(Canvas::colorAt(image, 1, 0), kGreen);
    EXPECT_EQ(Canvas::colorAt(image, 2, 0), kBlack);
    EXPECT_EQ(Canvas::colorAt(image, 1, 1), kWhite);
    EXPECT_EQ(Canvas::colorAt(image, 2, 1), RGB(3, 2, 1));
    EXPECT_EQ(infoOf(bitmap).bmBitsPixel, 32);
    EXPECT_EQ(infoOf(bitmap).bmWidthBytes, 12);

    // 1 bit: 1 is white; each row takes 16 bits.
    const uint8_t mono[] = {0x80, 0x00, 0x40, 0x00};
    const HBITMAP monochrome = CreateBitmap(3, 2, 1, 1, mono);
    const QImage bits = imageFromBitmap(monochrome);
    EXPECT_EQ(Canvas::colorAt(bits, 0, 0), kWhite);
    EXPECT_EQ(Canvas::colorAt(bits, 1, 0), kBlack);
    EXPECT_EQ(Canvas::colorAt(bits, 1, 1), kWhite);
    EXPECT_EQ(CreateBitmap(3, 2, 1, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(3, 2, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 2, 1, 32, nullptr), nullptr);
    // An empty size gives a 1 x 1 monochrome bitmap.
    const HBITMAP empty = CreateBitmap(0, 5, 1, 32, nullptr);
    EXPECT_EQ(infoOf(empty).bmWidth, 1);
    EXPECT_EQ(infoOf(empty).bmBitsPixel, 1);
    for (const HBITMAP each : {bitmap, monochrome, empty})
        DeleteObject(each);
}

TEST(GdiBitmap, ACompatibleBitmapTakesTheFormatOfWhatTheDcDrawsOn)
{
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP fromFresh = CreateCompatibleBitmap(memory, 4, 4);
    EXPECT_EQ(infoOf(fromFresh).bmBitsPixel, 1); // the stock bitmap is monochrome
    const HGDIOBJ old = SelectObject(memory, CreateBitmap(2, 2, 1, 32, nullptr));
    const HBITMAP fromColour = CreateCompatibleBitmap(memory, 4, 4);
    EXPECT_EQ(infoOf(fromColour).bmBitsPixel, 32);
    DeleteObject(SelectObject(memory, old));
    const HDC screen = GetDC(nullptr);
    const HBITMAP fromScreen = CreateCompatibleBitmap(screen, 5, 3);
    EXPECT_EQ(infoOf(fromScreen).bmBitsPixel, 32);
    EXPECT_EQ(infoOf(fromScreen).bmWidth, 5);
    EXPECT_EQ(Canvas::colorAt(imageFromBitmap(fromScreen), 4, 2), kBlack);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    for (const HBITMAP each : {fromFresh, fromColour, fromScreen})
        DeleteObject(each);
    DeleteDC(memory);
}

TEST(GdiBitmap, ADibSectionsPixelsAreTheCallers)
{
    for (const bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        const BITMAPINFO info = header32(3, 2 * (bottomUp ? 1 : -1));
        void* bits = nullptr;
        const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(section, nullptr);
        ASSERT_NE(bits, nullptr);
        auto* pixels = static_cast<uint32_t*>(bits);
        // The first row in memory: the bottom row when bottom-up.
        pixels[0] = 0x00FF0000;
        const int firstRow = bottomUp ? 1 : 0;
        EXPECT_EQ(Canvas::colorAt(imageFromBitmap(section), 0, firstRow), kRed);
        // Drawing shows in the caller's pixels at once.
        const HDC hdc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(hdc, section);
        EXPECT_EQ(GetPixel(hdc, 0, firstRow), kRed);
        SetPixelV(hdc, 2, 1 - firstRow, kBlue);
        EXPECT_EQ(pixels[3 + 2] & 0xFFFFFF, 0x0000FFu);
        SelectObject(hdc, old);
        DeleteDC(hdc);
        DIBSECTION described;
        EXPECT_EQ(GetObjectA(section, sizeof described, &described), static_cast<int>(sizeof described));
        EXPECT_EQ(described.dsBm.bmBits, bits);
        EXPECT_EQ(described.dsBmih.biHeight, info.bmiHeader.biHeight);
        DeleteObject(section);
    }
    // 24 bits per pixel makes no section (8 bits: indexed_bitmaps_test.cpp).
    BITMAPINFO other = header32(3, 2);
    other.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    EXPECT_EQ(CreateDIBSection(nullptr, &other, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

TEST(GdiBitmap, GetDibitsCountsRowsFromTheBottom)
{
    Canvas canvas(3, 4);
    SetPixelV(canvas.dc(), 0, 3, kRed); // bottom row
    SetPixelV(canvas.dc(), 2, 0, kBlue); // top row
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // Asking with no bits and no depth fills in the header.
    EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 4, nullptr, &info, DIB_RGB_COLORS), 4);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    EXPECT_EQ(info.bmiHeader.biHeight, 4);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 48u);

    std::vector<uint32_t> rows(12);
    EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 4, rows.data(), &info, DIB_RGB_COLORS), 4);
    EXPECT_EQ(rows[0] & 0xFFFFFF, 0xFF0000u); // scan line 0 is the bottom row
    EXPECT_EQ(rows[9 + 2] & 0xFFFFFF, 0x0000FFu);

    // 24 bits: rows of 9 bytes padded to 12.
    info.bmiHeader.biBitCount = 24;
    std::vector<uint8_t> packed(24);
    EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 3, 2, packed.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(packed[6], 255); // blue byte of pixel 2 in the top row
    EXPECT_EQ(packed[0], 255); // white
    EXPECT_EQ(info.bmiHeader.biSizeImage, 48u);

    // 1 bit: a colour table of black and white, pixels by the nearer of them.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } mono{};
    mono.header = info.bmiHeader;
    mono.header.biBitCount = 1;
    std::vector<uint8_t> bits(16);
    EXPECT_EQ(GetDIBits(canvas.dc(), canvas.bitmap(), 0, 4, bits.data(), reinterpret_cast<BITMAPINFO*>(&mono),
                  DIB_RGB_COLORS),
        4);
    EXPECT_EQ(mono.colours[1].rgbRed, 255);
    EXPECT_EQ(bits[0], 0x60); // bottom row: red (nearer black), white, white
    EXPECT_EQ(bits[12], 0xC0); // top row: white, white, blue
}

TEST(GdiBitmap, AskedForTheHeaderAloneGetDibitsWritesNoColourTable)
{
    // A BITMAPINFO has room for one colour: a monochrome bitmap's two, or an
    // 8-bit section's 256, would run past it.
    const HBITMAP mono = CreateBitmap(3, 2, 1, 1, nullptr);
    const HDC hdc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiColors[0] = {1, 2, 3, 4};
    EXPECT_EQ(GetDIBits(hdc, mono, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biBitCount, 1);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 8u);
    EXPECT_EQ(info.bmiColors[0].rgbGreen, 2) << "the colour table is left alone";
    DeleteDC(hdc);
    DeleteObject(mono);
}

TEST(GdiBitmap, SetDibitsWritesRowsFromTheBottom)
{
    Canvas canvas(2, 3);
    BITMAPINFO info = header32(2, 3);
    const uint32_t rows[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000};
    EXPECT_EQ(SetDIBits(canvas.dc(), canvas.bitmap(), 1, 2, rows, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.at(0, 1), kRed); // scan line 1: the middle row
    EXPECT_EQ(canvas.at(1, 1), kGreen);
    EXPECT_EQ(canvas.at(0, 0), kBlue); // scan line 2: the top row
    EXPECT_EQ(canvas.at(0, 2), kWhite);
}

TEST(GdiBitmap, BitmapsAndQImages)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixel(4, 2, qRgb(200, 100, 50));
    const HBITMAP bitmap = bitmapFromImage(image);
    EXPECT_EQ(infoOf(bitmap).bmWidth, 5);
    const QImage back = imageFromBitmap(bitmap);
    EXPECT_EQ(back.pixel(4, 2), qRgb(200, 100, 50));
    EXPECT_EQ(back.pixel(0, 0), qRgb(10, 20, 30));
    DeleteObject(bitmap);
    EXPECT_TRUE(imageFromBitmap(bitmap).isNull());

    QImage target(6, 4, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        ImageDC dc(target);
        const RECT area{1, 1, 3, 2};
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(GetPixel(dc, 1, 1), kBlack);
    }
    EXPECT_EQ(target.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(3, 1), qRgb(255, 255, 255));
}

} // namespace
