// A memory DC keeps what it draws on between calls: each call must still
// draw on the bitmap and within the clip the DC holds at that moment.
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

TEST(GdiDrawTarget, ADcDrawsOnTheBitmapItHoldsNow)
{
    Canvas canvas(4, 4);
    EXPECT_TRUE(SetPixelV(canvas.dc(), 1, 1, kRed));
    const HBITMAP other = CreateBitmap(8, 8, 1, 32, nullptr);
    const HGDIOBJ first = SelectObject(canvas.dc(), other);
    EXPECT_TRUE(SetPixelV(canvas.dc(), 6, 6, kGreen));
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), kBlack);
    SelectObject(canvas.dc(), first);
    EXPECT_FALSE(SetPixelV(canvas.dc(), 6, 6, kBlue));
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), kRed);
    EXPECT_EQ(imageFromBitmap(other).pixel(6, 6), qRgb(0, 255, 0));

    // A bitmap made after another one went draws on its own pixels.
    DeleteObject(other);
    const HBITMAP next = CreateBitmap(8, 8, 1, 32, nullptr);
    SelectObject(canvas.dc(), next);
    EXPECT_EQ(GetPixel(canvas.dc(), 6, 6), kBlack);
    SelectObject(canvas.dc(), first);
    DeleteObject(next);
}

TEST(GdiDrawTarget, ADcDrawsWithinTheClipItHoldsNow)
{
    Canvas canvas(6, 6);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 6, 6};
    EXPECT_TRUE(SetPixelV(canvas.dc(), 4, 4, kGreen));
    const int saved = SaveDC(canvas.dc());
    IntersectClipRect(canvas.dc(), 0, 0, 2, 2);
    EXPECT_FALSE(SetPixelV(canvas.dc(), 4, 4, kBlue));
    FillRect(canvas.dc(), &all, red);
    EXPECT_EQ(canvas.boundsOf(kRed), (RECT{0, 0, 2, 2}));
    // Two boxes: what lies between them stays out.
    const HRGN clip = CreateRectRgn(0, 0, 1, 6);
    const HRGN more = CreateRectRgn(5, 0, 6, 6);
    CombineRgn(clip, clip, more, RGN_OR);
    SelectClipRgn(canvas.dc(), clip);
    canvas.fill(kWhite);
    FillRect(canvas.dc(), &all, red);
    EXPECT_EQ(canvas.picture(RECT{0, 0, 6, 1}, {{kRed, 'r'}}), (std::vector<std::string>{"r....r"}));
    EXPECT_FALSE(SetPixelV(canvas.dc(), 3, 3, kBlue));
    RestoreDC(canvas.dc(), saved);
    EXPECT_TRUE(SetPixelV(canvas.dc(), 3, 3, kBlue));
    DeleteObject(clip);
    DeleteObject(more);
    DeleteObject(red);
}

TEST(GdiDrawTarget, ADeletedDcIsGoneEvenRightAfterItsLastCall)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetBkColor(hdc, kRed), kWhite);
    DeleteDC(hdc);
    EXPECT_EQ(SetBkColor(hdc, kGreen), CLR_INVALID);
    EXPECT_EQ(GetBkColor(hdc), CLR_INVALID);
}

} // namespace
