// The painting operations of markers and curves: one drawing object per call.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/curve_objects.h"
#include "graphics/objects/marker_objects.h"

namespace graphics {

GRAPHICS& GRAPHICS::PAINTMARKER(double x, double y)
{
    paintObject<OBJECTMARKER>(*this, x, y);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTMARKERGROUP(const ColouredPointArray& points, double dx, double dy)
{
    paintObject<OBJECTMARKERGROUP>(*this, points, dx, dy);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSPLINE(const PointArray& points, double smooth)
{
    paintObject<OBJECTSPLINE>(*this, points, smooth);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTBEZIER(const PointArray& points, bool smooth, int fill)
{
    paintObject<OBJECTBEZIER>(*this, points, smooth, fill);
    return *this;
}

} // namespace graphics
