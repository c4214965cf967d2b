// Charts printed through the kit's printer device into a PDF file, and the
// words of the page read back with their boxes (testsupport::pdfWords), to check
// the texts a chart draws and where it puts them.
#pragma once

#include "graphics/windows/gprinter.h"
#include "pdf_reader.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace chartstest {

// A page of 8 x 11 inches at 600 DPI (4800 x 6600 pixels) whose drawing
// area is the square of 3600 pixels at (600, 1320) from the lower-left
// corner, with `factor` pixels per world unit (one by default).
class PrintedChart : public graphics::GPRINTER {
public:
    using Paint = std::function<void(graphics::GRAPHICS&)>;
    static constexpr double kAreaX = 600;
    static constexpr double kAreaY = 1320;
    static constexpr double kPageHeight = 6600;

    PrintedChart(const gui::PRINTINGDEVICE& device, Paint paint, double factor = 1.0)
        : GPRINTER("Chart", &device, 12.5, 20, 75, -1)
        , m_paint(std::move(paint))
        , m_factor(factor)
    { }
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT&) override
    {
        PAINTNEW();
        return false;
    }
    void PAINT() override
    {
        _ODEVGRAPHICS->SETWORLDSYSTEM(m_factor, m_factor);
        _ODEVGRAPHICS->SETWORLDORIGIN(0.0, 0.0);
        m_paint(*_ODEVGRAPHICS);
    }

    // A world point of the area in PDF points from the page's upper-left
    // corner, as pdftotext measures.
    static double pageX(double x, double factor = 1.0) { return (kAreaX + factor * x) * 72.0 / 600.0; }
    static double pageY(double y, double factor = 1.0)
    {
        return (kPageHeight - kAreaY - factor * y) * 72.0 / 600.0;
    }

private:
    Paint m_paint;
    double m_factor;
};

inline gui::PRINTINGDEVICE pdfPrinter(const std::filesystem::path& file)
{
    gui::PRINTINGDEVICE device("PDF,PDF," + file.string());
    device.PAPERWIDTH(2032);
    device.PAPERHEIGHT(2794);
    device.ORIENTATION(win::DMORIENT_PORTRAIT);
    return device;
}

// Prints the chart that `paint` draws into `file`; false when printing fails.
inline bool printChart(
    const std::filesystem::path& file, const PrintedChart::Paint& paint, double factor = 1.0)
{
    const gui::PRINTINGDEVICE device = pdfPrinter(file);
    PrintedChart job(device, paint, factor);
    if (!job.ISVALID())
        return false;
    const bool started = job.START();
    job.DESTROY();
    return started;
}

// The words of the page with their boxes in points, y down.
using PrintedWord = testsupport::PdfWord;

} // namespace chartstest
