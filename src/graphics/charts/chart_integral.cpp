/*
 * Draws stacked filled areas. seriesRows picks the usable rows and pads their value arrays, and
 * completedColours gives each of the m series a colour. PAINTCHARTINTEGRAL sums each row, then
 * walks the series from last to first. At each step it paints the polygon under the current
 * cumulative level and subtracts that series before the next. Because the highest level is painted
 * first, each lower area covers part of it, which leaves bands.
 */
#include "graphics/charts/chart_integral.h"

#include "graphics/charts/chart_definition.h"
#include "graphics/charts/chart_rows.h"
#include "graphics/charts/chart_state.h"
#include "graphics/charts/chart_values.h"
#include "graphics/context/colour_table.h"
#include "graphics/context/graphics.h"
#include "graphics/context/kit_functions.h"
#include "rt/dates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace graphics {

namespace {

// One drawable row of the series: its x and its values, non-numbers as 0.
struct SeriesRow {
    double x = 0;
    std::vector<double> values;
};

double finiteOrZero(const rt::Usual& value)
{
    return value.isNumber() && std::isfinite(value.number()) ? value.number() : 0.0;
}

// The rows that can be drawn, each value array of the caller's filled up with
// 0 to the longest.
std::vector<SeriesRow> seriesRows(const rt::Array& series)
{
    std::vector<rt::ArrayRef> valueArrays;
    std::vector<double> xs;
    std::size_t m = 0;
    // Skipped rows: fewer than two cells, an x that is not a finite number, or a second cell that
    // is not an array. m becomes the longest value array.
    for (const rt::Usual& row : series) {
        const rt::ArrayRef cells = row.array();
        if (!cells || cells->size() < 2)
            continue;
        const rt::Usual& x = (*cells)[0];
        const rt::ArrayRef values = (*cells)[1].array();
        if (!x.isNumber() || !std::isfinite(x.number()) || !values)
            continue;
        xs.push_back(x.number());
        valueArrays.push_back(values);
        m = std::max(m, values->size());
    }
    std::vector<SeriesRow> rows;
    for (std::size_t i = 0; i < valueArrays.size(); ++i) {
        rt::Array& values = *valueArrays[i];
        const std::size_t given = values.size();
        // The caller's arrays are padded in place; resize never shrinks them.
        values.resize(std::max(given, m));
        for (std::size_t k = given; k < m; ++k)
            values[k] = 0.0;
        SeriesRow row{xs[i], {}};
        // The same array may stand in two rows; only its first m values count.
        for (std::size_t k = 0; k < m; ++k)
            row.values.push_back(finiteOrZero(values[k]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// The colour array completed to m entries; the entries that name nothing get
// colour numbers at random, from a generator seeded when the first of them is
// met.
rt::ArrayRef completedColours(const rt::ArrayRef& given, std::size_t m)
{
    // A NIL colour argument gets a fresh array of m entries. A given array grows in place to m,
    // never shrinks.
    rt::ArrayRef colours = given ? given : rt::Array::make(m);
    if (colours->size() < m)
        colours->resize(m);
    std::optional<std::mt19937> random;
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double rows = static_cast<double>(g_colorTable.size());
    for (std::size_t k = 0; k < m; ++k) {
        rt::Usual& colour = (*colours)[k];
        if (isColourValue(colour))
            continue;
        if (!random)
            random.emplace(static_cast<std::uint32_t>(std::fmod(rt::Seconds() * 1000.0, 4294967296.0)));
        colour = std::max(1.0, GINTEG(unit(*random) * rows));
    }
    return colours;
}

} // namespace

GRAPHICS& PAINTCHARTINTEGRAL(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& series, const rt::ArrayRef& colours, const rt::Usual& line, const rt::Usual& marker)
{
    const auto place = ChartPlacement::of(nX, nY, definition);
    // Placement fails for a null or short definition, and then nothing is kept or drawn.
    if (!place || !series)
        return g;
    ChartStateKept kept(g);
    std::vector<SeriesRow> rows = seriesRows(*series);
    // Every row holds exactly m values, so the first row gives m.
    const std::size_t m = rows.empty() ? 0 : rows.front().values.size();
    if (m == 0)
        return g;
    const rt::ArrayRef areaColours = completedColours(colours, m);

    // A mirrored X axis sorts the points by decreasing x.
    const bool descending = place->x.s < 0;
    const bool traced = line.isNumber() && line.number() == 1;
    const bool marked = marker.isNumber() && marker.number() == 1;
    const rt::Usual& background = entry(*definition, ChartEntry::BackgroundColour);
    const rt::Usual& backgroundOn = entry(*definition, ChartEntry::BackgroundOn);
    const ColorArgument markerFill
        = backgroundOn.isNumber() && backgroundOn.number() == 1 ? colourOf(background) : ColorArgument(15);

    // Example: values {2, 3, 5} start at level 10. Step 0 draws the area at 10 and subtracts 5.
    // Step 1 draws at 5 and subtracts 3. Step 2 draws at 2. Colour index 0 thus shows the last
    // series, from 5 to 10.
    std::vector<double> levels;
    for (const SeriesRow& row : rows) {
        double total = 0;
        for (const double v : row.values)
            total += v;
        levels.push_back(total);
    }
    for (std::size_t k = 0; k < m; ++k) {
        PointArray points;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            points.push_back({place->worldX(rows[i].x), place->worldY(levels[i])});
            levels[i] -= rows[i].values[m - 1 - k];
        }
        // A strict comparison, and a stable sort: points of equal x keep the
        // order of their rows.
        if (descending)
            std::stable_sort(
                points.begin(), points.end(), [](const auto& a, const auto& b) { return a[0] > b[0]; });
        else
            std::stable_sort(
                points.begin(), points.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });

        const ColorArgument colour = colourOf((*areaColours)[k]);
        PointArray outline = points;
        // The outline drops from the last point to the reference level nY and returns along it to
        // the first point.
        outline.push_back({points.back()[0], nY});
        outline.push_back({points.front()[0], nY});
        outline.push_back(points.front());
        g.SETLINECOLOR(colour);
        g.SETFILLCOLOR(colour);
        g.PAINTPOLYGON(outline, 1);

        if (traced) {
            // SETLINECOLOR was just set to the area colour, so the caller's kept line colour is
            // set again for each trace.
            g.SETLINECOLOR(CHANGERGB2COLOR(kept.colours()._NLINECOLOR));
            g.SETLINEWIDTH(1);
            g.SETLINEPATTERN(0);
            // Only the upper edge is traced, not the drop to nY.
            g.PAINTLINEGROUP(points);
        }
        if (marked) {
            g.SETFILLCOLOR(markerFill);
            ColouredPointArray markers;
            for (const auto& point : points)
                markers.emplace_back(point[0], point[1]);
            g.PAINTMARKERGROUP(markers);
        }
    }
    return g;
}

} // namespace graphics
