#include "graphics/objects/group_pixels.h"

#include "win/gdi.h"

namespace graphics {

GroupPixels::GroupPixels(const GRAPHICS& g, std::size_t expected)
    : m_graphics(&g)
    , m_current(g.colours._NLINECOLOR)
{
    m_points.reserve(expected);
    m_colours.reserve(expected);
}

GroupPixels::GroupPixels(const GRAPHICS& g, const ColouredPointArray& rows, double dx, double dy)
    : GroupPixels(g, rows.size())
{
    for (const ColouredPoint& row : rows) {
        takeColour(row.colour);
        add(row.x + dx, row.y + dy);
    }
}

void GroupPixels::draw(win::HDC hdc) const
{
    win::SetPixelsV(hdc, m_points.data(), m_colours.data(), static_cast<int>(m_points.size()));
}

} // namespace graphics
