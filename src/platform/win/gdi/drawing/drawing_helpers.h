// Helpers the drawing calls share: converting point lists and drawing
// polylines in device pixels.
#pragma once

#include "win/gdi/raster/figure_painter.h"
#include "win/gdi/state/gdi_call.h"

#include <QPoint>
#include <vector>

namespace win::detail {

std::vector<QPoint> devicePoints(const Mapping& mapping, const POINT* points, size_t count);
std::vector<long long> flattened(const std::vector<QPoint>& points);
std::vector<long long> flattened(const POINT* points, size_t count);
// What a recorder shows of a call drawing groups of points: the counts, then
// the points (none when either list is missing).
template<typename Count>
std::vector<long long> countsAndPoints(const Count* counts, size_t groups, const POINT* points, size_t total)
{
    std::vector<long long> values(counts, counts ? counts + groups : counts);
    const std::vector<long long> coordinates = flattened(points, points ? total : 0);
    values.insert(values.end(), coordinates.begin(), coordinates.end());
    return values;
}

// An open polyline with the pen. A thin pen's dashes start at `firstStep`;
// returns the step after the last pixel.
long long drawPolyline(FigurePainter& painter, const std::vector<QPoint>& points, long long firstStep);

// The path through the points, closed when asked.
QPainterPath pathThrough(const std::vector<QPoint>& points, bool closed);

// The pixels of spans for which `keep(x, y)` holds.
template<typename Keep> Spans filteredSpans(const Spans& spans, Keep keep)
{
    Spans kept;
    for (const Span& span : spans) {
        int start = span.x0;
        for (int x = span.x0; x <= span.x1; ++x) {
            if (x < span.x1 && keep(x, span.y))
                continue;
            if (start < x)
                kept.push_back({span.y, start, x});
            start = x + 1;
        }
    }
    return kept;
}

} // namespace win::detail
