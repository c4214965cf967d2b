// The window-output dialog over the real shell: its rows (the shell and the
// visible views), the format buttons, the room it makes above its buttons;
// saving the marked windows as GIF and BMP pictures into a chosen folder,
// printing them into a PDF file with the pause after every row, a window
// that closes before its row, and every way of ending without output.
#include "dialogs/dlgmsg.h"
#include "gui/windows/help_display.h"
#include "gui/windows/statusbar.h"
#include "pdf_reader.h"
#include "picture_files.h"
#include "shell_fixture.h"
#include "shown_message.h"
#include "skip_or_fail.h"
#include "views/dlgfenout.h"
#include "win/controls/button.h"
#include "win/dialogs/print_dialog.h"
#include "win/message/message_loop.h"
#include "win/system/html_help.h"
#include "win/test/modal_script.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using shelltest::ShellTest;
using shelltest::shownIn;
using views::DLGFENOUT;
namespace fs = std::filesystem;

class WindowOutput : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeShell().SHOW();
    }
    // A registered view, shown unless `visible` is false.
    shelltest::FakeView& view(const std::string& name, bool visible = true)
    {
        shelltest::FakeView& made = openView(name);
        made.setCaption("View " + name);
        win::MoveWindow(made.HANDLE(), 100, 100, 300, 200, win::TRUE);
        if (visible)
            made.SHOW();
        return made;
    }
    static void markAll(const DLGFENOUT& dialog)
    {
        for (size_t row = 0; row < dialog.rows().size(); ++row)
            dialog.checkBox(row).setChecked(true);
    }
    static void click(const DLGFENOUT& dialog, int id)
    {
        const win::HWND button = win::GetDlgItem(dialog.HANDLE(), id);
        win::SendMessageA(dialog.HANDLE(), win::WM_COMMAND,
            win::MAKEWPARAM(static_cast<win::WORD>(id), win::BN_CLICKED),
            reinterpret_cast<win::LPARAM>(button));
    }
    // The picture as netpbm decodes it; a null image when it cannot.
    static QImage decoded(const fs::path& file)
    {
        return picturetest::decodedByNetpbm(file.extension() == ".gif" ? "giftopnm" : "bmptopnm", file);
    }

    testsupport::TempDir pictures;
};

TEST_F(WindowOutput, TheShellAloneIsListedAndMarked)
{
    const DLGFENOUT dialog(*shell, DLGFENOUT::kPrint);
    ASSERT_EQ(dialog.rows().size(), 1u);
    EXPECT_EQ(dialog.rows()[0].caption, "Tessaric 7.01 (main window)");
    EXPECT_EQ(dialog.rows()[0].window.get(), shell.get());
    EXPECT_EQ(dialog.rows()[0].fileStem, "tsq_MainWin");
    EXPECT_EQ(dialog.rows()[0].outputType, DLGFENOUT::kPrintPicture);
    EXPECT_TRUE(dialog.checkBox(0).CHECKED());
    EXPECT_EQ(win::GetDlgCtrlID(dialog.checkBox(0).HANDLE()), DLGFENOUT::kFirstRowId);
    EXPECT_EQ(dialog.CAPTION(), "Print or save windows");
    EXPECT_EQ(dialog.gifButton(), nullptr);
}

TEST_F(WindowOutput, TheVisibleViewsFollowInRegisterOrder)
{
    view("FLAECHEN");
    view("HIDDEN", false);
    view("POLYGUELT");
    const DLGFENOUT printing(*shell, DLGFENOUT::kPrint);
    const DLGFENOUT saving(*shell, DLGFENOUT::kSave);
    for (const DLGFENOUT* dialog : {&printing, &saving}) {
        ASSERT_EQ(dialog->rows().size(), 3u);
        EXPECT_EQ(dialog->rows()[1].caption, "View FLAECHEN");
        EXPECT_EQ(dialog->rows()[1].fileStem, "pvx_FLAECHEN");
        EXPECT_EQ(dialog->rows()[1].outputType, DLGFENOUT::kPrintDrawing);
        EXPECT_EQ(dialog->rows()[2].caption, "View POLYGUELT");
        for (size_t row = 0; row < 3; ++row) {
            EXPECT_FALSE(dialog->checkBox(row).CHECKED());
            EXPECT_EQ(dialog->checkBox(row).CAPTION(), dialog->rows()[row].caption);
        }
    }
    ASSERT_NE(saving.gifButton(), nullptr);
    EXPECT_TRUE(saving.gifButton()->PRESSED());
    EXPECT_FALSE(saving.bmpButton()->PRESSED());
    EXPECT_EQ(saving.gifButton()->CAPTION(), "GIF picture (*.gif)");
    // Saving makes room for the two format buttons: 43 pixels more.
    EXPECT_EQ(saving.SIZE().height - printing.SIZE().height, 43);
    // Every row lies above the buttons, which stay at the bottom.
    for (const DLGFENOUT* dialog : {&printing, &saving}) {
        const gui::WINDOW* help = gui::WINDOW::GetObjectByHandle(win::GetDlgItem(dialog->HANDLE(), 100));
        ASSERT_NE(help, nullptr);
        EXPECT_LT(help->ORIGIN().y + help->SIZE().height, dialog->checkBox(2).ORIGIN().y);
        EXPECT_LT(help->ORIGIN().y, 10);
    }
    EXPECT_LT(saving.bmpButton()->ORIGIN().y, saving.checkBox(2).ORIGIN().y);
}

TEST_F(WindowOutput, AWindowOfIdThreePrintsAsItsPicture)
{
    shelltest::FakeView picture(log, "PICTURE");
    picture.SHOW();
    shell->REGISTERCHILD(picture, "PICTURE", 3, "pvx_picture", DLGFENOUT::kPrintDrawing);
    EXPECT_EQ(DLGFENOUT(*shell, DLGFENOUT::kPrint).rows()[1].outputType, DLGFENOUT::kPrintPicture);
    EXPECT_EQ(DLGFENOUT(*shell, DLGFENOUT::kSave).rows()[1].outputType, DLGFENOUT::kPrintDrawing);
    shell->REMOVECHILD(picture);
}

TEST_F(WindowOutput, SavesTheMarkedWindowsAsGifOrBmpInTheChosenFolder)
{
    if (!picturetest::toolPath("giftopnm") || !picturetest::toolPath("bmptopnm"))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("netpbm (giftopnm, bmptopnm)");
    const shelltest::FakeView& areas = view("FLAECHEN");
    view("POLYGUELT");
    struct Case {
        const char* extension;
        bool gif;
    };
    for (const Case& each : {Case{".gif", true}, Case{".bmp", false}}) {
        SCOPED_TRACE(each.extension);
        const fs::path folder = pictures.path() / (std::string("Pictures ") + each.extension);
        fs::create_directories(folder);
        DLGFENOUT dialog(*shell, DLGFENOUT::kSave);
        dialog.checkBox(0).setChecked(true);
        dialog.checkBox(1).setChecked(true);
        dialog.gifButton()->setChecked(each.gif);
        dialog.bmpButton()->setChecked(!each.gif);
        win::test::ModalScript user;
        // Chosen without a trailing separator.
        user.chooseFolder(folder.string());

        click(dialog, DLGFENOUT::kOutputId);

        EXPECT_EQ(dialog.RESULT(), 1);
        ASSERT_EQ(user.calls().size(), 1u);
        EXPECT_EQ(user.calls()[0].caption, "Tessaric -- Choose the folder for the pictures");
        EXPECT_EQ(frame::g_dirBmp, folder.string() + "/");
        const QImage shellPicture = decoded(folder / (std::string("tsq_MainWin") + each.extension));
        EXPECT_EQ(shellPicture.width(), shell->SIZE().width);
        EXPECT_EQ(shellPicture.height(), shell->SIZE().height);
        const QImage viewPicture = decoded(folder / (std::string("pvx_FLAECHEN") + each.extension));
        EXPECT_EQ(viewPicture.width(), areas.SIZE().width);
        EXPECT_EQ(viewPicture.height(), areas.SIZE().height);
        // Not marked, not saved.
        EXPECT_FALSE(fs::exists(folder / (std::string("pvx_POLYGUELT") + each.extension)));
        EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), "");
    }
    // The next choice starts where the last one ended.
    DLGFENOUT again(*shell, DLGFENOUT::kSave);
    win::test::ModalScript user;
    user.answer(0);
    EXPECT_EQ(again.GETFOLDER(), "");
    EXPECT_EQ(user.calls()[0].details.at("folder"), (pictures.path() / "Pictures .bmp").string() + "/");
}

TEST_F(WindowOutput, TheShellIsPicturedAsItLooksThoughTheDialogDisablesIt)
{
    // The dialog's modal loop disables the shell, its owner, while the
    // pictures are taken; disabled or not, the shell's picture (its menu bar
    // and controls among it) is the same, and nothing in it is greyed.
    if (!picturetest::toolPath("bmptopnm"))
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("netpbm (bmptopnm)");
    QImage shots[2];
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled ? "disabled" : "enabled");
        const fs::path folder = pictures.path() / (disabled ? "disabled" : "enabled");
        fs::create_directories(folder);
        DLGFENOUT dialog(*shell, DLGFENOUT::kSave);
        dialog.checkBox(0).setChecked(true);
        dialog.gifButton()->setChecked(false);
        dialog.bmpButton()->setChecked(true);
        win::test::ModalScript user;
        user.chooseFolder(folder.string());
        win::EnableWindow(shell->HANDLE(), disabled ? win::FALSE : win::TRUE);

        dialog.SELECTWEITER();

        win::EnableWindow(shell->HANDLE(), win::TRUE);
        shots[disabled] = decoded(folder / "tsq_MainWin.bmp");
        ASSERT_FALSE(shots[disabled].isNull());
    }
    ASSERT_EQ(shots[0].size(), shots[1].size());
    // The status bar's clock goes on between the pictures: the rows above
    // the status bar and the window's lower edge are compared.
    win::RECT bar{};
    ASSERT_TRUE(shell->STATUSBAR() && win::GetWindowRect(shell->STATUSBAR()->HANDLE(), &bar));
    const int compared = shots[0].height() - (bar.bottom - bar.top) - 8;
    int differing = 0;
    for (int y = 0; y < compared; ++y) {
        for (int x = 0; x < shots[0].width(); ++x)
            differing += shots[0].pixel(x, y) != shots[1].pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowOutput, AWindowThatClosesBeforeItsRowIsLeftOut)
{
    view("FLAECHEN");
    shelltest::FakeView& closing = view("POLYGUELT");
    DLGFENOUT dialog(*shell, DLGFENOUT::kSave);
    markAll(dialog);
    win::test::ModalScript user;
    user.chooseFolder(pictures.path().string());
    // It closes while the dialog hides and lets the windows catch up.
    win::PostMessageA(closing.HANDLE(), win::WM_CLOSE, 0, 0);

    dialog.SELECTWEITER();

    EXPECT_EQ(closing.HANDLE(), nullptr);
    EXPECT_TRUE(fs::exists(pictures.path() / "tsq_MainWin.gif"));
    EXPECT_TRUE(fs::exists(pictures.path() / "pvx_FLAECHEN.gif"));
    EXPECT_FALSE(fs::exists(pictures.path() / "pvx_POLYGUELT.gif"));
    EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), "");
}

TEST_F(WindowOutput, APictureThatCannotBeWrittenIsNamed)
{
    // A folder stands where the picture's file would go.
    const fs::path blocked = pictures.path() / "tsq_MainWin.gif";
    fs::create_directories(blocked);
    DLGFENOUT dialog(*shell, DLGFENOUT::kSave);
    win::test::ModalScript user;
    user.chooseFolder(pictures.path().string());
    dialog.SELECTWEITER();
    EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), "The picture could not be saved: " + blocked.string());
}

TEST_F(WindowOutput, PrintsTheMarkedWindowsAndPausesAfterEveryRow)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages)");
    view("FLAECHEN");
    view("POLYGUELT");
    DLGFENOUT dialog(*shell, DLGFENOUT::kPrint);
    dialog.checkBox(0).setChecked(true);
    const std::string file = (pictures.path() / "windows.pdf").string();
    win::test::ModalScript user;
    user.choosePrinter({win::PDF_PRINTER_NAME, file});
    const win::test::FakeClock clock(1000);

    click(dialog, DLGFENOUT::kOutputId);

    EXPECT_EQ(dialog.RESULT(), 1);
    EXPECT_EQ(clock.now(), 1000u + 3 * 250);
    ASSERT_EQ(user.calls().size(), 1u);
    EXPECT_EQ(user.calls()[0].kind, "PrintDlgA");
    EXPECT_NE(testsupport::pdfText(file).find("Tessaric 7.01"), std::string::npos);
    EXPECT_EQ(testsupport::pdfImages(file).size(), 1u);
    EXPECT_EQ(shownIn(dialogs::g_msg->successBox()), "The chosen windows have been printed.");
    EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), "");
}

TEST_F(WindowOutput, EachWindowKeepsItsOwnPdfFile)
{
    if (!testsupport::pdfToolsPresent())
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfimages)");
    view("FLAECHEN");
    view("POLYGUELT");
    struct Case {
        const char* name;
        fs::path chosen;
        fs::path second;
        fs::path third;
    };
    const fs::path folder = pictures.path() / "run.1";
    fs::create_directories(folder);
    const Case cases[] = {
        {"numbered before the extension", folder / "windows.pdf", folder / "windows-2.pdf",
            folder / "windows-3.pdf"},
        {"a name without extension", folder / "windows", folder / "windows-2", folder / "windows-3"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        dialogs::g_msg->HIDEERFOLG();
        DLGFENOUT dialog(*shell, DLGFENOUT::kPrint);
        markAll(dialog);
        win::test::ModalScript user;
        user.choosePrinter({win::PDF_PRINTER_NAME, each.chosen.string()});

        click(dialog, DLGFENOUT::kOutputId);

        // The shell's job keeps the chosen file; the views' jobs write beside it.
        const std::string first = testsupport::pdfText(each.chosen);
        EXPECT_NE(first.find("Tessaric 7.01"), std::string::npos);
        EXPECT_EQ(first.find("View "), std::string::npos);
        EXPECT_NE(testsupport::pdfText(each.second).find("View FLAECHEN"), std::string::npos);
        EXPECT_NE(testsupport::pdfText(each.third).find("View POLYGUELT"), std::string::npos);
        for (const fs::path& file : {each.chosen, each.second, each.third})
            EXPECT_EQ(testsupport::pdfImages(file).size(), 1u) << file;
        EXPECT_EQ(shownIn(dialogs::g_msg->successBox()), "The chosen windows have been printed.");
        EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), "");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);
}

TEST_F(WindowOutput, PrintingFailsWhenAJobFailsOrNothingCouldBePrinted)
{
    shelltest::FakeView& closing = view("FLAECHEN");
    struct Case {
        const char* name;
        std::string output;
        bool onlyTheClosingView;
    };
    const Case cases[] = {
        {"the job cannot write its file", (pictures.path() / "missing" / "windows.pdf").string(), false},
        {"the only marked window closed", (pictures.path() / "nothing.pdf").string(), true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        dialogs::g_msg->HIDEERFOLG();
        dialogs::g_msg->HIDEFEHLER();
        DLGFENOUT dialog(*shell, DLGFENOUT::kPrint);
        dialog.checkBox(each.onlyTheClosingView ? 1 : 0).setChecked(true);
        win::test::ModalScript user;
        user.choosePrinter({win::PDF_PRINTER_NAME, each.output});
        if (each.onlyTheClosingView)
            win::PostMessageA(closing.HANDLE(), win::WM_CLOSE, 0, 0);
        dialog.SELECTWEITER();
        EXPECT_EQ(shownIn(dialogs::g_msg->errorBox()), shell->texts().text(1));
        EXPECT_EQ(shownIn(dialogs::g_msg->successBox()), "");
    }
}

TEST_F(WindowOutput, EndsWithoutOutput)
{
    const std::string file = (pictures.path() / "never.pdf").string();
    struct Case {
        const char* name;
        DLGFENOUT::Mode mode;
        bool mark;
        int button;
        int answer; // of the folder or printer dialog; -1: none comes
        int result;
        std::string notice;
    };
    const Case cases[] = {
        {"cancelled", DLGFENOUT::kSave, true, DLGFENOUT::kCancelId, -1, 0, ""},
        {"nothing marked", DLGFENOUT::kSave, false, DLGFENOUT::kOutputId, -1, 1, ""},
        {"folder dialog cancelled", DLGFENOUT::kSave, true, DLGFENOUT::kOutputId, 0, 1, ""},
        {"printer set-up cancelled", DLGFENOUT::kPrint, true, DLGFENOUT::kOutputId, 0, 1,
            "The printer set-up was cancelled. Nothing is printed."},
    };
    view("FLAECHEN");
    frame::g_printer.emplace("PDF,PDF," + file);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        frame::g_dirBmp = pictures.path().string() + "/";
        dialogs::g_msg->HIDEHINWEIS();
        DLGFENOUT dialog(*shell, each.mode);
        if (each.mark)
            markAll(dialog);
        win::test::ModalScript user;
        if (each.answer >= 0)
            user.answer(each.answer);
        click(dialog, each.button);
        EXPECT_EQ(dialog.RESULT(), each.result);
        EXPECT_EQ(user.calls().size(), each.answer >= 0 ? 1u : 0u);
        EXPECT_EQ(user.remaining(), 0u);
        EXPECT_TRUE(fs::is_empty(pictures.path()));
        EXPECT_EQ(frame::g_dirBmp, pictures.path().string() + "/");
        EXPECT_EQ(shownIn(dialogs::g_msg->noticeBox()), each.notice);
        EXPECT_EQ(shownIn(dialogs::g_msg->successBox()), "");
    }
}

TEST_F(WindowOutput, HelpShowsTheTopicOfTheMode)
{
    ASSERT_NE(shell->HELPDISPLAY(), nullptr);
    shell->HELPDISPLAY()->ENABLEHTMLHELP(true);
    win::test::HelpRecorder help;
    click(DLGFENOUT(*shell, DLGFENOUT::kPrint), DLGFENOUT::kHelpId);
    click(DLGFENOUT(*shell, DLGFENOUT::kSave), DLGFENOUT::kHelpId);
    ASSERT_EQ(help.calls().size(), 2u);
    EXPECT_EQ(help.calls()[0].topic, "a_auswahldrucken");
    EXPECT_EQ(help.calls()[1].topic, "a_auswahlspeichern");
}

TEST_F(WindowOutput, TheShellsCommandsOpenTheDialogModally)
{
    win::test::ModalScript user;
    user.answer(0).answer(0);
    EXPECT_TRUE(shell->callMethod("PRODRUCKFEN"));
    EXPECT_TRUE(shell->callMethod("PROSAVEFEN"));
    ASSERT_EQ(user.calls().size(), 2u);
    for (const win::ModalCall& call : user.calls()) {
        EXPECT_EQ(call.kind, "DIALOGWINDOW");
        EXPECT_EQ(call.caption, "Print or save windows");
    }
}

} // namespace
