#include "win/window/qt_bridge.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

struct UserChange {
    int showFrom;
    Qt::WindowStates from;
    Qt::WindowStates to;
    WPARAM command;
    // What DefWindowProcA makes of it: minimising keeps maximised for the restore.
    Qt::WindowStates after;
};

TEST(SysCommand, UserStateChangesBecomeSysCommandsThatTheDefaultApplies)
{
    const UserChange changes[] = {
        {SW_RESTORE, Qt::WindowNoState, Qt::WindowMinimized, SC_MINIMIZE, Qt::WindowMinimized},
        {SW_RESTORE, Qt::WindowNoState, Qt::WindowMaximized, SC_MAXIMIZE, Qt::WindowMaximized},
        {SW_MINIMIZE, Qt::WindowMinimized, Qt::WindowNoState, SC_RESTORE, Qt::WindowNoState},
        {SW_MAXIMIZE, Qt::WindowMaximized, Qt::WindowNoState, SC_RESTORE, Qt::WindowNoState},
        {SW_MAXIMIZE, Qt::WindowMaximized, Qt::WindowMinimized, SC_MINIMIZE,
            Qt::WindowMinimized | Qt::WindowMaximized},
    };
    for (const bool refused : {false, true}) {
        for (const UserChange& change : changes) {
            SCOPED_TRACE(testing::Message()
                << "from " << change.showFrom << " by " << change.command << (refused ? ", refused" : ""));
            Windows windows;
            MessageLog log;
            const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
            QWidget* widget = widgetOf(top);
            ShowWindow(top, change.showFrom);
            // The layer's own changes are no commands.
            ASSERT_TRUE(log.of(WM_SYSCOMMAND).empty());
            ASSERT_EQ(widget->windowState(), change.from);
            log.messages.clear();
            if (refused)
                log.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                    return message == WM_SYSCOMMAND ? std::optional<LRESULT>(0) : std::nullopt;
                };

            widget->setWindowState(change.to);

            EXPECT_EQ(
                log.of(WM_SYSCOMMAND), (std::vector<Recorded>{{top, WM_SYSCOMMAND, change.command, 0}}));
            const Qt::WindowStates expected = refused ? change.from : change.after;
            EXPECT_EQ(widget->windowState(), expected);
            EXPECT_EQ(IsIconic(top) != FALSE, expected.testFlag(Qt::WindowMinimized));
            EXPECT_EQ(log.of(WM_SIZE).empty(), refused);
        }
    }
}

TEST(SysCommand, ShowWindowAndChildWindowsSendNone)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    ShowWindow(top, SW_MAXIMIZE);
    ShowWindow(top, SW_MINIMIZE);
    ShowWindow(top, SW_RESTORE);
    widgetOf(child)->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(log.of(WM_SYSCOMMAND).empty());
    EXPECT_FALSE(IsIconic(top));
    EXPECT_FALSE(IsZoomed(top));
}

} // namespace
