// The saving methods of the drawing context: one picture-file object per
// call, none on a printer.
#include "graphics/context/graphics.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/picture_file_objects.h"

namespace graphics {

namespace {

template<typename Object>
GRAPHICS& saveToFile(
    GRAPHICS& g, double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    if (g.GETDEVICETYPE() != kPrinterDevice)
        paintObject<Object>(g, x, y, w, h, file, align);
    return g;
}

} // namespace

GRAPHICS& GRAPHICS::SETBMPCANVASTOFILE(const std::string& file)
{
    return saveToFile<OBJECTBMPFILE>(*this, 0, 0, 0, 0, file, 0);
}

GRAPHICS& GRAPHICS::SETBMPAREATOFILE(
    double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    return saveToFile<OBJECTBMPFILE>(*this, x, y, w, h, file, align);
}

GRAPHICS& GRAPHICS::SETIMGCANVASTOFILE(const std::string& file)
{
    return saveToFile<OBJECTIMGFILE>(*this, 0, 0, 0, 0, file, 0);
}

GRAPHICS& GRAPHICS::SETIMGAREATOFILE(
    double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    return saveToFile<OBJECTIMGFILE>(*this, x, y, w, h, file, align);
}

GRAPHICS& GRAPHICS::SETGIFCANVASTOFILE(const std::string& file)
{
    return saveToFile<OBJECTGIFFILE>(*this, 0, 0, 0, 0, file, 0);
}

GRAPHICS& GRAPHICS::SETGIFAREATOFILE(
    double x, double y, double w, double h, const std::string& file, AlignCode align)
{
    return saveToFile<OBJECTGIFFILE>(*this, x, y, w, h, file, align);
}

} // namespace graphics
