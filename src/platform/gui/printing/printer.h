// PRINTER: one print job on a printing device. The caller makes it, asks
// ISVALID and sends START; START calls PRINTEREXPOSE once for each page, the
// first numbered 1, until it answers that no page follows, and succeeds
// only when every page and the job's end did (a PDF file really written).
// DESTROY (or the destructor) ends it.
//
// Page coordinates are the printer's device pixels on the page's printable
// area (CANVASAREA), counted from its lower-left corner with y upwards, in
// 32 bits. TEXTPRINT puts a line of text with the lower-left corner of its
// cell at a point, in the printer's FONT (a 10-point Arial until one is
// given), in black on what is there; SIZETEXT measures a text so. Fonts are
// as high on paper as their points say: their height is scaled from the
// screen's 96 to the printer's pixels per inch.
#pragma once

#include "gui/drawing/font.h"
#include "gui/drawing/geometry.h"
#include "gui/printing/printing_device.h"

#include <memory>
#include <string>
#include <string_view>

namespace gui {

// A page to print: the area to print on and the page's number.
class PRINTEREXPOSEEVENT {
public:
    PRINTEREXPOSEEVENT(const BOUNDINGBOX& area, int page)
        : m_area(area)
        , m_page(page)
    { }

    const BOUNDINGBOX& EXPOSEDAREA() const { return m_area; }
    int PAGENO() const { return m_page; }

private:
    BOUNDINGBOX m_area;
    int m_page;
};

class PRINTER {
public:
    // A job named `jobName` on a copy of `device`, or on the default printer
    // without one.
    explicit PRINTER(std::string jobName, const PRINTINGDEVICE* device = nullptr);
    virtual ~PRINTER();
    PRINTER(const PRINTER&) = delete;
    PRINTER& operator=(const PRINTER&) = delete;

    // Ends the job (one still running is cancelled); safe twice.
    PRINTER& DESTROY();

    // Whether the job can print: its printer is there.
    bool ISVALID() const { return m_dc != nullptr; }
    // The PDF file the job writes instead of printing on its printer
    // (StartDocA's lpszOutput); "" prints on the printer, the PDF printer
    // into the file of its set-up.
    void setOutputFile(std::string path) { m_outputFile = std::move(path); }
    // Prints the job; true only when all of it was printed.
    bool START();
    // Draws one page; true when another page follows. Nothing here.
    virtual bool PRINTEREXPOSE(const PRINTEREXPOSEEVENT& event);

    void TEXTPRINT(std::string_view text, const POINT& where);
    DIMENSION SIZETEXT(std::string_view text) const;
    const std::shared_ptr<gui::FONT>& FONT() const { return m_font; }
    void setFont(std::shared_ptr<gui::FONT> font) { m_font = std::move(font); }

    // The printable area: (0, 0) and its width and height in device pixels.
    BOUNDINGBOX CANVASAREA() const;
    int ORIENTATION() const { return m_device.ORIENTATION(); }
    const PRINTINGDEVICE& device() const { return m_device; }
    // The printer's device context; null when the job cannot print.
    win::HDC HANDLE() const { return m_dc; }

private:
    // The font on this printer, selected for the scope.
    class PrinterFont;

    std::string m_jobName;
    std::string m_outputFile;
    PRINTINGDEVICE m_device;
    win::HDC m_dc = nullptr;
    std::shared_ptr<gui::FONT> m_font;
};

} // namespace gui
