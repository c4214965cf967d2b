// Drawing attributes, the black-and-white mode and the colour setters.
#include "graphics/context/graphics.h"
#include "graphics/context/whole.h"
#include "win/gdi.h"

#include <cmath>

namespace graphics {

namespace {

// A setter's argument "as a whole number".
int32_t wholeNumber(double value)
{
    // std::trunc cuts toward zero before whole() converts, so 2.9 gives 2 and -2.9 gives -2.
    return whole(std::trunc(value));
}

} // namespace

GRAPHICS& GRAPHICS::SETFILLHATCH(double code)
{
    attributes._NFILLPATTERN = wholeNumber(code);
    return *this;
}

// The caller's row r lands in stored row 7 - r, at index 8 * (7 - r) + c; row 0, column 3 goes to
// index 59, and row 7, column 0 goes to index 0.
GRAPHICS& GRAPHICS::SETFILLPATTERN(const std::vector<std::vector<ColorArgument>>& rows)
{
    // The caller's first row is the top row; the pattern is stored bottom row
    // first. Entries beyond 8 x 8 are ignored.
    for (size_t r = 0; r < rows.size() && r < 8; ++r) {
        for (size_t c = 0; c < rows[r].size() && c < 8; ++c) {
            const auto rgb = rows[r][c].rgb();
            // A cell with no colour is skipped and keeps its earlier value, so one call can change
            // only some cells.
            if (!rgb)
                continue;
            // This swaps the lowest and third bytes and keeps the middle one, so 0x112233 is
            // stored as 0x332211; any top byte is dropped.
            const uint32_t bgr = ((*rgb & 0xFF) << 16) | (*rgb & 0xFF00) | ((*rgb >> 16) & 0xFF);
            attributes._AFILLPATTERN[8 * (7 - r) + c] = bgr;
        }
    }
    return *this;
}

GRAPHICS& GRAPHICS::SETLINEPATTERN(double style)
{
    attributes._NLINEPATTERN = wholeNumber(style);
    return *this;
}

GRAPHICS& GRAPHICS::SETLINEWIDTH(double width)
{
    attributes._NLINEWIDTH = wholeNumber(width);
    return *this;
}

GRAPHICS& GRAPHICS::SETLINECAP(std::optional<int> code)
{
    // An empty optional matches neither 1 nor 2, so it gets 0x11200, the same as any other code.
    attributes._NLINECAP = code == 1 ? 0x10000 : code == 2 ? 0x11100 : 0x11200;
    return *this;
}

GRAPHICS& GRAPHICS::SETRASTERMODE(double mode)
{
    // While black-and-white mode is on, calls here are ignored and the raster mode stays at the 13
    // that SETBLACKANDWHITE set.
    if (!colours._LBLACKWHITE)
        attributes._NRASTERMODE = wholeNumber(mode);
    return *this;
}

GRAPHICS& GRAPHICS::SETMARKERSURFACE(double kind)
{
    attributes._NMARKERSURF = wholeNumber(kind);
    return *this;
}

GRAPHICS& GRAPHICS::SETMARKERSIZE(double points)
{
    // Unlike the other size setters, the marker size is kept as a fraction and is not truncated.
    attributes._FMARKERSIZE = points;
    return *this;
}

GRAPHICS& GRAPHICS::SETMARKERLINEWIDTH(double width)
{
    attributes._NMARKERLINEWIDTH = wholeNumber(width);
    return *this;
}

GRAPHICS& GRAPHICS::SETBLACKANDWHITE(std::optional<bool> on)
{
    // With no argument the mode is switched on, because an empty optional counts as true.
    if (!on.value_or(true)) {
        // The colours the mode set stay until they are set again.
        colours._LBLACKWHITE = false;
        return *this;
    }
    colours._LBLACKWHITE = true;
    // Each colour comes from a palette number through CHANGENUM2RGB, so these numbers are palette
    // indices, not RGB values.
    colours._NBACKGRCOLOR = CHANGENUM2RGB(15);
    colours._NLINECOLOR = CHANGENUM2RGB(16);
    colours._NTEXTCOLOR = CHANGENUM2RGB(16);
    colours._NSHADOWCOLOR = CHANGENUM2RGB(7);
    colours._NFILLCOLOR = CHANGENUM2RGB(7);
    colours._NFILLHATCHCOL = CHANGENUM2RGB(16);
    attributes._NRASTERMODE = 13;
    // Called with no argument so that the new background reaches the device and the refresh bitmap
    // too.
    SETBACKGROUNDCOLOR();
    return *this;
}

GRAPHICS& GRAPHICS::setColour(uint32_t& field, const ColorArgument& colour, BlackWhiteRule rule)
{
    // When colorForSetter returns nothing, the field keeps its value; the rule decides how each
    // setter is treated in black-and-white mode.
    if (const auto value = colorForSetter(colour, colours._LBLACKWHITE, rule))
        field = *value;
    return *this;
}

GRAPHICS& GRAPHICS::SETBACKGROUNDCOLOR(const ColorArgument& colour)
{
    setColour(colours._NBACKGRCOLOR, colour, BlackWhiteRule::StoresGrey);
    // Applied again to the device's background and the refresh bitmap, also
    // when the argument named no colour.
    if (_ODEVICE)
        _ODEVICE->setBackgroundColour(colours._NBACKGRCOLOR);
    // The refresh bitmap's device context gets the same colour through SetBkColor, so later
    // repaints from it match the device.
    if (surfaces._PREFRESHMEMDC)
        win::SetBkColor(surfaces._PREFRESHMEMDC, colours._NBACKGRCOLOR);
    return *this;
}

GRAPHICS& GRAPHICS::SETSTRINGCOLOR(const ColorArgument& colour)
{
    return setColour(colours._NTEXTCOLOR, colour, BlackWhiteRule::Inactive);
}

GRAPHICS& GRAPHICS::SETLINECOLOR(const ColorArgument& colour)
{
    return setColour(colours._NLINECOLOR, colour, BlackWhiteRule::Inactive);
}

GRAPHICS& GRAPHICS::SETFILLCOLOR(const ColorArgument& colour)
{
    return setColour(colours._NFILLCOLOR, colour, BlackWhiteRule::StoresGrey);
}

GRAPHICS& GRAPHICS::SETFILLHATCHCOLOR(const ColorArgument& colour)
{
    return setColour(colours._NFILLHATCHCOL, colour, BlackWhiteRule::Inactive);
}

GRAPHICS& GRAPHICS::SETGRADIENTCOLOR(const ColorArgument& colour)
{
    return setColour(colours._NGRADIENTCOLOR, colour, BlackWhiteRule::StoresGrey);
}

} // namespace graphics
