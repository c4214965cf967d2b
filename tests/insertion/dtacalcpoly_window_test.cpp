// The data window as a whole: the language switch rebuilding the panes
// silently, a finished output read back and refreshed, the busy state
// keeping a second action, a close and the menu away while a run pumps
// events, the exit button, the result text, the protocol, and a shapefile
// of thousands of figures.
#include "data_window_fixture.h"
#include "file_size_limit.h"
#include "insertion/ntv2_library.h"
#include "reacting_window.h"
#include "shown_message.h"
#include "win/controls/standard_controls.h"
#include "win/test/application_loop.h"
#include "win/window.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <system_error>

namespace {

using insertiontest::DataWindowTest;
using insertiontest::kFrenchGrid;
using insertiontest::readFile;
namespace fs = std::filesystem;

class WindowTest : public DataWindowTest {
protected:
    void fillAndRun()
    {
        fillFrenchSlots();
        data->BUTBERECHNEN();
        ASSERT_FALSE(errorBoxShown()) << errorShown();
        // A run that succeeded opened both result views; they close again,
        // so that what follows concerns the data window alone.
        gui::WINDOW* view = nullptr;
        EXPECT_TRUE(shell->WINGET("FLAECHEN", view));
        EXPECT_TRUE(shell->WINGET("POLYGUELT", view));
        shell->FENFENSTERSCHLIESSEN();
        EXPECT_EQ(shell->WINCOUNT(), 0u);
    }
    void switchLanguage(const std::string& language)
    {
        frame::g_language = language;
        data->SPRACHE();
    }
};

TEST_F(WindowTest, ALanguageSwitchRebuildsEveryPaneWithoutAskingOrShowing)
{
    fillAndRun();
    const std::size_t calls = script.calls().size();
    const std::string protocolBefore = protocol();
    const std::vector<frame::SubGridRecord> records = frame::g_boxOut;
    dialogs::g_msg->HIDEERFOLG();

    switchLanguage("ger");
    EXPECT_EQ(script.calls().size(), calls) << "no question, no dialog";
    EXPECT_FALSE(errorBoxShown());
    EXPECT_FALSE(dialogs::g_msg->successBox()->ISVISIBLE());
    EXPECT_EQ(data->text(23).find("#") != std::string::npos, true);
    const std::string shapePane = data->ODCMLEDATASHAPE.TEXTVALUE();
    EXPECT_TRUE(shapePane.starts_with(data->text(9) + " areas.shp\r\n")) << shapePane;
    EXPECT_NE(data->text(9), "Shapefile:");
    // The run's pane is read again, without the success line.
    const std::string outputPane = data->ODCMLEDATAPOLY.TEXTVALUE();
    EXPECT_EQ(outputPane,
        insertion::overviewHeader(output).text + "\r\n" + insertion::subGridHeaders(output).text + "\r\n");
    EXPECT_EQ(data->_CDATEIPOLY(), output);
    EXPECT_EQ(frame::g_boxOut.size(), records.size());
    // The protocol gets the lines again, in the new language.
    const std::string after = protocol();
    ASSERT_TRUE(after.starts_with(protocolBefore));
    const std::string added = after.substr(protocolBefore.size());
    EXPECT_NE(added.find(shapePane), std::string::npos);
    EXPECT_TRUE(added.ends_with(outputPane));
    EXPECT_FALSE(frame::g_busy);
    EXPECT_FALSE(frame::g_refresh);
}

TEST_F(WindowTest, ALanguageSwitchAfterAFileWentEmptiesItsSlotSilently)
{
    fillAndRun();
    fs::remove(shape);
    switchLanguage("ger");
    EXPECT_FALSE(errorBoxShown());
    EXPECT_EQ(data->_CDATEISHAPE(), "");
    EXPECT_EQ(data->ODCMLEDATASHAPE.TEXTVALUE(), "");
    EXPECT_EQ(data->_CDATEINTV2(), kFrenchGrid);
}

TEST_F(WindowTest, AFinishedOutputIsReadBackAndKeptThroughALanguageSwitch)
{
    fillAndRun();
    // A second window reads the finished file into its output slot.
    data.reset();
    makeDataWindow();
    frame::g_boxOut.clear();
    choose(output);
    data->BUTLESENPOLY(true);
    ASSERT_EQ(script.calls().back().caption, "Tessaric -- Open NTv2 file");
    EXPECT_EQ(data->_CDATEIPOLY(), output);
    const std::string pane
        = insertion::overviewHeader(output).text + "\r\n" + insertion::subGridHeaders(output).text;
    EXPECT_EQ(data->ODCMLEDATAPOLY.TEXTVALUE(), pane);
    EXPECT_EQ(data->outputOrigin(), insertion::DTACALCPOLY::OutputOrigin::Read);
    ASSERT_EQ(frame::g_boxOut.size(), 2u);

    // The refresh reads it the same way: header texts, g_boxOut kept.
    frame::g_boxOut[1].latInc = 42;
    switchLanguage("ger");
    EXPECT_EQ(data->ODCMLEDATAPOLY.TEXTVALUE(),
        insertion::overviewHeader(output).text + "\r\n" + insertion::subGridHeaders(output).text);
    EXPECT_EQ(frame::g_boxOut[1].latInc, 42);

    // A finished file that went is not made again, empty.
    fs::remove(output);
    switchLanguage("eng");
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(data->_CDATEIPOLY(), "");
    EXPECT_FALSE(errorBoxShown());
}

// While a file action pumps events, what the user can still reach
// is refused: an event waiting when the action starts tries it all.
TEST_F(WindowTest, WhileAnActionPumpsEventsOtherActionsACloseAndTheMenuAreRefused)
{
    fillFrenchSlots();
    shell->SHOW();
    data->SHOW();
    const std::size_t calls = script.calls().size();

    testsupport::ReactingWindow waiting;
    int tried = 0;
    waiting.action = [&] {
        ++tried;
        EXPECT_TRUE(frame::g_busy);
        EXPECT_FALSE(data->OCCBUTLESENSHAPE.ISENABLED());
        EXPECT_FALSE(data->OCCBUTBEENDEN.ISENABLED());
        EXPECT_TRUE(data->OCCBUTHILFE.ISENABLED());
        EXPECT_TRUE(data->ODCMLEDATANTV2.ISENABLED());
        // A second action, another run, the result commands: nothing opens.
        data->BUTLESENSHAPE();
        data->BUTLESENNTV2();
        data->BUTERZEUGENPOLY();
        data->BUTLESENPOLY(true);
        data->BUTBERECHNEN();
        data->BUTSAVEERG();
        // The shell's close and its menu's end command are refused.
        win::SendMessageA(shell->HANDLE(), win::WM_CLOSE, 0, 0);
        shell->callMethod("PROBEENDEN");
        EXPECT_TRUE(win::IsWindow(shell->HANDLE()));
        EXPECT_TRUE(win::IsWindow(data->HANDLE()));
    };
    // The listing processes pending events once per figure. (The library
    // pumps only in calls that take tens of milliseconds, which a test's
    // grid does not; the run keeps the same guards.)
    win::PostMessageA(waiting.HANDLE(), win::WM_USER, 0, 0);
    script.answer(gui::BOXREPLYYES);
    choose(shape);
    data->BUTLESENSHAPE();
    EXPECT_EQ(tried, 1);
    EXPECT_FALSE(errorBoxShown()) << errorShown();
    EXPECT_FALSE(frame::g_busy);
    EXPECT_TRUE(data->OCCBUTLESENSHAPE.ISENABLED());
    EXPECT_TRUE(data->OCCBUTICON.ISVISIBLE());
    // Only the question and the dialog of the listing were asked.
    EXPECT_EQ(script.calls().size(), calls + 2);
    EXPECT_EQ(data->_CDATEISHAPE(), shape);
    if (frame::g_confirmExit)
        script.answer(gui::BOXREPLYYES);
    EXPECT_TRUE(shell->callMethod("PROBEENDEN") && !win::IsWindow(shell->HANDLE()))
        << "the menu works again after the action";
}

// The exit button ends the program from inside its own click: the window
// and its object go once the click is over.
TEST_F(WindowTest, TheExitButtonEndsTheProgramFromItsOwnClick)
{
    shell->SHOW();
    insertion::DTACALCPOLY& window = gui::makeOwnedByWindow<insertion::DTACALCPOLY>(shell.get());
    const gui::WindowGuard<insertion::DTACALCPOLY> alive(window);
    window.SHOW();
    ASSERT_EQ(frame::g_mainWin, &window);
    if (frame::g_confirmExit)
        script.answer(gui::BOXREPLYYES);
    win::SendMessageA(window.OCCBUTBEENDEN.HANDLE(), win::BM_CLICK, 0, 0);
    EXPECT_FALSE(win::IsWindow(shell->HANDLE()));
    EXPECT_EQ(frame::g_mainWin, nullptr);
    win::test::turnApplicationLoop();
    EXPECT_FALSE(alive);
}

TEST_F(WindowTest, TheResultTextJoinsThePanesAndReplacesTheFileWhole)
{
    fillAndRun();
    frame::g_dirResult = folder("results");
    const std::string result = file("results/result.txt");
    std::ofstream(result) << "an older result";
    choose(result);
    data->BUTSAVEERG();
    const win::ModalCall& dialog = script.calls().back();
    EXPECT_EQ(dialog.kind, "GetSaveFileNameA");
    EXPECT_EQ(dialog.caption, "Tessaric -- Save result");
    EXPECT_EQ(dialog.details.at("file"), "Tessaric.txt");
    EXPECT_EQ(dialog.details.at("filters"), "Text files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(readFile(result),
        data->ODCMLEDATANTV2.TEXTVALUE() + "\r\n\r\n" + data->ODCMLEDATASHAPE.TEXTVALUE() + "\r\n\r\n"
            + data->ODCMLEDATAPOLY.TEXTVALUE());
    EXPECT_TRUE(dialogs::g_msg->successBox()->ISVISIBLE());
    EXPECT_FALSE(errorBoxShown());

    // A write that fails leaves the older file whole and says so.
    std::ofstream(result, std::ios::trunc) << "an older result";
    {
        const testsupport::FileSizeLimit full(8);
        choose(result);
        data->BUTSAVEERG();
    }
    EXPECT_EQ(errorShown(), "The result could not be written completely.");
    EXPECT_EQ(readFile(result), "an older result");
    EXPECT_EQ(std::distance(fs::directory_iterator(frame::g_dirResult), fs::directory_iterator()), 1);
}

// Printing the panes: nothing to print is a notice, a cancelled printer
// set-up prints nothing, and success is told only for a job that printed.
TEST_F(WindowTest, PrintingThePanesNeedsTextAPrinterAndAJobThatPrinted)
{
    makeDataWindow().BUTDRUCKERG();
    EXPECT_EQ(shelltest::shownIn(dialogs::g_msg->noticeBox()), "There is nothing to save or print yet.");
    EXPECT_TRUE(script.calls().empty());

    fillAndRun();
    dialogs::g_msg->HIDEERFOLG();
    script.answer(0);
    data->BUTDRUCKERG();
    ASSERT_EQ(script.calls().back().kind, "PrintDlgA");
    EXPECT_FALSE(errorBoxShown());
    EXPECT_FALSE(dialogs::g_msg->successBox()->ISVISIBLE());

    const std::string printed = file("panes.pdf");
    script.choosePrinter({win::PDF_PRINTER_NAME, printed});
    data->BUTDRUCKERG();
    EXPECT_EQ(shelltest::shownIn(dialogs::g_msg->successBox()), "The result has been printed.");
    EXPECT_TRUE(fs::exists(printed));

    // A file the printer cannot write: the job fails, and says so.
    script.choosePrinter({win::PDF_PRINTER_NAME, folder("a folder")});
    data->BUTDRUCKERG();
    EXPECT_EQ(errorShown(), "The result could not be printed.");
}

TEST_F(WindowTest, TheResultIsNeverWrittenOverAnInputOrTheProtocol)
{
    fillAndRun();
    const std::string protocolText = protocol();
    frame::g_dirResult = folder("results");
    for (const std::string& taken : {shape, output, protocolPath()}) {
        SCOPED_TRACE(taken);
        const std::string before = readFile(taken);
        choose(taken);
        data->BUTSAVEERG();
        EXPECT_TRUE(errorBoxShown());
        EXPECT_EQ(errorShown(),
            "This file is already used as another input or output file, or it is the protocol file. Please "
            "choose a different file.");
        EXPECT_EQ(readFile(taken), before);
        // The folder is taken even so.
        EXPECT_EQ(frame::g_dirResult, fs::path(taken).parent_path().string() + "/");
        dialogs::g_msg->HIDEFEHLER();
    }
    EXPECT_EQ(protocol(), protocolText);
}

TEST_F(WindowTest, AResultFileThatCannotBeMadeIsNamedWithTheSystemsWords)
{
    fillAndRun();
    // A name longer than the folder takes is refused for root too.
    const std::string result = file(std::string(300, 'r') + ".txt");
    choose(result);
    data->BUTSAVEERG();
    EXPECT_EQ(errorShown(), result + ": " + std::strerror(ENAMETOOLONG));
    std::error_code tooLong;
    EXPECT_FALSE(fs::exists(result, tooLong));
}

TEST_F(WindowTest, NothingToSaveBeforeAnInputWasRead)
{
    makeDataWindow();
    data->BUTSAVEERG();
    EXPECT_TRUE(script.calls().empty());
    EXPECT_TRUE(dialogs::g_msg->noticeBox()->ISVISIBLE());
}

TEST_F(WindowTest, TheProtocolStartsAnewAndComesBackWhenDeleted)
{
    std::ofstream(protocolPath()) << "an earlier program run";
    makeDataWindow();
    EXPECT_FALSE(fs::exists(protocolPath()));
    data->SCHREIBEPROTO("first");
    data->SCHREIBEPROTO("second\r\n");
    EXPECT_EQ(protocol(), "first\r\nsecond\r\n\r\n");
    fs::remove(protocolPath());
    data->SCHREIBEPROTO("third");
    EXPECT_EQ(protocol(), "third\r\n");
}

TEST_F(WindowTest, ThousandsOfFiguresAreListedWithEveryFigureAndOneProtocolEntry)
{
    makeDataWindow();
    constexpr int kFigures = 4000;
    std::vector<std::vector<double>> boxes;
    for (int i = 0; i < kFigures; ++i) {
        const double west = -4 + (i % 80) * 0.1;
        const double south = 43 + (i / 80) * 0.1;
        boxes.push_back({west, south, west + 0.05, south + 0.05});
    }
    const std::string path = writePolygons("many.shp", boxes);
    choose(path);
    data->BUTLESENSHAPE();
    EXPECT_EQ(frame::g_boxShape.size(), static_cast<std::size_t>(kFigures + 1));
    const std::string pane = data->ODCMLEDATASHAPE.TEXTVALUE();
    EXPECT_NE(
        pane.find("Figure:  4000\r\nShape type: Polygon\r\nRecord number:  4000\r\n"), std::string::npos);
    EXPECT_EQ(protocol(), "File chosen: " + path + "\r\n\r\n" + pane + "\r\n\r\n");
}

} // namespace
