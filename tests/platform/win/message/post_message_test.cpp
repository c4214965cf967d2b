#include "win/message/timers.h"
#include "window_test_support.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;

// Empties the thread's queue, which all tests share.
void drainThreadMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) { }
}

TEST(Messages, PostMessageFromAnotherThreadReachesItsWindowOnTheGuiThread)
{
    Windows windows;
    MessageLog log;
    std::vector<std::thread::id> threads;
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER + 1)
            threads.push_back(std::this_thread::get_id());
        return std::nullopt;
    };
    const HWND top = windows.top(log);
    std::atomic<int> accepted = 0;

    std::thread poster([&] {
        for (WPARAM i = 0; i < 3; ++i)
            accepted += PostMessageA(top, WM_USER + 1, i, 10);
    });
    poster.join();
    ASSERT_TRUE(pumpUntil([&] { return log.of(WM_USER + 1).size() == 3; }));

    EXPECT_EQ(accepted, 3);
    EXPECT_EQ(log.of(WM_USER + 1),
        (std::vector<Recorded>{
            {top, WM_USER + 1, 0, 10}, {top, WM_USER + 1, 1, 10}, {top, WM_USER + 1, 2, 10}}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(Messages, MessagesPostedToAWindowDestroyedMeanwhileAreDropped)
{
    MessageLog log;
    std::optional<Windows> windows;
    windows.emplace();
    const HWND top = windows->top(log);
    EXPECT_TRUE(PostMessageA(top, WM_USER, 1, 0));
    std::thread poster([top] { PostMessageA(top, WM_USER, 2, 0); });
    poster.join();

    DestroyWindow(top);
    ProcessPendingEvents();

    EXPECT_TRUE(log.of(WM_USER).empty());
    EXPECT_FALSE(PostMessageA(top, WM_USER, 3, 0));
    drainThreadMessages();
}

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

TEST(Messages, SendMessageIsReentrant)
{
    Windows windows;
    MessageLog log;
    log.handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        return wParam == 0 ? 100 : SendMessageA(hwnd, WM_USER, wParam - 1, 0) + 1;
    };
    const HWND top = windows.top(log);
    log.messages.clear();

    EXPECT_EQ(SendMessageA(top, WM_USER, 5, 0), 105);
    std::vector<WPARAM> depths;
    for (const Recorded& each : log.of(WM_USER))
        depths.push_back(each.wParam);
    EXPECT_EQ(depths, (std::vector<WPARAM>{5, 4, 3, 2, 1, 0}));
}

TEST(Messages, AProcedureMayDestroyItsWindowWhileHandlingAMessage)
{
    Windows windows;
    MessageLog log;
    bool destroyedInside = false;
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        DestroyWindow(hwnd);
        destroyedInside = !IsWindow(hwnd);
        return 42;
    };
    const HWND top = windows.top(log);

    EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 42);
    EXPECT_TRUE(destroyedInside);
    EXPECT_EQ(log.of(WM_DESTROY).size(), 1U);
    EXPECT_EQ(log.of(WM_NCDESTROY).size(), 1U);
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

TEST(Messages, SendMessageFromAnotherThreadRunsOnTheGuiThread)
{
    Windows windows;
    MessageLog log;
    std::thread::id handledOn;
    log.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        handledOn = std::this_thread::get_id();
        return static_cast<LRESULT>(wParam) * 2;
    };
    const HWND top = windows.top(log);
    std::atomic<bool> done = false;
    LRESULT result = 0;

    std::thread sender([&] {
        result = SendMessageA(top, WM_USER, 20, 0);
        done = true;
    });
    const bool finished = pumpUntil([&] { return done.load(); });
    sender.join();

    ASSERT_TRUE(finished);
    EXPECT_EQ(result, 40);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST(Messages, MakeAndSplitParameters)
{
    EXPECT_EQ(MAKELPARAM(3, 4), 0x00040003);
    EXPECT_EQ(GET_X_LPARAM(MAKELPARAM(static_cast<WORD>(-5), 7)), -5);
    EXPECT_EQ(GET_Y_LPARAM(MAKELPARAM(7, static_cast<WORD>(-9))), -9);
    EXPECT_EQ(LOWORD(0x12345678), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678), 0x1234);
}

} // namespace
