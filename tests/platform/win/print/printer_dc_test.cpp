// Printer DCs: which printers there are, their settings, and what
// GetDeviceCaps says about their pages.
#include "gdi_test_support.h"
#include "win/core/last_error.h"
#include "win/print/printer_dc.h"

#include <QPrinterInfo>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

TEST(PrinterDc, ThePdfPrinterIsAlwaysThere)
{
    EXPECT_TRUE(PrinterExists(PDF_PRINTER_NAME));
    EXPECT_FALSE(PrinterExists("No such printer"));
    EXPECT_FALSE(PrinterExists(nullptr));
    const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, "/tmp/x.pdf", nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_TRUE(DeleteDC(dc));

    SetLastError(0);
    EXPECT_EQ(CreateDCA(nullptr, "No such printer", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
    DEVMODEA settings;
    settings.dmSize = 12;
    EXPECT_EQ(CreateDCA(nullptr, PDF_PRINTER_NAME, nullptr, &settings), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(PrinterDc, TheDefaultPrinterIsCupsOrElseThePdfPrinter)
{
    const QString cups = QPrinterInfo::defaultPrinterName();
    const std::string expected = cups.isEmpty() ? PDF_PRINTER_NAME : cups.toStdString();
    DWORD size = 0;
    EXPECT_FALSE(GetDefaultPrinterA(nullptr, &size));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    ASSERT_EQ(size, expected.size() + 1);
    std::string name(size, '?');
    EXPECT_TRUE(GetDefaultPrinterA(name.data(), &size));
    EXPECT_EQ(name.c_str(), expected);
}

TEST(PrinterDc, DeviceCapsDescribeThePageAt600Dpi)
{
    struct Case {
        const char* name;
        SHORT paper;
        SHORT orientation;
        SHORT width; // tenths of a millimetre, for paper 0
        SHORT length;
        double widthMm; // the paper as seen on the page
        double heightMm;
    };
    const Case cases[] = {
        {"A4", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 210, 297},
        {"A4 landscape", DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0, 297, 210},
        {"Letter", DMPAPER_LETTER, DMORIENT_PORTRAIT, 0, 0, 215.9, 279.4},
        {"A3 landscape", DMPAPER_A3, DMORIENT_LANDSCAPE, 0, 0, 420, 297},
        // Longer than 32767 pixels: page positions are 32-bit.
        {"a banner", 0, DMORIENT_PORTRAIT, 1000, 15000, 100, 1500},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        DEVMODEA settings;
        settings.dmFields = DM_ORIENTATION | (each.paper ? DM_PAPERSIZE : DM_PAPERWIDTH | DM_PAPERLENGTH);
        settings.dmPaperSize = each.paper;
        settings.dmOrientation = each.orientation;
        settings.dmPaperWidth = each.width;
        settings.dmPaperLength = each.length;
        const HDC dc = CreateDCA(nullptr, PDF_PRINTER_NAME, nullptr, &settings);
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 600);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 600);
        const int width = GetDeviceCaps(dc, HORZRES);
        const int height = GetDeviceCaps(dc, VERTRES);
        EXPECT_NEAR(width, each.widthMm * 600 / 25.4, 6);
        EXPECT_NEAR(height, each.heightMm * 600 / 25.4, 6);
        EXPECT_NEAR(GetDeviceCaps(dc, HORZSIZE), each.widthMm, 1);
        EXPECT_NEAR(GetDeviceCaps(dc, VERTSIZE), each.heightMm, 1);
        // The PDF printer prints up to the paper's edges.
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), width + 2 * GetDeviceCaps(dc, PHYSICALOFFSETX));
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), height + 2 * GetDeviceCaps(dc, PHYSICALOFFSETY));
        EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 0);
        // Nothing that reads the page's pixels.
        EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_FLOODFILL, 0);
        EXPECT_NE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT, 0);
        // Clipping starts from the printable area.
        RECT clip;
        EXPECT_EQ(GetClipBox(dc, &clip), SIMPLEREGION);
        EXPECT_EQ(clip, (RECT{0, 0, width, height}));
        DeleteDC(dc);
    }
}

} // namespace

namespace {

TEST(PrinterDc, DocumentPropertiesGiveThePrintersOwnSettingsAndChanges)
{
    EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, PDF_PRINTER_NAME, nullptr, nullptr, 0),
        static_cast<LONG>(sizeof(DEVMODEA)));
    DEVMODEA own;
    ASSERT_EQ(DocumentPropertiesA(nullptr, nullptr, PDF_PRINTER_NAME, &own, nullptr, DM_OUT_BUFFER), 1);
    EXPECT_STREQ(own.dmDeviceName, PDF_PRINTER_NAME);
    EXPECT_EQ(own.dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(own.dmPaperWidth, 2100);
    EXPECT_EQ(own.dmPaperLength, 2970);
    EXPECT_EQ(own.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(own.dmCopies, 1);

    DEVMODEA change;
    change.dmFields = DM_ORIENTATION | DM_PAPERWIDTH | DM_PAPERLENGTH;
    change.dmOrientation = DMORIENT_LANDSCAPE;
    change.dmPaperWidth = 1000;
    change.dmPaperLength = 1500;
    DEVMODEA changed;
    ASSERT_EQ(DocumentPropertiesA(
                  nullptr, nullptr, PDF_PRINTER_NAME, &changed, &change, DM_IN_BUFFER | DM_OUT_BUFFER),
        1);
    EXPECT_EQ(changed.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(changed.dmPaperSize, 0);
    EXPECT_EQ(changed.dmPaperWidth, 1000);
    EXPECT_EQ(changed.dmCopies, 1);

    EXPECT_EQ(DocumentPropertiesA(nullptr, nullptr, "No such printer", &changed, nullptr, DM_OUT_BUFFER), -1);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
}

} // namespace
