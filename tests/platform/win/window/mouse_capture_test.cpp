#include "win/window/mouse_capture.h"
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace wintest;

namespace {

LPARAM handleParam(HWND hwnd)
{
    return reinterpret_cast<LPARAM>(hwnd);
}

} // namespace

TEST(Windows, TheCaptureGoesFromWindowToWindowAndEachLoserIsTold)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND first = windows.child(log, top, 1, {0, 0, 50, 50});
    const HWND second = windows.child(log, top, 2, {60, 0, 110, 50});
    log.messages.clear();

    EXPECT_EQ(SetCapture(first), nullptr);
    EXPECT_EQ(GetCapture(), first);
    // Taking it again changes nothing and tells nobody.
    EXPECT_EQ(SetCapture(first), first);
    EXPECT_EQ(SetCapture(second), first);
    EXPECT_EQ(GetCapture(), second);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(ReleaseCapture());

    const std::vector<Recorded> expected{
        {first, WM_CAPTURECHANGED, 0, handleParam(second)}, {second, WM_CAPTURECHANGED, 0, 0}};
    EXPECT_EQ(log.of(WM_CAPTURECHANGED), expected);
}

TEST(Windows, ADestroyedOrUnknownWindowHoldsNoCapture)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    SetCapture(child);
    DestroyWindow(child);
    EXPECT_EQ(GetCapture(), nullptr);

    SetCapture(top);
    EXPECT_EQ(SetCapture(child), nullptr) << "a stale handle";
    EXPECT_EQ(GetCapture(), top);
    ReleaseCapture();
}

// The mouse over one window goes to the window holding the capture, in that
// window's own client coordinates, until it is released.
TEST(Windows, TheMouseGoesToTheWindowHoldingTheCapture)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND holder = windows.child(log, top, 1, {10, 5, 60, 55});
    const HWND other = windows.child(log, top, 2, {100, 0, 150, 50});
    QWidget* topWidget = widgetOf(top);
    QWindow* window = topWidget->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto moveTo = [&](QPointF inTop) {
        QMouseEvent move(QEvent::MouseMove, inTop, topWidget->mapToGlobal(inTop), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(window, &move);
    };

    SetCapture(holder);
    log.messages.clear();
    moveTo({110, 20});
    ReleaseCapture();
    moveTo({120, 20});

    const std::vector<Recorded> moves = log.of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].hwnd, holder);
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(100, 15));
    EXPECT_EQ(moves[1].hwnd, other);
    EXPECT_EQ(moves[1].lParam, MAKELPARAM(20, 20));
}
