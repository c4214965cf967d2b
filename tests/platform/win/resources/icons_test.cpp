#include "gdi_test_support.h"
#include "win/resources/cursors.h"
#include "win/resources/icons.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// Transparent, red and blue pixels.
const char* const kSmallIcon[] = {
    "4 3 3 1",
    "  c None",
    "r c #FF0000",
    "b c #0000FF",
    "r  b",
    " rb ",
    "bb r",
};

BITMAP bitmapInfo(HBITMAP bitmap)
{
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    return info;
}

// Owns what GetIconInfo made.
struct IconBitmaps {
    ICONINFO info;
    BOOL made = FALSE;

    explicit IconBitmaps(HICON icon) { made = GetIconInfo(icon, &info); }
    ~IconBitmaps()
    {
        if (made) {
            DeleteObject(info.hbmMask);
            DeleteObject(info.hbmColor);
        }
    }
    IconBitmaps(const IconBitmaps&) = delete;
    IconBitmaps& operator=(const IconBitmaps&) = delete;
};

const std::vector<std::string> kIconOverGreen = {
    "......",
    ".r..b.",
    "..rb..",
    ".bb.r.",
};
const std::map<COLORREF, char> kLegend = {{kRed, 'r'}, {kBlue, 'b'}};

TEST(Icons, MaskAndColourDrawTheIconOverWhatIsThere)
{
    const HICON icon = CreateIconFromXpm(kSmallIcon);
    ASSERT_NE(icon, nullptr);
    const IconBitmaps bitmaps(icon);
    ASSERT_TRUE(bitmaps.made);
    EXPECT_EQ(bitmaps.info.fIcon, TRUE);
    EXPECT_EQ(bitmaps.info.xHotspot, 2U);
    EXPECT_EQ(bitmaps.info.yHotspot, 1U);
    const BITMAP mask = bitmapInfo(bitmaps.info.hbmMask);
    const BITMAP color = bitmapInfo(bitmaps.info.hbmColor);
    EXPECT_EQ(mask.bmBitsPixel, 1);
    EXPECT_EQ(color.bmBitsPixel, 32);
    EXPECT_EQ(mask.bmWidth, 4);
    EXPECT_EQ(mask.bmHeight, 3);
    const Canvas canvas(6, 4, kGreen);
    const HDC source = CreateCompatibleDC(canvas.dc());
    const HGDIOBJ held = SelectObject(source, bitmaps.info.hbmMask);

    BitBlt(canvas.dc(), 1, 1, 4, 3, source, 0, 0, SRCAND);
    SelectObject(source, bitmaps.info.hbmColor);
    BitBlt(canvas.dc(), 1, 1, 4, 3, source, 0, 0, SRCINVERT);

    SelectObject(source, held);
    DeleteDC(source);
    EXPECT_EQ(canvas.picture({0, 0, 6, 4}, kLegend, kGreen), kIconOverGreen);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    ICONINFO none;
    EXPECT_FALSE(GetIconInfo(icon, &none));
}

TEST(Icons, DrawIconIgnoresTheColoursOfTheDc)
{
    const HICON icon = CreateIconFromXpm(kSmallIcon);
    const Canvas canvas(6, 4, kGreen);
    SetTextColor(canvas.dc(), kBlue);
    SetBkColor(canvas.dc(), kRed);

    EXPECT_TRUE(DrawIcon(canvas.dc(), 1, 1, icon));

    EXPECT_EQ(canvas.picture({0, 0, 6, 4}, kLegend, kGreen), kIconOverGreen);
    EXPECT_EQ(GetTextColor(canvas.dc()), kBlue);
    EXPECT_EQ(GetBkColor(canvas.dc()), kRed);
    DestroyIcon(icon);
    EXPECT_FALSE(DrawIcon(canvas.dc(), 1, 1, icon));
}

TEST(Icons, SystemIconsAreSharedDistinctAndTransparentAtTheCorners)
{
    const LPCSTR names[] = {IDI_APPLICATION, IDI_ERROR, IDI_QUESTION, IDI_WARNING, IDI_INFORMATION};
    std::vector<QImage> pictures;
    for (const LPCSTR name : names) {
        SCOPED_TRACE(reinterpret_cast<uintptr_t>(name));
        const HICON icon = LoadIconA(nullptr, name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, name), icon);
        EXPECT_TRUE(DestroyIcon(icon));
        const IconBitmaps bitmaps(icon);
        ASSERT_TRUE(bitmaps.made);
        EXPECT_EQ(bitmaps.info.xHotspot, 16U);
        EXPECT_EQ(bitmaps.info.yHotspot, 16U);
        EXPECT_EQ(bitmapInfo(bitmaps.info.hbmColor).bmWidth, 32);
        EXPECT_EQ(bitmapInfo(bitmaps.info.hbmColor).bmHeight, 32);

        const Canvas canvas(32, 32, kGreen);
        EXPECT_TRUE(DrawIcon(canvas.dc(), 0, 0, icon));
        for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
            EXPECT_EQ(canvas.at(x, y), kGreen);
        EXPECT_NE(canvas.at(16, 16), kGreen);
        for (const QImage& other : pictures)
            EXPECT_NE(canvas.image(), other);
        pictures.push_back(canvas.image());
    }
    EXPECT_EQ(LoadIconA(nullptr, IDI_HAND), LoadIconA(nullptr, IDI_ERROR));
    EXPECT_EQ(LoadIconA(nullptr, IDI_EXCLAMATION), LoadIconA(nullptr, IDI_WARNING));
    EXPECT_EQ(LoadIconA(nullptr, IDI_ASTERISK), LoadIconA(nullptr, IDI_INFORMATION));
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(7)), nullptr);
    EXPECT_EQ(LoadIconA(reinterpret_cast<HINSTANCE>(1), IDI_QUESTION), nullptr);
}

// The question mark is white on blue, so that a reader sees what it asks.
TEST(Icons, TheQuestionIconIsAWhiteMarkOnABlueDisc)
{
    const Canvas canvas(32, 32, kGreen);
    DrawIcon(canvas.dc(), 0, 0, LoadIconA(nullptr, IDI_QUESTION));
    const COLORREF disc = canvas.at(6, 16);
    EXPECT_GT(GetBValue(disc), 2 * GetRValue(disc));
    EXPECT_EQ(canvas.at(15, 23), kWhite); // the dot
    EXPECT_EQ(canvas.at(15, 21), disc); // between dot and stem
}

TEST(Icons, CursorsGiveTheirHotSpotAndSystemCursorsNoPicture)
{
    const HCURSOR cursor = CreateCursorFromXpm(kSmallIcon, 3, 1);
    {
        const IconBitmaps bitmaps(cursor);
        ASSERT_TRUE(bitmaps.made);
        EXPECT_EQ(bitmaps.info.fIcon, FALSE);
        EXPECT_EQ(bitmaps.info.xHotspot, 3U);
        EXPECT_EQ(bitmaps.info.yHotspot, 1U);
    }
    DestroyCursor(cursor);
    ICONINFO info;
    EXPECT_FALSE(GetIconInfo(LoadCursorA(nullptr, IDC_ARROW), &info));
}

} // namespace
