// How a result view lays a geographic extent (degrees of longitude along x,
// east positive; degrees of latitude along y) over its drawing area: the
// extent widened by margins, the two scale factors, the bar kept free along
// the bottom, and the pointer's read-out in degrees.
#pragma once

#include "gui/drawing/geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace graphics {
class GRAPHICS;
}

namespace views {

// {south, north, east, west} in degrees.
struct GeoExtent {
    double south = 0, north = 0, east = 0, west = 0;
};

// The extent with 1.5 % of its height added below and above and 1.5 % of
// its width left and right.
GeoExtent withMargins(const GeoExtent& extent);

// A view's picture: the extent fills the device area above the bar, each
// axis scaled on its own (the aspect ratio is not kept).
struct ViewMapping {
    GeoExtent extent; // margins included
    double factorX = 0; // device pixels per degree
    double factorY = 0;
    int32_t headHeight = 0; // device pixels of the bar along the bottom
    int32_t width = 0; // device pixels of the area above the bar
    int32_t height = 0;
};

// The mapping of the (margined) extent onto a device area `deviceWidth` by
// `deviceHeight` pixels whose lowest `headHeight` rows are the bar; none
// when the extent has no width or no height or the area above the bar is
// empty, since nothing can be mapped then.
std::optional<ViewMapping> mapExtent(
    const GeoExtent& extent, int32_t deviceWidth, int32_t deviceHeight, int32_t headHeight);

// Gives the drawing context the mapping's world system and origin: the world
// point (west, south) at device (0, headHeight).
void applyMapping(graphics::GRAPHICS& graphics, const ViewMapping& mapping);

// The text of the pointer's read-out at `position` (canvas pixels, y up):
// longitude " / " latitude, each with two decimals and no leading blanks
// ("7.25 / 51.40"). Positions in the bar give latitudes south of the extent.
std::string readoutText(const ViewMapping& mapping, const gui::POINT& position);

} // namespace views
