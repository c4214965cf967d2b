// The shell's language switch: every text of the shell changes, the menu
// keeps its check marks and grey entries, the help display is made anew for
// the language's help file, and the data window and the views are told in
// order.
#include "dialogs/dlgsprache.h"
#include "gui/windows/help_display.h"
#include "shell/menuextra.h"
#include "shell_fixture.h"
#include "win/dialogs/modal.h"
#include "win/menus/menus.h"
#include "win/system/html_help.h"
#include "win/window/window_tree.h"

#include <optional>

namespace {

using shelltest::Log;
using shelltest::ShellTest;

// Finds the command id of a key with SUCHEITEM and reads its text by command. It gives "" when
// GetMenuStringA returns 0, for an item with no text or none at all.
std::string shownCaption(const frame::WINSHELL& shell, const char* key)
{
    char buffer[128];
    const int id = shell.shellMenu()->SUCHEITEM(key);
    return win::GetMenuStringA(shell.shellMenu()->HANDLE(), static_cast<win::UINT>(id), buffer, sizeof buffer,
               win::MF_BYCOMMAND)
            > 0
        ? buffer
        : "";
}

// The caption of the menu bar's first popup, Program.
std::string programCaption(const frame::WINSHELL& shell)
{
    // Position 0 of the menu bar reads the first popup's own caption, not an item's.
    char buffer[128];
    return win::GetMenuStringA(shell.shellMenu()->HANDLE(), 0, buffer, sizeof buffer, win::MF_BYPOSITION) > 0
        ? buffer
        : "";
}

TEST_F(ShellTest, SwitchingToGermanChangesEveryTextOfTheShell)
{
    frame::WINSHELL& made = makeShell();
    EXPECT_EQ(programCaption(made), "&Program");
    EXPECT_EQ(shownCaption(made, "MENUE1_1_9"), "&Exit\tCtrl+B");
    // These states are set before the switch, to show that rebuilding the texts keeps them.
    made.shellMenu()->CHECKITEM("MENUE1_3_1");
    made.shellMenu()->DISABLEITEM("MENUE1_2_1");
    made.shellMenu()->UNCHECKITEM("MENUE1_1_6");
    // Turning HTML help on and showing the contents makes the first recorded call, so the switch's
    // close is the second.
    win::test::HelpRecorder help;
    made.HELPDISPLAY()->ENABLEHTMLHELP(true);
    made.HELPDISPLAY()->SHOW("HelpContents");

    made.switchLanguage("ger");

    EXPECT_EQ(made.CAPTION(), "Tessaric 7.01");
    EXPECT_EQ(made.texts().text(11), "Wollen Sie das Programm wirklich beenden?");
    EXPECT_EQ(programCaption(made), "&Programm");
    EXPECT_EQ(shownCaption(made, "MENUE1_1_9"), "B&eenden\tCtrl+B");
    EXPECT_TRUE(made.shellMenu()->ISCHECKED("MENUE1_3_1"));
    EXPECT_TRUE(made.shellMenu()->ISDISABLED("MENUE1_2_1"));
    EXPECT_FALSE(made.shellMenu()->ISCHECKED("MENUE1_1_6"));
    // Left as the settings had it, since the test did not touch it.
    EXPECT_TRUE(made.shellMenu()->ISCHECKED("MENUE1_1_5"));
    const win::HMENU program = win::GetSubMenu(made.shellMenu()->HANDLE(), 0);
    // The same states read from the raw menu by command number, in the first and second popups,
    // not through MENUEXTRA.
    EXPECT_TRUE(win::GetMenuState(program, 24507, win::MF_BYCOMMAND) & win::MF_CHECKED);
    EXPECT_TRUE(win::GetMenuState(win::GetSubMenu(made.shellMenu()->HANDLE(), 1), 24514, win::MF_BYCOMMAND)
        & win::MF_GRAYED);

    // The help display of the English file went, one for the German file came.
    ASSERT_EQ(help.calls().size(), 2u);
    EXPECT_EQ(help.calls()[1].command, win::HH_CLOSE_ALL);
    EXPECT_EQ(made.HELPDISPLAY()->fileName(), frame::g_root + "tessaric_d.chm");
    EXPECT_TRUE(made.HELPDISPLAY()->htmlHelpEnabled());

    // Switching back gives the English texts and the English file again.
    made.switchLanguage("eng");
    EXPECT_EQ(programCaption(made), "&Program");
    EXPECT_EQ(made.HELPDISPLAY()->fileName(), frame::g_root + "tessaric_e.chm");
}

// Plays the user in the language dialog: selects a row (from 1; 0 keeps the
// preselected one) and accepts, or cancels.
class LanguageChoice : public win::ModalAnswerer {
public:
    // Installs itself as the modal answerer and keeps the replaced one, which the destructor
    // restores.
    explicit LanguageChoice(int row, bool accept = true)
        : m_row(row)
        , m_accept(accept)
        , m_previous(win::setModalAnswerer(this))
    { }
    ~LanguageChoice() override { win::setModalAnswerer(m_previous); }

    // When row is not 0, sets that row in every language dialog it finds among the top-level
    // windows. It then answers 1 to accept or 0 to cancel.
    std::optional<win::ModalAnswer> answerTo(const win::ModalCall&) override
    {
        ++calls;
        for (win::HWND top = win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD); top;
             top = win::GetWindow(top, win::GW_HWNDNEXT)) {
            auto* dialog = dynamic_cast<dialogs::DLGSPRACHE*>(gui::WINDOW::GetObjectByHandle(top));
            if (dialog && m_row)
                dialog->list().setCurrentItemNo(m_row);
        }
        return win::ModalAnswer{m_accept ? 1 : 0, {}};
    }
    int calls = 0;

private:
    int m_row;
    bool m_accept;
    win::ModalAnswerer* m_previous;
};

TEST_F(ShellTest, TheLanguageCommandSwitchesOnlyToAnotherLanguage)
{
    struct Case {
        const char* what;
        // Rows count from 1: English 1, German 2. Choosing the language already set counts as no
        // switch.
        int row; // English 1, German 2
        bool accept;
        const char* language;
        bool helpMadeAgain;
    };
    const Case cases[] = {
        {"German chosen", 2, true, "ger", true},
        {"English again", 1, true, "eng", false},
        {"cancelled", 2, false, "eng", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        frame::WINSHELL& made = makeShell();
        makeMainWindow();
        win::test::HelpRecorder help;
        made.HELPDISPLAY()->SHOW("HelpContents");
        // Made after the recorder's first call, so only the dialog's answer decides what follows.
        LanguageChoice user(each.row, each.accept);

        ASSERT_TRUE(made.callMethod("PROSPRACHE"));

        EXPECT_EQ(user.calls, 1);
        EXPECT_EQ(frame::g_language, each.language);
        EXPECT_EQ(programCaption(made), each.helpMadeAgain ? "&Programm" : "&Program");
        // One call comes from SHOW above; a real switch adds the close of the old display.
        EXPECT_EQ(help.calls().size(), each.helpMadeAgain ? 2u : 1u) << "the old display closes its help";
        EXPECT_EQ(log, each.helpMadeAgain ? Log{"main SPRACHE"} : Log{});
        log.clear();
        // The data window and the shell are released, and the global language is set back to
        // English, because each case expects to start from English.
        main.reset();
        shell.reset();
        frame::g_language = "eng";
    }
}

TEST_F(ShellTest, TheDataWindowHearsOfANewLanguageFirstThenTheViewsInTheirOrder)
{
    frame::WINSHELL& made = makeShell();
    openView("FLAECHEN");
    shelltest::PlainView plain;
    // A plain view registered between the two views; the expected logs below hold no entry for it.
    made.REGISTERCHILD(plain, "PLAIN", 1, "", 2);
    openView("POLYGUELT");

    // Without the data window the views are not told.
    made.switchLanguage("ger");
    EXPECT_TRUE(log.empty());

    makeMainWindow();
    made.switchLanguage("eng");
    // The data window is told first, then FLAECHEN and POLYGUELT in the order they were opened.
    EXPECT_EQ(log, (Log{"main SPRACHE", "FLAECHEN SPRACHE", "POLYGUELT SPRACHE"}));
    // Removed from the register before the local view ends.
    made.REMOVECHILD(plain);
}

} // namespace
