// Mapping modes: logical to device and back, extents in each mode, and
// rectangles converted corner by corner.
#include "gdi_test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

POINT toDevice(HDC hdc, POINT point)
{
    LPtoDP(hdc, &point, 1);
    return point;
}

POINT toLogical(HDC hdc, POINT point)
{
    DPtoLP(hdc, &point, 1);
    return point;
}

TEST(GdiMapping, LogicalToDevice)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> set;
        POINT logical;
        POINT device;
    };
    const Case cases[] = {
        {"text", [](HDC) {}, {3, 4}, {3, 4}},
        {"text with origins",
            [](HDC hdc) {
                SetWindowOrgEx(hdc, 10, 20, nullptr);
                SetViewportOrgEx(hdc, 1, 2, nullptr);
            },
            {13, 24}, {4, 6}},
        {"the kit's y-up mapping", [](HDC hdc) { setYUp(hdc, 200, 100); }, {0, 0}, {0, 99}},
        {"the kit's y-up mapping, top", [](HDC hdc) { setYUp(hdc, 200, 100); }, {199, 99}, {199, 0}},
        {"the refresh bitmap with a 28-row strip",
            [](HDC hdc) {
                setYUp(hdc, 300, 200);
                SetWindowOrgEx(hdc, 0, 28, nullptr);
            },
            {5, 0}, {5, 227}},
        {"halving rounds halves upwards",
            [](HDC hdc) {
                SetMapMode(hdc, MM_ANISOTROPIC);
                SetWindowExtEx(hdc, 2, 2, nullptr);
            },
            {3, -3}, {2, -1}},
        {"low metric: 254 units an inch, y upwards", [](HDC hdc) { SetMapMode(hdc, MM_LOMETRIC); },
            {254, 254}, {96, -96}},
        {"twips", [](HDC hdc) { SetMapMode(hdc, MM_TWIPS); }, {1440, -720}, {96, 48}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HDC hdc = CreateCompatibleDC(nullptr);
        each.set(hdc);
        const POINT device = toDevice(hdc, each.logical);
        EXPECT_EQ(device.x, each.device.x);
        EXPECT_EQ(device.y, each.device.y);
        if (std::string(each.name).find("halving") == std::string::npos) {
            const POINT back = toLogical(hdc, each.device);
            EXPECT_EQ(back.x, each.logical.x);
            EXPECT_EQ(back.y, each.logical.y);
        }
        DeleteDC(hdc);
    }
}

TEST(GdiMapping, ExtentsCountOnlyInTheScalableModes)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    SIZE extent;
    EXPECT_TRUE(SetWindowExtEx(hdc, 10, 10, &extent)); // MM_TEXT: accepted and ignored
    GetWindowExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 1);

    EXPECT_EQ(SetMapMode(hdc, MM_ANISOTROPIC), MM_TEXT);
    GetViewportExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 1); // kept from MM_TEXT
    EXPECT_FALSE(SetWindowExtEx(hdc, 0, 5, nullptr));
    EXPECT_TRUE(SetWindowExtEx(hdc, 100, -50, nullptr));
    EXPECT_TRUE(SetViewportExtEx(hdc, 400, 100, &extent));
    GetViewportExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 400);
    EXPECT_EQ(extent.cy, 100);

    // Isotropic: the viewport gives way on the axis with the larger scale; signs stay.
    EXPECT_EQ(SetMapMode(hdc, MM_ISOTROPIC), MM_ANISOTROPIC);
    GetWindowExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 254); // starts from MM_LOMETRIC
    SetWindowExtEx(hdc, 100, 100, nullptr);
    SetViewportExtEx(hdc, 200, -50, nullptr);
    GetViewportExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 50);
    EXPECT_EQ(extent.cy, -50);

    EXPECT_EQ(SetMapMode(hdc, 9), 0);
    EXPECT_EQ(SetMapMode(hdc, MM_TEXT), MM_ISOTROPIC);
    GetViewportExtEx(hdc, &extent);
    EXPECT_EQ(extent.cx, 1);
    EXPECT_EQ(extent.cy, 1);
    DeleteDC(hdc);
}

TEST(GdiMapping, OriginsMoveAndReportTheirPreviousPlace)
{
    const HDC hdc = CreateCompatibleDC(nullptr);
    POINT previous;
    SetViewportOrgEx(hdc, 5, 6, nullptr);
    EXPECT_TRUE(OffsetViewportOrgEx(hdc, 1, -1, &previous));
    EXPECT_EQ(previous.x, 5);
    EXPECT_EQ(previous.y, 6);
    OffsetWindowOrgEx(hdc, 10, 10, nullptr);
    POINT origin;
    GetViewportOrgEx(hdc, &origin);
    EXPECT_EQ(origin.x, 6);
    EXPECT_EQ(origin.y, 5);
    GetWindowOrgEx(hdc, &origin);
    EXPECT_EQ(origin.x, 10);
    const POINT device = toDevice(hdc, {10, 10});
    EXPECT_EQ(device.x, 6);
    EXPECT_EQ(device.y, 5);
    DeleteDC(hdc);
}

TEST(GdiMapping, BoxesConvertCornerByCornerAndComeOutInOrder)
{
    // Under the y-up mapping the logical top (smaller y) is the device bottom.
    Canvas canvas(20, 10);
    setYUp(canvas.dc(), 20, 10);
    const HRGN clip = CreateRectRgn(2, 1, 8, 4); // device pixels
    SelectClipRgn(canvas.dc(), clip);
    DeleteObject(clip);
    RECT box;
    EXPECT_EQ(GetClipBox(canvas.dc(), &box), SIMPLEREGION);
    // Device rows 1..3 are logical 8..6; the exclusive device bottom (4) is logical 5.
    EXPECT_EQ(box, (RECT{2, 5, 8, 8}));

    // FillRect of that logical box paints the clip's device pixels again,
    // whichever way round its corners are given.
    SelectClipRgn(canvas.dc(), nullptr);
    const HBRUSH red = CreateSolidBrush(kRed);
    for (const RECT& area : {RECT{2, 5, 8, 8}, RECT{8, 8, 2, 5}}) {
        canvas.fill(kWhite);
        FillRect(canvas.dc(), &area, red);
        EXPECT_EQ(canvas.boundsOf(kRed), (RECT{2, 1, 8, 4}));
    }
    DeleteObject(red);
}

} // namespace
