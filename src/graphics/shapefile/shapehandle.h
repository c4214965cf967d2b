// SHAPEHANDLE: the shapefile registry of one drawing context. Callers never
// hold a SHAPEFILE; they open one under a name of their own and name it in
// every later request. Names are kept and compared in upper case, so "Tessaric"
// and "TESSARIC" are one entry; the path is not part of the key. The registry
// owns its files and the drawing context owns the registry.
#pragma once

#include "graphics/shapefile/shapefile.h"
#include "graphics/shapefile/shapefile_painter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace graphics {

class GRAPHICS;

class SHAPEHANDLE {
public:
    // INIT: every file the registry opens measures and paints with `owner`.
    explicit SHAPEHANDLE(GRAPHICS& owner);
    ~SHAPEHANDLE();
    SHAPEHANDLE(const SHAPEHANDLE&) = delete;
    SHAPEHANDLE& operator=(const SHAPEHANDLE&) = delete;

    // Destroys every registered file in list order; safe to call twice.
    SHAPEHANDLE& DESTROY();

    // Opens the file (blanks around the path stripped) and registers it when
    // its header is accepted. A name that is registered already keeps its
    // first file: the path given now is ignored.
    SHAPEHANDLE& SETSHAPEFILEOBJECT(const std::string& name, const std::string& path);
    // Unregisters and destroys the file; an unknown name changes nothing.
    SHAPEHANDLE& SETSHAPEFILECLOSE(const std::string& name);

    // The requests below go to the file registered under the name. For an
    // unknown name GETSHAPEFILEBOX sets the count to 0 and the figure
    // queries set the type to -1; every other output stays as it was, and
    // the settings and painting do nothing.
    SHAPEHANDLE& GETSHAPEFILEBOX(
        const std::string& name, uint32_t& recordCount, std::optional<ShapeBox>& box);
    SHAPEHANDLE& GETSHAPEFIGBOXREC(const std::string& name, int32_t position, int32_t& recordNumber,
        int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount);
    SHAPEHANDLE& GETSHAPEFIGBOXID(const std::string& name, int32_t recordNumber, int32_t& position,
        int32_t& type, std::optional<ShapeBox>& box, int32_t& partCount);
    SHAPEHANDLE& GETSHAPEFIGCOORDREC(const std::string& name, int32_t position, int32_t& recordNumber,
        int32_t& type, std::optional<ShapeCoordinates>& coordinates);
    SHAPEHANDLE& GETSHAPEFIGCOORDID(const std::string& name, int32_t recordNumber, int32_t& position,
        int32_t& type, std::optional<ShapeCoordinates>& coordinates);

    SHAPEHANDLE& SETSHAPESELECTBOX(
        const std::string& name, double xMin, double yMin, double xMax, double yMax);
    SHAPEHANDLE& SETSHAPEUNSELECTBOX(const std::string& name);
    SHAPEHANDLE& SETSHAPESELECTAREA(const std::string& name, double x, double y, double width, double height);
    SHAPEHANDLE& SETSHAPEUNSELECTAREA(const std::string& name);
    SHAPEHANDLE& SETSHAPEEXTRACTREC(
        const std::string& name, const std::vector<int32_t>& positions, bool inverted);
    SHAPEHANDLE& SETSHAPEUNEXTRACTREC(const std::string& name);
    SHAPEHANDLE& SETSHAPECOLORNORMAL(const std::string& name);
    SHAPEHANDLE& SETSHAPECOLORTRANS(const std::string& name);
    SHAPEHANDLE& SETSHAPECOLORRANDOM(const std::string& name);
    SHAPEHANDLE& SETSHAPECOLORARRAY(
        const std::string& name, const std::optional<std::vector<int32_t>>& colours);
    SHAPEHANDLE& PAINTSHAPEFIGURES(const std::string& name);

    // The file registered under the name, or null.
    SHAPEFILE* file(const std::string& name) const;
    // The registered names, upper case, in the order of registration.
    const std::vector<std::string>& names() const { return m_names; }
    std::size_t size() const { return m_names.size(); }
    GRAPHICS* owner() const { return m_owner; }

private:
    // The position of the name in the lists; nullopt when it is not registered.
    std::optional<std::size_t> find(const std::string& name) const;
    // The painter of the named file, or nullopt.
    std::optional<ShapefilePainter> painter(const std::string& name);

    // Parallel lists: entry i of the files is registered under entry i of
    // the names.
    std::vector<std::string> m_names;
    std::vector<std::unique_ptr<SHAPEFILE>> m_files;
    GRAPHICS* m_owner; // owns this registry; null once destroyed
    // Kept here rather than program-wide: random colours are drawn per
    // drawing context.
    RandomShapeColours m_randomColours;
};

} // namespace graphics
