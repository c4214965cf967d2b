// CreateWindowExA and DestroyWindow.
#include "win/core/last_error.h"
#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;
using Sequence = std::vector<std::pair<HWND, UINT>>;

TEST(Windows, CreationSendsCreateSizeMoveAndShow)
{
    Windows windows;
    MessageLog parentLog;
    MessageLog log;
    void* createParams = nullptr;
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            createParams = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
        return std::nullopt;
    };
    const HWND parent = windows.top(parentLog);
    const HWND child = windows.child(log, parent, 42, {5, 6, 75, 46});
    ASSERT_NE(child, nullptr);

    std::vector<UINT> order;
    for (const Recorded& each : log.messages)
        order.push_back(each.message);
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_EQ(createParams, &log);
    EXPECT_EQ(log.of(WM_SIZE).front().lParam, MAKELPARAM(70, 40));
    EXPECT_EQ(log.of(WM_MOVE).front().lParam, MAKELPARAM(5, 6));
    EXPECT_EQ(log.of(WM_SHOWWINDOW).front().wParam, WPARAM{TRUE});
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 42);
    EXPECT_EQ(widgetOf(child)->parentWidget(), widgetOf(parent));
    EXPECT_EQ(handleOf(widgetOf(child)), child);
}
TEST(Windows, TopLevelClientAreaIsTheOuterRectangleLessTheFrame)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW, nullptr, "Caption");
    // A sizing frame of 4 on each side and a caption of 23.
    EXPECT_EQ(log.of(WM_SIZE).front().lParam, MAKELPARAM(300 - 8, 200 - 8 - 23));
    EXPECT_EQ(widgetOf(top)->windowTitle(), "Caption");
    EXPECT_FALSE(IsWindowVisible(top));
    EXPECT_TRUE(log.of(WM_SHOWWINDOW).empty());
}
TEST(Windows, FailedCreationsReturnNullAndCleanUp)
{
    struct Case {
        const char* name;
        UINT refusing;
        LRESULT answer;
        std::vector<UINT> expected;
        // The procedure's own reason, set before it refuses; 0 for none.
        DWORD reason;
        DWORD expectedError;
    };
    const Case cases[] = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}, 0, ERROR_CANCELLED},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}, 0,
            ERROR_CANCELLED},
        {"WM_CREATE -1 with a reason", WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY},
            ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != each.refusing)
                return std::nullopt;
            if (each.reason)
                SetLastError(each.reason);
            return each.answer;
        };
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(windows.top(log), nullptr);
        EXPECT_EQ(GetLastError(), each.expectedError);
        std::vector<UINT> order;
        for (const Recorded& message : log.messages)
            order.push_back(message.message);
        EXPECT_EQ(order, each.expected);
        EXPECT_FALSE(IsWindow(log.messages.front().hwnd));
    }
}

TEST(Windows, CreationWithoutAClassOrParentFailsWithItsReason)
{
    Windows windows;
    MessageLog log;
    const HWND gone = windows.top(log);
    DestroyWindow(gone);
    struct Case {
        const char* name;
        LPCSTR className;
        DWORD style;
        HWND parent;
        DWORD expectedError;
    };
    const Case cases[] = {
        {"unknown class", "NoSuchClass", 0, nullptr, ERROR_CANNOT_FIND_WND_CLASS},
        {"child without parent", kClassName, WS_CHILD, nullptr, ERROR_TLW_WITH_WSCHILD},
        {"child of a destroyed window", kClassName, WS_CHILD, gone, ERROR_INVALID_WINDOW_HANDLE},
        {"owned by a destroyed window", kClassName, WS_OVERLAPPEDWINDOW, gone, ERROR_INVALID_WINDOW_HANDLE},
    };
    log.messages.clear();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(CreateWindowExA(
                      0, each.className, "", each.style, 0, 0, 1, 1, each.parent, nullptr, nullptr, &log),
            nullptr);
        EXPECT_EQ(GetLastError(), each.expectedError);
    }
    EXPECT_TRUE(log.messages.empty());
    // A success leaves the last error alone.
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_NE(windows.top(log), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}
TEST(Windows, DestroyWindowOrderAndStaleHandles)
{
    Windows windows;
    MessageLog log;
    const HWND top = CreateWindowExA(
        0, kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, nullptr, &log);
    const HWND a = windows.child(log, top, 1);
    const HWND a1 = windows.child(log, a, 11);
    const HWND b = windows.child(log, top, 2);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW, a);
    ASSERT_EQ(GetWindow(owned, GW_OWNER), top);
    log.messages.clear();
    // While the parent hears WM_DESTROY, its children still exist.
    bool childAliveInDestroy = false;
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == top && message == WM_DESTROY)
            childAliveInDestroy = IsWindow(a1) && GetWindow(top, GW_CHILD) == a;
        return std::nullopt;
    };

    EXPECT_TRUE(DestroyWindow(top));

    EXPECT_EQ(log.sequence({WM_DESTROY, WM_NCDESTROY}),
        (Sequence{{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY}, {a, WM_DESTROY},
            {a1, WM_DESTROY}, {b, WM_DESTROY}, {a1, WM_NCDESTROY}, {a, WM_NCDESTROY}, {b, WM_NCDESTROY},
            {top, WM_NCDESTROY}}));
    EXPECT_TRUE(childAliveInDestroy);
    log.messages.clear();
    // Each call on a stale handle fails with ERROR_INVALID_WINDOW_HANDLE.
    const auto failsOnAStaleHandle = [](auto call) {
        SetLastError(ERROR_SUCCESS);
        return !call() && GetLastError() == ERROR_INVALID_WINDOW_HANDLE;
    };
    for (HWND stale : {top, a, a1, b, owned}) {
        EXPECT_FALSE(IsWindow(stale));
        EXPECT_EQ(widgetOf(stale), nullptr);
        EXPECT_TRUE(failsOnAStaleHandle([&] { return SendMessageA(stale, WM_USER, 1, 2); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return PostMessageA(stale, WM_USER, 1, 2); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return GetWindowLongA(stale, GWL_STYLE); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return SetWindowLongA(stale, GWL_USERDATA, 1); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return DestroyWindow(stale); }));
    }
    EXPECT_TRUE(log.messages.empty());
    MessageLog another;
    const HWND fresh = windows.top(another);
    for (HWND stale : {top, a, a1, b, owned})
        EXPECT_NE(fresh, stale);
}

} // namespace
