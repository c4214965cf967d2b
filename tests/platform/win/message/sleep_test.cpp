// Sleep processes events while it waits; a fake clock makes it return at once.
#include "win/message/sleep.h"
#include "win/message/timers.h"
#include "window_test_support.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;

TEST(Sleep, WaitsWhileTheWindowsGetTheirMessages)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    PostMessageA(top, WM_USER, 1, 0);
    SetTimer(top, 7, 10, nullptr);
    QElapsedTimer clock;
    clock.start();
    const DWORD before = GetTickCount();

    Sleep(60);

    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_GE(GetTickCount() - before, 60U);
    EXPECT_EQ(log.of(WM_USER).size(), 1U);
    // Timers keep running during the wait.
    EXPECT_GE(log.of(WM_TIMER).size(), 2U);
    KillTimer(top, 7);
}

TEST(Sleep, ZeroHandlesWhatIsPendingAndReturns)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    PostMessageA(top, WM_USER, 2, 0);

    Sleep(0);

    EXPECT_EQ(log.of(WM_USER).size(), 1U);
}

TEST(Sleep, AFakeClockIsAdvancedAfterOnePassOfTheEvents)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    test::FakeClock clock(1000);
    EXPECT_EQ(GetTickCount(), 1000U);
    PostMessageA(top, WM_USER, 3, 0);
    QElapsedTimer real;
    real.start();

    for (int pass = 0; pass < 40; ++pass)
        Sleep(100);

    EXPECT_LT(real.elapsed(), 4000);
    EXPECT_EQ(clock.now(), 5000U);
    EXPECT_EQ(GetTickCount(), 5000U);
    EXPECT_EQ(log.of(WM_USER).size(), 1U);
    {
        // The innermost clock counts; the outer one comes back after it.
        test::FakeClock inner(7);
        Sleep(3);
        EXPECT_EQ(GetTickCount(), 10U);
    }
    EXPECT_EQ(GetTickCount(), 5000U);
}

TEST(Sleep, OtherThreadsKeepTheRealClockAndOnlyWait)
{
    test::FakeClock clock(5);
    DWORD seen = 0;
    std::thread other([&] {
        Sleep(1);
        seen = GetTickCount();
    });
    other.join();
    EXPECT_NE(seen, 5U);
    EXPECT_EQ(clock.now(), 5U);
}

} // namespace
