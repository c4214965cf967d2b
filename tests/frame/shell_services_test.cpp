// The register of open views: rows in the order of registration, removal
// with the last view raised, look-ups by name and by row, rows of windows
// that are gone, and the broadcasts to the rows that follow them.
#include "frame/globals.h"
#include "frame/shell_services.h"
#include "gui/windows/app_window.h"
#include "stand_in_shell.h"
#include "win/window.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using frame::g_openWindows;

// The register's operations need nothing of a real shell.
class RegisterOnly : public testsupport::StandInShell {
public:
    gui::WINDOW& window() override { return m_window; }

private:
    gui::TOPAPPWINDOW m_window;
};

class View : public gui::TOPAPPWINDOW, public frame::FollowsLanguage {
public:
    explicit View(std::vector<std::string>* heard = nullptr, std::string name = {})
        : m_heard(heard)
        , m_name(std::move(name))
    { }
    void SPRACHE() override
    {
        if (m_heard)
            m_heard->push_back(m_name);
    }

private:
    std::vector<std::string>* m_heard;
    std::string m_name;
};

class Register : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame::resetGlobals();
        shell.WININIT();
        areas.SHOW();
        validity.SHOW();
    }
    void TearDown() override { frame::resetGlobals(); }

    RegisterOnly shell;
    View areas, validity;
};

TEST_F(Register, RowsComeInTheOrderOfOpeningAndClosingOneRaisesTheLast)
{
    shell.REGISTERCHILD(areas, "FLAECHEN", 1, "pvx_Areas", 2);
    shell.REGISTERCHILD(validity, "POLYGUELT", 1, "pvx_PolyAreas", 2);
    ASSERT_EQ(shell.WINCOUNT(), 2u);
    gui::WINDOW* second = nullptr;
    ASSERT_TRUE(shell.WININDEX(2, &second, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(second, &validity);

    areas.TOTOP();
    shell.REMOVECHILD(areas);

    ASSERT_EQ(shell.WINCOUNT(), 1u);
    EXPECT_EQ(win::GetTopWindow(nullptr), validity.HANDLE()) << "the remaining view came to the top";
    shell.REMOVECHILD(validity);
    EXPECT_EQ(shell.WINCOUNT(), 0u);
    ASSERT_TRUE(g_openWindows);
}

TEST_F(Register, RemovingAWindowThatIsNotRegisteredStillRaisesTheLast)
{
    shell.REGISTERCHILD(validity, "POLYGUELT", 1, "pvx_PolyAreas", 2);
    areas.TOTOP();
    shell.REMOVECHILD(areas);
    EXPECT_EQ(shell.WINCOUNT(), 1u);
    EXPECT_EQ(win::GetTopWindow(nullptr), validity.HANDLE());
}

TEST_F(Register, WinGetFindsTheFirstRowOfANameOrLeavesTheOutputAlone)
{
    shell.REGISTERCHILD(validity, "POLYGUELT", 1, "pvx_PolyAreas", 2);
    gui::WINDOW* found = &areas;
    EXPECT_FALSE(shell.WINGET("FLAECHEN", found));
    EXPECT_EQ(found, &areas);
    shell.REGISTERCHILD(areas, "POLYGUELT", 1, "again", 2);
    EXPECT_TRUE(shell.WINGET("POLYGUELT", found));
    EXPECT_EQ(found, &validity);
}

TEST_F(Register, WinIndexFillsTheOutputsItIsGivenForARowInside)
{
    shell.REGISTERCHILD(areas, "FLAECHEN", 1, "pvx_Areas", 2);
    shell.REGISTERCHILD(validity, "POLYGUELT", 3, "pvx_PolyAreas", 4);

    // As the output dialog asks: no variable for the name.
    gui::WINDOW* window = nullptr;
    int id = 0, type = 0;
    std::string stem;
    ASSERT_TRUE(shell.WININDEX(2, &window, nullptr, &id, &stem, &type));
    EXPECT_EQ(window, &validity);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(stem, "pvx_PolyAreas");
    EXPECT_EQ(type, 4);

    for (const std::size_t outside : {std::size_t{0}, std::size_t{3}}) {
        std::string name = "unchanged";
        EXPECT_FALSE(shell.WININDEX(outside, &window, &name, &id, &stem, &type)) << outside;
        EXPECT_EQ(name, "unchanged");
    }
}

TEST_F(Register, ARowWhoseWindowIsGoneDropsOut)
{
    auto gone = std::make_unique<View>();
    shell.REGISTERCHILD(*gone, "FLAECHEN", 1, "pvx_Areas", 2);
    shell.REGISTERCHILD(validity, "POLYGUELT", 1, "pvx_PolyAreas", 2);
    gone.reset();

    EXPECT_EQ(shell.WINCOUNT(), 1u);
    gui::WINDOW* found = nullptr;
    EXPECT_FALSE(shell.WINGET("FLAECHEN", found));
}

TEST_F(Register, ABroadcastReachesTheRowsThatFollowItFirstToLast)
{
    std::vector<std::string> heard;
    View first(&heard, "first"), second(&heard, "second");
    gui::TOPAPPWINDOW plain;
    shell.REGISTERCHILD(second, "B", 1, "", 2);
    shell.REGISTERCHILD(plain, "C", 1, "", 2);
    shell.REGISTERCHILD(first, "A", 5, "", 2);

    frame::sendToRegisteredWindows(&frame::FollowsLanguage::SPRACHE);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first"}));

    heard.clear();
    frame::sendToRegisteredWindows(
        &frame::FollowsLanguage::SPRACHE, [](const frame::ChildWindowEntry& row) { return row.id <= 2; });
    EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

TEST_F(Register, AfterWinExitThereIsNoRegister)
{
    shell.WINEXIT();
    EXPECT_FALSE(g_openWindows);
    EXPECT_EQ(shell.WINCOUNT(), 0u);
    shell.REGISTERCHILD(areas, "FLAECHEN", 1, "pvx_Areas", 2);
    EXPECT_FALSE(g_openWindows);
}

} // namespace
