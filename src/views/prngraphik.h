// PRNGRAPHIK: a view printed as a vector drawing on one page: the view's
// caption above, the view's own picture in a square drawing area, the
// maker's notice and the shell's caption at the foot. The view draws itself
// through the printer's drawing context (PrintableView); a window that is
// no such view, or that has gone before the page is printed, leaves the
// drawing area empty.
#pragma once

#include "graphics/windows/gprinter.h"
#include "gui/windows/window_guard.h"
#include "views/printout_page.h"

namespace gui {
class WINDOW;
}

namespace views {

class PRNGRAPHIK : public graphics::GPRINTER {
public:
    // A job named after the window's caption on g_printer, or on the default
    // printer while g_printer is empty; the drawing area follows that
    // printer's orientation.
    explicit PRNGRAPHIK(gui::WINDOW& window);
    ~PRNGRAPHIK() override;

    bool PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event) override;
    void PAINT() override;

private:
    PRNGRAPHIK(gui::WINDOW& window, const AreaPercent& area);

    gui::WindowGuard<gui::WINDOW> m_window;
};

} // namespace views
