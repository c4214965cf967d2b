#include "cell_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sondrik {

CellRasterizer::CellRasterizer(const std::vector<PolygonRecord>& polygons)
{
    size_t total = 0;
    for (const PolygonRecord& polygon : polygons)
        total += polygon.points.size();
    m_edges.reserve(total);

    for (size_t record = 0; record < polygons.size(); ++record) {
        const PolygonRecord& polygon = polygons[record];
        for (size_t ring = 0; ring < polygon.ringStarts.size(); ++ring) {
            const size_t first = polygon.ringStarts[ring];
            const size_t end
                = ring + 1 < polygon.ringStarts.size() ? polygon.ringStarts[ring + 1] : polygon.points.size();
            // Every ring is closed, whether or not the file repeats its first point.
            for (size_t i = first; i < end; ++i) {
                PolygonPoint a = polygon.points[i];
                PolygonPoint b = polygon.points[i + 1 < end ? i + 1 : first];
                if (a.y == b.y)
                    continue;
                if (a.y > b.y)
                    std::swap(a, b);
                m_edges.push_back(Edge{a.y, b.y, a.x, b.x, int32_t(record)});
            }
        }
    }
    std::sort(m_edges.begin(), m_edges.end(), [](const Edge& l, const Edge& r) { return l.yLow < r.yLow; });
}

std::vector<uint8_t> CellRasterizer::insideCells(const SubGrid& grid, EventPump& pump) const
{
    const int64_t cellColumns = grid.columns - 1;
    const int64_t cellRows = grid.rows - 1;
    std::vector<uint8_t> inside(size_t(cellColumns * cellRows), 0);

    // The (fractional) column whose centre lies at longitude x; centres move
    // west, to smaller longitudes, as the column grows.
    auto columnAt = [&](double x) {
        const double column = (-3600.0 * x - grid.east) / grid.lonInc - 0.5;
        return std::clamp(column, -2.0, double(cellColumns) + 1.0);
    };
    // Marks the cells whose centre longitude lies in [west, east), fixing the
    // estimate from columnAt() against the centres themselves so that the
    // result is exactly the point-in-polygon rule.
    auto markInterval = [&](uint8_t* row, double west, double east) {
        int64_t first = int64_t(std::floor(columnAt(east))) + 1;
        first = std::clamp<int64_t>(first, 0, cellColumns);
        while (first > 0 && grid.cellCentreLon(first - 1) < east)
            --first;
        while (first < cellColumns && !(grid.cellCentreLon(first) < east))
            ++first;
        int64_t last = int64_t(std::floor(columnAt(west)));
        last = std::clamp<int64_t>(last, -1, cellColumns - 1);
        while (last + 1 < cellColumns && grid.cellCentreLon(last + 1) >= west)
            ++last;
        while (last >= 0 && !(grid.cellCentreLon(last) >= west))
            --last;
        if (first <= last)
            std::fill(row + first, row + last + 1, uint8_t(1));
    };

    std::vector<size_t> active;
    std::vector<std::pair<int32_t, double>> crossings;
    size_t next = 0;
    for (int64_t r = 0; r < cellRows; ++r) {
        pump.tick();
        const double y = grid.cellCentreLat(r);
        // Half-open rule: an edge crosses the row when yLow <= y < yHigh.
        while (next < m_edges.size() && m_edges[next].yLow <= y)
            active.push_back(next++);
        std::erase_if(active, [&](size_t e) { return m_edges[e].yHigh <= y; });
        if (active.empty())
            continue;

        crossings.clear();
        for (size_t e : active)
            crossings.emplace_back(m_edges[e].record, m_edges[e].crossing(y));
        std::sort(crossings.begin(), crossings.end());

        uint8_t* row = inside.data() + r * cellColumns;
        // Even-odd per record: its sorted crossings pair up into inside intervals.
        for (size_t i = 0; i + 1 < crossings.size();) {
            if (crossings[i].first != crossings[i + 1].first) {
                ++i; // cannot happen for closed rings; skip rather than pair across records
                continue;
            }
            markInterval(row, crossings[i].second, crossings[i + 1].second);
            i += 2;
        }
    }
    return inside;
}

} // namespace sondrik
