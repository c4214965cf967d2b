// Charts printed through the kit's printer device into a PDF file, and the
// words of the page read back with their boxes (pdftotext -bbox), to check
// the texts a chart draws and where it puts them.
#pragma once

#include "graphics/windows/gprinter.h"
#include "picture_files.h"

#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace chartstest {

// A page of 8 x 11 inches at 600 DPI (4800 x 6600 pixels) whose drawing
// area is the square of 3600 pixels at (600, 1320) from the lower-left
// corner, with one world unit per pixel.
class PrintedChart : public graphics::GPRINTER {
public:
    using Paint = std::function<void(graphics::GRAPHICS&)>;
    static constexpr double kAreaX = 600;
    static constexpr double kAreaY = 1320;
    static constexpr double kPageHeight = 6600;

    PrintedChart(const gui::PRINTINGDEVICE& device, Paint paint)
        : GPRINTER("Chart", &device, 12.5, 20, 75, -1)
        , m_paint(std::move(paint))
    { }
    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT&) override
    {
        PAINTNEW();
        return false;
    }
    void PAINT() override
    {
        _ODEVGRAPHICS->SETWORLDSYSTEM(1.0, 1.0);
        _ODEVGRAPHICS->SETWORLDORIGIN(0.0, 0.0);
        m_paint(*_ODEVGRAPHICS);
    }

    // A world point of the area in PDF points from the page's upper-left
    // corner, as pdftotext measures.
    static double pageX(double x) { return (kAreaX + x) * 72.0 / 600.0; }
    static double pageY(double y) { return (kPageHeight - kAreaY - y) * 72.0 / 600.0; }

private:
    Paint m_paint;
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
inline bool printChart(const std::filesystem::path& file, const PrintedChart::Paint& paint)
{
    const gui::PRINTINGDEVICE device = pdfPrinter(file);
    PrintedChart job(device, paint);
    if (!job.ISVALID())
        return false;
    const bool started = job.START();
    job.DESTROY();
    return started;
}

struct PrintedWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0; // points, y down
    double centreX() const { return (xMin + xMax) / 2.0; }
    double centreY() const { return (yMin + yMax) / 2.0; }
};

// The words of the first page in reading order; empty when pdftotext fails.
inline std::vector<PrintedWord> printedWords(const std::filesystem::path& pdf)
{
    const auto run = picturetest::runTool(
        "pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), "-"});
    std::vector<PrintedWord> words;
    if (run.exitCode != 0)
        return words;
    static const QRegularExpression word(
        R"re(<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>)re");
    auto match = word.globalMatch(QString::fromUtf8(run.out));
    while (match.hasNext()) {
        const auto m = match.next();
        words.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
            m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

} // namespace chartstest
