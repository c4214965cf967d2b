#include "gui/drawing/pen.h"

#include "win/gdi/objects/drawing_objects.h"

#include <algorithm>

namespace gui {

PEN::PEN(const COLOR& colour, int lineStyle, int width)
    : m_colour(colour)
    , m_lineStyle(lineStyle >= LINESOLID && lineStyle <= LINEINVISIBLE ? lineStyle : LINESOLID)
    , m_width(std::max(1, width))
    , m_handle(win::CreatePen(m_lineStyle, m_width, colour.ColorRef()))
{ }

PEN::~PEN()
{
    DESTROY();
}

void PEN::DESTROY()
{
    if (m_handle)
        win::DeleteObject(m_handle);
    m_handle = nullptr;
}

} // namespace gui
