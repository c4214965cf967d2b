#include "graphics/objects/group_pixels.h"

#include "win/gdi.h"

namespace graphics {

GroupPixels::GroupPixels(const GRAPHICS& g, const ColouredPointArray& rows, double dx, double dy)
{
    m_points.reserve(rows.size());
    m_colours.reserve(rows.size());
    win::COLORREF current = g.colours._NLINECOLOR;
    for (const ColouredPoint& row : rows) {
        if (!row.colour.empty()) {
            if (const auto colour = row.colour.rgb())
                current = *colour;
        }
        m_points.push_back({g.deviceX(row.x + dx), g.deviceY(row.y + dy)});
        m_colours.push_back(current);
    }
}

void GroupPixels::draw(win::HDC hdc) const
{
    win::SetPixelsV(hdc, m_points.data(), m_colours.data(), static_cast<int>(m_points.size()));
}

} // namespace graphics
