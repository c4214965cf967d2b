#include "graphics/objects/text_objects.h"

#include "graphics/context/angles.h"
#include "graphics/context/kit_functions.h"
#include "graphics/context/whole.h"
#include "win/gdi.h"

#include <cmath>
#include <vector>

namespace graphics {

namespace {

constexpr size_t kMaxRingCharacters = 200;

// The text's characters (UTF-8 sequences), at most `limit` of them.
std::vector<std::string> characters(const std::string& text, size_t limit)
{
    std::vector<std::string> result;
    for (size_t i = 0; i < text.size() && result.size() < limit;) {
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

win::SIZE extentOf(win::HDC hdc, const std::string& text)
{
    win::SIZE size{};
    win::GetTextExtentPoint32A(hdc, text.c_str(), int(text.size()), &size);
    return size;
}

// The text state of one pass, put back when it goes out of scope.
class TextPass {
public:
    TextPass(win::HDC hdc, const Colours& colours, const DrawingAttributes& attributes, win::UINT align,
        int bkMode)
        : m_hdc(hdc)
        , m_oldColour(win::SetTextColor(hdc, colours._NTEXTCOLOR))
        , m_oldAlign(win::SetTextAlign(hdc, align))
        , m_oldBkMode(win::SetBkMode(hdc, bkMode))
        , m_oldRop(win::SetROP2(hdc, attributes._NRASTERMODE))
    { }
    ~TextPass()
    {
        win::SetROP2(m_hdc, m_oldRop);
        win::SetBkMode(m_hdc, m_oldBkMode);
        win::SetTextAlign(m_hdc, m_oldAlign);
        win::SetTextColor(m_hdc, m_oldColour);
    }
    TextPass(const TextPass&) = delete;
    TextPass& operator=(const TextPass&) = delete;

private:
    win::HDC m_hdc;
    win::COLORREF m_oldColour;
    win::UINT m_oldAlign;
    int m_oldBkMode;
    int m_oldRop;
};

// Selects a font for the life of the object.
class FontSelection {
public:
    FontSelection(win::HDC hdc, win::HGDIOBJ font)
        : m_hdc(hdc)
        , m_old(win::SelectObject(hdc, font))
    { }
    ~FontSelection() { win::SelectObject(m_hdc, m_old); }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    win::HDC m_hdc;
    win::HGDIOBJ m_old;
};

} // namespace

OBJECTSTRING::OBJECTSTRING(
    GRAPHICS& graphics, double x, double y, std::string text, AlignCode align, int back, bool measure)
    : OBJECTSHAPE(graphics)
    , m_x(x)
    , m_y(y)
    , m_text(std::move(text))
    , m_align(align)
    , m_back(back)
    , m_measure(measure)
{ }

void OBJECTSTRING::DRAW()
{
    const GRAPHICS& g = graphics();
    int32_t x = 0;
    int32_t y = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        const win::HDC hdc = SELECTDRAWDC(pass);
        if (!hdc)
            return;
        const FontSelection font(hdc, g.font._PFONT);
        if (pass == 1) {
            const win::SIZE extent = extentOf(hdc, m_text);
            if (m_measure) {
                const WorldMapping& world = g.world;
                const double angle = g.font._FFONTANGLE;
                if (angle == 0.0 || angle == 180.0) {
                    _FWEITE = extent.cx / world._FFACTORX;
                    _FHOEHE = extent.cy / world._FFACTORY;
                } else {
                    const double r = (angle + 90) * kPi / 180;
                    _FWEITE = std::hypot(
                        extent.cx / world._FFACTORX * std::sin(r), extent.cx / world._FFACTORY * std::cos(r));
                    _FHOEHE = std::hypot(
                        extent.cy / world._FFACTORY * std::sin(r), extent.cy / world._FFACTORX * std::cos(r));
                }
                return;
            }
            x = g.deviceX(m_x);
            y = g.deviceY(m_y);
            if (m_align != 0) {
                if (g.font._FFONTANGLE == 0.0)
                    g.GETORIGINPOINT(x, y, extent.cx, extent.cy, m_align);
                else
                    g.GETORIGINPOINTANGLE(x, y, extent.cx, extent.cy, m_align);
            }
        }
        const TextPass state(hdc, g.colours, g.attributes, win::TA_BOTTOM | win::TA_LEFT,
            m_back == 10 ? win::TRANSPARENT : win::OPAQUE);
        win::TextOutA(hdc, x, y, m_text.c_str(), int(m_text.size()));
    }
}

OBJECTSTRINGRING::OBJECTSTRINGRING(GRAPHICS& graphics, double x, double y, double radius, double angle,
    int arcAlign, int ringDirection, std::string text, AlignCode align)
    : OBJECTSHAPE(graphics)
    , m_x(x)
    , m_y(y)
    , m_radius(radius)
    , m_angle(angle)
    , m_arcAlign(arcAlign)
    , m_ringDirection(ringDirection)
    , m_text(std::move(text))
    , m_align(align)
{ }

void OBJECTSTRINGRING::DRAW()
{
    const GRAPHICS& g = graphics();
    const std::vector<std::string> chars = characters(m_text, kMaxRingCharacters);
    const size_t n = chars.size();
    const double radius = m_radius * g.world._FFACTORX; // device pixels; the ring stays circular
    int32_t cx = g.deviceX(m_x);
    int32_t cy = g.deviceY(m_y);
    const int32_t diameter = whole(2 * radius);
    if (m_align != 10)
        g.GETORIGINPOINT(cx, cy, diameter, diameter, m_align);
    const int dir = m_ringDirection == 3 ? +1 : -1;
    const double turn = m_ringDirection == 3 ? 0 : 180;

    std::vector<double> widths(n);
    double start = 0; // degrees
    double inward = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        const win::HDC hdc = SELECTDRAWDC(pass);
        if (!hdc || n == 0)
            return;
        const FontSelection font(hdc, g.font._PFONT);
        win::LOGFONTA logFont{};
        win::GetObjectA(g.font._PFONT, sizeof logFont, &logFont);
        if (pass == 1) {
            for (size_t k = 0; k < n; ++k) {
                widths[k] = extentOf(hdc, chars[k]).cx;
                if (widths[k] > radius)
                    return; // a character wider than the radius: nothing is drawn
            }
            double total = 0;
            if (m_arcAlign != 0) {
                for (double w : widths)
                    total += dir * GASIN(w / radius);
                if (m_arcAlign == 2)
                    total /= 2;
            }
            start = m_angle - total * kDegreesPerRadian
                + dir * kDegreesPerRadian * GASIN((widths[0] / 2) / radius);
            if (m_ringDirection != 3)
                inward = extentOf(hdc, "A").cy / 2.0;
        }
        const TextPass state(hdc, g.colours, g.attributes, win::TA_BASELINE | win::TA_LEFT, win::TRANSPARENT);
        double a = 0; // radians
        for (size_t k = 0; k < n; ++k) {
            const double half = dir * GASIN((widths[k] / 2) / radius);
            const double theta = a * kDegreesPerRadian + start;
            const double phi = (theta - 90) / kDegreesPerRadian;
            int escapement = whole((-theta - turn) * 10);
            if (escapement < 0)
                escapement += 3600;
            win::LOGFONTA turned = logFont;
            turned.lfEscapement = escapement;
            turned.lfOrientation = escapement;
            const win::HFONT rotated = win::CreateFontIndirectA(&turned);
            {
                const FontSelection character(hdc, rotated);
                win::TextOutA(hdc, cx + whole((radius - inward) * std::cos(phi - half)),
                    cy + whole((radius - inward) * std::sin(phi - half)), chars[k].c_str(),
                    int(chars[k].size()));
            }
            win::DeleteObject(rotated);
            if (k + 1 < n)
                a += dir * GASIN((widths[k] / 2 + widths[k + 1] / 2) / radius);
        }
    }
}

} // namespace graphics
