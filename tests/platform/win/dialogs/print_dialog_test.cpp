// The print dialog: scripted choices of the PDF printer and its page, a
// cancel that changes nothing, and choices no user could make.
#include "temp_dir.h"
#include "win/dialogs/print_dialog.h"
#include "win/gdi.h"
#include "win/print/print_jobs.h"
#include "win/test/modal_script.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace win;
using win::test::ModalScript;

// A set-up request starting from the PDF printer with a file, A4 portrait.
struct SetupRequest {
    PRINTERNAMESA names;
    DEVMODEA settings;
    PRINTDLGA record;

    explicit SetupRequest(const std::string& output)
    {
        std::strcpy(names.szDevice, PDF_PRINTER_NAME);
        std::strcpy(names.szOutput, output.c_str());
        settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
        record.lpDevMode = &settings;
        record.lpNames = &names;
        record.Flags = PD_PRINTSETUP;
    }
};

TEST(PrintDialog, ASetUpIsLoggedAndGivesTheChoiceBack)
{
    testsupport::TempDir dir;
    const std::string before = (dir.path() / "before.pdf").string();
    const std::string chosen = (dir.path() / "chosen.pdf").string();
    ModalScript script;
    script.choosePrinter({PDF_PRINTER_NAME, chosen, DMORIENT_LANDSCAPE, DMPAPER_A3, 2});
    SetupRequest request(before);
    request.record.Flags |= PD_RETURNDC;

    ASSERT_TRUE(PrintDlgA(&request.record));

    EXPECT_EQ(CommDlgExtendedError(), 0u);
    ASSERT_EQ(script.calls().size(), 1u);
    const ModalCall& call = script.calls()[0];
    EXPECT_EQ(call.kind, "PrintDlgA");
    EXPECT_EQ(call.caption, "Print Setup");
    EXPECT_EQ(call.details.at("device"), PDF_PRINTER_NAME);
    EXPECT_EQ(call.details.at("output"), before);
    EXPECT_EQ(call.details.at("orientation"), "1");
    EXPECT_EQ(call.details.at("paper"), std::to_string(DMPAPER_A4));
    EXPECT_STREQ(request.names.szDevice, PDF_PRINTER_NAME);
    EXPECT_STREQ(request.names.szOutput, chosen.c_str());
    EXPECT_EQ(request.settings.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(request.settings.dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(request.settings.dmPaperWidth, 2970);
    EXPECT_EQ(request.settings.dmCopies, 2);
    EXPECT_EQ(request.record.nCopies, 2);

    // The DC prints on what was chosen: A3 landscape, into the chosen file.
    const HDC dc = request.record.hDC;
    ASSERT_NE(dc, nullptr);
    EXPECT_NEAR(GetDeviceCaps(dc, HORZSIZE), 420, 1);
    DOCINFOA info;
    ASSERT_GT(StartDocA(dc, &info), 0);
    StartPage(dc);
    EndPage(dc);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_FALSE(std::filesystem::exists(before));
}

TEST(PrintDialog, ACancelledSetUpChangesNothing)
{
    ModalScript script;
    script.answer(0);
    SetupRequest request("/tmp/kept.pdf");
    request.settings.dmOrientation = DMORIENT_LANDSCAPE;
    const SetupRequest copy = request;
    request.record.Flags |= PD_RETURNDC;

    EXPECT_FALSE(PrintDlgA(&request.record));

    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(request.record.hDC, nullptr);
    EXPECT_EQ(std::memcmp(&request.names, &copy.names, sizeof copy.names), 0);
    EXPECT_EQ(std::memcmp(&request.settings, &copy.settings, sizeof copy.settings), 0);
}

TEST(PrintDialog, WithoutAPrinterNamedItStartsFromTheDefaultOne)
{
    ModalScript script;
    script.answer(0);
    PRINTDLGA record;
    EXPECT_FALSE(PrintDlgA(&record));
    DWORD size = 256;
    char name[256];
    GetDefaultPrinterA(name, &size);
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_EQ(script.calls()[0].details.at("device"), name);
    EXPECT_EQ(script.calls()[0].caption, "Print");
}

TEST(PrintDialog, ARequestItCannotShowFails)
{
    ModalScript script;
    PRINTDLGA record;
    record.lStructSize = 12;
    EXPECT_FALSE(PrintDlgA(&record));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    SetupRequest request("/tmp/x.pdf");
    std::strcpy(request.names.szDevice, "No such printer");
    EXPECT_FALSE(PrintDlgA(&request.record));
    EXPECT_EQ(CommDlgExtendedError(), PDERR_PRINTERNOTFOUND);
    EXPECT_TRUE(script.calls().empty());
}

using PrintDialogDeathTest = ::testing::Test;

// A choice no user could make is the script's fault: the test fails.
TEST(PrintDialogDeathTest, AScriptedChoiceMustBeOneAUserCouldMake)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        PrinterChoice choice;
        const char* why;
    };
    const Case cases[] = {
        {{"No such printer", "", 0, 0, 0}, "there is no printer"},
        {{PDF_PRINTER_NAME, "", 0, 0, 0}, "the PDF printer needs a file"},
        {{PDF_PRINTER_NAME, "/tmp/x.pdf", 0, 77, 0}, "no such orientation, paper"},
        {{PDF_PRINTER_NAME, "/tmp/x.pdf", 3, 0, 0}, "no such orientation, paper"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        EXPECT_DEATH(
            {
                ModalScript script;
                script.choosePrinter(each.choice);
                SetupRequest request("/tmp/x.pdf");
                PrintDlgA(&request.record);
            },
            std::string("PrintDlgA.*") + each.why);
    }
}

} // namespace
