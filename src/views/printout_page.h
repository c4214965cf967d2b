// What the printouts share: the page layout that follows the printer's
// orientation (lines per page, margins, the drawing area of a vector
// printout), fonts by the library's predefined numbers, centred lines and
// the lines at the foot of a page.
//
// Positions are the printer's device pixels on the page's printable area,
// from its lower-left corner with y upwards (gui::PRINTER).
#pragma once

#include "gui/drawing/geometry.h"
#include "gui/printing/printer.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace views {

// Orientation 2 is landscape, any other value portrait.
inline constexpr int kLandscape = 2;

// The printer the printouts print on: g_printer, or null for the default
// printer while g_printer is empty.
const gui::PRINTINGDEVICE* printerInUse();
// That printer's orientation.
int orientationInUse();

// The text lines of a page: a page of `lines` lines between margins of
// `vertical` of the height above and below and `horizontal` of the width
// left and right.
struct PageMargins {
    int lines = 0;
    double vertical = 0;
    double horizontal = 0;
};
PageMargins pageMargins(int orientation);

// Where text goes on a page: the first line one line height above the
// upper margin (top), the last one a line height above the lower margin
// (bottom), the lines' left and right ends.
struct TextPage {
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t right = 0;
    int32_t lineHeight = 0; // at least 1, so that every page fills up
    int32_t textWidth() const { return right - left; }
};
TextPage textPage(const gui::DIMENSION& page, int orientation);

// The drawing area of a vector printout in percent of the printable area
// (GPRINTER's): a square below the caption.
struct AreaPercent {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0; // -1: as high as wide
};
AreaPercent drawingAreaPercent(int orientation);

// A page position from a fraction of the page's height, toward zero.
int32_t fractionOf(int32_t length, double fraction);

// The printer's font becomes the predefined font `number`, bold or not.
void selectFont(gui::PRINTER& printer, int number, bool bold);

// The text centred on the width from `left`, its line at `y`.
void printCentred(gui::PRINTER& printer, std::string_view text, int32_t left, int32_t width, int32_t y);

// The shell's caption centred at the foot of the page.
void printShellCaption(gui::PRINTER& printer, const gui::DIMENSION& page);
// The foot of a window's page: the maker's notice above the shell's caption.
void printWindowFooter(gui::PRINTER& printer, const gui::DIMENSION& page);

// Keeps the printer's font and gives it back when the scope ends.
class KeptFont {
public:
    explicit KeptFont(gui::PRINTER& printer)
        : m_printer(printer)
        , m_font(printer.FONT())
    { }
    ~KeptFont() { m_printer.setFont(m_font); }
    KeptFont(const KeptFont&) = delete;
    KeptFont& operator=(const KeptFont&) = delete;

private:
    gui::PRINTER& m_printer;
    std::shared_ptr<gui::FONT> m_font;
};

} // namespace views
