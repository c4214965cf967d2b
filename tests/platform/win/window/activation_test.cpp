#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

std::vector<Recorded> activationsOf(const MessageLog& log)
{
    std::vector<Recorded> found;
    for (const Recorded& each : log.messages) {
        if (each.message == WM_NCACTIVATE || each.message == WM_ACTIVATE)
            found.push_back(each);
    }
    return found;
}

TEST(Activation, TheWindowLosingActivationHearsFirstThenTheOneGainingIt)
{
    Windows windows;
    MessageLog log;
    const HWND first = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND second = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, first);
    widgetOf(first)->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(first); }));
    log.messages.clear();

    widgetOf(second)->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(second); }));

    // Child windows are never activated; WM_ACTIVATE names the other window.
    const std::vector<Recorded> expected = {
        {first, WM_NCACTIVATE, FALSE, 0},
        {first, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(second)},
        {second, WM_NCACTIVATE, TRUE, 0},
        {second, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(first)},
    };
    EXPECT_EQ(activationsOf(log), expected);
    EXPECT_TRUE(IsWindow(child));
}

TEST(Activation, AWindowShownWithoutActivationLeavesTheActiveOneActive)
{
    Windows windows;
    MessageLog log;
    const HWND active = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    widgetOf(active)->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(active); }));
    const HWND note = windows.top(log, WS_OVERLAPPEDWINDOW);
    log.messages.clear();

    // As a note window is shown: at the top, without activation.
    SetWindowPos(note, HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Long enough for a platform's activation to come and go.
    for (int i = 0; i < 20; ++i)
        ProcessPendingEvents();

    EXPECT_TRUE(IsWindowVisible(note));
    EXPECT_EQ(QApplication::activeWindow(), widgetOf(active));
    EXPECT_TRUE(activationsOf(log).empty());
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), note);

    // Brought to the top, it is activated.
    BringWindowToTop(note);
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(note); }));
    const std::vector<Recorded> expected = {
        {active, WM_NCACTIVATE, FALSE, 0},
        {active, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(note)},
        {note, WM_NCACTIVATE, TRUE, 0},
        {note, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(active)},
    };
    EXPECT_EQ(activationsOf(log), expected);
}

TEST(Activation, BringWindowToTopRaisesAChildAmongItsSiblings)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND first = windows.child(log, top);
    const HWND second = windows.child(log, top);
    ASSERT_EQ(GetWindow(top, GW_CHILD), first);

    EXPECT_TRUE(BringWindowToTop(second));

    EXPECT_EQ(GetWindow(top, GW_CHILD), second);
}

TEST(Activation, SetForegroundWindowRaisesAndActivatesTheTopLevelWindowOfAChild)
{
    Windows windows;
    MessageLog log;
    const HWND first = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, first);
    const HWND second = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    widgetOf(second)->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(second); }));

    EXPECT_TRUE(SetForegroundWindow(child));

    EXPECT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == widgetOf(first); }));
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), first);
    EXPECT_FALSE(SetForegroundWindow(nullptr));
}

} // namespace
