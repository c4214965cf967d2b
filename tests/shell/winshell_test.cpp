// The shell: what its construction leaves, the start-up pause, closing (the
// question, the order of the end, refusals), resizing with the views, the
// messages it hands to the data window, the option toggles and the status
// bar's menu descriptions.
#include "dialogs/dlgmsg.h"
#include "gui/windows/help_display.h"
#include "gui/windows/statusbar.h"
#include "reacting_window.h"
#include "rt/dates.h"
#include "shell/menuextra.h"
#include "shell_fixture.h"
#include "win/dialogs/message_box.h"
#include "win/message/sleep.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/user_close.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

using frame::g_shell;
using shelltest::Log;
using shelltest::ShellTest;

void closeAsTheWindowManager(const gui::WINDOW& window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(win::widgetOf(window.HANDLE())->window(), &close);
}

TEST_F(ShellTest, ConstructionLeavesTheShellReadyButHidden)
{
    frame::WINSHELL& made = makeShell();

    EXPECT_EQ(g_shell, &made);
    ASSERT_NE(dialogs::g_msg, nullptr);
    EXPECT_NE(dialogs::g_msg->errorBox(), nullptr);
    EXPECT_FALSE(made.ISVISIBLE());
    EXPECT_NE(made.ICON(), nullptr);
    EXPECT_EQ(made.CAPTION(), "Tessaric 7.01");
    // The shell has no maximise box.
    EXPECT_EQ(made.style() & win::WS_MAXIMIZEBOX, 0u);
    // The register is there and empty.
    ASSERT_TRUE(frame::g_openWindows);
    EXPECT_TRUE(frame::g_openWindows->empty());
    // No stored placement: (50, 50) at the default size.
    EXPECT_EQ(made.ORIGIN().x, 50);
    EXPECT_EQ(made.ORIGIN().y, 50);
    EXPECT_EQ(made.SIZE().width, 796);
    EXPECT_EQ(made.SIZE().height, 624);
    // The settings are read, the texts too.
    EXPECT_EQ(frame::g_brushes.size(), 5u);
    EXPECT_EQ(made.texts().text(11), "Do you really want to end the program?");
    EXPECT_FALSE(made.minimisedWithViews());

    gui::STATUSBAR* bar = made.STATUSBAR();
    ASSERT_NE(bar, nullptr);
    // The parts, in order: the message area at 0, the date at 1, the time at 2.
    EXPECT_EQ(bar->partOf(gui::MESSAGEAREA), 0);
    EXPECT_EQ(bar->partOf("SB_DATE"), 1);
    EXPECT_EQ(bar->partOf(gui::TIMEAREA), 2);
    EXPECT_EQ(bar->itemText("SB_DATE"), rt::DToC(rt::Date::Today()));
    EXPECT_FALSE(bar->ERRORMESSAGEBEEP());
    EXPECT_EQ(bar->TIMEOUT(), 7);
    // No entry of the shell's menu has a toolbar image: no toolbar.
    EXPECT_EQ(made.TOOLBAR(), nullptr);

    ASSERT_NE(made.HELPDISPLAY(), nullptr);
    EXPECT_EQ(made.HELPDISPLAY()->fileName(), frame::g_root + "tessaric_e.chm");
    EXPECT_TRUE(made.HELPDISPLAY()->htmlHelpEnabled());
}

TEST_F(ShellTest, TheOptionEntriesAreCheckedAfterTheSettings)
{
    struct Case {
        const char* tooltip;
        const char* greeting;
        const char* question;
    };
    // The three combinations cover each entry both checked and unchecked.
    for (const Case each : {Case{"T", "T", "T"}, Case{"F", "T", "F"}, Case{"F", "F", "F"}}) {
        SCOPED_TRACE(std::string(each.tooltip) + each.greeting + each.question);
        writeSetting("Tooltip", each.tooltip);
        writeSetting("Begruessung", each.greeting);
        writeSetting("EndeNachfrage", each.question);
        // Each shell reads the settings just written; it is released before the next case.
        const frame::MENUEXTRA& menu = *makeShell().shellMenu();
        EXPECT_EQ(menu.ISCHECKED("MENUE1_1_5"), each.tooltip == std::string("T"));
        EXPECT_EQ(menu.ISCHECKED("MENUE1_1_6"), each.greeting == std::string("T"));
        EXPECT_EQ(menu.ISCHECKED("MENUE1_1_7"), each.question == std::string("T"));
        shell.reset();
    }
}

TEST_F(ShellTest, TheStartUpPauseHoldsTheShellDisabledForItsPasses)
{
    for (const bool greeting : {true, false}) {
        SCOPED_TRACE(greeting ? "greeting" : "no greeting");
        writeSetting("Begruessung", greeting ? "T" : "F");
        frame::WINSHELL& made = makeShell();
        // Something the pause lets run: it sees the shell disabled, and a
        // user's close meanwhile is refused (the question would fail the
        // test, as no script answers it).
        testsupport::ReactingWindow handler;
        bool enabledDuringThePause = true;
        // Runs inside the pause's loop. It records whether the shell is enabled, then tries both a
        // window-manager close and SC_CLOSE.
        handler.action = [&] {
            enabledDuringThePause = made.ISENABLED();
            closeAsTheWindowManager(made);
            win::SendMessageA(made.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
        };
        // Posted rather than sent, so it runs only when the pause pumps messages.
        win::PostMessageA(handler.HANDLE(), win::WM_USER, 0, 0);
        // The fake clock counts the pause's time instead of waiting for it.
        const win::test::FakeClock clock;

        made.SHOW();

        // For example, with the greeting: 40 passes × 100 ms = 4000; without it: 5 × 100 = 500.
        EXPECT_EQ(clock.now(), greeting ? 4000u : 500u) << "40 or 5 passes of 100 ms";
        EXPECT_FALSE(enabledDuringThePause);
        EXPECT_TRUE(made.ISVISIBLE());
        EXPECT_TRUE(made.ISENABLED());
        shell.reset();
    }
}

TEST_F(ShellTest, AUsersCloseIsRefusedWhileTheLanguageDialogRuns)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    // The user closes the shell through the window manager while the modal
    // loop of the language dialog runs above it, then cancels the dialog.
    class CloseWhileModal : public win::ModalAnswerer {
    public:
        explicit CloseWhileModal(const gui::WINDOW& shell)
            : m_shell(shell)
            , m_previous(win::setModalAnswerer(this))
        { }
        ~CloseWhileModal() override { win::setModalAnswerer(m_previous); }
        std::optional<win::ModalAnswer> answerTo(const win::ModalCall& call) override
        {
            // What the dialog's loop marks while it runs.
            const win::ModalLoopScope loop(nullptr, m_shell.HANDLE());
            closeAsTheWindowManager(m_shell);
            win::SendMessageA(m_shell.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
            // Recorded while the loop mark is still alive.
            stillOpen = m_shell.ISVISIBLE();
            dialog = call.kind;
            return win::ModalAnswer{0, {}};
        }
        bool stillOpen = false;
        std::string dialog;

    private:
        const gui::WINDOW& m_shell;
        win::ModalAnswerer* m_previous;
    } user(made);

    // Called directly instead of through the menu.
    made.PROSPRACHE();

    EXPECT_EQ(user.dialog, "DIALOGWINDOW");
    EXPECT_TRUE(user.stillOpen);
    EXPECT_NE(made.HANDLE(), nullptr);
}

TEST_F(ShellTest, TheQuestionBeforeTheEndDecidesWhenItIsAsked)
{
    struct Case {
        const char* name;
        bool confirmExit;
        std::optional<int> answer;
        bool closes;
    };
    // Only with the question on is a box shown; "No" keeps the shell open.
    const Case cases[] = {
        {"no question", false, std::nullopt, true},
        {"Yes", true, win::IDYES, true},
        {"No", true, win::IDNO, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        writeSetting("EndeNachfrage", each.confirmExit ? "T" : "F");
        frame::WINSHELL& made = makeShell();
        made.SHOW();
        win::test::ModalScript user;
        if (each.answer)
            user.answer(*each.answer);

        closeAsTheWindowManager(made);

        ASSERT_EQ(user.calls().size(), each.answer ? 1u : 0u);
        if (each.answer) {
            const win::ModalCall& question = user.calls()[0];
            EXPECT_EQ(question.caption, "Tessaric");
            EXPECT_EQ(question.text, "Do you really want to end the program?");
            EXPECT_EQ(question.flags, win::MB_YESNO | win::MB_ICONQUESTION);
        }
        // A closed shell has a null handle and no register of open windows.
        EXPECT_EQ(made.HANDLE() == nullptr, each.closes);
        EXPECT_EQ(frame::g_openWindows.has_value(), !each.closes);
        shell.reset();
    }
}

TEST_F(ShellTest, ClosingEndsEverythingInOrderAfterWritingEverySetting)
{
    writeSetting("EndeNachfrage", "F");
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    auto& main = makeMainWindow();
    // Tells whether PolyTypGen is already in the file; "saved" at a view's close shows that the
    // settings are written before the views close.
    const auto settingsWritten = [this] { return setting("PolyTypGen").empty() ? "unsaved" : "saved"; };
    for (const char* name : {"FLAECHEN", "POLYGUELT"})
        openView(name).whenClosing = settingsWritten;
    // Reports, at the data window's close, whether views, the message object and the help display
    // are still there.
    main.whenClosing = [&] {
        return std::string(frame::g_openWindows->empty() ? "no views" : "views")
            + (dialogs::g_msg ? ", messages" : ", no messages")
            + (made.HELPDISPLAY() ? ", help" : ", no help");
    };
    // Filled, so that the end can be seen to empty them.
    frame::g_boxNTv2.resize(2);
    frame::g_boxShape.resize(2);
    frame::g_boxOut.resize(2);

    made.PROBEENDEN();

    // The views close in reverse order of opening, then the data window. At that point the views
    // and messages are gone, but the help display still exists.
    EXPECT_EQ(log,
        (Log{"POLYGUELT closes, saved", "FLAECHEN closes, saved",
            "main closes, no views, no messages, help"}));
    EXPECT_EQ(made.HANDLE(), nullptr);
    EXPECT_EQ(frame::g_mainWin, nullptr);
    // The help display goes after the data window.
    EXPECT_EQ(made.HELPDISPLAY(), nullptr);
    EXPECT_FALSE(frame::g_openWindows);
    EXPECT_TRUE(frame::g_brushes.empty());
    EXPECT_TRUE(frame::g_colors.empty());
    EXPECT_TRUE(frame::g_defaultColors.empty());
    EXPECT_TRUE(frame::g_boxNTv2.empty());
    EXPECT_TRUE(frame::g_boxShape.empty());
    EXPECT_TRUE(frame::g_boxOut.empty());
    EXPECT_EQ(made.menuTable(), nullptr);
    // Keys already in the file keep their places and the rest follow in the shell's own order:
    // here Sprache and EndeNachfrage, then Farben onwards, as in a new file without those two.
    EXPECT_EQ(configKeys(),
        (std::vector<std::string>{"Sprache", "EndeNachfrage", "Farben", "Gradient", "GradDir", "Ansicht",
            "Tooltip", "Begruessung", "PfadNtv2", "PfadShape", "PfadPoly", "PfadAusgabe", "PfadProto",
            "PfadBmp", "PolyTypGen"}))
        << "the two keys the test wrote first keep their places";
}

TEST_F(ShellTest, AClosedShellWritesEveryKeyInOrderIntoANewFile)
{
    frame::WINSHELL& made = makeShell();
    // With no file and no question, the end writes all keys in the shell's own order.
    std::filesystem::remove(frame::settingsFile());
    frame::g_confirmExit = false;

    made.PROBEENDEN();

    EXPECT_EQ(configKeys(),
        (std::vector<std::string>{"Farben", "Gradient", "GradDir", "Ansicht", "Sprache", "Tooltip",
            "Begruessung", "EndeNachfrage", "PfadNtv2", "PfadShape", "PfadPoly", "PfadAusgabe", "PfadProto",
            "PfadBmp", "PolyTypGen"}));
}

TEST_F(ShellTest, SettingsChangedInTheRunComeBackAtTheNextStart)
{
    writeSetting("EndeNachfrage", "F");
    {
        frame::WINSHELL& made = makeShell();
        // Both toggles flip from their start values, so the restart should find them off.
        made.PROTOOLTIPEINSTELLEN();
        made.PROBEGRUESSUNG();
        made.switchLanguage("ger");
        made.setOrigin({120, 80});
        made.PROBEENDEN();
        shell.reset();
    }
    // startAgain followed by makeShell reads the file written by the end.
    startAgain();

    frame::WINSHELL& again = makeShell();

    EXPECT_FALSE(frame::g_tooltips);
    EXPECT_FALSE(frame::g_greeting);
    // Off because the test wrote "F" before the first start.
    EXPECT_FALSE(frame::g_confirmExit);
    EXPECT_EQ(frame::g_language, "ger");
    EXPECT_EQ(again.ORIGIN().x, 120);
    EXPECT_EQ(again.ORIGIN().y, 80);
    // The help file follows the stored language.
    EXPECT_EQ(again.HELPDISPLAY()->fileName(), frame::g_root + "tessaric_d.chm");
    EXPECT_FALSE(again.shellMenu()->ISCHECKED("MENUE1_1_5"));
    EXPECT_FALSE(again.shellMenu()->ISCHECKED("MENUE1_1_6"));
    EXPECT_FALSE(again.shellMenu()->ISCHECKED("MENUE1_1_7"));
}

TEST_F(ShellTest, MinimisingTheShellMinimisesTheViewsAndRestoringBringsThemBack)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    auto& areas = openView("FLAECHEN");
    auto& validity = openView("POLYGUELT");
    areas.SHOW();
    validity.SHOW();

    // Minimising the shell minimises every registered view.
    made.SHOW(gui::SHOWMINIMIZED);
    EXPECT_TRUE(made.minimisedWithViews());
    EXPECT_TRUE(areas.ISICONIC());
    EXPECT_TRUE(validity.ISICONIC());

    made.SHOW(gui::SHOWRESTORE);
    EXPECT_FALSE(made.minimisedWithViews());
    EXPECT_FALSE(areas.ISICONIC());
    EXPECT_FALSE(validity.ISICONIC());
    EXPECT_TRUE(areas.ISVISIBLE());

    // A view the user minimised on its own comes back with the shell too.
    areas.SHOW(gui::SHOWMINIMIZED);
    made.SHOW(gui::SHOWMINIMIZED);
    made.SHOW(gui::SHOWRESTORE);
    EXPECT_FALSE(areas.ISICONIC());
    EXPECT_FALSE(validity.ISICONIC());
}

TEST_F(ShellTest, MinimisingWithAnEmptyRegisterOnlyKeepsTheFlag)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    // With no views, minimising only sets the flag.
    made.SHOW(gui::SHOWMINIMIZED);
    EXPECT_TRUE(made.minimisedWithViews());
    made.SHOW(gui::SHOWRESTORE);
    EXPECT_FALSE(made.minimisedWithViews());
}

TEST_F(ShellTest, SizingAndActivationReachTheDataWindow)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    auto& main = makeMainWindow();
    main.SHOW();
    log.clear();

    // WM_SIZING and WM_EXITSIZEMOVE are passed on; WM_MOVE is not.
    for (const win::UINT message : {win::WM_SIZING, win::WM_EXITSIZEMOVE, win::WM_MOVE})
        win::SendMessageA(made.HANDLE(), message, 0, 0);
    EXPECT_EQ(main.messages, (std::vector<win::UINT>{win::WM_SIZING, win::WM_EXITSIZEMOVE}));

    // A new size is reported to the data window as GROESSENEU.
    made.setSize({700, 500});
    EXPECT_EQ(log, Log{"main GROESSENEU"});

    main.messages.clear();
    // Activation is passed on, and the focus goes to the data window.
    win::SendMessageA(made.HANDLE(), win::WM_ACTIVATE, win::WA_ACTIVE, 0);
    EXPECT_EQ(main.messages, std::vector<win::UINT>{win::WM_ACTIVATE});
    EXPECT_EQ(win::GetFocus(), main.HANDLE());
}

TEST_F(ShellTest, TheOptionEntriesSwitchTheSettingAndItsCheckMark)
{
    struct Case {
        const char* entry;
        bool* setting;
    };
    const Case cases[] = {
        {"MENUE1_1_5", &frame::g_tooltips},
        {"MENUE1_1_6", &frame::g_greeting},
        {"MENUE1_1_7", &frame::g_confirmExit},
    };
    makeShell().SHOW();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        // Each option starts on; the first choice turns it off and the second turns it back on.
        ASSERT_TRUE(*each.setting);
        choose(each.entry);
        EXPECT_FALSE(*each.setting);
        EXPECT_FALSE(checked(each.entry));
        choose(each.entry);
        EXPECT_TRUE(*each.setting);
        EXPECT_TRUE(checked(each.entry));
    }
    // Only the tooltips' entry tells anybody; here nobody listens.
    EXPECT_TRUE(log.empty());
}

TEST_F(ShellTest, TheTooltipEntryTellsTheDataWindowThenTheViewsThatFollow)
{
    frame::WINSHELL& made = makeShell();
    made.SHOW();
    makeMainWindow();
    openView("FLAECHEN");
    shelltest::PlainView plain;
    made.REGISTERCHILD(plain, "PLAIN", 1, "", 2);
    openView("POLYGUELT");

    // With no register change between, the data window is told first, then the views in opening
    // order; the plain view adds no entry.
    choose("MENUE1_1_5");

    EXPECT_EQ(log, (Log{"main TOOLTIPNEU", "FLAECHEN TOOLTIPNEU", "POLYGUELT TOOLTIPNEU"}));
    made.REMOVECHILD(plain);
    // The greeting and exit-question entries send nothing.
    log.clear();
    choose("MENUE1_1_6");
    choose("MENUE1_1_7");
    EXPECT_TRUE(log.empty());
}

TEST_F(ShellTest, TheActionsEntriesGoToTheDataWindowWhenThereIsOne)
{
    // These entries are forwarded only to a data window; the log keeps their order.
    const char* const entries[] = {"MENUE1_2_1", "MENUE1_2_2", "MENUE1_2_5"};
    makeShell().SHOW();
    {
        // Without a data window nothing happens: no message, no dialog.
        win::test::ModalScript user;
        // Without a data window the entries do nothing, and no modal call is made.
        for (const char* entry : entries)
            choose(entry);
        EXPECT_TRUE(user.calls().empty());
        EXPECT_TRUE(log.empty());
    }
    makeMainWindow();
    for (const char* entry : entries)
        choose(entry);
    EXPECT_EQ(log, (Log{"main BUTDRUCKERG", "main BUTSAVEERG", "main BUTEDITPROTODATEI"}));
}

TEST_F(ShellTest, EveryEntryOfTheMenuRunsAMethodOfTheShell)
{
    frame::WINSHELL& made = makeShell();
    // A row counts as an item when its first field is text and its third is nil; the second field
    // names the method it runs.
    for (const rt::Usual& row : *made.menuTable()) {
        const rt::Array& fields = *row.array();
        const bool item = fields[0].isText() && fields[2].isNil();
        if (item) {
            EXPECT_TRUE(made.hasMethod(fields[1].text())) << fields[1].text();
        }
    }
}

TEST_F(ShellTest, MenuDescriptionsShowInTheStatusBar)
{
    frame::WINSHELL& made = makeShell();
    // The menu description shows in the message area, and the status bar records kind 1.
    made.MENUSELECT("Ends the program");
    EXPECT_EQ(made.STATUSBAR()->itemText(gui::MESSAGEAREA), "Ends the program");
    EXPECT_EQ(made.STATUSBAR()->shownKind(), 1);
    // A control description is more important than a menu description.
    made.STATUSBAR()->setControlText("Reads the NTv2 file");
    made.MENUSELECT("Ends the program");
    EXPECT_EQ(made.STATUSBAR()->itemText(gui::MESSAGEAREA), "Reads the NTv2 file");
}

} // namespace
