// A printer's setup on its way through Qt's printer, as the print dialog
// takes it there and back.
#include "win/print/printer_setup.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace printer_setup_test {

using namespace win;
using namespace win::detail;

TEST(PrinterSetup, SurvivesATripThroughQtsPrinter)
{
    struct Case {
        const char* name;
        PrinterSetup setup;
    };
    PrinterSetup banner;
    banner.output = "/tmp/banner.pdf";
    banner.paperSize = 0;
    banner.paperWidth = 1000;
    banner.paperLength = 15000;
    const Case cases[] = {
        {"A4 portrait", {PDF_PRINTER_NAME, "/tmp/a.pdf", DMORIENT_PORTRAIT, DMPAPER_A4, 0, 0, 1}},
        {"Letter landscape, three copies",
            {PDF_PRINTER_NAME, "/tmp/b.pdf", DMORIENT_LANDSCAPE, DMPAPER_LETTER, 0, 0, 3}},
        {"A5", {PDF_PRINTER_NAME, "/tmp/c.pdf", DMORIENT_PORTRAIT, DMPAPER_A5, 0, 0, 1}},
        {"a paper of its own", banner},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QPrinter printer(QPrinter::HighResolution);
        applySetup(printer, each.setup);
        const PrinterSetup back = setupOfPrinter(printer);
        EXPECT_EQ(back.device, each.setup.device);
        EXPECT_EQ(back.output, each.setup.output);
        EXPECT_EQ(back.orientation, each.setup.orientation);
        EXPECT_EQ(back.paperSize, each.setup.paperSize);
        EXPECT_EQ(back.copies, each.setup.copies);
        EXPECT_EQ(pageSizeOf(back).size(QPageSize::Millimeter).toSize(),
            pageSizeOf(each.setup).size(QPageSize::Millimeter).toSize());
    }
}

TEST(PrinterSetup, SettingsChangeOnlyWhatTheirFieldsName)
{
    PrinterSetup base;
    base.orientation = DMORIENT_LANDSCAPE;
    base.copies = 4;
    DEVMODEA settings;
    settings.dmFields = DM_PAPERSIZE;
    settings.dmPaperSize = DMPAPER_LETTER;
    settings.dmOrientation = DMORIENT_PORTRAIT;
    const PrinterSetup changed = withSettings(base, settings);
    EXPECT_EQ(changed.paperSize, DMPAPER_LETTER);
    EXPECT_EQ(changed.orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(changed.copies, 4);
    // And the record made of a setup names everything.
    const PrinterSetup again = withSettings(PrinterSetup{}, settingsOf(changed));
    EXPECT_EQ(again.paperSize, DMPAPER_LETTER);
    EXPECT_EQ(again.orientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(again.copies, 4);
}

} // namespace printer_setup_test
