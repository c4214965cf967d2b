// What a GDI call costs when no recorder listens: nothing is built for one.
#include "allocation_count.h"
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace gditest;

TEST(GdiCall, ACallNoRecorderHearsAllocatesNothing)
{
    Canvas canvas(16, 16);
    const HBRUSH brush = CreateSolidBrush(kRed);
    const RECT box{2, 2, 5, 5};
    const POINT points[] = {{1, 1}, {2, 1}, {3, 2}};
    const COLORREF colours[] = {kRed, kGreen, kBlue};
    const auto draw = [&] {
        SetBkColor(canvas.dc(), kBlue);
        SetROP2(canvas.dc(), R2_COPYPEN);
        MoveToEx(canvas.dc(), 1, 1, nullptr);
        FillRect(canvas.dc(), &box, brush);
        SetPixelV(canvas.dc(), 7, 7, kGreen);
        GetPixel(canvas.dc(), 7, 7);
        SetPixelsV(canvas.dc(), points, colours, 3);
    };
    draw(); // what the DC keeps between calls is made on its first one
    const long before = wintest::allocationsOnThisThread();
    draw();
    EXPECT_EQ(wintest::allocationsOnThisThread() - before, 0);
    EXPECT_EQ(canvas.at(4, 4), kRed);
    EXPECT_EQ(canvas.at(2, 1), kGreen);
    DeleteObject(brush);
}

} // namespace
