// GetMessageA, PeekMessageA and DispatchMessageA.
#include "win/message/timers.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace wintest;

TEST(Messages, GetMessageReturnsThreadMessagesAndEndsOnQuitWithItsCode)
{
    drainThreadMessages();
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    PostMessageA(nullptr, WM_APP, 5, 6);
    PostMessageA(top, WM_USER, 0, 0);
    PostQuitMessage(3);
    PostMessageA(top, WM_USER, 1, 0);

    std::vector<Recorded> fetched;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        fetched.push_back({msg.hwnd, msg.message, msg.wParam, msg.lParam});
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3U);
    EXPECT_EQ(fetched, (std::vector<Recorded>{{nullptr, WM_APP, 5, 6}}));
    // Window messages are delivered by Qt's loop: both came, even the one posted after the quit.
    EXPECT_EQ(log.of(WM_USER).size(), 2U);
    EXPECT_EQ(GetMessageA(nullptr, nullptr, 0, 0), -1);
}
TEST(Messages, QtKeepsRunningWhileGetMessageWaits)
{
    Windows windows;
    MessageLog log;
    int ticks = 0;
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER && ++ticks == 3) {
            KillTimer(hwnd, 1);
            PostQuitMessage(7);
        }
        return std::nullopt;
    };
    const HWND top = windows.top(log);
    SetTimer(top, 1, 10, nullptr);

    MSG msg;
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));

    EXPECT_EQ(msg.wParam, 7U);
    EXPECT_EQ(ticks, 3);
}
TEST(Messages, PeekMessageLooksAndRemoves)
{
    drainThreadMessages();
    PostMessageA(nullptr, WM_APP + 1, 1, 0);
    PostMessageA(nullptr, WM_APP + 2, 2, 0);
    MSG msg;

    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_APP + 1);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_APP + 2, WM_APP + 2, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_APP + 2);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_APP + 1);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));

    PostQuitMessage(4);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4U);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}
// A timer procedure has no context of its own: it reports through the thread's queue.
void reportingTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD)
{
    PostMessageA(nullptr, WM_APP + message, id, reinterpret_cast<LPARAM>(hwnd));
}
TEST(Messages, DispatchMessageCallsTheProcedureOrTheTimerProcedure)
{
    Windows windows;
    MessageLog log;
    log.handler = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        return message == WM_USER + 7 ? std::optional<LRESULT>(static_cast<LRESULT>(wParam) + lParam)
                                      : std::nullopt;
    };
    const HWND top = windows.top(log);
    MSG msg;
    msg.hwnd = top;
    msg.message = WM_USER + 7;
    msg.wParam = 1;
    msg.lParam = 2;
    EXPECT_EQ(DispatchMessageA(&msg), 3);

    drainThreadMessages();
    msg.message = WM_TIMER;
    msg.wParam = 77;
    msg.lParam = reinterpret_cast<LPARAM>(&reportingTimerProc);
    DispatchMessageA(&msg);
    MSG report;
    ASSERT_TRUE(PeekMessageA(&report, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(report.message, WM_APP + WM_TIMER);
    EXPECT_EQ(report.wParam, 77U);
    EXPECT_EQ(report.lParam, reinterpret_cast<LPARAM>(top));
    EXPECT_TRUE(log.of(WM_TIMER).empty());
}

} // namespace
