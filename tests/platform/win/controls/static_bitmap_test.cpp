// Bitmap statics: STM_SETIMAGE sizes the control to the bitmap, which it
// paints on its parent; centred and stretched bitmaps keep the control's size.
#include "control_places.h"
#include "controls_test_support.h"
#include "win/resources/bitmap_loading.h"
#include "win/window/window_geometry.h"

namespace {

using namespace controlstest;

// Four columns (red, green, blue, red) in three rows.
HBITMAP stripes()
{
    uint32_t pixels[3][4];
    for (auto& row : pixels) {
        row[0] = 0x00FF0000;
        row[1] = 0x0000FF00;
        row[2] = 0x000000FF;
        row[3] = 0x00FF0000;
    }
    return CreateBitmap(4, 3, 1, 32, pixels);
}

using StaticBitmap = ControlsTest;

TEST_F(StaticBitmap, TakesTheBitmapsSizeAndShowsIt)
{
    const HBITMAP bitmap = stripes();
    const HWND hwnd = control("Static", "", SS_BITMAP, {20, 30, 120, 80});

    EXPECT_EQ(SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
    settle();

    EXPECT_EQ(testsupport::windowPlace(hwnd), (RECT{20, 30, 24, 33}))
        << "its place stays, its size is the bitmap's";
    EXPECT_EQ(SendMessageA(hwnd, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
    EXPECT_EQ(SendMessageA(hwnd, STM_GETIMAGE, IMAGE_ICON, 0), 0);
    EXPECT_EQ(at(20, 30), RGB(255, 0, 0));
    EXPECT_EQ(at(21, 32), RGB(0, 255, 0));
    EXPECT_EQ(at(22, 31), RGB(0, 0, 255));
    EXPECT_EQ(at(23, 32), RGB(255, 0, 0));
    EXPECT_EQ(at(24, 30), kParentColor) << "nothing beside the bitmap";
    EXPECT_EQ(at(20, 33), kParentColor);

    const HBITMAP other = stripes();
    EXPECT_EQ(SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(other)),
        reinterpret_cast<LRESULT>(bitmap));
    DestroyWindow(hwnd);
    DeleteObject(bitmap);
    DeleteObject(other);
}

TEST_F(StaticBitmap, CentredAndStretchedBitmapsKeepTheControlsSize)
{
    struct Case {
        const char* name;
        DWORD style;
        POINT red; // a pixel of the first column
        POINT blue; // one of the third
        POINT around; // one beside the bitmap
        COLORREF aroundColor;
    };
    const Case cases[] = {
        // 2 pixels from the left, 1 from the top; the brush the parent answers around it.
        {"centred", SS_CENTERIMAGE, {12, 11}, {14, 13}, {11, 10}, sysColor(COLOR_BTNFACE)},
        // Twice as wide and high, the whole control.
        {"stretched", SS_REALSIZECONTROL, {11, 10}, {15, 15}, {18, 10}, kParentColor},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HBITMAP bitmap = stripes();
        const HWND hwnd = control("Static", "", SS_BITMAP | each.style, {10, 10, 18, 16});
        SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
        settle();
        EXPECT_EQ(testsupport::windowPlace(hwnd), (RECT{10, 10, 18, 16}));
        EXPECT_EQ(at(each.red.x, each.red.y), RGB(255, 0, 0));
        EXPECT_EQ(at(each.blue.x, each.blue.y), RGB(0, 0, 255));
        EXPECT_EQ(at(each.around.x, each.around.y), each.aroundColor);
        DestroyWindow(hwnd);
        DeleteObject(bitmap);
    }
}

TEST_F(StaticBitmap, AnImageOfAnotherTypeIsRefused)
{
    const HBITMAP bitmap = stripes();
    const HWND icon = control("Static", "", SS_ICON, {10, 10, 50, 50});
    const HWND text = control("Static", "x", SS_LEFT, {60, 10, 100, 50});
    for (const HWND hwnd : {icon, text}) {
        EXPECT_EQ(SendMessageA(hwnd, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
        EXPECT_EQ(SendMessageA(hwnd, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    }
    DeleteObject(bitmap);
}

} // namespace
