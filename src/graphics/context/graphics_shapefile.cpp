// The shapefile methods of the drawing context: thin entries that pass each
// request to the context's registry, making it first where the request
// needs one.
#include "graphics/context/graphics.h"
#include "graphics/shapefile/shapehandle.h"

namespace graphics {

namespace {

SHAPEHANDLE& registryOf(GRAPHICS& g)
{
    if (!g._OSHAPEHANDLE)
        g._OSHAPEHANDLE = std::make_unique<SHAPEHANDLE>(g);
    return *g._OSHAPEHANDLE;
}

} // namespace

GRAPHICS& GRAPHICS::SETSHAPEFILEOBJECT(const std::string& name, const std::string& path)
{
    registryOf(*this).SETSHAPEFILEOBJECT(name, path);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPEFILECLOSE(const std::string& name)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->SETSHAPEFILECLOSE(name);
    return *this;
}

GRAPHICS& GRAPHICS::GETSHAPEFILEBOX(
    const std::string& name, uint32_t& recordCount, std::optional<ShapeBox>& box)
{
    registryOf(*this).GETSHAPEFILEBOX(name, recordCount, box);
    return *this;
}

GRAPHICS& GRAPHICS::GETSHAPEFIGBOXREC(const std::string& name, int32_t position, int32_t& recordNumber,
    int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    registryOf(*this).GETSHAPEFIGBOXREC(name, position, recordNumber, type, box, partCount);
    return *this;
}

GRAPHICS& GRAPHICS::GETSHAPEFIGBOXID(const std::string& name, int32_t recordNumber, int32_t& position,
    int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    registryOf(*this).GETSHAPEFIGBOXID(name, recordNumber, position, type, box, partCount);
    return *this;
}

GRAPHICS& GRAPHICS::GETSHAPEFIGCOORDREC(const std::string& name, int32_t position, int32_t& recordNumber,
    int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    registryOf(*this).GETSHAPEFIGCOORDREC(name, position, recordNumber, type, coordinates);
    return *this;
}

GRAPHICS& GRAPHICS::GETSHAPEFIGCOORDID(const std::string& name, int32_t recordNumber, int32_t& position,
    int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    registryOf(*this).GETSHAPEFIGCOORDID(name, recordNumber, position, type, coordinates);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPESELECTBOX(
    const std::string& name, double xMin, double yMin, double xMax, double yMax)
{
    registryOf(*this).SETSHAPESELECTBOX(name, xMin, yMin, xMax, yMax);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPEUNSELECTBOX(const std::string& name)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->SETSHAPEUNSELECTBOX(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPESELECTAREA(
    const std::string& name, double x, double y, double width, double height)
{
    registryOf(*this).SETSHAPESELECTAREA(name, x, y, width, height);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPEUNSELECTAREA(const std::string& name)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->SETSHAPEUNSELECTAREA(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPEEXTRACTREC(
    const std::string& name, const std::vector<int32_t>& positions, std::optional<bool> inverted)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->SETSHAPEEXTRACTREC(name, positions, inverted.value_or(false));
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPEUNEXTRACTREC(const std::string& name)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->SETSHAPEUNEXTRACTREC(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPECOLORNORMAL(const std::string& name)
{
    registryOf(*this).SETSHAPECOLORNORMAL(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPECOLORTRANS(const std::string& name)
{
    registryOf(*this).SETSHAPECOLORTRANS(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPECOLORRANDOM(const std::string& name)
{
    registryOf(*this).SETSHAPECOLORRANDOM(name);
    return *this;
}

GRAPHICS& GRAPHICS::SETSHAPECOLORARRAY(
    const std::string& name, const std::optional<std::vector<int32_t>>& colours)
{
    registryOf(*this).SETSHAPECOLORARRAY(name, colours);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSHAPEFIGURES(const std::string& name)
{
    if (_OSHAPEHANDLE)
        _OSHAPEHANDLE->PAINTSHAPEFIGURES(name);
    return *this;
}

GRAPHICS& GRAPHICS::PAINTSHAPECANVAS(const std::string& path, bool randomColours, int pointMode)
{
    SETSHAPEFILEOBJECT(path, path);
    if (randomColours)
        SETSHAPECOLORRANDOM(path);
    else
        SETSHAPECOLORTRANS(path);
    const int32_t markerKind = attributes._NMARKERSURF;
    attributes._NMARKERSURF = pointMode == 1 ? 1 : 3;
    PAINTSHAPEFIGURES(path);
    attributes._NMARKERSURF = markerKind;
    return *this;
}

} // namespace graphics
