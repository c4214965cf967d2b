// The painting operations of the drawing context: one drawing object per call.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/fractal_object.h"
#include "graphics/objects/shape_objects.h"

#include <utility>

namespace graphics {

namespace {

// These select which OBJECTELLIPSEPART shape to draw: a curve, a segment or a sector.
constexpr int kArc = 0;
constexpr int kSegment = 1;
constexpr int kSector = 2;

} // namespace

GRAPHICS& GRAPHICS::PAINTRECTANGLE(double x, double y, double w, double h, int fill, AlignCode align)
{
    // The trailing 0 tells OBJECTRECTANGLE to read its third and fourth values as w and h.
    paintObject<OBJECTRECTANGLE>(*this, x, y, w, h, fill, align, 0);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTRECTANGLEALIGNED(
    double x1, double y1, double x2, double y2, int fill, AlignCode align)
{
    // The same object gets the trailing 1 here and takes the second corner (x2, y2) in place of a
    // size.
    paintObject<OBJECTRECTANGLE>(*this, x1, y1, x2, y2, fill, align, 1);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTRECTANGLEROUNDED(double x, double y, double w, double h, double cornerWidth,
    double cornerHeight, int fill, AlignCode align)
{
    paintObject<OBJECTRECTANGLEROUNDED>(*this, x, y, w, h, cornerWidth, cornerHeight, fill, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTELLIPSE(double x, double y, double rx, double ry, int fill, AlignCode align)
{
    paintObject<OBJECTELLIPSE>(*this, x, y, rx, ry, fill, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTELLIPSECURVE(
    double x, double y, double rx, double ry, double start, double end, AlignCode align)
{
    // A curve always gets fill 0, whatever fill the caller might want.
    paintObject<OBJECTELLIPSEPART>(*this, x, y, rx, ry, start, end, kArc, 0, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTELLIPSESEGMENT(
    double x, double y, double rx, double ry, double start, double end, int fill, AlignCode align)
{
    paintObject<OBJECTELLIPSEPART>(*this, x, y, rx, ry, start, end, kSegment, fill, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTELLIPSESECTOR(
    double x, double y, double rx, double ry, double start, double end, int fill, AlignCode align)
{
    paintObject<OBJECTELLIPSEPART>(*this, x, y, rx, ry, start, end, kSector, fill, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTPOLYGON(const std::vector<std::vector<double>>& points, int fill)
{
    paintObject<OBJECTPOLYGON>(*this, points, fill);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTFLOODFILL(double x, double y)
{
    // On printer devices the fill is skipped entirely and no object is built.
    if (GETDEVICETYPE() == kPrinterDevice)
        return *this;
    paintObject<OBJECTFILLING>(*this, x, y);
    return *this;
}

uint32_t GRAPHICS::GETPOINTCOLOR(double x, double y)
{
    // When either the refresh bitmap or the device is missing, 0xFFFFFFFF is returned without
    // drawing anything.
    if (!surfaces._PREFRESHMEMDC || !_ODEVICE)
        return 0xFFFFFFFF;
    OBJECTPOINTCOLOR reader(*this, x, y);
    // The reader is drawn on the device directly rather than through paintObject, and its colour
    // is read only after DRAW returns.
    _ODEVICE->DRAW(reader);
    return reader.GETCOLOR();
}

GRAPHICS& GRAPHICS::PAINTFRACTAL(
    double x, double y, double width, double height, AlignCode align, rt::ArrayRef params, bool pumpMessages)
{
    // The drawing may process messages, and the window and this context may
    // be gone when it returns: nothing of them is touched afterwards.
    paintObject<OBJECTFRACTAL>(*this, x, y, width, height, align, std::move(params), pumpMessages);
    return *this;
}

} // namespace graphics
