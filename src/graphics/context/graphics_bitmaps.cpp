// The bitmap painting methods of the drawing context: one drawing object
// per call.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/direct_bitmap_object.h"
#include "graphics/objects/source_bitmap_objects.h"

namespace graphics {

// Width and height are passed as 0; PAINTBMPSTRETCHED builds the same object and differs only by
// passing w and h.
GRAPHICS& GRAPHICS::PAINTBMPORIGINAL(double x, double y, const BitmapSource& source, AlignCode align,
    bool transparent, uint32_t transparentColour, int transform)
{
    paintObject<OBJECTSOURCEBMP>(
        *this, x, y, 0.0, 0.0, source, align, transparent, transparentColour, transform);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTBMPSTRETCHED(double x, double y, double w, double h, const BitmapSource& source,
    AlignCode align, bool transparent, uint32_t transparentColour, int transform)
{
    paintObject<OBJECTSOURCEBMP>(*this, x, y, w, h, source, align, transparent, transparentColour, transform);
    return *this;
}

// Position and size are all zero and the alignment is fixed to kBitmapOwnSize, so the caller
// cannot choose either.
GRAPHICS& GRAPHICS::PAINTBMPRESTORE(
    const BitmapSource& source, bool transparent, uint32_t transparentColour, int transform)
{
    paintObject<OBJECTSOURCEBMP>(
        *this, 0.0, 0.0, 0.0, 0.0, source, kBitmapOwnSize, transparent, transparentColour, transform);
    return *this;
}

// This matches PAINTBMPRESTORE except for the kBitmapTiled alignment.
GRAPHICS& GRAPHICS::PAINTBMPREPEAT(
    const BitmapSource& source, bool transparent, uint32_t transparentColour, int transform)
{
    paintObject<OBJECTSOURCEBMP>(
        *this, 0.0, 0.0, 0.0, 0.0, source, kBitmapTiled, transparent, transparentColour, transform);
    return *this;
}

// This matches PAINTBMPRESTORE except for the kBitmapCanvas alignment.
GRAPHICS& GRAPHICS::PAINTBMPCANVAS(
    const BitmapSource& source, bool transparent, uint32_t transparentColour, int transform)
{
    paintObject<OBJECTSOURCEBMP>(
        *this, 0.0, 0.0, 0.0, 0.0, source, kBitmapCanvas, transparent, transparentColour, transform);
    return *this;
}

// A separate object type takes a file name, with no transparency or transform arguments.
GRAPHICS& GRAPHICS::PAINTBMPDIRECT(
    double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    paintObject<OBJECTDIRECTBMP>(*this, x, y, w, h, file, align);
    return *this;
}

} // namespace graphics
