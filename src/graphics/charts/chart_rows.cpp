#include "graphics/charts/chart_rows.h"

namespace graphics {

std::optional<ChartPlacement> ChartPlacement::of(double nX, double nY, const rt::ArrayRef& definition)
{
    if (!definition || definition->size() < kChartDefinitionSize)
        return std::nullopt;
    const ChartPlacement place{
        ChartAxis::of(*definition, ChartAxisKind::X), ChartAxis::of(*definition, ChartAxisKind::Y), nX, nY};
    // Every layer uses both axes. Without a scale every value of an axis
    // would lie at one place, a picture of data that is not there.
    if (!place.x.hasScale() || !place.y.hasScale())
        return std::nullopt;
    return place;
}

} // namespace graphics
