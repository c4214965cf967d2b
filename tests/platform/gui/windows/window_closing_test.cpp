// How the library's windows close: QUERYCLOSE, CLOSE and the window's end,
// whoever asked, and when an object that its window owns is released.
#include "gui/windows/app_window.h"
#include "gui/windows/form_window.h"
#include "gui/windows/window_guard.h"
#include "reacting_window.h"
#include "win/message/sleep.h"
#include "win/test/application_loop.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes what its closing hooks hear; QUERYCLOSE answers `allow`.
class ClosingWindow : public gui::TOPAPPWINDOW {
public:
    explicit ClosingWindow(std::vector<std::string>& log, gui::WINDOW* owner = nullptr, std::string name = {})
        : TOPAPPWINDOW(owner)
        , log(log)
        , name(std::move(name))
    { }
    ~ClosingWindow() override { log.push_back(name + "released"); }

    bool QUERYCLOSE(gui::EVENT&) override
    {
        log.push_back("QUERYCLOSE");
        // The hook runs inside QUERYCLOSE, before the answer, to mimic a question box that pumps
        // events.
        if (whileAsking)
            whileAsking();
        return allow;
    }
    void CLOSE(gui::EVENT&) override
    {
        // Records whether the window is still visible, proving CLOSE runs before the window
        // disappears.
        log.push_back(std::string("CLOSE, visible ") + (ISVISIBLE() ? "yes" : "no"));
    }
    void DESTROY() override
    {
        // Logs only while a handle exists, so a second DESTROY, or one on a window already gone,
        // leaves no line. The base is still called every time.
        if (HANDLE())
            log.push_back("DESTROY");
        TOPAPPWINDOW::DESTROY();
    }

    // Pumps events as a busy phase or a pause does, then goes on with its
    // own members unless its object is gone.
    bool pumpOnce()
    {
        // The guard is taken before pumping. If a handler deletes this object during the pump, the
        // guard turns false and no member is touched after it.
        const gui::WindowGuard<ClosingWindow> self(*this);
        win::Sleep(0);
        if (!self)
            return false;
        ++pumps;
        return true;
    }

    std::vector<std::string>& log;
    std::string name;
    bool allow = true;
    std::function<void()> whileAsking;
    int pumps = 0;
};

void closeAsTheWindowManager(gui::WINDOW& window)
{
    // A Qt close event sent straight to the window's widget, as a window manager's close arrives.
    QCloseEvent close;
    QCoreApplication::sendEvent(win::widgetOf(window.HANDLE()), &close);
}

TEST(Closing, EveryWayAsksQueryCloseAndOnlyAnAllowedCloseEndsTheWindow)
{
    struct Way {
        const char* name;
        std::function<void(gui::WINDOW&)> close;
    };
    const Way ways[] = {
        {"window manager", closeAsTheWindowManager},
        {"system menu",
            [](gui::WINDOW& w) { win::SendMessageA(w.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0); }},
        {"ENDWINDOW(TRUE)", [](gui::WINDOW& w) { w.ENDWINDOW(true); }},
        {"ENDWINDOW()",
            [](gui::WINDOW& w) {
                // ENDWINDOW() with no argument acts only once pending events are processed, unlike
                // ENDWINDOW(true).
                w.ENDWINDOW();
                win::ProcessPendingEvents();
            }},
    };
    for (const Way& way : ways) {
        for (const bool allow : {true, false}) {
            SCOPED_TRACE(testing::Message() << way.name << (allow ? ", allowed" : ", refused"));
            std::vector<std::string> log;
            {
                // One block per case, so the destructor's "released" line comes after the log is
                // compared.
                ClosingWindow window(log);
                window.SHOW();
                window.allow = allow;

                way.close(window);

                // An allowed close runs QUERYCLOSE, CLOSE while still visible, then DESTROY. A
                // refusal stops after QUERYCLOSE and the window stays shown.
                const std::vector<std::string> expected = allow
                    ? std::vector<std::string>{"QUERYCLOSE", "CLOSE, visible yes", "DESTROY"}
                    : std::vector<std::string>{"QUERYCLOSE"};
                EXPECT_EQ(log, expected);
                EXPECT_EQ(window.HANDLE() == nullptr, allow);
                EXPECT_EQ(window.ISVISIBLE(), !allow);
            }
        }
    }
}

TEST(Closing, TheUsersCloseOfADisabledWindowIsRefusedButEndWindowIsNot)
{
    std::vector<std::string> log;
    ClosingWindow window(log);
    window.SHOW();
    window.DISABLE();

    // A disabled window drops both user closes before QUERYCLOSE is even asked.
    closeAsTheWindowManager(window);
    win::SendMessageA(window.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(window.ISVISIBLE());

    // ENDWINDOW(true) still closes a disabled window, running through to DESTROY.
    window.ENDWINDOW(true);
    EXPECT_EQ(log.back(), "DESTROY");
}

TEST(Closing, ASecondCloseWhileQueryCloseAsksIsNotAskedAgain)
{
    std::vector<std::string> log;
    ClosingWindow window(log);
    window.SHOW();
    // QUERYCLOSE asks the user in a box that pumps events; the user closes again.
    window.whileAsking = [&] {
        // The hook clears itself first, so the nested closes cannot run it again.
        window.whileAsking = nullptr;
        closeAsTheWindowManager(window);
        window.ENDWINDOW();
        win::ProcessPendingEvents();
    };

    window.ENDWINDOW(true);

    EXPECT_EQ(log, (std::vector<std::string>{"QUERYCLOSE", "CLOSE, visible yes", "DESTROY"}));
}

TEST(Closing, AnObjectItsWindowOwnsLivesUntilTheApplicationsLoopHasControlAgain)
{
    std::vector<std::string> log;
    // The window owns this object, so the test never deletes it. The guard reports when it is
    // gone.
    ClosingWindow& window = gui::makeOwnedByWindow<ClosingWindow>(log);
    const gui::WindowGuard<ClosingWindow> guard(window);
    window.SHOW();

    // A method that pumps while its window closes goes on safely.
    window.ENDWINDOW();
    // The handle is already gone, but the object still lives, so the pumping method may go on with
    // its members.
    EXPECT_TRUE(window.pumpOnce());
    EXPECT_EQ(window.pumps, 1);
    EXPECT_EQ(window.HANDLE(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"QUERYCLOSE", "CLOSE, visible yes", "DESTROY"}));
    // Other pumps do not release it either.
    win::ProcessPendingEvents();
    ASSERT_TRUE(guard);

    // Only a turn of the application loop releases objects whose windows have ended.
    win::test::turnApplicationLoop();

    EXPECT_FALSE(guard);
    EXPECT_EQ(log.back(), "released");
}

TEST(Closing, OwnedWindowsGoWithTheirOwnerAndTheirObjectsFirst)
{
    std::vector<std::string> log;
    ClosingWindow& owner = gui::makeOwnedByWindow<ClosingWindow>(log, nullptr, "owner ");
    ClosingWindow& owned = gui::makeOwnedByWindow<ClosingWindow>(log, &owner, "owned ");
    const gui::WindowGuard<ClosingWindow> ownedGuard(owned);

    // Destroying the owner ends the owned window too, without QUERYCLOSE.
    owner.DESTROY();

    // The owned window went with its owner, without being asked.
    EXPECT_EQ(log, (std::vector<std::string>{"DESTROY"}));
    EXPECT_EQ(owned.HANDLE(), nullptr);
    ASSERT_TRUE(ownedGuard);
    win::test::turnApplicationLoop();
    // The owned object is released before its owner's.
    EXPECT_EQ(log, (std::vector<std::string>{"DESTROY", "owned released", "owner released"}));
}

TEST(Closing, AGuardTellsAPumpingMethodThatAHandlerDeletedItsObject)
{
    std::vector<std::string> log;
    auto held = std::make_unique<ClosingWindow>(log);
    testsupport::ReactingWindow other;
    // The posted WM_USER is handled during pumpOnce's Sleep(0), and its action deletes the window
    // object.
    other.action = [&] { held.reset(); };
    win::PostMessageA(other.HANDLE(), win::WM_USER, 0, 0);

    // pumpOnce sees its guard false and returns without touching members. held is null by then,
    // and the call on it had started before the reset.
    EXPECT_FALSE(held->pumpOnce());

    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"released"}));
}

TEST(Closing, ADialogEndsWithZeroWhenItsCloseIsAllowed)
{
    struct Dialog : gui::DIALOGWINDOW {
        using DIALOGWINDOW::DIALOGWINDOW;
        bool QUERYCLOSE(gui::EVENT&) override { return allow; }
        bool allow = false;
    };
    const gui::DialogTemplate form{"dlgTest", "Test", 0, 100, 50, "MS Shell Dlg", 8, {}};
    Dialog dialog(nullptr, gui::RESOURCEID(form), false);
    dialog.SHOW();
    // ENDDIALOG(5) sets the result. Showing the dialog again makes it available for the closes
    // below.
    dialog.ENDDIALOG(5);
    dialog.SHOW();

    win::SendMessageA(dialog.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    // A refused close leaves the dialog visible and the result at 5.
    EXPECT_TRUE(dialog.ISVISIBLE());
    EXPECT_EQ(dialog.RESULT(), 5);

    dialog.allow = true;
    win::SendMessageA(dialog.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    EXPECT_FALSE(dialog.ISVISIBLE());
    // An allowed system-menu close hides the dialog and overwrites the result with 0.
    EXPECT_EQ(dialog.RESULT(), 0);
}

} // namespace
