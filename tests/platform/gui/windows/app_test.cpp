// The application object: START once, the loop until Quit with its code.
#include "gui/windows/app.h"
#include "gui/windows/app_window.h"
#include "gui/windows/window_guard.h"
#include "win/message/post_message.h"
#include "win/message/timers.h"

#include <gtest/gtest.h>

namespace {

class QuittingApp : public gui::APP {
public:
    explicit QuittingApp(bool quitBeforeLoop)
        : m_quitBeforeLoop(quitBeforeLoop)
    { }
    void START() override
    {
        ++starts;
        if (m_quitBeforeLoop) {
            Quit(3);
            return;
        }
        s_app = this;
        win::SetTimer(nullptr, 0, 5, [](win::HWND, win::UINT, win::UINT_PTR timer, win::DWORD) {
            win::KillTimer(nullptr, timer);
            s_app->Quit(7);
        });
        Exec();
    }
    int starts = 0;

private:
    static inline QuittingApp* s_app = nullptr;
    bool m_quitBeforeLoop;
};

TEST(App, RunStartsOnceAndReturnsTheCodeTheLoopQuitWith)
{
    QuittingApp app(false);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.starts, 1);
}

TEST(App, AQuitBeforeTheLoopLeavesNothingBehindForTheNextLoop)
{
    QuittingApp early(true);
    EXPECT_EQ(early.Run(), 3);
    // A later loop must not see a stale quit message.
    QuittingApp later(false);
    EXPECT_EQ(later.Run(), 7);
}

// Closes a window that owns its object from inside the loop, then looks
// whether the object went before it quits.
class ClosingApp : public gui::APP {
public:
    void START() override
    {
        s_app = this;
        gui::TOPAPPWINDOW& window = gui::makeOwnedByWindow<gui::TOPAPPWINDOW>();
        guard = gui::WindowGuard<gui::TOPAPPWINDOW>(window);
        window.ENDWINDOW();
        win::SetTimer(nullptr, 0, 5, [](win::HWND, win::UINT, win::UINT_PTR timer, win::DWORD) {
            win::KillTimer(nullptr, timer);
            s_app->releasedInLoop = !s_app->guard;
            s_app->Quit(0);
        });
        Exec();
    }
    gui::WindowGuard<gui::TOPAPPWINDOW> guard;
    bool releasedInLoop = false;

private:
    static inline ClosingApp* s_app = nullptr;
};

TEST(App, TheLoopReleasesWhatClosedWindowsOwned)
{
    ClosingApp app;
    app.Run();
    EXPECT_TRUE(app.releasedInLoop);
}

} // namespace
