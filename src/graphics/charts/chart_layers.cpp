#include "graphics/charts/chart_layers.h"

#include "graphics/charts/chart_rows.h"
#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_values.h"

#include <algorithm>

namespace graphics {

namespace {

constexpr double kBarShare = 0.6; // of a row's share of the X axis
constexpr int kWhite = 15;

// The colour argument, or a COLOR of the context's current value of that
// colour when the argument is neither a number nor an object.
ColorArgument colourOr(const rt::Usual& colour, win::DWORD current)
{
    return isColourValue(colour) ? colourOf(colour) : ColorArgument(CHANGERGB2COLOR(current));
}

bool markersWanted(const rt::Usual& marker)
{
    return marker.isNumber() && marker.number() == 1;
}

// The world points of the rows that hold data, in row order.
PointArray worldPoints(const ChartPlacement& place, const rt::Array& rows)
{
    PointArray list;
    list.reserve(rows.size());
    forEachDataRow(rows, [&](const rt::Array&, const DataPoint& point) {
        list.push_back({place.worldX(point.x), place.worldY(point.y)});
    });
    return list;
}

// One marker of the current kind at each point, outlined in the line colour
// and filled with the chart's background or white.
void paintMarkers(GRAPHICS& g, const rt::Array& definition, const PointArray& list)
{
    const bool background = entry(definition, ChartEntry::BackgroundOn).number() == 1;
    g.SETFILLCOLOR(background ? colourOf(entry(definition, ChartEntry::BackgroundColour)) : kWhite);
    ColouredPointArray markers;
    markers.reserve(list.size());
    for (const std::vector<double>& row : list)
        markers.emplace_back(row[0], row[1]);
    g.PAINTMARKERGROUP(markers);
}

} // namespace

GRAPHICS& PAINTCHARTBAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::Usual& colour)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !data || data->empty())
        return g;
    const ChartStateKept kept(g);
    g.SETFILLCOLOR(colourOr(colour, g.colours._NFILLCOLOR));
    g.SETLINECOLOR(colourOf(entry(*definition, ChartAxisKind::X, AxisEntry::LabelColour)));
    // Every row has the same share of the axis, whatever its x.
    const double rows = static_cast<double>(data->size());
    const double defaultWidth = place->x.length() / rows * kBarShare;
    forEachDataRow(*data, [&](const rt::Array& row, const DataPoint& point) {
        const double width = ownWidthOf(row).value_or(defaultWidth);
        const double x = place->worldX(point.x);
        // The bar stands on the reference level, where the frame draws the X
        // axis, and hangs down from it for a value below it.
        g.PAINTRECTANGLEALIGNED(x - width / 2, nY, x + width / 2, place->worldY(point.y), 1);
    });
    return g;
}

GRAPHICS& PAINTCHARTLINE(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& points, const rt::Usual& marker, const rt::Usual& lineColour)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !points)
        return g;
    PointArray list = worldPoints(*place, *points);
    if (list.empty())
        return g;
    const ChartStateKept kept(g);
    g.SETLINECOLOR(colourOr(lineColour, g.colours._NLINECOLOR));
    // The first row is a segment of length zero at the first point: the line
    // group starts its polyline there and continues through the other rows.
    std::vector<double>& first = list.front();
    const double x = first[0];
    const double y = first[1];
    first.push_back(x);
    first.push_back(y);
    g.PAINTLINEGROUP(list);
    // The markers take each row's point, the first row's included.
    if (markersWanted(marker))
        paintMarkers(g, *definition, list);
    return g;
}

GRAPHICS& PAINTCHARTSPLINE(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& points, double smooth, const rt::Usual& marker, const rt::Usual& lineColour)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !points)
        return g;
    PointArray list = worldPoints(*place, *points);
    if (list.empty())
        return g;
    const ChartStateKept kept(g);
    g.SETLINECOLOR(colourOr(lineColour, g.colours._NLINECOLOR));
    // The spline wants x to grow: data ordered the other way, or a mirrored
    // X axis, is drawn from its other end. Only the two ends are compared.
    if (list.front()[0] > list.back()[0])
        std::reverse(list.begin(), list.end());
    g.PAINTSPLINE(list, smooth);
    if (markersWanted(marker))
        paintMarkers(g, *definition, list);
    return g;
}

} // namespace graphics
