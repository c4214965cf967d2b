#include "graphics/charts/chart_scatter.h"

#include "graphics/charts/chart_rows.h"
#include "graphics/charts/chart_values.h"

namespace graphics {

namespace {

constexpr int kPixelMarker = 1;

} // namespace

GRAPHICS& PAINTCHARTSCATTER(
    GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition, const rt::ArrayRef& points)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !points)
        return g;
    // The world points are a list of their own; the caller's rows keep
    // their data values.
    ColouredPointArray list;
    list.reserve(points->size());
    for (const rt::Usual& item : *points) {
        const rt::Array* row = rowOf(item);
        if (!row)
            continue;
        DataPoint point;
        if (!dataPointOf(*row, point))
            continue;
        list.emplace_back(place->worldX(point.x), place->worldY(point.y),
            row->size() >= 3 ? colourOf((*row)[2]) : ColorArgument());
    }
    if (list.empty())
        return g;
    if (g.attributes._NMARKERSURF == kPixelMarker)
        g.PAINTPOINTGROUP(list);
    else
        g.PAINTMARKERGROUP(list);
    return g;
}

} // namespace graphics
