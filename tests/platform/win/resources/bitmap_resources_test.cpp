// The program's bitmap resources: kept as packed DIBs of 8 or 24 bits per
// pixel, found without regard to case, and loaded as 32-bit bitmaps.
#include "gdi_test_support.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/module_resources.h"
#include "win/system/system_colors.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Red, green and blue pixels, white below.
const char* const kPicture[] = {
    "4 3 4 1",
    "r c #FF0000",
    "g c #00FF00",
    "b c #0000FF",
    "w c #FFFFFF",
    "rgbr",
    "gbrg",
    "wwww",
};

// The three greys of a classic button picture and a red.
const char* const kGreys[] = {
    "4 1 4 1",
    "d c #808080",
    "g c #C0C0C0",
    "l c #DFDFDF",
    "r c #FF0000",
    "dglr",
};

const char* const kTransparent[] = {
    "2 1 2 1",
    "  c None",
    "r c #FF0000",
    " r",
};

// Each resource goes into the program's module once, for every test here.
void addOnce(LPCSTR name, const char* const* xpm, UINT bitCount)
{
    if (!FindResourceA(nullptr, name, RT_BITMAP)) {
        ASSERT_TRUE(AddBitmapResourceFromXpm(name, xpm, bitCount));
    }
}

const BITMAPINFOHEADER& headerOf(LPCSTR name)
{
    const HINSTANCE module = GetModuleHandleA(nullptr);
    return *static_cast<const BITMAPINFOHEADER*>(
        LockResource(LoadResource(module, FindResourceA(module, name, RT_BITMAP))));
}

TEST(BitmapResources, AreKeptAsPackedDibsOfTheirDepth)
{
    addOnce("bmpTest8", kPicture, 8);
    addOnce("bmpTest24", kPicture, 24);

    struct Case {
        LPCSTR name;
        WORD bitCount;
        DWORD colours;
        DWORD size; // header, colour table, three rows padded to 32 bits
    };
    const Case cases[] = {
        {"BMPTEST8", 8, 4, 40 + 4 * 4 + 3 * 4},
        {"bmptest24", 24, 0, 40 + 3 * 12},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const BITMAPINFOHEADER& header = headerOf(each.name);
        EXPECT_EQ(header.biWidth, 4);
        EXPECT_EQ(header.biHeight, 3) << "the bottom row first";
        EXPECT_EQ(header.biBitCount, each.bitCount);
        EXPECT_EQ(header.biClrUsed, each.colours);
        EXPECT_EQ(SizeofResource(nullptr, FindResourceA(nullptr, each.name, RT_BITMAP)), each.size);
    }
    const auto* colours = reinterpret_cast<const RGBQUAD*>(&headerOf("bmpTest8") + 1);
    EXPECT_EQ(colours[0].rgbRed, 255);
    EXPECT_EQ(colours[0].rgbBlue, 0);
    const auto* bottomRow = reinterpret_cast<const uint8_t*>(colours + 4);
    EXPECT_EQ(bottomRow[0], 3) << "white, the fourth colour";
}

TEST(BitmapResources, WhatCannotBeKeptIsRefused)
{
    addOnce("bmpTwice", kPicture, 8);
    EXPECT_FALSE(AddBitmapResourceFromXpm("BMPTWICE", kPicture, 24)) << "the name is taken";
    EXPECT_FALSE(AddBitmapResourceFromXpm("bmpClear", kTransparent, 24));
    EXPECT_FALSE(AddBitmapResourceFromXpm("bmp16", kPicture, 16));
    const char* const broken[] = {"nonsense"};
    EXPECT_FALSE(AddBitmapResourceFromXpm("bmpBroken", broken, 8));
    EXPECT_EQ(FindResourceA(nullptr, "bmpNowhere", RT_BITMAP), nullptr);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
}

TEST(BitmapResources, LoadAsBitmapsOfTheScreensDepth)
{
    addOnce("bmpTest8", kPicture, 8);
    addOnce("bmpTest24", kPicture, 24);
    const HINSTANCE module = GetModuleHandleA(nullptr);
    const HBITMAP fromPalette = LoadBitmapA(module, "bmpTest8");
    const auto fromTrueColour
        = static_cast<HBITMAP>(LoadImageA(module, "bmpTest24", IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    const auto section
        = static_cast<HBITMAP>(LoadImageA(module, "bmpTest8", IMAGE_BITMAP, 4, 3, LR_CREATEDIBSECTION));
    for (const HBITMAP bitmap : {fromPalette, fromTrueColour, section}) {
        ASSERT_NE(bitmap, nullptr);
        BITMAP info;
        GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 4);
        EXPECT_EQ(info.bmHeight, 3);
        EXPECT_EQ(info.bmBitsPixel, 32);
        const QImage picture = imageFromBitmap(bitmap);
        EXPECT_EQ(Canvas::colorAt(picture, 0, 0), kRed);
        EXPECT_EQ(Canvas::colorAt(picture, 1, 0), kGreen);
        EXPECT_EQ(Canvas::colorAt(picture, 1, 1), kBlue);
        EXPECT_EQ(Canvas::colorAt(picture, 3, 2), kWhite);
        DeleteObject(bitmap);
    }
    DIBSECTION dib;
    const auto another
        = static_cast<HBITMAP>(LoadImageA(module, "bmpTest8", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    EXPECT_EQ(GetObjectA(another, sizeof dib, &dib), static_cast<int>(sizeof dib));
    DeleteObject(another);

    EXPECT_EQ(LoadBitmapA(nullptr, "bmpTest8"), nullptr) << "the system's bitmaps are not there";
    EXPECT_EQ(LoadBitmapA(module, "bmpNowhere"), nullptr);
    EXPECT_EQ(LoadImageA(module, "bmpTest8", IMAGE_BITMAP, 8, 8, 0), nullptr);
    EXPECT_EQ(LoadImageA(module, "bmpTest8", IMAGE_ICON, 0, 0, 0), nullptr);
}

TEST(BitmapResources, ThreeDColoursReplaceTheGreysOnRequest)
{
    addOnce("bmpGreys", kGreys, 24);
    const HINSTANCE module = GetModuleHandleA(nullptr);
    struct Case {
        const char* name;
        UINT flags;
        COLORREF dark, grey, light;
    };
    const Case cases[] = {
        {"as they are", LR_DEFAULTCOLOR, RGB(128, 128, 128), RGB(192, 192, 192), RGB(223, 223, 223)},
        {"mapped", LR_LOADMAP3DCOLORS, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DFACE),
            GetSysColor(COLOR_3DLIGHT)},
        {"mapped in a section", LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION, GetSysColor(COLOR_3DSHADOW),
            GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DLIGHT)},
    };
    // The scheme's face is no grey of the picture, so the mapping shows.
    ASSERT_NE(GetSysColor(COLOR_3DFACE), RGB(192, 192, 192));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto bitmap
            = static_cast<HBITMAP>(LoadImageA(module, "bmpGreys", IMAGE_BITMAP, 0, 0, each.flags));
        ASSERT_NE(bitmap, nullptr);
        const QImage picture = imageFromBitmap(bitmap);
        EXPECT_EQ(Canvas::colorAt(picture, 0, 0), each.dark);
        EXPECT_EQ(Canvas::colorAt(picture, 1, 0), each.grey);
        EXPECT_EQ(Canvas::colorAt(picture, 2, 0), each.light);
        EXPECT_EQ(Canvas::colorAt(picture, 3, 0), kRed) << "other colours stay";
        DeleteObject(bitmap);
    }
}

} // namespace
