#include "graphics/charts/chart_stacks.h"

#include "graphics/charts/chart_rows.h"
#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_values.h"

#include <algorithm>
#include <vector>

namespace graphics {

namespace {

constexpr double kColumnShare = 0.6; // of a row's share of the X axis
// The free part of a group's slot, in bar widths; kept at this precision.
constexpr double kGroupGap = 1.33333333;

// A row {x, {values} [, width]} whose x and values are all finite numbers.
struct ValueRow {
    double x;
    std::vector<double> values;
    std::optional<double> width;
};

std::optional<ValueRow> valueRowOf(const rt::Usual& item)
{
    const rt::Array* row = rowOf(item);
    if (!row || row->size() < 2)
        return std::nullopt;
    const auto x = finiteNumberOf((*row)[0]);
    const rt::Array* values = rowOf((*row)[1]);
    if (!x || !values)
        return std::nullopt;
    ValueRow result{*x, {}, ownWidthOf(*row)};
    result.values.reserve(values->size());
    for (const rt::Usual& value : *values) {
        const auto number = finiteNumberOf(value);
        if (!number)
            return std::nullopt;
        result.values.push_back(*number);
    }
    return result;
}

// What both layers prepare: the rows that hold data, the largest value
// count among them, and the colours completed to that count.
struct Prepared {
    std::vector<ValueRow> rows;
    std::size_t valueCount = 0;
    std::vector<ColorArgument> colours;
};

Prepared prepare(const GRAPHICS& g, const rt::Array& data, const rt::ArrayRef& callerColours)
{
    Prepared prepared;
    prepared.rows.reserve(data.size());
    for (const rt::Usual& item : data) {
        if (auto row = valueRowOf(item)) {
            prepared.valueCount = std::max(prepared.valueCount, row->values.size());
            prepared.rows.push_back(std::move(*row));
        }
    }
    // The caller's array comes back completed, so that a second call finds
    // the colours the first one chose.
    const rt::ArrayRef colours = callerColours ? callerColours : rt::Array::make();
    if (colours->size() < prepared.valueCount)
        colours->resize(prepared.valueCount);
    prepared.colours.reserve(prepared.valueCount);
    for (std::size_t k = 0; k < prepared.valueCount; ++k) {
        rt::Usual& colour = (*colours)[k];
        if (!isColourValue(colour))
            colour = colourValueOfRgb(g.colours._NFILLCOLOR);
        prepared.colours.push_back(colourOf(colour));
    }
    return prepared;
}

} // namespace

GRAPHICS& PAINTCHARTPILLAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::ArrayRef& colours)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !data || data->empty())
        return g;
    const ChartStateKept kept(g);
    const Prepared prepared = prepare(g, *data, colours);
    g.SETLINECOLOR(colourOf(entry(*definition, ChartAxisKind::X, AxisEntry::LabelColour)));
    // Every row has the same share of the axis, whatever its x.
    const double slot = place->x.length() / static_cast<double>(data->size());
    const double defaultWidth = slot * kColumnShare;
    for (const ValueRow& row : prepared.rows) {
        const double x = place->worldX(row.x);
        const double width = row.width.value_or(defaultWidth);
        // Each segment starts where the one before ended; one whose value
        // lies below the reference point runs downwards.
        double base = nY;
        for (std::size_t k = 0; k < row.values.size(); ++k) {
            g.SETFILLCOLOR(prepared.colours[k]);
            const double top = place->worldYFrom(base, row.values[k]);
            g.PAINTRECTANGLEALIGNED(x - width / 2, base, x + width / 2, top, 1);
            base = top;
        }
    }
    return g;
}

GRAPHICS& PAINTCHARTMULTIBAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::ArrayRef& colours, const rt::Usual& overlap)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    if (!place || !data || data->empty())
        return g;
    // The distance of neighbouring bars' centres, in bar widths.
    const auto given = numberIn(overlap, -1.0, 1.0);
    const double offset = given ? 1.0 - *given : 0.0;
    const ChartStateKept kept(g);
    const Prepared prepared = prepare(g, *data, colours);
    if (prepared.valueCount == 0)
        return g;
    g.SETLINECOLOR(colourOf(entry(*definition, ChartAxisKind::X, AxisEntry::LabelColour)));
    const double slot = place->x.length() / static_cast<double>(data->size());
    const double bars = static_cast<double>(prepared.valueCount);
    const double defaultWidth = slot / ((bars - 1) * offset + 1.0 + kGroupGap);
    for (const ValueRow& row : prepared.rows) {
        if (row.values.empty())
            continue;
        const double width = row.width.value_or(defaultWidth);
        const double step = width * offset;
        // A row's own group is centred on its x, however few values it has.
        double centre = place->worldX(row.x) - static_cast<double>(row.values.size() - 1) * step / 2;
        for (std::size_t k = 0; k < row.values.size(); ++k) {
            g.SETFILLCOLOR(prepared.colours[k]);
            g.PAINTRECTANGLEALIGNED(
                centre - width / 2, nY, centre + width / 2, place->worldY(row.values[k]), 1);
            centre += step;
        }
    }
    return g;
}

} // namespace graphics
