// Reading back the PDF files the program writes with poppler's tools
// (poppler-utils): the text laid out as on the page, the images a page
// holds, and a page turned into pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Whether pdftotext, pdfimages, pdftoppm and pdfinfo are there; the tests
// skip (fail under CI) without them.
bool pdfToolsPresent();

// The text of every page, laid out as on the page (pdftotext -layout).
std::string pdfText(const std::filesystem::path& pdf);

struct PdfImage {
    int page = 0;
    std::string type; // "image", "smask", ...
    int width = 0;
    int height = 0;
    // Pixels per inch on the page, as pdfimages rounds them.
    int xPpi = 0;
    int yPpi = 0;
};
// The images on the pages (pdfimages -list).
std::vector<PdfImage> pdfImages(const std::filesystem::path& pdf);

// One word of a page and its box in points, y from the top of the page.
struct PdfWord {
    std::string text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    double centreX() const { return (xMin + xMax) / 2.0; }
    double centreY() const { return (yMin + yMax) / 2.0; }
};
// The words of every page in reading order, as pdftotext -bbox finds them.
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);

int pdfPageCount(const std::filesystem::path& pdf);
// The page's size in points, as pdfinfo gives it.
QSizeF pdfPageSize(const std::filesystem::path& pdf, int page = 1);

// The pixels of a page at `dpi`, without smoothing; `crop` (pixels at that
// resolution) limits it to a part of the page.
QImage pdfPage(const std::filesystem::path& pdf, int dpi, int page = 1, const QRect& crop = {});

} // namespace testsupport
