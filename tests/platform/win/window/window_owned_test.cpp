// What a window owns goes after the window, when control is back in the
// application's loop.
#include "win/message/message_loop.h"
#include "win/test/application_loop.h"
#include "win/window/window_owned.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace wintest;

// Notes its release in a list the test keeps.
struct Noting : WindowOwned {
    Noting(std::vector<std::string>& released, std::string name)
        : released(released)
        , name(std::move(name))
    { }
    ~Noting() override { released.push_back(name); }
    std::vector<std::string>& released;
    std::string name;
};

TEST(WindowOwned, GoesOnlyWhenTheApplicationsLoopGetsControlBack)
{
    std::vector<std::string> released;
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    ASSERT_TRUE(SetWindowOwned(top, std::make_unique<Noting>(released, "top")));
    ASSERT_TRUE(SetWindowOwned(child, std::make_unique<Noting>(released, "child")));

    DestroyWindow(top);
    EXPECT_TRUE(released.empty());
    // Neither a pump nor a message loop of its own inside the program releases.
    ProcessPendingEvents();
    PostQuitMessage(0);
    MSG msg;
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
    EXPECT_TRUE(released.empty());

    test::turnApplicationLoop();
    // As with members, the child's goes before its parent's.
    EXPECT_EQ(released, (std::vector<std::string>{"child", "top"}));
}

TEST(WindowOwned, AGetMessageInsideTheApplicationsLoopIsNotThatLoop)
{
    std::vector<std::string> released;
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    SetWindowOwned(top, std::make_unique<Noting>(released, "top"));
    std::vector<std::size_t> seenInside;
    // A thread message whose handling runs a loop of its own, as a modal loop does.
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER)
            return std::nullopt;
        DestroyWindow(top);
        PostQuitMessage(0);
        MSG inner;
        GetMessageA(&inner, nullptr, 0, 0);
        seenInside.push_back(released.size());
        return 0;
    };
    PostMessageA(top, WM_USER, 0, 0);

    test::turnApplicationLoop();

    EXPECT_EQ(seenInside, (std::vector<std::size_t>{0}));
    EXPECT_EQ(released, (std::vector<std::string>{"top"}));
}

TEST(WindowOwned, AReplacedOrUnplacedObjectGoesTheSameWay)
{
    std::vector<std::string> released;
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    SetWindowOwned(top, std::make_unique<Noting>(released, "first"));
    SetWindowOwned(top, std::make_unique<Noting>(released, "second"));
    EXPECT_FALSE(SetWindowOwned(nullptr, std::make_unique<Noting>(released, "nowhere")));
    EXPECT_TRUE(released.empty());

    test::turnApplicationLoop();

    EXPECT_EQ(released, (std::vector<std::string>{"first", "nowhere"}));
    DestroyWindow(top);
    test::turnApplicationLoop();
    EXPECT_EQ(released.back(), "second");
}

} // namespace
