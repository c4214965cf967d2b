// PostMessageA, from the GUI thread and from others.
#include "window_test_support.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;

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

} // namespace
