// Recording figures into a DC's path and drawing the finished path.
#include "win/gdi/drawing/paths.h"

#include "win/core/gui_thread.h"
#include "win/gdi/drawing/drawing_helpers.h"
#include "win/gdi/drawing/path_recording.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/recording.h"

namespace win {

namespace detail {

namespace {

DcPath* openPath(DeviceContext& dc)
{
    std::optional<DcPath>& path = dc.state.path;
    return path && path->open ? &*path : nullptr;
}

} // namespace

bool pathMoveTo(DeviceContext& dc)
{
    DcPath* path = openPath(dc);
    if (!path)
        return false;
    path->figureEnded = true;
    return true;
}

bool pathLinesTo(DeviceContext& dc, const std::vector<QPoint>& points)
{
    DcPath* path = openPath(dc);
    if (!path)
        return false;
    if (points.empty())
        return true;
    PathFigure* last = path->figures.empty() ? nullptr : &path->figures.back();
    if (!path->figureEnded && last && !last->closed && !last->points.empty()
        && last->points.back() == points.front())
        last->points.insert(last->points.end(), points.begin() + 1, points.end());
    else
        path->figures.push_back({points, false});
    path->figureEnded = false;
    return true;
}

bool pathFigure(DeviceContext& dc, const std::vector<QPoint>& points, bool closed)
{
    DcPath* path = openPath(dc);
    if (!path)
        return false;
    path->figures.push_back({points, closed});
    path->figureEnded = closed;
    return true;
}

} // namespace detail

namespace {

using namespace detail;

enum class PathDrawing {
    Stroke,
    Fill,
    StrokeAndFill,
};

BOOL drawPath(HDC hdc, const char* name, PathDrawing how)
{
    const DcCall call(hdc, name, {});
    if (!call)
        return FALSE;
    std::optional<DcPath>& kept = call.state().path;
    if (!kept || kept->open)
        return FALSE;
    DcPath path = std::move(*kept);
    kept.reset();
    if (records(call.dc())) {
        record(call.dc(),
            PathItem{std::move(path.figures), how != PathDrawing::Stroke, how != PathDrawing::Fill});
        return TRUE;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter)
        return TRUE;

    // Filling closes every figure; a stroke alone keeps open figures open.
    Spans inside;
    if (how != PathDrawing::Stroke) {
        std::vector<QPointF> corners;
        std::vector<int> counts;
        for (const PathFigure& figure : path.figures) {
            if (figure.points.size() < 2)
                continue;
            corners.insert(corners.end(), figure.points.begin(), figure.points.end());
            counts.push_back(static_cast<int>(figure.points.size()));
        }
        inside = fillPolygons(corners, counts, call.state().polyFillMode == WINDING, painter->limit());
    }
    if (how == PathDrawing::Fill || !painter->penDraws()) {
        if (how != PathDrawing::Stroke)
            painter->fillWithBrush(inside);
        return TRUE;
    }

    Trace trace;
    QPainterPath outline;
    for (const PathFigure& figure : path.figures) {
        const bool closed = figure.closed || how == PathDrawing::StrokeAndFill;
        const std::vector<QPoint>& points = figure.points;
        if (points.size() < 2)
            continue;
        if (painter->penThin()) {
            for (size_t i = 0; i + 1 < points.size(); ++i)
                appendLine(trace, points[i], points[i + 1], painter->limit());
            if (closed)
                appendLine(trace, points.back(), points.front(), painter->limit());
        } else {
            outline.addPath(pathThrough(points, closed));
        }
    }
    const bool thin = painter->penThin();
    if (how == PathDrawing::StrokeAndFill)
        painter->drawFigure(inside, thin ? &trace : nullptr, thin ? nullptr : &outline);
    else if (thin)
        painter->strokeTrace(trace, 0);
    else
        painter->strokePath(outline);
    return TRUE;
}

} // namespace

BOOL BeginPath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "BeginPath", {});
    if (!call)
        return FALSE;
    call.state().path.emplace();
    return TRUE;
}

BOOL EndPath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "EndPath", {});
    if (!call)
        return FALSE;
    std::optional<DcPath>& path = call.state().path;
    if (!path || !path->open)
        return FALSE;
    path->open = false;
    return TRUE;
}

BOOL AbortPath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "AbortPath", {});
    if (!call)
        return FALSE;
    call.state().path.reset();
    return TRUE;
}

BOOL CloseFigure(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "CloseFigure", {});
    if (!call)
        return FALSE;
    std::optional<DcPath>& path = call.state().path;
    if (!path || !path->open || path->figures.empty() || path->figureEnded)
        return FALSE;
    path->figures.back().closed = true;
    path->figureEnded = true;
    return TRUE;
}

BOOL StrokePath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return drawPath(hdc, "StrokePath", PathDrawing::Stroke);
}

BOOL FillPath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return drawPath(hdc, "FillPath", PathDrawing::Fill);
}

BOOL StrokeAndFillPath(HDC hdc)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return drawPath(hdc, "StrokeAndFillPath", PathDrawing::StrokeAndFill);
}

} // namespace win
