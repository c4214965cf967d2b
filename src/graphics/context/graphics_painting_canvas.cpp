// The painting operations of backgrounds: one drawing object per call, the
// black-and-white treatment of the gradients, and the clipped spot area.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/canvas_objects.h"

#include <utility>

namespace graphics {

namespace {

// In black-and-white mode a gradient runs from white at intensity 5,
// whatever was asked, while the object draws; the background colour the
// context keeps (and the device's background brush) stay as they were.
class BlackWhiteGradient {
public:
    BlackWhiteGradient(GRAPHICS& graphics, double& intensity)
        : m_graphics(graphics)
        , m_active(graphics.colours._LBLACKWHITE)
        , m_background(graphics.colours._NBACKGRCOLOR)
    {
        if (!m_active)
            return;
        intensity = 5;
        graphics.colours._NBACKGRCOLOR = win::RGB(255, 255, 255);
    }
    ~BlackWhiteGradient()
    {
        if (m_active)
            m_graphics.colours._NBACKGRCOLOR = m_background;
    }
    BlackWhiteGradient(const BlackWhiteGradient&) = delete;
    BlackWhiteGradient& operator=(const BlackWhiteGradient&) = delete;

private:
    GRAPHICS& m_graphics;
    bool m_active;
    uint32_t m_background;
};

} // namespace

GRAPHICS& GRAPHICS::PAINTERASECANVAS()
{
    paintObject<OBJECTERASECANVAS>(*this);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTFRAMECANVAS()
{
    paintObject<OBJECTFRAMECANVAS>(*this);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTERASEAREA(double x, double y, double w, double h, AlignCode align)
{
    paintObject<OBJECTERASEAREA>(*this, x, y, w, h, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSAVEDAREA(double x, double y, double w, double h, AlignCode align)
{
    if (!surfaces._PSAVEMEMDC)
        return *this;
    paintObject<OBJECTSAVEDAREA>(*this, x, y, w, h, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTGRADIENTCANVAS(double intensity, int direction)
{
    const BlackWhiteGradient blackWhite(*this, intensity);
    paintObject<OBJECTGRADIENTCANVAS>(*this, intensity, uint16_t(direction));
    return *this;
}

GRAPHICS& GRAPHICS::PAINTGRADIENTAREA(
    double x, double y, double w, double h, double intensity, AlignCode align, int direction)
{
    const BlackWhiteGradient blackWhite(*this, intensity);
    // The object takes the alignment before the intensity.
    paintObject<OBJECTGRADIENTAREA>(*this, x, y, w, h, align, intensity, uint16_t(direction));
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSPOTCANVAS(double intensity, int style)
{
    const BlackWhiteGradient blackWhite(*this, intensity);
    paintObject<OBJECTSPOTCANVAS>(*this, intensity, uint16_t(style));
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSPOTAREA(
    double x, double y, double w, double h, double intensity, AlignCode align, int style)
{
    // The clip origin may lie left of or below the device: read it back signed.
    const auto clipX = int32_t(surfaces._NCLIPX);
    const auto clipY = int32_t(surfaces._NCLIPY);
    const auto clipWidth = int32_t(surfaces._NCLIPWIDTH);
    const auto clipHeight = int32_t(surfaces._NCLIPHEIGHT);
    const int unit = world._FFACTORX != 1.0 || world._FFACTORY != 1.0 ? 1 : 0;
    SETCLIPREGION(x, y, w, h, unit, align);
    PAINTSPOTCANVAS(intensity, style);
    SETCLIPREGION(clipX, clipY, clipWidth, clipHeight, 0);
    return *this;
}

} // namespace graphics
