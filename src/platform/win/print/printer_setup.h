// What a printer DC prints with (device, output, paper, orientation,
// copies), how it maps to Qt's pages and printers, and the page it gives.
#pragma once

#include "win/print/printer_dc.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <memory>
#include <string>

class QPrinter;

namespace win::detail {

// Device pixels per inch of every printer DC.
inline constexpr int kPrinterDpi = 600;

struct PrinterSetup {
    std::string device = PDF_PRINTER_NAME;
    // The PDF printer's file; empty for a CUPS printer, or for a PDF file
    // still to be named.
    std::string output;
    int orientation = DMORIENT_PORTRAIT;
    int paperSize = DMPAPER_A4; // 0: paperWidth x paperLength
    int paperWidth = 0; // tenths of a millimetre
    int paperLength = 0;
    int copies = 1;

    bool pdf() const { return device == PDF_PRINTER_NAME; }
};

// The setup `settings` gives on top of `base` (only what its dmFields name),
// and the settings record of a setup.
PrinterSetup withSettings(PrinterSetup base, const DEVMODEA& settings);
DEVMODEA settingsOf(const PrinterSetup& setup);

// The paper as Qt names it, and its width and length in tenths of a
// millimetre.
QPageSize pageSizeOf(const PrinterSetup& setup);
void setPaperOf(PrinterSetup& setup, const QPageSize& size);
QPageLayout pageLayoutOf(const PrinterSetup& setup, const QMarginsF& marginsInPoints);

// The page in device pixels: the paper, and the printable area on it.
struct PageGeometry {
    int dpi = kPrinterDpi;
    QSize paper;
    QRect printable;
};
PageGeometry pageGeometryOf(const QPageLayout& layout, int dpi = kPrinterDpi);

// A CUPS printer set up as `setup` says; null for a printer Qt does not know.
std::unique_ptr<QPrinter> cupsPrinterOf(const PrinterSetup& setup);
// What a printer of Qt's print dialog stands for, and the other way round.
PrinterSetup setupOfPrinter(const QPrinter& printer);
void applySetup(QPrinter& printer, const PrinterSetup& setup);

} // namespace win::detail
