// The listing of a shapefile in the data window's shape pane and protocol:
// a header block with the file's name, record count and box, then one block
// per figure (a Polygon with its record number, part count and box; any
// other type with a line saying it is not used). The texts are numbered texts
// of the data window; every line ends with CR LF.
//
// The file is read through a drawing context under a registry name, opened
// for the listing and closed again whatever the outcome. The listing grows in
// one buffer, so thousands of figures cost linear time.
#pragma once

#include "frame/globals.h"
#include "frame/language_texts.h"
#include "graphics/shapefile/shapefile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace graphics {
class GRAPHICS;
}

namespace insertion {

struct ShapeListing {
    std::string text;
    // The file's box, then one box per Polygon figure in file order.
    std::vector<frame::ExtentRow> boxes;
};

// A box value as the listing shows it: five decimals, trailing zeros off.
std::string boxValue(double value);

// {south, north, east, west} of a shapefile box.
frame::ExtentRow extentOf(const graphics::ShapeBox& box);

// Lists the shapefile at `path`, opened in `graphics` under `name`; `fileName`
// is the name the header shows. `beforeFigure` runs once after the file is
// opened and once before each figure (the caller processes pending events
// there); when it answers false the listing stops at once and gives nothing,
// and the file is not touched again (the context may be gone). None as well
// when the file or one of its figures cannot be read.
std::optional<ShapeListing> listShapefile(graphics::GRAPHICS& graphics, const std::string& name,
    const std::string& path, const std::string& fileName, const frame::NumberedTexts& texts,
    const std::function<bool()>& beforeFigure);

} // namespace insertion
