#include "graphics/charts/chart_scatter.h"

#include "graphics/charts/chart_rows.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/paint_object.h"
#include "graphics/objects/line_objects.h"

namespace graphics {

namespace {

constexpr int kPixelMarker = 1;

// Calls visit(x, y, row) with the world point of each row that is a data
// point.
template<typename Visit>
void forEachWorldPoint(const ChartPlacement& place, const rt::Array& points, Visit visit)
{
    forEachDataRow(points, [&](const rt::Array& row, const DataPoint& point) {
        visit(place.worldX(point.x), place.worldY(point.y), row);
    });
}

} // namespace

GRAPHICS& PAINTCHARTSCATTER(
    GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition, const rt::ArrayRef& points)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !points)
        return g;
    // Pixel markers go straight to the device's pixels: 100 000 rows read
    // once, with no list of world points between.
    if (g.attributes._NMARKERSURF == kPixelMarker) {
        GroupPixels pixels(g, points->size());
        forEachWorldPoint(*place, *points, [&](double x, double y, const rt::Array& row) {
            if (row.size() >= 3)
                pixels.takeColour(colourOf(row[2]));
            pixels.add(x, y);
        });
        if (!pixels.empty())
            paintObject<OBJECTPOINTGROUP>(g, std::move(pixels));
        return g;
    }
    // The world points are a list of their own; the caller's rows keep
    // their data values.
    ColouredPointArray list;
    list.reserve(points->size());
    forEachWorldPoint(*place, *points, [&](double x, double y, const rt::Array& row) {
        list.emplace_back(x, y, row.size() >= 3 ? colourOf(row[2]) : ColorArgument());
    });
    if (!list.empty())
        g.PAINTMARKERGROUP(list);
    return g;
}

} // namespace graphics
