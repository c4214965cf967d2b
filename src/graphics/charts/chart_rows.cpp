#include "graphics/charts/chart_rows.h"

namespace graphics {

std::optional<ChartPlacement> ChartPlacement::of(double nX, double nY, const rt::ArrayRef& definition)
{
    if (!definition || definition->size() < kChartDefinitionSize)
        return std::nullopt;
    return ChartPlacement{
        ChartAxis::of(*definition, ChartAxisKind::X), ChartAxis::of(*definition, ChartAxisKind::Y), nX, nY};
}

} // namespace graphics
