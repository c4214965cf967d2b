#include "graphics/objects/shape_objects.h"

#include "graphics/context/angles.h"
#include "graphics/context/whole.h"
#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

// Runs `call` once per draw pass with the shape-object state selected.
template<typename Call>
void drawShape(const OBJECTSHAPE& object, const GRAPHICS& graphics, const FillChoice& fill, Call call)
{
    for (int pass = 1; pass <= 2; ++pass) {
        const win::HDC hdc = object.SELECTDRAWDC(pass);
        if (!hdc)
            return;
        const ShapePass state(hdc, graphics, fill);
        call(hdc);
    }
}

// The device box of an ellipse: X, Y its lower-left corner, RX, RY the radii.
struct EllipseBox {
    int32_t x, y, rx, ry;
};

EllipseBox ellipseBox(const GRAPHICS& graphics, double x, double y, double w, double h, AlignCode align)
{
    EllipseBox box{
        graphics.deviceX(x), graphics.deviceY(y), graphics.deviceWidth(w), graphics.deviceHeight(h)};
    if (align != 0)
        graphics.GETORIGINPOINT(box.x, box.y, 2.0 * box.rx, 2.0 * box.ry, align);
    return box;
}

// A solid rectangle on a screen window whose outline is a thin solid line
// of the fill's own colour, drawn over what lies below, covers its whole box
// in that colour: the same pixels as a FillRect of the box, which spares
// tracing the outline (most of the work on tall thin rectangles).
bool coversItsBoxInOneColour(const GRAPHICS& graphics, const FillChoice& fill)
{
    const Colours& colours = graphics.colours;
    const DrawingAttributes& attributes = graphics.attributes;
    return graphics._ODEVICE && graphics._ODEVICE->deviceType() == kScreenDevice && fill.fill
        && fill.style == kSolidFillStyle && attributes._NRASTERMODE == win::R2_COPYPEN
        && attributes._NLINEPATTERN == win::PS_SOLID && attributes._NLINEWIDTH >= 0
        && attributes._NLINEWIDTH <= 1 && colours._NLINECOLOR == colours._NFILLCOLOR
        && (colours._NFILLCOLOR >> 24) == 0;
}

// Fills `box` (logical units of the pass's mapping) in the fill colour on
// every draw pass.
void fillBoxOnEachPass(const OBJECTSHAPE& object, const GRAPHICS& graphics, const win::RECT& box)
{
    const win::HBRUSH brush = win::CreateSolidBrush(graphics.colours._NFILLCOLOR);
    forEachPass(object, [&](win::HDC hdc) { win::FillRect(hdc, &box, brush); });
    win::DeleteObject(brush);
}

} // namespace

OBJECTRECTANGLE::OBJECTRECTANGLE(
    GRAPHICS& graphics, double a, double b, double c, double d, int fill, AlignCode align, int mode)
    : OBJECTSHAPE(graphics)
    , m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
    , m_fill(fill)
    , m_align(align)
    , m_mode(mode)
{ }

void OBJECTRECTANGLE::DRAW()
{
    const GRAPHICS& g = graphics();
    double x1, y1, w, h;
    if (m_mode == 1) {
        x1 = std::min(m_a, m_c);
        y1 = std::min(m_b, m_d);
        w = std::max(m_a, m_c) - x1;
        h = std::max(m_b, m_d) - y1;
    } else {
        x1 = m_a;
        y1 = m_b;
        w = m_c;
        h = m_d;
    }
    if (m_align != 0)
        g.GETORIGINPOINT(x1, y1, w, h, m_align);
    const int32_t left = g.deviceX(x1);
    const int32_t bottom = g.deviceY(y1);
    const int32_t right = g.deviceX(x1 + w);
    const int32_t top = g.deviceY(y1 + h);

    if (left == right && bottom == top) {
        // A box of one device point: that pixel in the line colour, nothing else.
        for (int pass = 1; pass <= 2; ++pass) {
            const win::HDC hdc = SELECTDRAWDC(pass);
            if (!hdc)
                return;
            const RasterPass state(hdc, g);
            win::SetPixelV(hdc, left, bottom, g.colours._NLINECOLOR);
        }
        return;
    }
    const FillChoice fill = fillChoice(m_fill, true);
    if (coversItsBoxInOneColour(g, fill)) {
        fillBoxOnEachPass(*this, g, win::RECT{left, bottom - 1, right + 1, top});
        return;
    }
    drawShape(*this, g, fill, [&](win::HDC hdc) { win::Rectangle(hdc, left, bottom - 1, right + 1, top); });
}

OBJECTRECTANGLEROUNDED::OBJECTRECTANGLEROUNDED(GRAPHICS& graphics, double x, double y, double w, double h,
    double cornerWidth, double cornerHeight, int fill, AlignCode align)
    : OBJECTSHAPE(graphics)
    , m_x(x)
    , m_y(y)
    , m_w(w)
    , m_h(h)
    , m_cornerWidth(cornerWidth)
    , m_cornerHeight(cornerHeight)
    , m_fill(fill)
    , m_align(align)
{ }

void OBJECTRECTANGLEROUNDED::DRAW()
{
    const GRAPHICS& g = graphics();
    double x = m_x;
    double y = m_y;
    if (m_align != 0)
        g.GETORIGINPOINT(x, y, m_w, m_h, m_align);
    const int32_t left = g.deviceX(x);
    const int32_t bottom = g.deviceY(y);
    const int32_t width = g.deviceWidth(m_w);
    const int32_t height = g.deviceHeight(m_h);
    const int32_t cornerWidth = g.deviceWidth(m_cornerWidth);
    const int32_t cornerHeight = g.deviceHeight(m_cornerHeight);
    drawShape(*this, g, fillChoice(m_fill, true), [&](win::HDC hdc) {
        win::RoundRect(hdc, left, bottom - 1, left + width + 1, bottom + height, cornerWidth, cornerHeight);
    });
}

OBJECTELLIPSE::OBJECTELLIPSE(
    GRAPHICS& graphics, double x, double y, double w, double h, int fill, AlignCode align)
    : OBJECTSHAPE(graphics)
    , m_x(x)
    , m_y(y)
    , m_w(w)
    , m_h(h)
    , m_fill(fill)
    , m_align(align)
{ }

void OBJECTELLIPSE::DRAW()
{
    const GRAPHICS& g = graphics();
    const EllipseBox box = ellipseBox(g, m_x, m_y, m_w, m_h, m_align);
    drawShape(*this, g, fillChoice(m_fill, true),
        [&](win::HDC hdc) { win::Ellipse(hdc, box.x, box.y, box.x + 2 * box.rx, box.y + 2 * box.ry); });
}

OBJECTELLIPSEPART::OBJECTELLIPSEPART(GRAPHICS& graphics, double x, double y, double w, double h, double start,
    double end, int kind, int fill, AlignCode align)
    : OBJECTSHAPE(graphics)
    , m_x(x)
    , m_y(y)
    , m_w(w)
    , m_h(h)
    , m_start(start)
    , m_end(end)
    , m_kind(kind)
    , m_fill(fill)
    , m_align(align)
{ }

void OBJECTELLIPSEPART::DRAW()
{
    const GRAPHICS& g = graphics();
    const EllipseBox box = ellipseBox(g, m_x, m_y, m_w, m_h, m_align);
    const int32_t cx = box.x + box.rx;
    const int32_t cy = box.y + box.ry;
    // A point 1000 pixels out from the centre; 0 degrees up, 90 to the right.
    auto radial = [&](double degrees) {
        const double r = degrees / kDegreesPerRadian;
        return win::POINT{cx + whole(1000.0 * std::sin(r)), cy + whole(1000.0 * std::cos(r))};
    };
    const win::POINT from = radial(m_end);
    const win::POINT to = radial(m_start);
    const int32_t right = box.x + 2 * box.rx;
    const int32_t top = box.y + 2 * box.ry;
    drawShape(*this, g, fillChoice(m_fill, true), [&](win::HDC hdc) {
        if (m_kind == 0)
            win::Arc(hdc, box.x, box.y, right, top, from.x, from.y, to.x, to.y);
        else if (m_kind == 2)
            win::Pie(hdc, box.x, box.y, right, top, from.x, from.y, to.x, to.y);
        else
            win::Chord(hdc, box.x, box.y, right, top, from.x, from.y, to.x, to.y);
    });
}

OBJECTPOLYGON::OBJECTPOLYGON(GRAPHICS& graphics, const PointArray& points, int fill)
    : OBJECTSHAPE(graphics)
    , m_points(&points)
    , m_fill(fill)
{ }

void OBJECTPOLYGON::DRAW()
{
    const GRAPHICS& g = graphics();
    if (m_points->size() < 2)
        return;
    std::vector<win::POINT> points;
    points.reserve(m_points->size() + 1);
    for (const auto& row : *m_points) {
        const double x = row.size() > 0 ? row[0] : 0.0;
        const double y = row.size() > 1 ? row[1] : 0.0;
        points.push_back({g.deviceX(x), g.deviceY(y)});
    }
    if (points.back().x != points.front().x || points.back().y != points.front().y)
        points.push_back(points.front());
    // FillCode 160 is a solid fill here, on a transparent background.
    drawShape(*this, g, fillChoice(m_fill, false),
        [&](win::HDC hdc) { win::Polygon(hdc, points.data(), int(points.size())); });
}

void OBJECTFILLING::DRAW()
{
    const GRAPHICS& g = graphics();
    const int32_t x = g.deviceX(m_x);
    const int32_t y = g.deviceY(m_y);
    // On a screen window the fill is made in the refresh bitmap and copied over.
    const win::HDC hdc = SELECTDRAWDC(g.GETDEVICETYPE() == kScreenDevice ? 2 : 1);
    const win::HDC device = SELECTDRAWDC(1);
    if (!hdc || !device)
        return;
    {
        const ShapePass state(hdc, g, fillChoice(1, false));
        win::ExtFloodFill(hdc, x, y, win::GetPixel(hdc, x, y), win::FLOODFILLSURFACE);
    }
    win::BitBlt(device, g.area._OORIGIN.x, g.area._OORIGIN.y - 1, g.area._ODIM.width, g.area._ODIM.height,
        hdc, g.area._OORIGIN.x, g.area._OORIGIN.y - 1, win::SRCCOPY);
}

} // namespace graphics
