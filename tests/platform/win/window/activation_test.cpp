#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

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

    // Child windows are never activated.
    std::vector<Recorded> activations;
    for (const Recorded& each : log.messages) {
        if (each.message == WM_NCACTIVATE || each.message == WM_ACTIVATE)
            activations.push_back(each);
    }
    // WM_ACTIVATE names the other window.
    const std::vector<Recorded> expected = {
        {first, WM_NCACTIVATE, FALSE, 0},
        {first, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(second)},
        {second, WM_NCACTIVATE, TRUE, 0},
        {second, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(first)},
    };
    EXPECT_EQ(activations, expected);
    EXPECT_TRUE(IsWindow(child));
}

} // namespace
