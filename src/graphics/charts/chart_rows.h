// What the chart layers share: the placement of data values in world
// coordinates through both axes of a definition, and the reading of data
// rows, which may hold anything. A row that is not an array, or whose values
// are not finite numbers, is no data.
#pragma once

#include "graphics/charts/chart_definition.h"
#include "rt/usual.h"

#include <cmath>
#include <optional>

namespace graphics {

// Both axes of a definition with the chart's reference point. Every layer
// places its values through it.
struct ChartPlacement {
    ChartAxis x;
    ChartAxis y;
    double nX = 0;
    double nY = 0;

    // Nothing for a null definition, one shorter than 59 entries, or one
    // with an axis without a scale: a layer then draws nothing.
    static std::optional<ChartPlacement> of(double nX, double nY, const rt::ArrayRef& definition);

    double worldX(double v) const { return x.world(nX, v); }
    double worldY(double v) const { return y.world(nY, v); }
    // The world y of the value v measured from the base b instead of nY.
    double worldYFrom(double b, double v) const { return y.world(b, v); }
};

// The helpers below run once per data row; they are inline because a layer
// may read a hundred thousand rows.

// A finite number; nothing for any other value.
inline std::optional<double> finiteNumberOf(const rt::Usual& value)
{
    if (!value.isNumber() || !std::isfinite(value.number()))
        return std::nullopt;
    return value.number();
}

// The row as an array, or null when it is none.
inline const rt::Array* rowOf(const rt::Usual& row)
{
    return row.arrayIf();
}

// Elements 1 and 2 of a row {x, y, ...}, when both are finite numbers. The
// point is filled in place rather than handed back in an optional: copying
// an optional's two halves as one stalled the scatter layer on every row.
struct DataPoint {
    double x = 0;
    double y = 0;
};
inline bool dataPointOf(const rt::Array& row, DataPoint& point)
{
    if (row.size() < 2 || !row[0].isNumber() || !row[1].isNumber())
        return false;
    point.x = row[0].number();
    point.y = row[1].number();
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Calls visit(row, point) for each row that holds a data point, in row order.
template<typename Visit> void forEachDataRow(const rt::Array& rows, Visit visit)
{
    for (const rt::Usual& item : rows) {
        const rt::Array* row = rowOf(item);
        DataPoint point;
        if (row && dataPointOf(*row, point))
            visit(*row, point);
    }
}

// A row's own width: element 3 when it is a finite number of at least 0.0.
inline std::optional<double> ownWidthOf(const rt::Array& row)
{
    // NaN and infinity are no width: neither can be drawn.
    if (row.size() < 3)
        return std::nullopt;
    const auto width = finiteNumberOf(row[2]);
    if (!width || *width < 0.0)
        return std::nullopt;
    return width;
}

} // namespace graphics
