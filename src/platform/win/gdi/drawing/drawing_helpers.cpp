/*
 * Converts logical point lists to device points, flattens point lists into plain numbers for a
 * recorder, builds a Qt path through points, and draws open polylines. drawPolyline takes one of
 * two routes: a pen that is not thin strokes a path built by pathThrough, while a thin pen's
 * segments are appended to the DC's shared lineTrace and stroked as pixels, continuing the dash
 * count across calls.
 */
#include "win/gdi/drawing/drawing_helpers.h"

namespace win::detail {

std::vector<QPoint> devicePoints(const Mapping& mapping, const POINT* points, size_t count)
{
    std::vector<QPoint> device;
    device.reserve(count);
    for (size_t i = 0; i < count; ++i)
        device.push_back(mapping.toDevice(points[i].x, points[i].y));
    return device;
}

std::vector<long long> flattened(const std::vector<QPoint>& points)
{
    std::vector<long long> values;
    values.reserve(2 * points.size());
    for (const QPoint& point : points) {
        values.push_back(point.x());
        values.push_back(point.y());
    }
    return values;
}

std::vector<long long> flattened(const POINT* points, size_t count)
{
    std::vector<long long> values;
    values.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        values.push_back(points[i].x);
        values.push_back(points[i].y);
    }
    return values;
}

QPainterPath pathThrough(const std::vector<QPoint>& points, bool closed)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    // Closing adds the segment from the last point back to the first.
    if (closed)
        path.closeSubpath();
    return path;
}

long long drawPolyline(FigurePainter& painter, const std::vector<QPoint>& points, long long firstStep)
{
    // With fewer than two points, or a pen that draws nothing, the dash step is handed back
    // unchanged.
    if (points.size() < 2 || !painter.penDraws())
        return firstStep;
    if (!painter.penThin()) {
        painter.strokePath(pathThrough(points, false));
        return firstStep;
    }
    // The trace belongs to the DC and is restarted with the pen's dashing on each call, so nothing
    // from an earlier polyline carries over.
    Trace& trace = painter.dc().lineTrace;
    trace.restart(painter.penDashed());
    for (size_t i = 0; i + 1 < points.size(); ++i)
        appendLine(trace, points[i], points[i + 1], painter.limit());
    painter.strokeTrace(trace, firstStep);
    // A caller can pass this on to continue the dash pattern; for example, firstStep 5 and a trace
    // of 12 pixels gives 17.
    return firstStep + trace.length;
}

} // namespace win::detail
