#include "graphics/charts/chart_rows.h"

#include <cmath>

namespace graphics {

std::optional<ChartPlacement> ChartPlacement::of(double nX, double nY, const rt::ArrayRef& definition)
{
    if (!definition || definition->size() < kChartDefinitionSize)
        return std::nullopt;
    return ChartPlacement{
        ChartAxis::of(*definition, ChartAxisKind::X), ChartAxis::of(*definition, ChartAxisKind::Y), nX, nY};
}

std::optional<double> finiteNumberOf(const rt::Usual& value)
{
    if (!value.isNumber() || !std::isfinite(value.number()))
        return std::nullopt;
    return value.number();
}

const rt::Array* rowOf(const rt::Usual& row)
{
    return row.isArray() ? row.array().get() : nullptr;
}

std::optional<DataPoint> dataPointOf(const rt::Array& row)
{
    if (row.size() < 2)
        return std::nullopt;
    const auto x = finiteNumberOf(row[0]);
    const auto y = finiteNumberOf(row[1]);
    if (!x || !y)
        return std::nullopt;
    return DataPoint{*x, *y};
}

std::optional<double> ownWidthOf(const rt::Array& row)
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
