#include "graphics/objects/line_objects.h"

#include "graphics/objects/draw_passes.h"
#include "graphics/objects/group_pixels.h"
#include "win/gdi.h"

#include <vector>

namespace graphics {

namespace {

win::POINT devicePoint(const GRAPHICS& g, double x, double y)
{
    return {g.deviceX(x), g.deviceY(y)};
}

} // namespace

void OBJECTPOINT::DRAW()
{
    const GRAPHICS& g = graphics();
    const win::POINT p = devicePoint(g, m_x, m_y);
    forEachPass(*this, [&](win::HDC hdc) {
        const RasterPass state(hdc, g);
        win::SetPixelV(hdc, p.x, p.y, g.colours._NLINECOLOR);
    });
}

void OBJECTCROSS::DRAW()
{
    const GRAPHICS& g = graphics();
    const win::POINT p = devicePoint(g, m_x, m_y);
    const win::POINT pixels[] = {{p.x, p.y}, {p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
    forEachPass(*this, [&](win::HDC hdc) {
        const RasterPass state(hdc, g);
        for (const win::POINT& pixel : pixels)
            win::SetPixelV(hdc, pixel.x, pixel.y, g.colours._NLINECOLOR);
    });
}

void OBJECTPOINTGROUP::DRAW()
{
    const GRAPHICS& g = graphics();
    std::optional<GroupPixels> fromRows;
    if (!m_gathered)
        fromRows.emplace(g, *m_points, m_dx, m_dy);
    const GroupPixels& pixels = m_gathered ? *m_gathered : *fromRows;
    if (pixels.empty())
        return;
    forEachPass(*this, [&](win::HDC hdc) {
        const RasterPass state(hdc, g);
        pixels.draw(hdc);
    });
}

void OBJECTLINE::DRAW()
{
    const GRAPHICS& g = graphics();
    const win::POINT from = devicePoint(g, m_x1, m_y1);
    const win::POINT to = devicePoint(g, m_x2, m_y2);
    forEachPass(*this, [&](win::HDC hdc) {
        const LinePass state(hdc, g);
        win::MoveToEx(hdc, from.x, from.y, nullptr);
        win::LineTo(hdc, to.x, to.y);
    });
}

void OBJECTLINIENGROUP::DRAW()
{
    const GRAPHICS& g = graphics();
    struct Step {
        bool segment;
        win::POINT from; // a point row's point
        win::POINT to;
    };
    std::vector<Step> steps;
    steps.reserve(m_points->size());
    for (const std::vector<double>& row : *m_points) {
        const win::POINT first = devicePoint(g, element(row, 0) + m_dx, element(row, 1) + m_dy);
        if (row.size() >= 4)
            steps.push_back({true, first, devicePoint(g, row[2] + m_dx, row[3] + m_dy)});
        else
            steps.push_back({false, first, first});
    }
    if (steps.empty())
        return;
    forEachPass(*this, [&](win::HDC hdc) {
        const LinePass state(hdc, g);
        for (size_t j = 0; j < steps.size(); ++j) {
            const Step& step = steps[j];
            if (step.segment) {
                win::MoveToEx(hdc, step.from.x, step.from.y, nullptr);
                win::LineTo(hdc, step.to.x, step.to.y);
            } else if (j == 0) {
                win::MoveToEx(hdc, step.from.x, step.from.y, nullptr);
            } else {
                win::LineTo(hdc, step.from.x, step.from.y);
            }
        }
    });
}

} // namespace graphics
