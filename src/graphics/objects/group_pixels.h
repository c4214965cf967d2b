// The pixels of a group of coloured points, drawn in one call: what point
// groups and pixel marker groups draw.
#pragma once

#include "graphics/context/graphics.h"
#include "win/core/gdi_handles.h"

#include <cstddef>
#include <vector>

namespace graphics {

class GroupPixels {
public:
    // An empty group with room for `expected` points; its first points take
    // the line colour.
    GroupPixels(const GRAPHICS& g, std::size_t expected);
    // Each row's point, moved by (dx, dy), in the colour its row gives or
    // else the one of the row before (the line colour for the first).
    GroupPixels(const GRAPHICS& g, const ColouredPointArray& rows, double dx, double dy);

    // The points added from now on take the colour, when it names one.
    void takeColour(const ColorArgument& colour)
    {
        if (colour.empty())
            return;
        if (const auto rgb = colour.rgb())
            m_current = *rgb;
    }
    // A point in world units, in the current colour.
    void add(double x, double y)
    {
        m_points.push_back({m_graphics->deviceX(x), m_graphics->deviceY(y)});
        m_colours.push_back(m_current);
    }

    bool empty() const { return m_points.empty(); }
    void draw(win::HDC hdc) const;

private:
    const GRAPHICS* m_graphics;
    win::COLORREF m_current;
    std::vector<win::POINT> m_points;
    std::vector<win::COLORREF> m_colours;
};

} // namespace graphics
