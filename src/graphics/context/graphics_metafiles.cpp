// Playing enhanced metafiles: one OBJECTENHMETA per call, on every device.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/metafile_objects.h"

namespace graphics {

GRAPHICS& GRAPHICS::PAINTENHMETAAREA(
    double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    paintObject<OBJECTENHMETA>(*this, x, y, w, h, file, align);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTENHMETACANVAS(const std::string& file)
{
    paintObject<OBJECTENHMETA>(*this, 0.0, 0.0, 0.0, 0.0, file, 0);
    return *this;
}

} // namespace graphics
