#include "graphics/objects/canvas_objects.h"

#include "graphics/context/kit_functions.h"
#include "graphics/context/whole.h"
#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace graphics {

namespace {

// The drawing area in device pixels: X0, Y0 its lower-left corner.
struct Area {
    int32_t x0, y0, w, h;
};

Area areaOf(const DeviceArea& area)
{
    return {area._OORIGIN.x, area._OORIGIN.y, area._ODIM.width, area._ODIM.height};
}

// The logical rectangle that covers the whole drawing area under the y-up
// mapping of the kit's device contexts.
win::RECT canvasRect(const Area& a)
{
    return {a.x0, a.y0 - 1, a.x0 + a.w, a.y0 + a.h - 1};
}

// A world rectangle in device pixels, moved to its lower-left corner by the
// alignment code.
struct Box {
    int32_t x, y, w, h;
};

Box deviceBox(const GRAPHICS& g, double x, double y, double width, double height, AlignCode align)
{
    Box box{g.deviceX(x), g.deviceY(y), g.deviceWidth(width), g.deviceHeight(height)};
    if (align != 0)
        g.GETORIGINPOINT(box.x, box.y, box.w, box.h, align);
    return box;
}

// FillRect in the background colour with a brush selected for the call.
void erase(win::HDC hdc, const win::RECT& rect, win::COLORREF colour)
{
    const win::HBRUSH brush = win::CreateSolidBrush(colour);
    const win::HGDIOBJ old = win::SelectObject(hdc, brush);
    win::FillRect(hdc, &rect, brush);
    win::SelectObject(hdc, old);
    win::DeleteObject(brush);
}

// FillRect with a solid brush of its own, made and deleted at once.
void fillBand(win::HDC hdc, const win::RECT& rect, win::COLORREF colour)
{
    const win::HBRUSH brush = win::CreateSolidBrush(colour);
    win::FillRect(hdc, &rect, brush);
    win::DeleteObject(brush);
}

// How far the colour travels, from the intensity: 4.96 at 0.1 through 1 at
// 10 to 0.1 at 20 (the number of bands, as a fraction of all, after which
// the gradient colour would be reached). Nothing below 0.1: the plain
// background is painted then.
std::optional<float> spreadFactor(double intensity)
{
    const float s = float(std::clamp(intensity, 0.0, 20.0));
    if (!(s >= 0.1f))
        return std::nullopt;
    return s <= 10.0f ? 5.0f - 0.4f * s : 1.0f - 0.09f * (s - 10.0f);
}

// The colours of bands 1 to `bands`, from the background towards the
// gradient colour. A channel stops once it has reached the gradient value;
// each runs on its own, down as well as up.
std::vector<win::COLORREF> bandColours(const Colours& state, float spread, int32_t bands)
{
    const std::array<int, 3> background{win::GetRValue(state._NBACKGRCOLOR),
        win::GetGValue(state._NBACKGRCOLOR), win::GetBValue(state._NBACKGRCOLOR)};
    const std::array<int, 3> gradient{win::GetRValue(state._NGRADIENTCOLOR),
        win::GetGValue(state._NGRADIENTCOLOR), win::GetBValue(state._NGRADIENTCOLOR)};
    const float m = spread * float(bands);
    std::array<int, 3> c = background;
    std::vector<win::COLORREF> colours;
    colours.reserve(size_t(std::max(bands, 0)));
    for (int32_t i = 1; i <= bands; ++i) {
        for (size_t k = 0; k < 3; ++k) {
            const int from = background[k];
            const int to = gradient[k];
            if (from == to || (from < to && c[k] >= to) || (from > to && c[k] <= to))
                continue;
            const float q = 1.0f - (m - float(i)) / m;
            c[k] = std::clamp(from + whole(float(to - from) * q), 0, 255);
        }
        colours.push_back(win::RGB(win::BYTE(c[0]), win::BYTE(c[1]), win::BYTE(c[2])));
    }
    return colours;
}

bool runsInColumns(uint16_t direction)
{
    return direction == kGradientFromRight || direction == kGradientFromLeft;
}

} // namespace

void OBJECTERASECANVAS::DRAW()
{
    const GRAPHICS& g = graphics();
    const win::RECT rect = canvasRect(areaOf(g.area));
    forEachPass(*this, [&](win::HDC hdc) { erase(hdc, rect, g.colours._NBACKGRCOLOR); });
}

void OBJECTFRAMECANVAS::DRAW()
{
    const GRAPHICS& g = graphics();
    const win::RECT rect = canvasRect(areaOf(g.area));
    forEachPass(*this, [&](win::HDC hdc) {
        const win::HGDIOBJ oldBrush = win::SelectObject(hdc, win::GetStockObject(win::NULL_BRUSH));
        const win::HPEN pen
            = win::CreatePen(g.attributes._NLINEPATTERN, g.attributes._NLINEWIDTH, g.colours._NLINECOLOR);
        const win::HGDIOBJ oldPen = win::SelectObject(hdc, pen);
        const int oldMode = win::SetBkMode(hdc, win::TRANSPARENT);
        win::Rectangle(hdc, rect.left, rect.top, rect.right, rect.bottom);
        win::SetBkMode(hdc, oldMode);
        win::SelectObject(hdc, oldPen);
        win::DeleteObject(pen);
        win::SelectObject(hdc, oldBrush);
    });
}

void OBJECTERASEAREA::DRAW()
{
    const GRAPHICS& g = graphics();
    const Box box = deviceBox(g, m_x, m_y, m_width, m_height, m_align);
    const win::RECT rect{box.x, box.y, box.x + box.w - 1, box.y + box.h - 1};
    forEachPass(*this, [&](win::HDC hdc) { erase(hdc, rect, g.colours._NBACKGRCOLOR); });
}

void OBJECTSAVEDAREA::DRAW()
{
    const GRAPHICS& g = graphics();
    if (!g.surfaces._PSAVEMEMDC)
        return;
    const Box box = deviceBox(g, m_x, m_y, m_width, m_height, m_align);
    forEachPass(*this, [&](win::HDC hdc) {
        win::BitBlt(hdc, box.x, box.y, box.w, box.h, g.surfaces._PSAVEMEMDC, 0, 0, win::SRCCOPY);
    });
}

void OBJECTGRADIENTCANVAS::DRAW()
{
    GRAPHICS& g = graphics();
    const std::optional<float> spread = spreadFactor(m_intensity);
    if (!spread) {
        g.PAINTERASECANVAS();
        return;
    }
    const Area a = areaOf(g.area);
    const bool columns = runsInColumns(m_direction);
    const int32_t bands = columns ? a.w : a.h;
    const std::vector<win::COLORREF> colours = bandColours(g.colours, *spread, bands);
    forEachPass(*this, [&](win::HDC hdc) {
        for (int32_t i = 1; i <= bands; ++i) {
            win::RECT band;
            if (columns) {
                const int32_t r = m_direction == kGradientFromLeft ? i : a.w - i + 1;
                band = {a.x0 + r - 1, a.y0 - 1, a.x0 + r, a.y0 - 1 + a.h};
            } else {
                const int32_t r = m_direction == kGradientFromBottom ? i : a.h - i + 1;
                band = {a.x0, a.y0 - 1 + r - 1, a.x0 + a.w, a.y0 - 1 + r};
            }
            fillBand(hdc, band, colours[size_t(i - 1)]);
        }
    });
}

void OBJECTGRADIENTAREA::DRAW()
{
    GRAPHICS& g = graphics();
    const std::optional<float> spread = spreadFactor(m_intensity);
    if (!spread) {
        g.PAINTERASEAREA(m_x, m_y, m_width, m_height, m_align);
        return;
    }
    const Area a = areaOf(g.area);
    const Box box = deviceBox(g, m_x, m_y, m_width, m_height, m_align);
    const bool columns = runsInColumns(m_direction);
    const int32_t bands = columns ? a.w : a.h;
    // The bands of the whole drawing area; those that cross the rectangle are
    // painted within it.
    const std::vector<win::COLORREF> colours = bandColours(g.colours, *spread, bands);
    int32_t first, last;
    switch (m_direction) {
    case kGradientFromBottom:
        first = box.y - a.y0;
        last = box.y + box.h - a.y0;
        break;
    case kGradientFromLeft:
        first = box.x - a.x0;
        last = box.x + box.w - a.x0;
        break;
    case kGradientFromRight:
        first = a.x0 + a.w - box.x - box.w;
        last = a.x0 + a.w - box.x;
        break;
    default:
        first = a.y0 + a.h - box.y - box.h;
        last = a.y0 + a.h - box.y;
        break;
    }
    first = std::max(first, 1);
    last = std::min(last, bands);
    forEachPass(*this, [&](win::HDC hdc) {
        for (int32_t i = first; i <= last; ++i) {
            win::RECT band;
            switch (m_direction) {
            case kGradientFromBottom:
                band = {box.x, a.y0 + i - 1, box.x + box.w, a.y0 + i};
                break;
            case kGradientFromLeft:
                band = {a.x0 + i - 1, box.y, a.x0 + i, box.y + box.h};
                break;
            case kGradientFromRight:
                band = {a.x0 + a.w - i, box.y, a.x0 + a.w - i + 1, box.y + box.h};
                break;
            default:
                band = {box.x, a.y0 + a.h - i, box.x + box.w, a.y0 + a.h - i + 1};
                break;
            }
            fillBand(hdc, band, colours[size_t(i - 1)]);
        }
    });
}

void OBJECTSPOTCANVAS::DRAW()
{
    GRAPHICS& g = graphics();
    const std::optional<float> spread = spreadFactor(m_intensity);
    if (!spread) {
        g.PAINTERASECANVAS();
        return;
    }
    if (m_style <= kGradientFromLeft) {
        g.PAINTGRADIENTCANVAS(m_intensity, m_style);
        return;
    }
    const Area a = areaOf(g.area);
    const win::HDC device = SELECTDRAWDC(1);
    // The profile divides by the height.
    if (!device || a.w <= 0 || a.h <= 0)
        return;

    // Every colour once, into a strip of 2W pixels; each row of the picture
    // is then one copy out of it.
    const win::HDC strip = win::CreateCompatibleDC(device);
    const win::HBITMAP stripBitmap = win::CreateCompatibleBitmap(device, 2 * a.w, 1);
    const win::HGDIOBJ oldBitmap = win::SelectObject(strip, stripBitmap);
    const std::vector<win::COLORREF> colours = bandColours(g.colours, *spread, 2 * a.w);
    for (int32_t i = 1; i <= 2 * a.w; ++i)
        fillBand(strip, {i - 1, 0, i, 1}, colours[size_t(i - 1)]);

    const uint16_t style = std::min(m_style, kSpotUpperLeft);
    const bool mirrored = style == kSpotUpperRight || style == kSpotLowerRight;
    const bool fromTop = style == kSpotLowerRight || style == kSpotLowerLeft;
    forEachPass(*this, [&](win::HDC hdc) {
        for (int32_t j = 0; j <= a.h; ++j) {
            // The row starts d colours into the strip: W at the spot's edge,
            // 0 at the opposite edge, on a quarter circle between.
            const double rise = std::cos(GASIN(double(a.h - j) / a.h));
            const int32_t d = a.w - whole(rise * a.w);
            const int32_t row = fromTop ? a.y0 - 1 + a.h - j : a.y0 - 1 + j;
            if (mirrored)
                win::StretchBlt(hdc, a.x0, row, a.w, 1, strip, a.w + d, 0, -a.w, 1, win::SRCCOPY);
            else
                win::BitBlt(hdc, a.x0, row, a.w, 1, strip, d, 0, win::SRCCOPY);
        }
    });

    win::SelectObject(strip, oldBitmap);
    win::DeleteDC(strip);
    win::DeleteObject(stripBitmap);
}

} // namespace graphics
