// DCs of windows: they draw into the window's surface, which the widget
// shows; CS_PARENTDC and CS_OWNDC; what GetDeviceCaps says.
#include "gdi_test_support.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_scroll_bars.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace gditest;
using namespace wintest;

TEST(GdiWindowDc, AWindowDcDrawsIntoTheSurfaceTheWidgetShows)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HDC hdc = GetDC(top);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(WindowFromDC(hdc), top);
    EXPECT_EQ(GetObjectType(hdc), OBJ_DC);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT area{10, 10, 20, 20};
    FillRect(hdc, &area, red);
    DeleteObject(red);
    EXPECT_EQ(GetPixel(hdc, 15, 15), kRed);
    EXPECT_EQ(GetPixel(hdc, 20, 15), kWhite);
    const QSize size = widgetOf(top)->size();
    EXPECT_EQ(GetPixel(hdc, size.width(), 0), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(top, hdc), 1);
    EXPECT_EQ(ReleaseDC(top, hdc), 0);

    EXPECT_EQ(surfaceAt(top, 15, 15), kRed);
    const QImage shown = widgetOf(top)->grab().toImage();
    EXPECT_EQ(Canvas::colorAt(shown, 15, 15), kRed);
    EXPECT_EQ(Canvas::colorAt(shown, 25, 15), kWhite);
}

// A region of several rectangles to paint (two strips drawn apart, the
// corner between the scroll bars): the widget shows the surface in each of
// them, the corner in the button face, and leaves what lies between alone.
TEST(GdiWindowDc, TheWidgetShowsEachRectangleOfTheRegionToPaint)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(ShowScrollBar(top, SB_BOTH, TRUE));
    const HDC hdc = GetDC(top);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 400, 400};
    FillRect(hdc, &all, red);
    DeleteObject(red);
    ReleaseDC(top, hdc);

    QWidget* widget = widgetOf(top);
    const QRect client = detail::clientRectOf(widget);
    const QRect left(2, 2, 2, 40);
    const QRect right(20, 12, 3, 30);
    const QRect corner(client.bottomRight() + QPoint(1, 1), widget->rect().bottomRight());
    ASSERT_FALSE(corner.isEmpty());
    QImage shown(widget->size(), QImage::Format_RGB32);
    shown.fill(Qt::green);
    // render() puts the region's bounding box at the offset given.
    const QRegion region = QRegion(left) + right + corner;
    widget->render(&shown, region.boundingRect().topLeft(), region);
    for (const QPoint& p : {left.topLeft(), left.bottomRight(), right.topLeft(), right.bottomRight()})
        EXPECT_EQ(Canvas::colorAt(shown, p.x(), p.y()), kRed) << p.x() << "," << p.y();
    EXPECT_EQ(Canvas::colorAt(shown, corner.center().x(), corner.center().y()), GetSysColor(COLOR_BTNFACE));
    for (const QPoint& p : {QPoint(10, 20), QPoint(2, 1), QPoint(21, 43)})
        EXPECT_EQ(Canvas::colorAt(shown, p.x(), p.y()), kGreen) << p.x() << "," << p.y();
}

TEST(GdiWindowDc, TheSurfaceFollowsTheWidgetsSize)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top, 1, {0, 0, 30, 20});
    widgetOf(child)->resize(50, 40);
    const HDC hdc = GetDC(child);
    RECT box;
    GetClipBox(hdc, &box);
    EXPECT_EQ(box, (RECT{0, 0, 50, 40}));
    EXPECT_TRUE(SetPixelV(hdc, 45, 35, kRed));
    ReleaseDC(child, hdc);
    EXPECT_EQ(surfaceAt(child, 45, 35), kRed);
}

TEST(GdiWindowDc, AParentDcDrawsOnTheParentAtTheChildsOffsetClippedToTheParent)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top, 1, {5, 6, 25, 16}, WS_VISIBLE, kParentDcClassName);
    ASSERT_NE(child, nullptr);
    const HDC hdc = GetDC(child);
    EXPECT_TRUE(SetPixelV(hdc, 0, 0, kRed));
    EXPECT_TRUE(SetPixelV(hdc, 30, 2, kGreen)); // beyond the child, inside the parent
    EXPECT_EQ(surfaceAt(top, 5, 6), kRed);
    EXPECT_EQ(surfaceAt(top, 35, 8), kGreen);
    EXPECT_EQ(GetPixel(hdc, 0, 0), kRed);
    const QSize parent = widgetOf(top)->size();
    EXPECT_FALSE(SetPixelV(hdc, parent.width() - 5, 0, kRed));
    EXPECT_TRUE(SetPixelV(hdc, -5, -6, kBlue));
    EXPECT_EQ(surfaceAt(top, 0, 0), kBlue);
    ReleaseDC(child, hdc);
}

TEST(GdiWindowDc, AnOwnDcKeepsItsState)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top, 1, {0, 0, 20, 20}, WS_VISIBLE, kOwnDcClassName);
    const HDC first = GetDC(child);
    SetROP2(first, R2_XORPEN);
    EXPECT_EQ(ReleaseDC(child, first), 1);
    const HDC second = GetDC(child);
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetROP2(second), R2_XORPEN);
    EXPECT_FALSE(DeleteDC(second));
    // An ordinary window's DC starts afresh each time.
    const HDC plain = GetDC(top);
    SetROP2(plain, R2_XORPEN);
    ReleaseDC(top, plain);
    const HDC again = GetDC(top);
    EXPECT_EQ(GetROP2(again), R2_COPYPEN);
    ReleaseDC(top, again);
}

TEST(GdiWindowDc, DcsOfGoneWindowsDrawNothing)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HDC hdc = GetDC(top);
    DestroyWindow(top);
    EXPECT_FALSE(SetPixelV(hdc, 1, 1, kRed));
    EXPECT_EQ(GetPixel(hdc, 1, 1), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(top, hdc), 1);
    EXPECT_EQ(GetDC(top), nullptr);
}

TEST(GdiWindowDc, DeviceCapsDescribeThe96DpiScreen)
{
    const test::ScreenOverride screen(1280, 1024);
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HDC window = GetDC(top);
    const HDC memory = CreateCompatibleDC(window);
    const HDC desktop = GetDC(nullptr);
    struct Case {
        const char* name;
        int index;
        int value;
    };
    const Case cases[] = {
        {"LOGPIXELSX", LOGPIXELSX, 96},
        {"LOGPIXELSY", LOGPIXELSY, 96},
        {"HORZRES", HORZRES, 1280},
        {"VERTRES", VERTRES, 1024},
        {"HORZSIZE: millimetres at 96 pixels an inch", HORZSIZE, 339},
        {"VERTSIZE", VERTSIZE, 271},
        {"BITSPIXEL", BITSPIXEL, 32},
        {"PLANES", PLANES, 1},
        {"TECHNOLOGY", TECHNOLOGY, DT_RASDISPLAY},
        {"NUMCOLORS: more than 256", NUMCOLORS, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const HDC hdc : {window, memory, desktop})
            EXPECT_EQ(GetDeviceCaps(hdc, each.index), each.value);
    }
    const int raster = GetDeviceCaps(memory, RASTERCAPS);
    for (const int capability : {RC_BITBLT, RC_STRETCHBLT, RC_FLOODFILL, RC_DI_BITMAP})
        EXPECT_TRUE(raster & capability) << capability;
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
    DeleteDC(memory);
    ReleaseDC(top, window);
    ReleaseDC(nullptr, desktop);
}

} // namespace
