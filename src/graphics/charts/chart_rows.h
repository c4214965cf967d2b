// What the chart layers share: the placement of data values in world
// coordinates through both axes of a definition, and the reading of data
// rows, which may hold anything. A row that is not an array, or whose values
// are not finite numbers, is no data.
#pragma once

#include "graphics/charts/chart_definition.h"
#include "rt/usual.h"

#include <optional>

namespace graphics {

// Both axes of a definition with the chart's reference point.
struct ChartPlacement {
    ChartAxis x;
    ChartAxis y;
    double nX = 0;
    double nY = 0;

    // Nothing for a null definition or one shorter than 59 entries.
    static std::optional<ChartPlacement> of(double nX, double nY, const rt::ArrayRef& definition);

    double worldX(double v) const { return x.world(nX, v); }
    double worldY(double v) const { return y.world(nY, v); }
    // The world y of the value v measured from the base b instead of nY.
    double worldYFrom(double b, double v) const { return y.world(b, v); }
};

// A finite number; nothing for any other value.
std::optional<double> finiteNumberOf(const rt::Usual& value);

// The row as an array, or null when it is none.
const rt::Array* rowOf(const rt::Usual& row);

// Elements 1 and 2 of a row {x, y, ...} when both are finite numbers.
struct DataPoint {
    double x;
    double y;
};
std::optional<DataPoint> dataPointOf(const rt::Array& row);

// A row's own width: element 3 when it is a finite number of at least 0.0.
std::optional<double> ownWidthOf(const rt::Array& row);

} // namespace graphics
