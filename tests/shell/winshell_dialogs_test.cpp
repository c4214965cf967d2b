// The shell's settings dialogs and its about box, run through their menu
// commands: each shows its dialog modally over the shell, and what the user
// does there reaches the data window and comes back at the next start.
#include "click_button.h"
#include "dialogs/dlgeditor.h"
#include "dialogs/dlgfarben.h"
#include "dialogs/dlgurheber.h"
#include "frame/settings_profile.h"
#include "shell_fixture.h"
#include "win/controls/standard_controls.h"
#include "win/controls/trackbar.h"
#include "win/dialogs/modal.h"
#include "win/window.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using shelltest::Log;
using shelltest::ShellTest;

// Plays the user in the modal dialog the shell shows: does what it is given
// with the dialog, notes the dialog's caption and whether the shell owns it,
// and ends it.
template<class Dialog> class DialogUser : public win::ModalAnswerer {
public:
    // Installs this object as the answerer of modal calls and keeps the one it replaced, so that
    // answerers nest with their scopes. The act may be left empty; the dialog is then only looked
    // at and ended.
    explicit DialogUser(std::function<void(Dialog&)> act = {})
        : m_act(std::move(act))
        , m_previous(win::setModalAnswerer(this))
    { }
    // Puts the replaced answerer back. The tests keep each DialogUser in its own block, so the
    // next command meets the answerer that was there before.
    ~DialogUser() override { win::setModalAnswerer(m_previous); }

    // Records the kind of each modal call. It then walks every top-level window, from the
    // desktop's first child along GW_HWNDNEXT. For each window whose object is a Dialog, it notes
    // the caption and the owner and runs the act. If several such dialogs are open, the last one
    // walked leaves its caption.
    std::optional<win::ModalAnswer> answerTo(const win::ModalCall& call) override
    {
        kinds.push_back(call.kind);
        for (win::HWND top = win::GetWindow(win::GetDesktopWindow(), win::GW_CHILD); top;
             top = win::GetWindow(top, win::GW_HWNDNEXT)) {
            if (auto* dialog = dynamic_cast<Dialog*>(gui::WINDOW::GetObjectByHandle(top))) {
                caption = dialog->CAPTION();
                // Checks g_shell first, so with no shell the owner is never compared and the flag
                // stays false.
                ownedByTheShell = frame::g_shell && dialog->OWNER() == &frame::g_shell->window();
                if (m_act)
                    m_act(*dialog);
            }
        }
        // The answer is 0 with no details, whatever the act did with the dialog.
        return win::ModalAnswer{0, {}};
    }

    // Holds one entry per modal call, so an expectation of exactly {"DIALOGWINDOW"} means the
    // command opened one modal dialog and nothing else.
    std::vector<std::string> kinds;
    std::string caption;
    // Stays false when no window of the Dialog type was found.
    bool ownedByTheShell = false;

private:
    std::function<void(Dialog&)> m_act;
    win::ModalAnswerer* m_previous;
};

// Each command runs in its own block, so its answerer is gone before the next one is installed.
TEST_F(ShellTest, TheSettingsAndAboutCommandsShowTheirDialogsOverTheShell)
{
    frame::WINSHELL& made = makeShell();
    {
        DialogUser<dialogs::DLGFARBEN> user;
        // Asserted, because without the call nothing below in the block would have been recorded.
        ASSERT_TRUE(made.callMethod("PROFARBENEINSTELLEN"));
        EXPECT_EQ(user.kinds, std::vector<std::string>{"DIALOGWINDOW"});
        EXPECT_EQ(user.caption, "Colours");
        EXPECT_TRUE(user.ownedByTheShell);
    }
    {
        DialogUser<dialogs::DLGEDITOR> user;
        ASSERT_TRUE(made.callMethod("PROEDITOREINSTELLEN"));
        EXPECT_EQ(user.kinds, std::vector<std::string>{"DIALOGWINDOW"});
        EXPECT_EQ(user.caption, "Choice of file tools");
        EXPECT_TRUE(user.ownedByTheShell);
    }
    {
        DialogUser<dialogs::DLGURHEBER> user;
        ASSERT_TRUE(made.callMethod("HILURHEBERHINWEIS"));
        EXPECT_EQ(user.kinds, std::vector<std::string>{"DIALOGWINDOW"});
        EXPECT_EQ(user.caption, "About Tessaric");
        EXPECT_TRUE(user.ownedByTheShell);
    }
}

TEST_F(ShellTest, ColoursChosenInTheDialogReachTheDataWindowAndComeBackAtTheNextStart)
{
    // With the end question off, PROBEENDEN closes without a yes/no box that nobody would answer.
    writeSetting("EndeNachfrage", "F");
    {
        frame::WINSHELL& made = makeShell();
        // The data window has to exist for the "main FARBENNEU" entry to appear in the log.
        makeMainWindow();
        DialogUser<dialogs::DLGFARBEN> user([](dialogs::DLGFARBEN& dialog) {
            testsupport::clickButton(dialog.OCCFARBRICHTUNG);
            // Moving the thumb alone does not tell the dialog anything; the WM_HSCROLL below, with
            // TB_ENDTRACK and the slider's handle, is what a trackbar sends at the end of a drag,
            // so the dialog reads position 9.
            dialog.ODCGRADIENTSLIDER.setThumbPosition(9);
            win::SendMessageA(dialog.HANDLE(), win::WM_HSCROLL, win::MAKEWPARAM(win::TB_ENDTRACK, 0),
                reinterpret_cast<win::LPARAM>(dialog.ODCGRADIENTSLIDER.HANDLE()));
            // The Weiter button ends the dialog; the expectations below show that the choice was
            // applied.
            testsupport::clickButton(dialog.OCCFARBWEITER);
        });
        ASSERT_TRUE(made.callMethod("PROFARBENEINSTELLEN"));
        // The data window hears of the new colours once.
        EXPECT_EQ(log, Log{"main FARBENNEU"});
        EXPECT_EQ(frame::g_gradDir, 0);
        EXPECT_EQ(frame::g_gradient, 9);
        // Ending writes the settings. The data window and the shell are then released, so that a
        // fresh start can read the file.
        made.PROBEENDEN();
        main.reset();
        shell.reset();
    }
    // The stored gradient direction is checked in the file before the restart.
    EXPECT_EQ(setting("GradDir"), "000");
    // startAgain followed by makeShell reads the settings anew, so the values below come from the
    // file alone.
    startAgain();
    makeShell();
    EXPECT_EQ(frame::g_gradDir, 0);
    EXPECT_EQ(frame::g_gradient, 9);
    // The colour string read back is checked whole, exactly as stored.
    EXPECT_EQ(frame::g_colorString, "220250235255225225240225255153204153222240222");
}

TEST_F(ShellTest, FileToolsChosenInTheDialogAreKeptAndComeBackAtTheNextStart)
{
    writeSetting("EndeNachfrage", "F");
    // A real folder under the user folder is given to the protocol field.
    const std::string protocols = frame::g_root + "protocols";
    std::filesystem::create_directory(protocols);
    {
        frame::WINSHELL& made = makeShell();
        DialogUser<dialogs::DLGEDITOR> user([&](dialogs::DLGEDITOR& dialog) {
            dialog.ODCEDITTEXT.setTextValue("sh");
            dialog.ODCEDITPROTO.setTextValue(protocols);
            testsupport::clickButton(dialog.OCCEDITWEITER);
        });
        ASSERT_TRUE(made.callMethod("PROEDITOREINSTELLEN"));
        // Unlike the protocol folder, the editor is in the file before the shell ends.
        EXPECT_EQ(setting("TextEditor"), "sh") << "written at once";
        // The folder is kept with a trailing "/".
        EXPECT_EQ(frame::g_dirProto, protocols + "/");
        made.PROBEENDEN();
        shell.reset();
    }
    startAgain();
    makeShell();
    EXPECT_EQ(frame::g_dirProto, protocols + "/");
}

} // namespace
