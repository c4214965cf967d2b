// The pixels of a group of coloured points, drawn in one call: what point
// groups and pixel marker groups draw.
#pragma once

#include "graphics/context/graphics.h"
#include "win/core/gdi_handles.h"

#include <vector>

namespace graphics {

class GroupPixels {
public:
    // Each row's point, moved by (dx, dy), in the colour its row gives or
    // else the one of the row before (the line colour for the first).
    GroupPixels(const GRAPHICS& g, const ColouredPointArray& rows, double dx, double dy);

    bool empty() const { return m_points.empty(); }
    void draw(win::HDC hdc) const;

private:
    std::vector<win::POINT> m_points;
    std::vector<win::COLORREF> m_colours;
};

} // namespace graphics
