/*
 * Turns a draw object's y-up box into GDI's y-down rectangle and draws a rectangle into a device
 * context, putting back the pen and brush it selected.
 */
#include "gui/drawing/draw_object.h"

#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/drawing/drawing_shapes.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"

namespace gui {

win::RECT DRAWOBJECT::deviceBox(win::LONG canvasHeight) const
{
    // Canvas 300 high, origin y 0, height 45: the top is 255 and the bottom 300, so the box sits
    // on the lower edge.
    const win::LONG top = flippedY(m_origin.y, m_size.height, canvasHeight);
    return {m_origin.x, top, m_origin.x + m_size.width, top + m_size.height};
}

RECTANGLEOBJECT::RECTANGLEOBJECT(const POINT& origin, const DIMENSION& size, std::shared_ptr<gui::PEN> pen,
    std::shared_ptr<gui::BRUSH> brush)
    : DRAWOBJECT(origin, size)
    , m_pen(std::move(pen))
    , m_brush(std::move(brush))
{ }

void RECTANGLEOBJECT::draw(win::HDC hdc, win::LONG canvasHeight) const
{
    const win::RECT box = deviceBox(canvasHeight);
    // Without a pen the brush fills the box unless it is hollow; with neither, nothing is drawn.
    if (!m_pen) {
        if (m_brush && !m_brush->isHollow())
            win::FillRect(hdc, &box, m_brush->HANDLE());
        return;
    }
    const win::HGDIOBJ hollow = win::GetStockObject(win::NULL_BRUSH);
    const win::HGDIOBJ oldPen = win::SelectObject(hdc, m_pen->HANDLE());
    // The NULL stock brush makes Rectangle draw only the outline.
    const win::HGDIOBJ oldBrush = win::SelectObject(hdc, m_brush ? m_brush->HANDLE() : hollow);
    win::Rectangle(hdc, box.left, box.top, box.right, box.bottom);
    // Restored in reverse order, so the DC gets back the objects it had before.
    win::SelectObject(hdc, oldBrush);
    win::SelectObject(hdc, oldPen);
}

} // namespace gui
