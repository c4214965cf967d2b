#include "views/view_mapping.h"

#include "graphics/context/graphics.h"
#include "rt/numbers.h"

namespace views {

namespace {

constexpr double kExtentMargin = 0.015;

std::string degrees(double value)
{
    std::string text = rt::Str(value, 15, 2);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

GeoExtent withMargins(const GeoExtent& extent)
{
    GeoExtent widened = extent;
    const double dy = (extent.north - extent.south) * kExtentMargin;
    widened.south -= dy;
    widened.north += dy;
    const double dx = (extent.east - extent.west) * kExtentMargin;
    widened.west -= dx;
    widened.east += dx;
    return widened;
}

std::optional<ViewMapping> mapExtent(
    const GeoExtent& extent, int32_t deviceWidth, int32_t deviceHeight, int32_t headHeight)
{
    const double spanX = extent.east - extent.west;
    const double spanY = extent.north - extent.south;
    const int32_t height = deviceHeight - headHeight;
    // Also refuses NaN spans: every comparison with NaN is false.
    if (!(spanX > 0) || !(spanY > 0) || deviceWidth <= 0 || height <= 0)
        return std::nullopt;
    ViewMapping mapping;
    mapping.extent = extent;
    mapping.headHeight = headHeight;
    mapping.width = deviceWidth;
    mapping.height = height;
    mapping.factorX = deviceWidth / spanX;
    mapping.factorY = height / spanY;
    return mapping;
}

void applyMapping(graphics::GRAPHICS& graphics, const ViewMapping& mapping)
{
    graphics.SETWORLDSYSTEM(mapping.factorX, mapping.factorY);
    graphics.SETWORLDORIGIN(
        -mapping.extent.west * mapping.factorX, -mapping.extent.south * mapping.factorY + mapping.headHeight);
}

std::string readoutText(const ViewMapping& mapping, const gui::POINT& position)
{
    const double longitude = mapping.extent.west + position.x / mapping.factorX;
    const double latitude = mapping.extent.south + (position.y - mapping.headHeight) / mapping.factorY;
    return degrees(longitude) + " / " + degrees(latitude);
}

} // namespace views
