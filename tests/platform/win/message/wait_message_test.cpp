#include "win/message/timers.h"
#include "win/message/wait_message.h"
#include "window_test_support.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;

// Calls WaitMessage until `done`. A single-shot timer wakes a wait that nothing
// else would end, so a fault fails the test instead of hanging it.
bool waitMessagesUntil(const std::function<bool()>& done)
{
    QTimer safety;
    safety.setSingleShot(true);
    safety.start(10000);
    QElapsedTimer clock;
    clock.start();
    while (!done() && !clock.hasExpired(10000)) {
        if (!WaitMessage())
            return false;
    }
    return done();
}

TEST(WaitMessage, HandlesWhatIsPendingAndLeavesThreadMessagesQueued)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    PostMessageA(top, WM_USER, 1, 0);
    PostMessageA(nullptr, WM_APP, 2, 0);

    EXPECT_TRUE(WaitMessage());

    EXPECT_EQ(log.of(WM_USER), (std::vector<Recorded>{{top, WM_USER, 1, 0}}));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2U);
}

TEST(WaitMessage, ReturnsWhenAnotherThreadPostsAMessage)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    ProcessPendingEvents();

    std::thread poster([top] { PostMessageA(top, WM_USER, 3, 0); });
    const bool delivered = waitMessagesUntil([&] { return !log.of(WM_USER).empty(); });
    poster.join();

    EXPECT_TRUE(delivered);
}

TEST(WaitMessage, TimersKeepFiringWhileItWaits)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    SetTimer(top, 1, 10, nullptr);

    const bool ticked = waitMessagesUntil([&] { return log.of(WM_TIMER).size() >= 3; });
    KillTimer(top, 1);

    EXPECT_TRUE(ticked);
}

TEST(WaitMessage, FailsOffTheGuiThread)
{
    BOOL result = TRUE;
    std::thread other([&] { result = WaitMessage(); });
    other.join();
    EXPECT_FALSE(result);
}

} // namespace
