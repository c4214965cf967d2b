// The shell's printer set-up on g_printer, confirmed, cancelled (with or
// without the notice that nothing is printed) and on a printer that is not
// there; and its folder choice.
#include "dialogs/dlgmsg.h"
#include "gui/windows/control.h"
#include "shell_fixture.h"
#include "shown_message.h"
#include "win/dialogs/print_dialog.h"
#include "win/test/modal_script.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using shelltest::ShellTest;
using shelltest::shownIn;

class ShellPrinting : public ShellTest {
protected:
    // Every test here starts with a shell already made.
    void SetUp() override
    {
        ShellTest::SetUp();
        makeShell();
    }
    // g_printer: the PDF printer into `name`, portrait, two copies.
    std::string pdfPrinter(const std::string& name)
    {
        const std::string file = (folder.path() / name).string();
        frame::g_printer.emplace("PDF,PDF," + file);
        frame::g_printer->ORIENTATION(win::DMORIENT_PORTRAIT);
        frame::g_printer->COPIES(2);
        return file;
    }

    // Holds the PDF outputs and the folders of the folder-choice test.
    testsupport::TempDir folder;
};

TEST_F(ShellPrinting, AConfirmedSetUpKeepsWhatTheUserChose)
{
    pdfPrinter("before.pdf");
    const std::string chosen = (folder.path() / "chosen.pdf").string();
    win::test::ModalScript user;
    // The script picks the PDF printer into chosen.pdf in landscape; the test below expects one
    // copy afterwards.
    user.choosePrinter({win::PDF_PRINTER_NAME, chosen, win::DMORIENT_LANDSCAPE, 0, 1});

    // True means the set-up was confirmed; the first modal call must be the print dialog.
    EXPECT_TRUE(shell->PRODRUCKEREINSTELLEN(true));
    ASSERT_EQ(user.calls().size(), 1u);
    EXPECT_EQ(user.calls()[0].kind, "PrintDlgA");
    EXPECT_EQ(frame::g_printer->PORT(), chosen);
    EXPECT_EQ(frame::g_printer->ORIENTATION(), win::DMORIENT_LANDSCAPE);
    EXPECT_EQ(frame::g_printer->COPIES(), 1);
    // A confirmed set-up shows no notice.
    EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), "");
}

TEST_F(ShellPrinting, ACancelledSetUpLeavesThePrinterAsItWas)
{
    struct Case {
        const char* name;
        bool notice;
        std::string shown;
    };
    // The notice flag only decides whether the cancel is reported; the printer stays as it was in
    // both cases.
    const Case cases[] = {
        {"from the menu", false, ""},
        {"before printing", true, "The printer set-up was cancelled. Nothing is printed."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string file = pdfPrinter("kept.pdf");
        // Clears the notice that the previous case may have left.
        dialogs::g_msg->HIDEHINWEIS();
        win::test::ModalScript user;
        // Answer 0 cancels the print dialog.
        user.answer(0);

        EXPECT_FALSE(shell->PRODRUCKEREINSTELLEN(each.notice));
        EXPECT_EQ(user.calls().size(), 1u);
        EXPECT_EQ(frame::g_printer->PORT(), file);
        EXPECT_EQ(frame::g_printer->ORIENTATION(), win::DMORIENT_PORTRAIT);
        EXPECT_EQ(frame::g_printer->COPIES(), 2);
        EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), each.shown);
    }
}

TEST_F(ShellPrinting, TheMenuEntrySetsUpWithoutNotice)
{
    pdfPrinter("menu.pdf");
    win::test::ModalScript user;
    user.answer(0);
    // The call by name returns true although the dialog was cancelled, and no notice is shown.
    EXPECT_TRUE(shell->callMethod("PRODRUCKEREINSTELLEN"));
    EXPECT_EQ(user.calls().size(), 1u);
    EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), "");
}

TEST_F(ShellPrinting, APrinterThatIsNotThereIsAnError)
{
    // No dialog opens; the error box shows text 1 of the shell's texts.
    frame::g_printer.emplace("No such printer,none,nowhere");
    win::test::ModalScript user;
    EXPECT_FALSE(shell->PRODRUCKEREINSTELLEN(true));
    EXPECT_TRUE(user.calls().empty());
    EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), shell->texts().text(1));
}

TEST_F(ShellPrinting, WithoutAPrinterTheSetUpStartsFromTheDefaultOne)
{
    // With g_printer empty and the dialog cancelled, the call gives false but still leaves a valid
    // default printer.
    win::test::ModalScript user;
    user.answer(0);
    EXPECT_FALSE(shell->PRODRUCKEREINSTELLEN());
    ASSERT_TRUE(frame::g_printer);
    EXPECT_TRUE(frame::g_printer->ISVALID());
}

TEST_F(ShellPrinting, TheFolderChoiceStartsInTheProtocolsFolder)
{
    const std::filesystem::path protocols = folder.path() / "Protocols";
    const std::filesystem::path chosen = folder.path() / "Chosen Folder";
    std::filesystem::create_directories(protocols);
    std::filesystem::create_directories(chosen);
    // g_dirProto is a file path; the dialog starts in its folder, with a trailing separator.
    frame::g_dirProto = protocols.string() + "/tessaric.log";
    win::test::ModalScript user;
    // The first choice picks the folder, the second is cancelled with 0.
    user.chooseFolder(chosen.string()).answer(0);

    // The case stays, and the folder ends with a separator.
    EXPECT_EQ(shell->GETFOLDER(), chosen.string() + "/");
    // The cancelled second choice gives "".
    EXPECT_EQ(shell->GETFOLDER(), "");
    ASSERT_EQ(user.calls().size(), 2u);
    EXPECT_EQ(user.calls()[0].caption, "Tessaric -- " + shell->texts().text(15));
    EXPECT_EQ(user.calls()[0].details.at("folder"), protocols.string() + "/");
    // Choosing a folder does not change g_dirProto.
    EXPECT_EQ(frame::g_dirProto, protocols.string() + "/tessaric.log");
}

} // namespace
