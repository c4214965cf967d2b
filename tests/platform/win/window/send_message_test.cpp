// SendMessageA: a call of the procedure, from any thread.
#include "window_test_support.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace wintest;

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

} // namespace
