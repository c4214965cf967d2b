// The painting operations of pixels and lines: one drawing object per call.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/line_objects.h"

#include <utility>

namespace graphics {

GRAPHICS& GRAPHICS::PAINTPOINT(double x, double y)
{
    paintObject<OBJECTPOINT>(*this, x, y);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTCROSS(double x, double y)
{
    paintObject<OBJECTCROSS>(*this, x, y);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTPOINTGROUP(const ColouredPointArray& points, double dx, double dy)
{
    paintObject<OBJECTPOINTGROUP>(*this, points, dx, dy);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTLINE(double x1, double y1, double x2, double y2)
{
    paintObject<OBJECTLINE>(*this, x1, y1, x2, y2);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTLINEGROUP(const PointArray& points, double dx, double dy)
{
    paintObject<OBJECTLINIENGROUP>(*this, points, dx, dy);
    return *this;
}

} // namespace graphics
