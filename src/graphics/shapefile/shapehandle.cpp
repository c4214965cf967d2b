#include "graphics/shapefile/shapehandle.h"

#include "rt/strings.h"

#include <algorithm>
#include <utility>

namespace graphics {

SHAPEHANDLE::SHAPEHANDLE(GRAPHICS& owner)
    : m_owner(&owner)
{ }

SHAPEHANDLE::~SHAPEHANDLE()
{
    DESTROY();
}

SHAPEHANDLE& SHAPEHANDLE::DESTROY()
{
    // In list order, as they were registered.
    for (std::unique_ptr<SHAPEFILE>& file : m_files)
        file.reset();
    m_files.clear();
    m_names.clear();
    m_owner = nullptr;
    return *this;
}

std::optional<std::size_t> SHAPEHANDLE::find(const std::string& name) const
{
    // Exact matches only: a longer registered name is another name.
    const auto at = std::find(m_names.begin(), m_names.end(), rt::Upper(name));
    if (at == m_names.end())
        return std::nullopt;
    return std::size_t(at - m_names.begin());
}

SHAPEFILE* SHAPEHANDLE::file(const std::string& name) const
{
    const std::optional<std::size_t> at = find(name);
    return at ? m_files[*at].get() : nullptr;
}

std::optional<ShapefilePainter> SHAPEHANDLE::painter(const std::string& name)
{
    SHAPEFILE* registered = file(name);
    if (!registered)
        return std::nullopt;
    return ShapefilePainter(*registered, m_randomColours);
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEFILEOBJECT(const std::string& name, const std::string& path)
{
    std::string key = rt::Upper(name);
    if (!m_owner || find(key))
        return *this;
    auto opened = std::make_unique<SHAPEFILE>(key, this, m_owner, rt::AllTrim(path));
    // A refused file is closed at once and leaves the name unregistered.
    if (!opened->READFILEHEADER())
        return *this;
    m_names.push_back(std::move(key));
    m_files.push_back(std::move(opened));
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEFILECLOSE(const std::string& name)
{
    const std::optional<std::size_t> at = find(name);
    if (!at)
        return *this;
    // The entries behind it move up, their order kept.
    const auto offset = std::ptrdiff_t(*at);
    m_files.erase(m_files.begin() + offset);
    m_names.erase(m_names.begin() + offset);
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::GETSHAPEFILEBOX(
    const std::string& name, uint32_t& recordCount, std::optional<ShapeBox>& box)
{
    if (SHAPEFILE* registered = file(name))
        registered->GETSHAPEFILEBOX(recordCount, box);
    else
        recordCount = 0;
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::GETSHAPEFIGBOXREC(const std::string& name, int32_t position, int32_t& recordNumber,
    int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    if (SHAPEFILE* registered = file(name))
        registered->GETSHAPEFIGBOXREC(position, recordNumber, type, box, partCount);
    else
        type = SHAPE_NO_ANSWER;
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::GETSHAPEFIGBOXID(const std::string& name, int32_t recordNumber, int32_t& position,
    int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount)
{
    if (SHAPEFILE* registered = file(name))
        registered->GETSHAPEFIGBOXID(recordNumber, position, type, box, partCount);
    else
        type = SHAPE_NO_ANSWER;
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::GETSHAPEFIGCOORDREC(const std::string& name, int32_t position,
    int32_t& recordNumber, int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    if (SHAPEFILE* registered = file(name))
        registered->GETSHAPEFIGCOORDREC(position, recordNumber, type, coordinates);
    else
        type = SHAPE_NO_ANSWER;
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::GETSHAPEFIGCOORDID(const std::string& name, int32_t recordNumber, int32_t& position,
    int32_t& type, std::optional<ShapeCoordinates>& coordinates)
{
    if (SHAPEFILE* registered = file(name))
        registered->GETSHAPEFIGCOORDID(recordNumber, position, type, coordinates);
    else
        type = SHAPE_NO_ANSWER;
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPESELECTBOX(
    const std::string& name, double xMin, double yMin, double xMax, double yMax)
{
    if (auto p = painter(name))
        p->SETSHAPESELECTBOX(xMin, yMin, xMax, yMax);
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEUNSELECTBOX(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPEUNSELECTBOX();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPESELECTAREA(
    const std::string& name, double x, double y, double width, double height)
{
    if (auto p = painter(name))
        p->SETSHAPESELECTAREA(x, y, width, height);
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEUNSELECTAREA(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPEUNSELECTAREA();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEEXTRACTREC(
    const std::string& name, const std::vector<int32_t>& positions, bool inverted)
{
    if (auto p = painter(name))
        p->SETSHAPEEXTRACTREC(positions, inverted);
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPEUNEXTRACTREC(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPEUNEXTRACTREC();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPECOLORNORMAL(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPECOLORNORMAL();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPECOLORTRANS(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPECOLORTRANS();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPECOLORRANDOM(const std::string& name)
{
    if (auto p = painter(name))
        p->SETSHAPECOLORRANDOM();
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::SETSHAPECOLORARRAY(
    const std::string& name, const std::optional<std::vector<int32_t>>& colours)
{
    if (auto p = painter(name))
        p->SETSHAPECOLORARRAY(colours);
    return *this;
}

SHAPEHANDLE& SHAPEHANDLE::PAINTSHAPEFIGURES(const std::string& name)
{
    if (auto p = painter(name))
        p->PAINTSHAPEFIGURES();
    return *this;
}

} // namespace graphics
