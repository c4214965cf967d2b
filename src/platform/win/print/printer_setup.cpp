#include "win/print/printer_setup.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace win::detail {

namespace {

struct PaperName {
    SHORT number;
    QPageSize::PageSizeId id;
};

constexpr std::array kPapers{
    PaperName{DMPAPER_LETTER, QPageSize::Letter},
    PaperName{DMPAPER_LEGAL, QPageSize::Legal},
    PaperName{DMPAPER_A3, QPageSize::A3},
    PaperName{DMPAPER_A4, QPageSize::A4},
    PaperName{DMPAPER_A5, QPageSize::A5},
};

bool knownPaper(int number)
{
    for (const PaperName& paper : kPapers) {
        if (paper.number == number)
            return true;
    }
    return false;
}

int tenthsOf(double millimetres)
{
    return static_cast<int>(std::lround(millimetres * 10));
}

} // namespace

PrinterSetup withSettings(PrinterSetup base, const DEVMODEA& settings)
{
    const DWORD fields = settings.dmFields;
    if ((fields & DM_ORIENTATION)
        && (settings.dmOrientation == DMORIENT_PORTRAIT || settings.dmOrientation == DMORIENT_LANDSCAPE))
        base.orientation = settings.dmOrientation;
    if ((fields & DM_PAPERSIZE) && knownPaper(settings.dmPaperSize))
        base.paperSize = settings.dmPaperSize;
    // A width and a length given together name the paper themselves.
    if ((fields & DM_PAPERWIDTH) && (fields & DM_PAPERLENGTH) && settings.dmPaperWidth > 0
        && settings.dmPaperLength > 0) {
        base.paperSize = 0;
        base.paperWidth = settings.dmPaperWidth;
        base.paperLength = settings.dmPaperLength;
    }
    if ((fields & DM_COPIES) && settings.dmCopies >= 1)
        base.copies = settings.dmCopies;
    return base;
}

DEVMODEA settingsOf(const PrinterSetup& setup)
{
    DEVMODEA settings;
    std::strncpy(settings.dmDeviceName, setup.device.c_str(), CCHDEVICENAME - 1);
    // The paper's width and length are always there, but name the paper only
    // when no size number does.
    settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    if (setup.paperSize == 0)
        settings.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
    settings.dmOrientation = static_cast<SHORT>(setup.orientation);
    settings.dmPaperSize = static_cast<SHORT>(setup.paperSize);
    const QSizeF paper = pageSizeOf(setup).size(QPageSize::Millimeter);
    settings.dmPaperWidth = static_cast<SHORT>(tenthsOf(paper.width()));
    settings.dmPaperLength = static_cast<SHORT>(tenthsOf(paper.height()));
    settings.dmCopies = static_cast<SHORT>(setup.copies);
    return settings;
}

QPageSize pageSizeOf(const PrinterSetup& setup)
{
    for (const PaperName& paper : kPapers) {
        if (paper.number == setup.paperSize)
            return QPageSize(paper.id);
    }
    if (setup.paperWidth > 0 && setup.paperLength > 0)
        return QPageSize(QSizeF(setup.paperWidth / 10.0, setup.paperLength / 10.0), QPageSize::Millimeter,
            QString(), QPageSize::ExactMatch);
    return QPageSize(QPageSize::A4);
}

void setPaperOf(PrinterSetup& setup, const QPageSize& size)
{
    setup.paperSize = 0;
    for (const PaperName& paper : kPapers) {
        if (paper.id == size.id())
            setup.paperSize = paper.number;
    }
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    setup.paperWidth = tenthsOf(millimetres.width());
    setup.paperLength = tenthsOf(millimetres.height());
}

QPageLayout pageLayoutOf(const PrinterSetup& setup, const QMarginsF& marginsInPoints)
{
    const QPageLayout::Orientation orientation
        = setup.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(pageSizeOf(setup), orientation, marginsInPoints, QPageLayout::Point);
}

PageGeometry pageGeometryOf(const QPageLayout& layout, int dpi)
{
    PageGeometry geometry;
    geometry.dpi = dpi;
    geometry.paper = layout.fullRectPixels(dpi).size();
    geometry.printable = layout.paintRectPixels(dpi);
    return geometry;
}

std::unique_ptr<QPrinter> cupsPrinterOf(const PrinterSetup& setup)
{
    if (setup.pdf())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(setup.device));
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    applySetup(*printer, setup);
    return printer;
}

PrinterSetup setupOfPrinter(const QPrinter& printer)
{
    PrinterSetup setup;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        setup.device = PDF_PRINTER_NAME;
        setup.output = printer.outputFileName().toStdString();
    } else {
        setup.device = printer.printerName().toStdString();
    }
    const QPageLayout layout = printer.pageLayout();
    setup.orientation
        = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    setPaperOf(setup, layout.pageSize());
    setup.copies = std::max(1, printer.copyCount());
    return setup;
}

void applySetup(QPrinter& printer, const PrinterSetup& setup)
{
    if (setup.pdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(setup.output));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(setup.device));
    }
    printer.setPageSize(pageSizeOf(setup));
    printer.setPageOrientation(
        setup.orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(setup.copies);
}

} // namespace win::detail
