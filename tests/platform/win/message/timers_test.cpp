#include "win/message/timers.h"
#include "window_test_support.h"

#include <QEventLoop>
#include <gtest/gtest.h>
#include <map>

namespace timers_test {

using namespace wintest;

inline constexpr UINT kTimerReport = WM_APP + 0x20;

// A timer procedure has no context of its own: it reports through the thread's queue.
void reportingTimerProc(HWND hwnd, UINT message, UINT_PTR id, DWORD)
{
    if (message == WM_TIMER)
        PostMessageA(nullptr, kTimerReport, id, reinterpret_cast<LPARAM>(hwnd));
}

// Takes the thread's messages of one kind and counts them by wParam.
class ThreadMessageCounter {
public:
    explicit ThreadMessageCounter(UINT message)
        : m_message(message)
    {
        collect();
        m_counts.clear();
    }
    int count(WPARAM wParam)
    {
        collect();
        return m_counts[wParam];
    }
    std::map<WPARAM, int> counts()
    {
        collect();
        return m_counts;
    }

private:
    void collect()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, m_message, m_message, PM_REMOVE)) {
            if (msg.message == m_message)
                ++m_counts[msg.wParam];
        }
    }
    UINT m_message;
    std::map<WPARAM, int> m_counts;
};

int ticksOf(const MessageLog& log, UINT_PTR id)
{
    int ticks = 0;
    for (const Recorded& each : log.of(WM_TIMER))
        ticks += each.wParam == id ? 1 : 0;
    return ticks;
}

TEST(Timers, WindowTimersSendWmTimerWithTheirIds)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);

    EXPECT_EQ(SetTimer(top, 5, 10, nullptr), 5U);
    EXPECT_EQ(SetTimer(top, 9, 10, nullptr), 9U);
    ASSERT_TRUE(pumpUntil([&] { return ticksOf(log, 5) >= 2 && ticksOf(log, 9) >= 2; }));

    for (const Recorded& each : log.of(WM_TIMER)) {
        EXPECT_EQ(each.hwnd, top);
        EXPECT_TRUE(each.wParam == 5 || each.wParam == 9);
        EXPECT_EQ(each.lParam, 0);
    }
    EXPECT_TRUE(KillTimer(top, 5));
    EXPECT_TRUE(KillTimer(top, 9));
}

TEST(Timers, SettingAnIdAgainKeepsOneTimerAndKillingStopsIt)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);

    EXPECT_EQ(SetTimer(top, 7, 10, nullptr), 7U);
    EXPECT_EQ(SetTimer(top, 7, 15, nullptr), 7U);
    EXPECT_EQ(SetTimer(top, 8, 10, nullptr), 8U);
    ASSERT_TRUE(pumpUntil([&] { return ticksOf(log, 7) >= 1; }));
    EXPECT_TRUE(KillTimer(top, 7));
    EXPECT_FALSE(KillTimer(top, 7)); // there was only one
    const int ticksAtKill = ticksOf(log, 7);
    const int referenceAtKill = ticksOf(log, 8);
    ASSERT_TRUE(pumpUntil([&] { return ticksOf(log, 8) >= referenceAtKill + 4; }));

    EXPECT_EQ(ticksOf(log, 7), ticksAtKill);
    KillTimer(top, 8);
}

TEST(Timers, ATimerProcedureTakesThePlaceOfTheMessage)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    ThreadMessageCounter reports(kTimerReport);

    EXPECT_EQ(SetTimer(top, 3, 10, &reportingTimerProc), 3U);
    ASSERT_TRUE(pumpUntil([&] { return reports.count(3) >= 2; }));

    EXPECT_TRUE(log.of(WM_TIMER).empty());
    KillTimer(top, 3);
}

TEST(Timers, WindowlessTimersGetIdsOfTheirOwn)
{
    ThreadMessageCounter reports(kTimerReport);
    const UINT_PTR first = SetTimer(nullptr, 0, 10, &reportingTimerProc);
    const UINT_PTR second = SetTimer(nullptr, 0, 10, &reportingTimerProc);

    EXPECT_NE(first, 0U);
    EXPECT_NE(second, 0U);
    EXPECT_NE(first, second);
    EXPECT_EQ(SetTimer(nullptr, first, 20, &reportingTimerProc), first);
    ASSERT_TRUE(pumpUntil([&] { return reports.count(first) >= 1 && reports.count(second) >= 1; }));
    EXPECT_EQ(reports.counts().size(), 2U);
    EXPECT_TRUE(KillTimer(nullptr, first));
    EXPECT_FALSE(KillTimer(nullptr, first));
    EXPECT_TRUE(KillTimer(nullptr, second));
}

TEST(Timers, AWindowlessTimerWithoutProcedurePostsOneWmTimerAtATime)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    ThreadMessageCounter timerMessages(WM_TIMER);
    const UINT_PTR id = SetTimer(nullptr, 0, 10, nullptr);

    MSG msg;
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, id);
    // Many periods pass without anyone fetching: one message waits.
    SetTimer(top, 1, 10, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return ticksOf(log, 1) >= 5; }));
    EXPECT_EQ(timerMessages.count(id), 1);
    KillTimer(nullptr, id);
    KillTimer(top, 1);
}

TEST(Timers, DestroyingAWindowEndsItsTimers)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    SetTimer(top, 4, 10, nullptr);

    DestroyWindow(top);

    EXPECT_FALSE(KillTimer(top, 4));
    EXPECT_EQ(SetTimer(top, 4, 10, nullptr), 0U);
}

TEST(Timers, TimersTickInsideANestedEventLoop)
{
    Windows windows;
    MessageLog log;
    QEventLoop modal;
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER && ticksOf(log, 2) == 2)
            modal.quit();
        return std::nullopt;
    };
    const HWND top = windows.top(log);
    SetTimer(top, 2, 10, nullptr);

    modal.exec();

    EXPECT_EQ(ticksOf(log, 2), 2);
    KillTimer(top, 2);
}

} // namespace timers_test
