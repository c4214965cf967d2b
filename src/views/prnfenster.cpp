#include "views/prnfenster.h"

#include "graphics/context/whole.h"
#include "pictures/window_dc.h"
#include "views/printout_page.h"

#include <algorithm>

namespace views {

PRNFENSTER::PRNFENSTER(gui::WINDOW& window)
    : PRINTER(window.CAPTION(), printerInUse())
    , m_window(window)
    , m_caption(window.CAPTION())
{ }

PRNFENSTER::~PRNFENSTER() = default;

bool PRNFENSTER::PRINTEREXPOSE(const gui::PRINTEREXPOSEEVENT& event)
{
    const gui::DIMENSION page = event.EXPOSEDAREA().size;
    const TextPage text = textPage(page, ORIENTATION());
    const KeptFont kept(*this);
    selectFont(*this, 12, true);
    const int32_t captionLine = text.top - text.lineHeight;
    printCentred(*this, m_caption, text.left, text.textWidth(), captionLine);
    if (const gui::WINDOW* window = m_window.get()) {
        // Below the caption's line, down to the last text line.
        const int32_t top = captionLine - text.lineHeight;
        printPicture(*window, {{text.left, text.bottom}, {text.textWidth(), top - text.bottom}}, page.height);
    }
    printWindowFooter(*this, page);
    return false;
}

void PRNFENSTER::printPicture(const gui::WINDOW& window, const gui::BOUNDINGBOX& box, int32_t pageHeight)
{
    const gui::DIMENSION size = window.SIZE();
    if (!HANDLE() || size.width <= 0 || size.height <= 0 || box.size.width <= 0 || box.size.height <= 0)
        return;
    const double scale = std::min(
        static_cast<double>(box.size.width) / size.width, static_cast<double>(box.size.height) / size.height);
    const int32_t width = graphics::whole(size.width * scale);
    const int32_t height = graphics::whole(size.height * scale);
    const int32_t left = box.left() + (box.size.width - width) / 2;
    const pictures::WindowDc source(window.HANDLE(), true);
    if (!source.get())
        return;
    // In the printer's own pixels, counted from the page's top.
    const win::DCStateGuard state(HANDLE());
    win::SetMapMode(HANDLE(), win::MM_TEXT);
    win::SetWindowOrgEx(HANDLE(), 0, 0, nullptr);
    win::SetViewportOrgEx(HANDLE(), 0, 0, nullptr);
    win::SelectClipRgn(HANDLE(), nullptr);
    win::StretchBlt(HANDLE(), left, pageHeight - box.top(), width, height, source.get(), 0, 0, size.width,
        size.height, win::SRCCOPY);
}

} // namespace views
