#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/regions.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_region.h"
#include "window_test_support.h"

#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

TEST(WindowRegion, BecomesTheMaskInClientCoordinatesAndIsOwnedByTheWindow)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW);
    const HWND child = windows.child(log, top);
    // A sizing frame of 4 on each side and a caption of 23 above the client area.
    struct Case {
        HWND hwnd;
        QPoint clientOffset;
    };
    for (const Case& each : {Case{top, {4, 27}}, Case{child, {0, 0}}}) {
        const HRGN region = CreateEllipticRgn(10, 30, 50, 60);
        ASSERT_NE(SetWindowRgn(each.hwnd, region, TRUE), 0);
        RECT box{};
        EXPECT_EQ(GetRgnBox(region, &box), ERROR) << "the window took the handle";

        const HRGN copy = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetWindowRgn(each.hwnd, copy), COMPLEXREGION);
        EXPECT_EQ(GetRgnBox(copy, &box), COMPLEXREGION);
        EXPECT_EQ(box.left, 10);
        EXPECT_EQ(box.top, 30);
        EXPECT_EQ(box.right, 49);
        EXPECT_EQ(box.bottom, 59);
        const QRegion mask = widgetOf(each.hwnd)->mask();
        EXPECT_EQ(mask.boundingRect(), QRect(10, 30, 39, 29).translated(-each.clientOffset));
        EXPECT_FALSE(mask.contains(QPoint(10, 30) - each.clientOffset)) << "a corner of the box is outside";
        EXPECT_TRUE(mask.contains(QPoint(30, 45) - each.clientOffset));

        EXPECT_NE(SetWindowRgn(each.hwnd, nullptr, TRUE), 0);
        EXPECT_TRUE(widgetOf(each.hwnd)->mask().isEmpty());
        EXPECT_EQ(GetWindowRgn(each.hwnd, copy), ERROR);
        DeleteObject(copy);
    }
}

TEST(WindowRegion, AnEmptyRegionHidesEverythingAndBadHandlesFail)
{
    Windows windows;
    MessageLog log;
    const HWND child = windows.child(log, windows.top(log));
    ASSERT_NE(SetWindowRgn(child, CreateRectRgn(0, 0, 0, 0), FALSE), 0);
    const QWidget* widget = widgetOf(child);
    EXPECT_FALSE(widget->mask().isEmpty());
    EXPECT_FALSE(widget->mask().intersects(widget->rect()));

    const HRGN region = CreateRectRgn(0, 0, 5, 5);
    EXPECT_EQ(SetWindowRgn(nullptr, region, FALSE), 0);
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION) << "a failed call leaves the handle to the caller";
    EXPECT_EQ(GetWindowRgn(nullptr, region), ERROR);
    DeleteObject(region);
}

} // namespace
