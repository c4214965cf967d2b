// PRNFENSTER: a window printed as a picture on one page: its caption above,
// then the whole window (frame and caption included) as the screen shows
// it, stretched to fill the text area's width or the room below the caption
// without changing its proportions, centred; the maker's notice and the
// shell's caption at the foot. A window that has gone leaves the page
// without its picture.
#pragma once

#include "gui/printing/printer.h"
#include "gui/windows/window_guard.h"

namespace gui {
class WINDOW;
}

namespace views {

class PRNFENSTER : public gui::PRINTER {
public:
    // A job named after the window's caption on g_printer, or on the default
    // printer while g_printer is empty.
    explicit PRNFENSTER(gui::WINDOW& window);
    ~PRNFENSTER() override;

    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event) override;

private:
    // The window's picture into the box (y up, device pixels of the page).
    void printPicture(const gui::WINDOW& window, const gui::BOUNDINGBOX& box, int32_t pageHeight);

    gui::WindowGuard<gui::WINDOW> m_window;
    std::string m_caption;
};

} // namespace views
