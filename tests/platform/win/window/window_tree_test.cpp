// Parents, owners and z-order.
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

TEST(Windows, GetWindowWalksSiblingsTopFirst)
{
    Windows windows;
    MessageLog log;
    const HWND parent = windows.top(log);
    const HWND a = windows.child(log, parent);
    const HWND b = windows.child(log, parent);
    const HWND c = windows.child(log, parent);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW, parent);

    // Children come at the bottom of the z-order: the first made is on top.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), nullptr);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
    EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
    // Qt's stacking is the z-order.
    widgetOf(c)->raise();
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);

    // Top-level windows: the newest on top; owned windows are not children.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), parent);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), parent);
    EXPECT_EQ(GetWindow(parent, GW_OWNER), nullptr);
    EXPECT_TRUE(IsChild(parent, c));
    EXPECT_FALSE(IsChild(parent, owned));
}
TEST(Windows, GetParentGivesParentsAndOwnersOfPopUps)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND child = windows.child(log, top);
    const HWND popup = windows.top(log, WS_POPUP, child);
    const HWND overlapped = windows.top(log, WS_OVERLAPPEDWINDOW, top);

    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(popup), top);
    EXPECT_EQ(GetParent(overlapped), nullptr);
    EXPECT_EQ(GetWindow(overlapped, GW_OWNER), top);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_TRUE(IsWindow(GetDesktopWindow()));
}

} // namespace
