// Window rectangles, mapping points, moving, sizing and stacking, and the
// window under a point.
#include "gdi_test_support.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QCursor>
#include <gtest/gtest.h>
#include <utility>

namespace {

using namespace wintest;
using XY = std::pair<LONG, LONG>;

XY xy(POINT point)
{
    return {point.x, point.y};
}

POINT toScreen(HWND hwnd, POINT point)
{
    EXPECT_TRUE(ClientToScreen(hwnd, &point));
    return point;
}

TEST(WindowGeometry, TopLevelRectanglesAreWhereCreationPutThem)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    EXPECT_EQ(windowRect(top), (RECT{10, 20, 310, 220}));
    // Less a sizing frame of 4 and a caption of 23.
    EXPECT_EQ(clientRect(top), (RECT{0, 0, 292, 169}));
    EXPECT_EQ(windowRect(GetDesktopWindow()), clientRect(GetDesktopWindow()));
    RECT untouched{1, 2, 3, 4};
    EXPECT_FALSE(GetWindowRect(nullptr, &untouched));
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

TEST(WindowGeometry, PointsMapBetweenWindowsAndTheScreen)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND first = windows.child(log, top, 1, {5, 6, 75, 46});
    const HWND second = windows.child(log, top, 2, {100, 50, 120, 60});
    const POINT origin = toScreen(top, {0, 0});

    EXPECT_EQ(windowRect(first), (RECT{origin.x + 5, origin.y + 6, origin.x + 75, origin.y + 46}));
    EXPECT_EQ(clientRect(first), (RECT{0, 0, 70, 40}));
    POINT back = toScreen(first, {3, 4});
    EXPECT_EQ(xy(back), (XY{origin.x + 8, origin.y + 10}));
    EXPECT_TRUE(ScreenToClient(first, &back));
    EXPECT_EQ(xy(back), (XY{3, 4}));

    struct Case {
        HWND from;
        HWND to;
        XY shift;
    };
    const Case cases[] = {
        {first, top, {5, 6}},
        {top, first, {-5, -6}},
        {first, second, {-95, -44}},
        {first, nullptr, {origin.x + 5, origin.y + 6}},
        {nullptr, first, {-origin.x - 5, -origin.y - 6}},
        {first, first, {0, 0}},
    };
    for (const Case& each : cases) {
        POINT points[2] = {{0, 0}, {10, -3}};
        const int result = MapWindowPoints(each.from, each.to, points, 2);
        EXPECT_EQ(xy(points[0]), each.shift);
        EXPECT_EQ(xy(points[1]), (XY{each.shift.first + 10, each.shift.second - 3}));
        EXPECT_EQ(static_cast<DWORD>(result),
            MAKELONG(static_cast<WORD>(each.shift.first), static_cast<WORD>(each.shift.second)));
    }
    const HWND gone = windows.child(log, top);
    DestroyWindow(gone);
    POINT kept{7, 8};
    EXPECT_EQ(MapWindowPoints(first, gone, &kept, 1), 0);
    EXPECT_EQ(xy(kept), (XY{7, 8}));
}

// Hidden windows hear of their new geometry at once, as on Windows.
TEST(WindowGeometry, SetWindowPosTellsSizeAndMoveAtOnceEvenWhenHidden)
{
    struct Case {
        const char* name;
        UINT flags;
        RECT placed; // in the parent
        bool sized;
        bool moved;
    };
    const Case cases[] = {
        {"both", SWP_NOZORDER, {8, 9, 58, 39}, true, true},
        {"no move", SWP_NOMOVE, {5, 6, 55, 36}, true, false},
        {"no size", SWP_NOSIZE, {8, 9, 78, 49}, false, true},
        {"neither", SWP_NOMOVE | SWP_NOSIZE, {5, 6, 75, 46}, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log);
        const HWND child = windows.child(log, top, 1, {5, 6, 75, 46}, 0);
        log.messages.clear();

        EXPECT_TRUE(SetWindowPos(child, HWND_BOTTOM, 8, 9, 50, 30, each.flags));

        POINT corner{each.placed.left, each.placed.top};
        MapWindowPoints(top, child, &corner, 1);
        EXPECT_EQ(xy(corner), (XY{0, 0}));
        const LONG width = each.placed.right - each.placed.left;
        const LONG height = each.placed.bottom - each.placed.top;
        EXPECT_EQ(clientRect(child), (RECT{0, 0, width, height}));
        std::vector<Recorded> sizes;
        if (each.sized)
            sizes.push_back({child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 30)});
        std::vector<Recorded> moves;
        if (each.moved)
            moves.push_back({child, WM_MOVE, 0, MAKELPARAM(8, 9)});
        EXPECT_EQ(log.of(WM_SIZE), sizes);
        EXPECT_EQ(log.of(WM_MOVE), moves);
        EXPECT_FALSE(IsWindowVisible(child));
    }
}

TEST(WindowGeometry, MoveWindowTakesATopLevelWindowsOuterRectangle)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    log.messages.clear();
    EXPECT_TRUE(MoveWindow(top, 40, 50, 200, 150, TRUE));
    EXPECT_EQ(windowRect(top), (RECT{40, 50, 240, 200}));
    EXPECT_EQ(log.of(WM_SIZE), (std::vector<Recorded>{{top, WM_SIZE, SIZE_RESTORED, MAKELPARAM(192, 119)}}));
    ASSERT_EQ(log.of(WM_MOVE).size(), 1U);
    EXPECT_EQ(log.of(WM_MOVE).front().lParam,
        MAKELPARAM(static_cast<WORD>(toScreen(top, {0, 0}).x), static_cast<WORD>(toScreen(top, {0, 0}).y)));
    // Smaller than the frame: an empty client area.
    EXPECT_TRUE(MoveWindow(top, 40, 50, 3, 3, FALSE));
    EXPECT_EQ(clientRect(top), (RECT{0, 0, 0, 0}));
    EXPECT_FALSE(MoveWindow(nullptr, 0, 0, 10, 10, TRUE));
}

TEST(WindowGeometry, SetWindowPosShowsHidesAndStacks)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND a = windows.child(log, top, 1);
    const HWND b = windows.child(log, top, 2);
    const HWND c = windows.child(log, top, 3);
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    const auto order = [&] {
        std::vector<HWND> found;
        for (HWND each = GetWindow(top, GW_CHILD); each; each = GetWindow(each, GW_HWNDNEXT))
            found.push_back(each);
        return found;
    };
    ASSERT_EQ(order(), (std::vector<HWND>{a, b, c}));

    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_EQ(order(), (std::vector<HWND>{c, a, b}));
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
    SetWindowPos(c, a, 0, 0, 0, 0, keep);
    EXPECT_EQ(order(), (std::vector<HWND>{a, c, b}));
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, keep | SWP_NOZORDER);
    EXPECT_EQ(order(), (std::vector<HWND>{a, c, b}));

    MessageLog otherLog;
    const HWND other = windows.top(otherLog);
    SetWindowPos(other, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_NE(GetWindow(GetDesktopWindow(), GW_CHILD), other);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);

    log.messages.clear();
    SetWindowPos(top, nullptr, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(top));
    SetWindowPos(top, nullptr, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(IsWindowVisible(top));
    EXPECT_EQ(log.of(WM_SHOWWINDOW),
        (std::vector<Recorded>{{top, WM_SHOWWINDOW, TRUE, 0}, {top, WM_SHOWWINDOW, FALSE, 0}}));
}

TEST(WindowGeometry, WindowFromPointFindsTheDeepestVisibleWindow)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND shown = windows.child(log, top, 1, {5, 6, 75, 46});
    const HWND hidden = windows.child(log, top, 2, {100, 50, 120, 60}, 0);
    const RECT outer = windowRect(top);

    struct Case {
        POINT point;
        HWND expected;
    };
    const Case cases[] = {
        {toScreen(shown, {0, 0}), shown},
        {toScreen(shown, {69, 39}), shown},
        {toScreen(shown, {70, 39}), top},
        {toScreen(hidden, {1, 1}), top},
        {{outer.right - 1, outer.bottom - 1}, top},
        {{outer.right, outer.bottom}, nullptr},
    };
    for (const Case& each : cases)
        EXPECT_EQ(WindowFromPoint(each.point), each.expected) << each.point.x << ", " << each.point.y;

    ShowWindow(top, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(toScreen(shown, {0, 0})), nullptr);
}

TEST(WindowGeometry, GetCursorPosIsQtsCursor)
{
    QCursor::setPos(123, 45);
    POINT point;
    EXPECT_TRUE(GetCursorPos(&point));
    EXPECT_EQ(xy(point), (XY{123, 45}));
    EXPECT_FALSE(GetCursorPos(nullptr));
}

} // namespace
