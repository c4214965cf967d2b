// The shell's Window menu: each view entry opens its view and closes it
// again, the cascade of the visible views with the shell on top, and closing
// every view.
#include "shell_fixture.h"
#include "win/window.h"
#include "win/window/window_geometry.h"
#include "win/window/window_tree.h"

namespace {

using shelltest::Log;
using shelltest::ShellTest;

// The window's frame rectangle on the screen, y from the top.
win::RECT screenRect(const gui::WINDOW& window)
{
    win::RECT rect{};
    win::GetWindowRect(window.HANDLE(), &rect);
    return rect;
}

TEST_F(ShellTest, EachViewEntryOpensItsViewAndThenClosesIt)
{
    struct Case {
        const char* entry;
        const char* name;
    };
    const Case cases[] = {{"MENUE1_3_1", "FLAECHEN"}, {"MENUE1_3_2", "POLYGUELT"}};
    makeShell().SHOW();
    for (const Case& each : cases)
        makeViewsOf(each.name, each.entry);

    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        log.clear();
        choose(each.entry);
        gui::WINDOW* view = nullptr;
        ASSERT_TRUE(shell->WINGET(each.name, view));
        EXPECT_TRUE(view->ISVISIBLE());
        EXPECT_TRUE(checked(each.entry));
        EXPECT_EQ(shell->WINCOUNT(), 1u);

        choose(each.entry);
        EXPECT_EQ(log, Log{std::string(each.name) + " closes"});
        EXPECT_FALSE(shell->WINGET(each.name, view));
        EXPECT_FALSE(checked(each.entry));
        EXPECT_EQ(shell->WINCOUNT(), 0u);
    }
}

TEST_F(ShellTest, AViewEntryClosesTheOpenViewRatherThanOpeningASecond)
{
    makeShell().SHOW();
    makeViewsOf("FLAECHEN", "MENUE1_3_1");
    makeViewsOf("POLYGUELT", "MENUE1_3_2");
    choose("MENUE1_3_2");
    choose("MENUE1_3_1");
    ASSERT_EQ(shell->WINCOUNT(), 2u);

    choose("MENUE1_3_2");

    EXPECT_EQ(log, Log{"POLYGUELT closes"});
    std::string name;
    ASSERT_EQ(shell->WINCOUNT(), 1u);
    shell->WININDEX(1, nullptr, &name, nullptr, nullptr, nullptr);
    EXPECT_EQ(name, "FLAECHEN");
    EXPECT_TRUE(checked("MENUE1_3_1"));
    EXPECT_FALSE(checked("MENUE1_3_2"));
}

TEST_F(ShellTest, AViewEntryWithoutAMakerOpensNothing)
{
    makeShell().SHOW();
    choose("MENUE1_3_1");
    EXPECT_EQ(shell->WINCOUNT(), 0u);
    EXPECT_FALSE(checked("MENUE1_3_1"));
}

TEST_F(ShellTest, ArrangingCascadesTheVisibleViewsThenTheShellOnTop)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    made.setSize({600, 400});
    auto& older = openView("FLAECHEN");
    auto& hidden = openView("HIDDEN");
    auto& newer = openView("POLYGUELT");
    older.setSize({300, 200});
    newer.setSize({400, 250});
    hidden.setSize({200, 150});
    hidden.setOrigin({700, 100});
    const win::RECT hiddenBefore = screenRect(hidden);
    older.SHOW();
    newer.SHOW();
    // The newer view on top before the arrangement; the shell below it.
    newer.TOTOP();

    choose("MENUE1_3_3");

    const win::RECT first = screenRect(older);
    const win::RECT second = screenRect(newer);
    const win::RECT last = screenRect(made);
    EXPECT_EQ(first.left, 10);
    EXPECT_EQ(first.top, 10);
    EXPECT_EQ(first.right - first.left, 300) << "the views keep their sizes";
    EXPECT_EQ(first.bottom - first.top, 200);
    EXPECT_EQ(second.left, 30);
    EXPECT_EQ(second.top, 30);
    EXPECT_EQ(second.right - second.left, 400);
    EXPECT_EQ(last.left, 50);
    EXPECT_EQ(last.top, 50);
    EXPECT_EQ(last.right - last.left, 796) << "the shell is back at its default size";
    EXPECT_EQ(last.bottom - last.top, 624);
    const win::RECT hiddenAfter = screenRect(hidden);
    EXPECT_EQ(hiddenAfter.left, hiddenBefore.left) << "a hidden view keeps its place";
    EXPECT_EQ(hiddenAfter.top, hiddenBefore.top);
    EXPECT_FALSE(hidden.ISVISIBLE());
    EXPECT_EQ(win::GetTopWindow(nullptr), made.HANDLE());
    // Below the shell, the views in the cascade's order, the newest on top.
    EXPECT_EQ(win::GetWindow(made.HANDLE(), win::GW_HWNDNEXT), newer.HANDLE());
}

TEST_F(ShellTest, ArrangingWithoutVisibleViewsPlacesOnlyTheShell)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    made.setSize({500, 300});
    openView("FLAECHEN");

    choose("MENUE1_3_3");

    const win::RECT shellRect = screenRect(made);
    EXPECT_EQ(shellRect.left, 10);
    EXPECT_EQ(shellRect.top, 10);
    EXPECT_EQ(shellRect.right - shellRect.left, 796);
    EXPECT_EQ(shellRect.bottom - shellRect.top, 624);
}

TEST_F(ShellTest, ClosingAllViewsClosesTheLastRegisteredFirst)
{
    makeShell().SHOW();
    choose("MENUE1_3_4");
    EXPECT_TRUE(log.empty());
    for (const char* name : {"A", "B", "C"})
        openView(name);
    choose("MENUE1_3_4");
    EXPECT_EQ(log, (Log{"C closes", "B closes", "A closes"}));
    EXPECT_EQ(shell->WINCOUNT(), 0u);
}

} // namespace
