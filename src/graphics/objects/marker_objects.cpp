#include "graphics/objects/marker_objects.h"

#include "graphics/context/whole.h"
#include "graphics/objects/draw_passes.h"
#include "graphics/objects/group_pixels.h"
#include "win/gdi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace graphics {

namespace {

constexpr int kPixel = 1;
constexpr int kFirstArrow = 11;
constexpr int kLastGroupKind = 10;

// The half sizes of a symbol in device pixels: a, b along x and y, c, d the
// same times 0.707 (the square inside the circle, the arrow heads). The
// arrows are twice as large.
struct MarkerSize {
    int32_t a = 1, b = 1, c = 1, d = 1;
};

MarkerSize markerSize(const DrawingAttributes& attributes, const DeviceArea& area, double scale)
{
    const double half = attributes._FMARKERSIZE / 2.0;
    const double rx = area._NPIXPROINCHX * half / 72.0;
    const double ry = area._NPIXPROINCHY * half / 72.0;
    // Never below one pixel, however small the size.
    const auto atLeastOne = [](double pixels) { return std::max(whole(pixels), 1); };
    return {atLeastOne(rx * scale), atLeastOne(ry * scale), atLeastOne(rx * 0.707 * scale),
        atLeastOne(ry * 0.707 * scale)};
}

bool filledKind(int kind)
{
    return kind == 6 || kind == 8;
}

void line(win::HDC hdc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    win::MoveToEx(hdc, x1, y1, nullptr);
    win::LineTo(hdc, x2, y2);
}

// The symbol of kinds 2 to 14 at (x, y) with the pen and brush selected.
void drawSymbol(win::HDC hdc, int kind, int32_t x, int32_t y, const MarkerSize& s)
{
    switch (kind) {
    case 2:
    case 3:
    case 4:
        if (kind != 3) {
            line(hdc, x - s.a, y, x + s.a, y);
            line(hdc, x, y - s.b, x, y + s.b);
        }
        if (kind != 2) {
            line(hdc, x - s.c, y + s.d, x + s.c, y - s.d);
            line(hdc, x + s.c, y + s.d, x - s.c, y - s.d);
        }
        break;
    case 5:
    case 6:
        win::Ellipse(hdc, x - s.a, y - s.b, x + s.a, y + s.b);
        break;
    case 7:
    case 8:
        win::Rectangle(hdc, x - s.c, y - s.d - 1, x + s.c + 1, y + s.d);
        break;
    case 9:
        line(hdc, x - s.a, y, x + s.a, y);
        break;
    case 10:
        line(hdc, x, y - s.b, x, y + s.b);
        break;
    case 11:
        line(hdc, x, y, x - s.c, y + s.d);
        line(hdc, x, y, x - s.c, y - s.d);
        line(hdc, x, y, x - s.a, y);
        break;
    case 12:
        line(hdc, x, y, x + s.c, y + s.d);
        line(hdc, x, y, x + s.c, y - s.d);
        line(hdc, x, y, x + s.a, y);
        break;
    case 13:
        line(hdc, x, y, x - s.c, y - s.d);
        line(hdc, x, y, x + s.c, y - s.d);
        line(hdc, x, y, x, y - s.b);
        break;
    case 14:
        line(hdc, x, y, x - s.c, y + s.d);
        line(hdc, x, y, x + s.c, y + s.d);
        line(hdc, x, y, x, y + s.b);
        break;
    default:
        break;
    }
}

// Kinds 5 and above select a brush: a solid one in the fill colour for the
// filled kinds, the hollow one for the others. Put back when it goes.
class MarkerBrush {
public:
    MarkerBrush(win::HDC hdc, const Colours& colours, int kind)
        : m_hdc(hdc)
        , m_selects(kind >= 5)
    {
        if (!m_selects)
            return;
        if (filledKind(kind))
            m_brush = win::CreateSolidBrush(colours._NFILLCOLOR);
        m_oldBrush = win::SelectObject(hdc, m_brush ? m_brush : win::GetStockObject(win::NULL_BRUSH));
    }
    ~MarkerBrush()
    {
        if (!m_selects)
            return;
        win::SelectObject(m_hdc, m_oldBrush);
        if (m_brush)
            win::DeleteObject(m_brush);
    }
    MarkerBrush(const MarkerBrush&) = delete;
    MarkerBrush& operator=(const MarkerBrush&) = delete;

private:
    win::HDC m_hdc;
    bool m_selects;
    win::HGDIOBJ m_brush = nullptr;
    win::HGDIOBJ m_oldBrush = nullptr;
};

// The marker pen: solid, _NMARKERLINEWIDTH wide, in a colour.
class MarkerPen {
public:
    MarkerPen(win::HDC hdc, const DrawingAttributes& attributes, win::COLORREF colour)
        : m_hdc(hdc)
        , m_pen(win::CreatePen(win::PS_SOLID, attributes._NMARKERLINEWIDTH, colour))
        , m_oldPen(win::SelectObject(hdc, m_pen))
    { }
    ~MarkerPen()
    {
        win::SelectObject(m_hdc, m_oldPen);
        win::DeleteObject(m_pen);
    }
    MarkerPen(const MarkerPen&) = delete;
    MarkerPen& operator=(const MarkerPen&) = delete;

private:
    win::HDC m_hdc;
    win::HGDIOBJ m_pen;
    win::HGDIOBJ m_oldPen;
};

} // namespace

void OBJECTMARKER::DRAW()
{
    const GRAPHICS& g = graphics();
    const int32_t x = g.deviceX(m_x);
    const int32_t y = g.deviceY(m_y);
    const int kind = g.attributes._NMARKERSURF;
    const MarkerSize size
        = kind == kPixel ? MarkerSize{} : markerSize(g.attributes, g.area, kind >= kFirstArrow ? 2.0 : 1.0);
    forEachPass(*this, [&](win::HDC hdc) {
        const MarkerBrush brush(hdc, g.colours, kind);
        std::optional<MarkerPen> pen;
        if (kind != kPixel)
            pen.emplace(hdc, g.attributes, g.colours._NLINECOLOR);
        const RasterPass raster(hdc, g);
        if (kind == kPixel)
            win::SetPixelV(hdc, x, y, g.colours._NLINECOLOR);
        else
            drawSymbol(hdc, kind, x, y, size);
    });
}

OBJECTMARKERGROUP::OBJECTMARKERGROUP(
    GRAPHICS& graphics, const ColouredPointArray& points, double dx, double dy)
    : OBJECTSHAPE(graphics)
    , m_points(&points)
    , m_dx(std::isnan(dx) ? 0.0 : dx)
    , m_dy(std::isnan(dy) ? 0.0 : dy)
{ }

void OBJECTMARKERGROUP::DRAW()
{
    const GRAPHICS& g = graphics();
    if (m_points->empty())
        return;
    struct Marker {
        int32_t x, y;
        std::optional<win::COLORREF> colour; // from this row on
    };
    std::vector<Marker> markers;
    markers.reserve(m_points->size());
    for (const ColouredPoint& row : *m_points)
        markers.push_back({g.deviceX(row.x + m_dx), g.deviceY(row.y + m_dy), row.colour.rgb()});
    if (!markers.front().colour)
        markers.front().colour = g.colours._NLINECOLOR;
    const int kind = g.attributes._NMARKERSURF;
    const MarkerSize size = kind == kPixel ? MarkerSize{} : markerSize(g.attributes, g.area, 1.0);
    const std::optional<GroupPixels> pixels
        = kind == kPixel ? std::make_optional<GroupPixels>(g, *m_points, m_dx, m_dy) : std::nullopt;
    forEachPass(*this, [&](win::HDC hdc) {
        const MarkerBrush brush(hdc, g.colours, kind);
        const RasterPass raster(hdc, g);
        if (pixels) {
            pixels->draw(hdc);
        } else if (kind > kPixel && kind <= kLastGroupKind) {
            // A new pen for every row with a colour; the one before goes first.
            std::optional<MarkerPen> pen;
            for (const Marker& marker : markers) {
                if (marker.colour) {
                    pen.reset();
                    pen.emplace(hdc, g.attributes, *marker.colour);
                }
                drawSymbol(hdc, kind, marker.x, marker.y, size);
            }
        }
    });
}

} // namespace graphics
