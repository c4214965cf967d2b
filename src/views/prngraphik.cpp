#include "views/prngraphik.h"

#include "views/printable_view.h"

namespace views {

PRNGRAPHIK::PRNGRAPHIK(gui::WINDOW& window)
    : PRNGRAPHIK(window, drawingAreaPercent(orientationInUse()))
{ }

PRNGRAPHIK::PRNGRAPHIK(gui::WINDOW& window, const AreaPercent& area)
    : GPRINTER(window.CAPTION(), printerInUse(), area.x, area.y, area.width, area.height)
    , m_window(window)
{ }

PRNGRAPHIK::~PRNGRAPHIK() = default;

bool PRNGRAPHIK::PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event)
{
    const gui::DIMENSION page = event.EXPOSEDAREA().size;
    const KeptFont kept(*this);
    if (const gui::WINDOW* window = m_window.get()) {
        selectFont(*this, 12, true);
        printCentred(*this, window->CAPTION(), 0, page.width, fractionOf(page.height, 0.9));
    }
    printWindowFooter(*this, page);
    PAINTNEW();
    return false;
}

void PRNGRAPHIK::PAINT()
{
    auto* view = dynamic_cast<PrintableView*>(m_window.get());
    if (view && _ODEVGRAPHICS)
        view->PAINT(*_ODEVGRAPHICS);
}

} // namespace views
