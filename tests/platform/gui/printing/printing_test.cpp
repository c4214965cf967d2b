// The printing device, print jobs with their pages, texts and fonts, read
// back from PDF files, and the folder dialog.
#include "gui/dialogs/standard_folder_dialog.h"
#include "gui/printing/predefined_fonts.h"
#include "gui/printing/printer.h"
#include "pdf_reader.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi.h"
#include "win/test/modal_script.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using win::test::ModalScript;
namespace fs = std::filesystem;

// Asks the platform for the default printer's name into a 512-byte buffer, with the size passed in
// as the buffer's capacity, and returns the text found there.
std::string defaultPrinterName()
{
    char name[512];
    win::DWORD size = sizeof name;
    win::GetDefaultPrinterA(name, &size);
    return name;
}

TEST(PrintingDevice, WithoutArgumentsItIsTheDefaultPrinter)
{
    // A device built without arguments must name that same printer and start at one copy in
    // portrait.
    const gui::PRINTINGDEVICE device;
    EXPECT_TRUE(device.ISVALID());
    EXPECT_EQ(device.DEVICE(), defaultPrinterName());
    EXPECT_EQ(device.COPIES(), 1);
    EXPECT_EQ(device.ORIENTATION(), win::DMORIENT_PORTRAIT);
}

TEST(PrintingDevice, ItIsMadeFromItsDeviceDriverAndPort)
{
    // The string is split at its first two commas only: "PDF" is device and driver, and "/tmp/a,
    // b.pdf" stays one port with its comma and blank. Paper is A4 measured in tenths of a
    // millimetre, so 210 mm by 297 mm reads back as 2100 by 2970.
    const gui::PRINTINGDEVICE pdf("PDF,PDF,/tmp/a, b.pdf");
    EXPECT_TRUE(pdf.ISVALID());
    EXPECT_EQ(pdf.DEVICE(), "PDF");
    EXPECT_EQ(pdf.DRIVER(), "PDF");
    EXPECT_EQ(pdf.PORT(), "/tmp/a, b.pdf");
    EXPECT_EQ(pdf.PAPERSIZE(), win::DMPAPER_A4);
    EXPECT_EQ(pdf.PAPERWIDTH(), 2100);
    EXPECT_EQ(pdf.PAPERHEIGHT(), 2970);
    // An unknown device name with empty driver and port gives a device that reports itself
    // invalid.
    const gui::PRINTINGDEVICE missing("No such printer,,");
    EXPECT_FALSE(missing.ISVALID());
}

// The printer set-up's cancel makes a device from the old one's names and
// assigns its copies, orientation, paper width, height and size in this
// order: that gives the old device back.
TEST(PrintingDevice, NamesAndSettingsAssignedInTurnGiveTheSameDeviceBack)
{
    // A case either names a standard paper, or has paper 0 and sets width and height directly.
    struct Case {
        const char* name;
        int copies;
        int orientation;
        int paper; // 0: width x height
        int width;
        int height;
    };
    const Case cases[] = {
        {"A4", 1, win::DMORIENT_PORTRAIT, win::DMPAPER_A4, 0, 0},
        {"Letter landscape, two copies", 2, win::DMORIENT_LANDSCAPE, win::DMPAPER_LETTER, 0, 0},
        {"a paper of its own", 1, win::DMORIENT_PORTRAIT, 0, 1000, 1500},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        gui::PRINTINGDEVICE device("PDF,PDF,/tmp/old.pdf");
        device.COPIES(each.copies);
        device.ORIENTATION(each.orientation);
        if (each.paper != 0) {
            device.PAPERSIZE(each.paper);
        } else {
            device.PAPERWIDTH(each.width);
            device.PAPERHEIGHT(each.height);
        }
        // The copy is rebuilt from the three names joined by commas, then given its settings in
        // the cancel's order. Paper size comes last, so in the third case assigning size 0 after
        // 1000 by 1500 must not undo that width and height.
        gui::PRINTINGDEVICE again(device.DEVICE() + "," + device.DRIVER() + "," + device.PORT());
        again.COPIES(device.COPIES());
        again.ORIENTATION(device.ORIENTATION());
        again.PAPERWIDTH(device.PAPERWIDTH());
        again.PAPERHEIGHT(device.PAPERHEIGHT());
        again.PAPERSIZE(device.PAPERSIZE());
        EXPECT_EQ(again.PORT(), "/tmp/old.pdf");
        EXPECT_EQ(again.COPIES(), each.copies);
        EXPECT_EQ(again.ORIENTATION(), each.orientation);
        EXPECT_EQ(again.PAPERSIZE(), each.paper);
        EXPECT_EQ(again.PAPERWIDTH(), device.PAPERWIDTH());
        EXPECT_EQ(again.PAPERHEIGHT(), device.PAPERHEIGHT());
        // For the paper of its own, the height is also checked against the case's 1500 and not
        // only against the first device.
        if (each.paper == 0) {
            EXPECT_EQ(again.PAPERHEIGHT(), each.height);
        }
    }
}

TEST(PrintingDevice, SetUpKeepsTheChoiceAndACancelChangesNothing)
{
    gui::PRINTINGDEVICE device("PDF,PDF,/tmp/old.pdf");
    {
        ModalScript script;
        // Answering 0 cancels the set-up dialog: SETUP is false after exactly one dialog call, and
        // port and orientation keep their old values.
        script.answer(0);
        EXPECT_FALSE(device.SETUP());
        EXPECT_EQ(script.calls().size(), 1u);
    }
    EXPECT_EQ(device.PORT(), "/tmp/old.pdf");
    EXPECT_EQ(device.ORIENTATION(), win::DMORIENT_PORTRAIT);
    {
        ModalScript script;
        // Choosing a new output, landscape and A3 must land in the device. The dialog must have
        // been offered the old output file first.
        script.choosePrinter({"PDF", "/tmp/new.pdf", win::DMORIENT_LANDSCAPE, win::DMPAPER_A3, 0});
        EXPECT_TRUE(device.SETUP());
        EXPECT_EQ(script.calls()[0].details.at("output"), "/tmp/old.pdf");
    }
    EXPECT_EQ(device.DEVICE(), "PDF");
    EXPECT_EQ(device.PORT(), "/tmp/new.pdf");
    EXPECT_EQ(device.ORIENTATION(), win::DMORIENT_LANDSCAPE);
    EXPECT_EQ(device.PAPERSIZE(), win::DMPAPER_A3);
    EXPECT_EQ(device.COPIES(), 1);
}

// A job of three pages: a line and the page's number on each.
class PagedJob : public gui::PRINTER {
public:
    using PRINTER::PRINTER;

    // Called once per page. It records the exposed area, prints a heading at height minus 600 and
    // a foot at 300, and returns true only for pages 1 and 2, so the job ends after page 3.
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event) override
    {
        areas.push_back(event.EXPOSEDAREA());
        const win::LONG height = event.EXPOSEDAREA().size.height;
        setFont(gui::predefinedFont(13));
        TEXTPRINT("Heading of page " + std::to_string(event.PAGENO()), {600, height - 600});
        setFont(gui::predefinedFont(9));
        TEXTPRINT("Foot " + std::to_string(event.PAGENO()), {600, 300});
        return event.PAGENO() < 3;
    }

    std::vector<gui::BOUNDINGBOX> areas;
};

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test reads its PDF back with pdftotext and pdfinfo, so their absence skips or fails
        // the fixture. Files go into a temporary folder of the fixture's own.
        if (!testsupport::pdfToolsPresent())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("poppler-utils (pdftotext, pdfinfo)");
    }
    std::string path(const std::string& name) const { return (m_dir.path() / name).string(); }
    testsupport::TempDir m_dir;
};

TEST_F(Printing, AJobPrintsPageAfterPageUntilNoneFollows)
{
    const gui::PRINTINGDEVICE device("PDF,PDF," + path("job.pdf"));
    PagedJob job("Pages", &device);
    ASSERT_TRUE(job.ISVALID());
    ASSERT_TRUE(job.START());
    // Three exposures, one per page. The first page's area must be the whole canvas, whose width
    // equals the device's HORZRES.
    ASSERT_EQ(job.areas.size(), 3u);
    EXPECT_EQ(job.areas[0], job.CANVASAREA());
    EXPECT_EQ(job.CANVASAREA().size.width, win::GetDeviceCaps(job.HANDLE(), win::HORZRES));
    EXPECT_EQ(testsupport::pdfPageCount(path("job.pdf")), 3);
    const std::string text = testsupport::pdfText(path("job.pdf"));
    size_t at = 0;
    for (const std::string line :
        {"Heading of page 1", "Foot 1", "Heading of page 2", "Foot 2", "Heading of page 3", "Foot 3"}) {
        // Each search starts where the previous line was found, so the six lines must also appear
        // in this order.
        const size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << text;
        at = found;
    }
}

TEST_F(Printing, AJobSucceedsOnlyWhenItPrinted)
{
    // The folder "missing" does not exist: the device is still valid, but START fails before any
    // page is exposed.
    const gui::PRINTINGDEVICE unwritable("PDF,PDF," + path("missing/job.pdf"));
    PagedJob failing("Pages", &unwritable);
    EXPECT_TRUE(failing.ISVALID());
    EXPECT_FALSE(failing.START());
    EXPECT_TRUE(failing.areas.empty());

    const gui::PRINTINGDEVICE missing("No such printer,,");
    PagedJob nowhere("Pages", &missing);
    EXPECT_FALSE(nowhere.ISVALID());
    EXPECT_FALSE(nowhere.START());
}

TEST_F(Printing, FontsAreAsHighOnPaperAsTheirPoints)
{
    const gui::PRINTINGDEVICE device("PDF,PDF," + path("fonts.pdf"));
    gui::PRINTER printer("Fonts", &device);
    ASSERT_TRUE(printer.ISVALID());
    win::LONG previous = 0;
    for (const int number : {9, 12, 13}) {
        SCOPED_TRACE(number);
        printer.setFont(gui::predefinedFont(number));
        const win::LONG height = printer.SIZETEXT("Hg").height;
        // A cell is a little higher than the font's size: 600 pixels an inch.
        EXPECT_GT(height, number * 600 / 72);
        EXPECT_LT(height, number * 600 / 72 * 13 / 10);
        EXPECT_GT(height, previous);
        previous = height;
    }
    // Number 1 has every character as wide as the others.
    printer.setFont(gui::predefinedFont(1));
    EXPECT_TRUE(printer.FONT()->pitchFixed());
    // A fixed pitch means four narrow and four wide characters measure the same width.
    EXPECT_EQ(printer.SIZETEXT("iiii").width, printer.SIZETEXT("WWWW").width);
    EXPECT_FALSE(gui::predefinedFont(13)->bold());
}

TEST(StandardFolderDialog, GivesTheChosenFolderOrNothing)
{
    testsupport::TempDir dir;
    fs::create_directory(dir.path() / "protocol");
    gui::STANDARDFOLDERDIALOG dialog(nullptr, "Tessaric -- Folder", dir.path().string());
    {
        ModalScript script;
        // The scripted dialog picks the "protocol" subfolder. FOLDERNAME then gives its full path
        // under the start folder, and the dialog's caption is the one passed in.
        script.chooseFolder("protocol");
        EXPECT_TRUE(dialog.SHOW());
        EXPECT_EQ(script.calls()[0].caption, "Tessaric -- Folder");
    }
    EXPECT_EQ(dialog.FOLDERNAME(), (dir.path() / "protocol").string());
    {
        ModalScript script;
        script.answer(0);
        // Cancelling makes SHOW false and clears the previously chosen folder name.
        EXPECT_FALSE(dialog.SHOW());
    }
    EXPECT_EQ(dialog.FOLDERNAME(), "");
}

} // namespace
