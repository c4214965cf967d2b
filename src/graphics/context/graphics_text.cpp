// The current font, measuring and the text painting methods.
#include "graphics/context/angles.h"
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/context/whole.h"
#include "graphics/objects/text_objects.h"
#include "win/gdi.h"

#include <cmath>

namespace graphics {

namespace {

// Device pixels per unit of a font size mode; nothing for the modes whose
// sizes need no factors (2 device pixels, 5 points).
struct SizeFactors {
    double fx = 0;
    double fy = 0;
};

SizeFactors sizeFactors(uint32_t mode, double width, double height, double factorX, double factorY)
{
    switch (mode) {
    case 0:
        return {width / 640.0, height / 480.0};
    case 1:
        return {factorX, factorY};
    case 3:
        return {width / 1000.0, height / 1000.0};
    case 4:
        return {width / 560.0, height / 560.0};
    default:
        return {}; // any other mode: the system's default size
    }
}

} // namespace

GRAPHICS& GRAPHICS::SETSTRINGFONT(std::optional<FontFace> face, std::optional<double> width,
    std::optional<double> height, std::optional<uint32_t> design, std::optional<uint32_t> respond,
    std::optional<double> angle, std::optional<uint32_t> quality)
{
    if (face)
        font._XFONTFACE = *face;
    if (width)
        font._FFONTWIDTH = *width;
    if (height)
        font._FFONTHEIGHT = *height;
    if (respond)
        font._NFONTRESPOND = *respond;
    if (design)
        font._NFONTDESIGN = *design;
    if (angle)
        font._FFONTANGLE = *angle;
    if (quality)
        font._NFONTQUALITY = *quality;
    return INTERNGENSTRINGFONT();
}

GRAPHICS& GRAPHICS::INTERNGENSTRINGFONT()
{
    if (font._PFONT) {
        win::DeleteObject(font._PFONT);
        font._PFONT = nullptr;
    }
    const double angle = effectiveTextAngle();
    const double radians = angle * kPi / 180.0;
    int32_t w = 0;
    int32_t h = 0;
    switch (font._NFONTRESPOND) {
    case 5:
        w = whole(font._FFONTWIDTH * area._NPIXPROINCHX / 72.0);
        h = whole(font._FFONTHEIGHT * area._NPIXPROINCHY / 72.0);
        break;
    case 2:
        w = whole(font._FFONTWIDTH);
        h = whole(font._FFONTHEIGHT);
        break;
    default: {
        const SizeFactors f = sizeFactors(
            font._NFONTRESPOND, area._ODIM.width, area._ODIM.height, world._FFACTORX, world._FFACTORY);
        if (angle != 0) {
            // The scale of the area along and across the text's direction.
            w = whole(font._FFONTWIDTH * std::hypot(f.fx * std::cos(radians), f.fy * std::sin(radians)));
            h = whole(font._FFONTHEIGHT * std::hypot(f.fy * std::cos(radians), f.fx * std::sin(radians)));
        } else {
            w = whole(f.fx * font._FFONTWIDTH);
            h = whole(f.fy * font._FFONTHEIGHT);
        }
        break;
    }
    }
    font._NFONTHEIGHT = h;
    const int escapement = angle > 0 ? whole(angle * 10.0) : 0;

    // The design code's decimal digits: strike-out, underline, italic, weight.
    uint32_t d = font._NFONTDESIGN;
    const bool strikeOut = d >= 1000;
    if (strikeOut)
        d -= 1000;
    const bool underline = d >= 100;
    if (underline)
        d -= 100;
    const bool italic = d >= 10;
    if (italic)
        d -= 10;
    const int weight = d == 1 ? 300 : d == 2 ? 700 : 400;

    int pitchAndFamily = 0;
    std::string faceName;
    if (const int* code = std::get_if<int>(&font._XFONTFACE))
        pitchAndFamily = *code;
    else
        faceName = std::get<std::string>(font._XFONTFACE);
    constexpr win::DWORD kTrueTypePrecision = 4;
    constexpr win::DWORD kStrokeClipping = 2;
    const win::DWORD quality = font._NFONTQUALITY == 4 ? 4
        : font._NFONTQUALITY == 3                      ? 3
        : font._NFONTQUALITY == 1                      ? 1
                                                       : 2;
    font._PFONT = win::CreateFontA(-h, w, escapement, escapement, weight, italic, underline, strikeOut,
        win::DEFAULT_CHARSET, kTrueTypePrecision, kStrokeClipping, quality, win::DWORD(pitchAndFamily),
        faceName.empty() ? nullptr : faceName.c_str());
    return *this;
}

double GRAPHICS::GETSTRINGWIDTH(const std::string& text)
{
    if (!_ODEVICE)
        return 0.0;
    OBJECTSTRING measure(*this, 0.0, 0.0, text, 0, 10, true);
    _ODEVICE->DRAW(measure);
    return measure._FWEITE;
}

double GRAPHICS::GETSTRINGHEIGHT(const std::string& text)
{
    if (!_ODEVICE)
        return 0.0;
    OBJECTSTRING measure(*this, 0.0, 0.0, text, 0, 10, true);
    _ODEVICE->DRAW(measure);
    return measure._FHOEHE;
}

GRAPHICS& GRAPHICS::PAINTSTRING(double x, double y, const std::string& text, AlignCode align, int back)
{
    paintObject<OBJECTSTRING>(*this, x, y, text, align, back);
    return *this;
}

GRAPHICS& GRAPHICS::SETSTRINGSHADOW(double distance, const ColorArgument& colour, uint32_t direction)
{
    font._FSHADOWDISTANCE = distance;
    font._NSHADOWDIRECTION = direction;
    if (!colours._LBLACKWHITE) {
        if (const auto rgb = colour.rgb())
            colours._NSHADOWCOLOR = *rgb;
    }
    return *this;
}

GRAPHICS::ShadowOffset GRAPHICS::shadowOffset() const
{
    const double d = font._FSHADOWDISTANCE >= 0
        ? font._FSHADOWDISTANCE / 2
        : std::fabs(font._FSHADOWDISTANCE) * font._NFONTHEIGHT / 200.0;
    switch (font._NSHADOWDIRECTION) {
    case 4:
    case 2:
        return {d, -1, -1};
    case 5:
    case 1:
        return {d, -1, +1};
    case 6:
    case 3:
        return {d, +1, +1};
    default:
        return {d, +1, -1}; // lower right
    }
}

GRAPHICS& GRAPHICS::PAINTSTRINGSHADOW(double x, double y, const std::string& text, AlignCode align)
{
    const ShadowOffset shadow = shadowOffset();
    const double dx = shadow.d / world._FFACTORX;
    const double dy = shadow.d / world._FFACTORY;
    const uint32_t textColour = colours._NTEXTCOLOR;
    colours._NTEXTCOLOR = colours._NSHADOWCOLOR;
    PAINTSTRING(x + shadow.sx * dx, y + shadow.sy * dy, text, align, 10);
    colours._NTEXTCOLOR = textColour;
    PAINTSTRING(x - shadow.sx * dx, y - shadow.sy * dy, text, align, 10);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSTRING3D(double x, double y, const std::string& text, AlignCode align)
{
    const ShadowOffset shadow = shadowOffset();
    const uint32_t textColour = colours._NTEXTCOLOR;
    colours._NTEXTCOLOR = colours._NSHADOWCOLOR;
    // One copy where both whole world coordinates change.
    double lastX = -1;
    double lastY = -1;
    for (double s = shadow.d; s >= -shadow.d + 0.5; s -= 0.5) {
        const double px = x + shadow.sx * s / world._FFACTORX;
        const double py = y + shadow.sy * s / world._FFACTORY;
        if (std::floor(px) != lastX && std::floor(py) != lastY) {
            PAINTSTRING(px, py, text, align, 10);
            lastX = std::floor(px);
            lastY = std::floor(py);
        }
    }
    colours._NTEXTCOLOR = textColour;
    PAINTSTRING(x - shadow.sx * shadow.d / world._FFACTORX, y - shadow.sy * shadow.d / world._FFACTORY, text,
        align, 10);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSTRINGRING(double x, double y, double radius, double angle, int arcAlign,
    int ringDirection, const std::string& text, AlignCode align)
{
    paintObject<OBJECTSTRINGRING>(*this, x, y, radius, angle, arcAlign, ringDirection, text, align);
    return *this;
}

} // namespace graphics
