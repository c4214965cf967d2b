// Polygons, rectangles, ellipses and their parts.
#include "win/gdi/drawing/drawing_shapes.h"

#include "win/core/gui_thread.h"
#include "win/gdi/drawing/drawing_helpers.h"
#include "win/gdi/drawing/figure_geometry.h"
#include "win/gdi/drawing/path_recording.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/recording.h"

namespace win {

namespace {

using namespace detail;

// The box of a wide pen's path (see figure_geometry.h).
QRectF penBox(const FigurePainter& painter, const QRect& box)
{
    // Hands over the painter's pen width and inside-frame flag, so an inside-frame pen's path
    // shrinks to keep the stroke within the box.
    return detail::penBox(box, painter.penWidth(), painter.penInsideFrame());
}

// Drops the box's last column and row, never below zero size. A 10×6 box at (2,3) becomes 9×5 at
// (2,3); a 1×1 box becomes empty, so a null-pen fill of it draws nothing.
QRect lessRightAndBottom(const QRect& box)
{
    return {box.left(), box.top(), std::max(0, box.width() - 1), std::max(0, box.height() - 1)};
}

// A figure given by a row shape of its box: the null pen fills the shape of
// the box less its right column and bottom row; a thin pen draws the shape's
// outline; a wide pen strokes `widePath`.
template<typename ShapeOf, typename PathOf>
void drawRowFigure(const DcCall& call, const QRect& box, ShapeOf shapeOf, PathOf widePath)
{
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    // Without a painter, or for an empty box, nothing is drawn; the callers still return TRUE.
    if (!painter || box.isEmpty())
        return;
    // With the null pen only the brush fills, over the reduced box, so the fill is one pixel
    // narrower and lower.
    if (!painter->penDraws()) {
        painter->fillWithBrush(spansOf(shapeOf(lessRightAndBottom(box), painter->limit())));
        return;
    }
    // The shape is built over the full box and limited to the painter's drawable rectangle.
    const RowShape shape = shapeOf(box, painter->limit());
    if (painter->penThin()) {
        Trace trace;
        // The outline pixels are put in order around the box's centre, starting at angle 0 and
        // going counter-clockwise, so a dashed pen's pattern follows the outline.
        appendAlongArc(trace, outlineOf(shape), ellipseCentre(box), 0, true);
        painter->drawFigure(spansOf(shape), &trace, nullptr);
    } else {
        // A wide pen strokes a vector path built on the pen box, while the brush still fills the
        // row shape's spans.
        const QPainterPath path = widePath(penBox(*painter, box));
        painter->drawFigure(spansOf(shape), nullptr, &path);
    }
}

// The start and end points are mapped to device pixels first. The DC's arc direction then decides
// which way the sweep turns.
ArcGeometry arcOf(const DcCall& call, const QRect& box, int xStart, int yStart, int xEnd, int yEnd)
{
    const Mapping& mapping = call.mapping();
    return arcGeometry(box, mapping.toDevice(xStart, yStart), mapping.toDevice(xEnd, yEnd),
        call.state().arcDirection == AD_COUNTERCLOCKWISE);
}

// The outline pixels of the ellipse that lie on the arc, in drawing order.
void appendArcPixels(Trace& trace, const ArcGeometry& arc, const QRect& limit)
{
    // Every outline pixel of the whole ellipse within the limit, before those off the arc are
    // removed.
    std::vector<QPoint> pixels = outlineOf(ellipseShape(arc.box, limit));
    // Only pixels whose angle from the centre falls inside the sweep survive.
    std::erase_if(pixels, [&](const QPoint& pixel) {
        return !angleOnArc(deviceAngle(arc.centre, QPointF(pixel)), arc.startAngle, arc.sweep);
    });
    // The survivors are ordered from the start angle in the sweep's direction, so the trace runs
    // from the arc's start to its end.
    appendAlongArc(trace, std::move(pixels), arc.centre, arc.startAngle, arc.sweep > 0);
}

// Arc only strokes; Chord and Pie also fill. drawArc picks their closing lines by this kind.
enum class ArcKind {
    Arc,
    Chord,
    Pie,
};

// Chord and Pie: the ellipse's pixels on the arc's side of the chord, or
// within the arc's angle.
Spans closedArcFigure(const Spans& ellipse, const ArcGeometry& arc, ArcKind kind)
{
    // The pie keeps the ellipse pixels whose angle is within the sweep, plus the centre pixel,
    // since a point at the centre has no angle of its own.
    if (kind == ArcKind::Pie) {
        const QPoint centre = arc.centre.toPoint();
        return filteredSpans(ellipse, [&](int x, int y) {
            return QPoint(x, y) == centre
                || angleOnArc(deviceAngle(arc.centre, QPointF(x, y)), arc.startAngle, arc.sweep);
        });
    }
    const QPointF from = arc.start;
    const QPointF along = QPointF(arc.end) - from;
    // The sign of this cross product tells on which side of the line from start to end a point
    // lies. For start (0,0), end (10,0) and point (5,3): 10*3 - 0*5 = 30, which is positive.
    const auto side = [&](QPointF point) {
        const QPointF offset = point - from;
        return along.x() * offset.y() - along.y() * offset.x();
    };
    // A point on the ellipse halfway along the sweep always lies on the arc's side. The sine is
    // negated because device y grows downward.
    const double middle = arc.startAngle + arc.sweep / 2;
    const double reference
        = side(ellipsePointTowards(arc.box, arc.centre + QPointF(std::cos(middle), -std::sin(middle))));
    return filteredSpans(ellipse, [&](int x, int y) {
        const double here = side(QPointF(x, y));
        // Pixels lying on the chord itself are kept along with those on the arc's side.
        return std::abs(here) < 1e-9 || (here > 0) == (reference > 0);
    });
}

BOOL drawArc(HDC hdc, const char* name, ArcKind kind, bool fromPosition, int left, int top, int right,
    int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    // Shared by Arc, ArcTo, Chord and Pie. It always returns TRUE once the DC call is valid.
    const DcCall call(hdc, name, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
    if (!call)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    const ArcGeometry arc = arcOf(call, box, xStart, yStart, xEnd, yEnd);
    call.device({box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), arc.start.x(),
        arc.start.y(), arc.end.x(), arc.end.y()});
    DcState& state = call.state();
    // The old current position is taken in device pixels before ArcTo moves it, since the
    // connecting line starts there.
    const QPoint position = call.mapping().toDevice(state.position.x, state.position.y);
    if (fromPosition) {
        // The new position is the arc's end on the ellipse, mapped back to logical coordinates,
        // not the given end point.
        const QPoint logicalEnd = call.mapping().toLogical(arc.end.x(), arc.end.y());
        state.position = {logicalEnd.x(), logicalEnd.y()};
    }
    if (records(call.dc())) {
        const ArcShape shape = kind == ArcKind::Arc ? ArcShape::Arc
            : kind == ArcKind::Chord                ? ArcShape::Chord
                                                    : ArcShape::Pie;
        // A recording keeps the box and the mapped raw end points rather than the computed arc,
        // and the old position only for ArcTo.
        record(call.dc(),
            ArcItem{shape, box, call.mapping().toDevice(xStart, yStart), call.mapping().toDevice(xEnd, yEnd),
                state.arcDirection == AD_COUNTERCLOCKWISE,
                fromPosition ? std::optional<QPoint>(position) : std::nullopt});
        return TRUE;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter || box.isEmpty())
        return TRUE;
    const QPoint centre = arc.centre.toPoint();
    if (kind == ArcKind::Arc) {
        // An arc is only a stroke, so with the null pen there is nothing to draw.
        if (!painter->penDraws())
            return TRUE;
        if (painter->penThin()) {
            Trace trace;
            if (fromPosition)
                appendLine(trace, position, arc.start, painter->limit());
            appendArcPixels(trace, arc, painter->limit());
            // ArcTo continues the dash pattern from the DC's dash step and then advances it by the
            // trace's length, so a following LineTo carries on the pattern. Arc always starts its
            // pattern afresh.
            const long long first = fromPosition ? call.dc().dashStep : 0;
            painter->strokeTrace(trace, first);
            if (fromPosition)
                call.dc().dashStep = first + trace.length;
        } else {
            QPainterPath path;
            // QPainterPath::arcTo joins the path's current point to the arc's start with a
            // straight line, which gives ArcTo its connecting line. Arc moves to the start first,
            // so it has none.
            if (fromPosition) {
                path.moveTo(position);
                addArc(path, penBox(*painter, box), arc, false);
            } else {
                addArc(path, penBox(*painter, box), arc, true);
            }
            painter->strokePath(path);
        }
        return TRUE;
    }
    // With the null pen the chord or pie is cut from the reduced ellipse, matching the
    // one-pixel-smaller fill rule.
    if (!painter->penDraws()) {
        const Spans ellipse = spansOf(ellipseShape(lessRightAndBottom(box), painter->limit()));
        painter->fillWithBrush(closedArcFigure(ellipse, arc, kind));
        return TRUE;
    }
    const Spans figure = closedArcFigure(spansOf(ellipseShape(box, painter->limit())), arc, kind);
    if (painter->penThin()) {
        Trace trace;
        appendArcPixels(trace, arc, painter->limit());
        // The thin outline goes along the arc, then from its end through the centre back to its
        // start for a pie, or straight back to the start for a chord.
        if (kind == ArcKind::Pie) {
            appendLine(trace, arc.end, centre, painter->limit());
            appendLine(trace, centre, arc.start, painter->limit());
        } else {
            appendLine(trace, arc.end, arc.start, painter->limit());
        }
        painter->drawFigure(figure, &trace, nullptr);
    } else {
        QPainterPath path;
        addArc(path, penBox(*painter, box), arc, true);
        if (kind == ArcKind::Pie)
            path.lineTo(arc.centre);
        // Closing the subpath adds the line back to the arc's start: the chord itself, or the
        // pie's second radius.
        path.closeSubpath();
        painter->drawFigure(figure, nullptr, &path);
    }
    return TRUE;
}

void drawPolygons(const DcCall& call, const std::vector<QPoint>& points, const std::vector<int>& counts)
{
    // A recording keeps the device points and per-polygon counts as given.
    if (records(call.dc())) {
        record(call.dc(), PolygonsItem{points, counts});
        return;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter)
        return;
    const std::vector<QPointF> corners(points.begin(), points.end());
    // WINDING selects nonzero filling; any other fill mode selects even-odd filling.
    const Spans figure
        = fillPolygons(corners, counts, call.state().polyFillMode == WINDING, painter->limit());
    // Unlike boxed figures, a polygon's null-pen fill is not reduced by a pixel.
    if (!painter->penDraws()) {
        painter->fillWithBrush(figure);
        return;
    }
    Trace trace;
    QPainterPath path;
    size_t offset = 0;
    // Each polygon takes the next `count` points. Its last edge wraps from the final point back to
    // the first.
    for (int count : counts) {
        const std::vector<QPoint> polygon(points.begin() + static_cast<ptrdiff_t>(offset),
            points.begin() + static_cast<ptrdiff_t>(offset + static_cast<size_t>(count)));
        offset += static_cast<size_t>(count);
        if (painter->penThin()) {
            for (size_t i = 0; i < polygon.size(); ++i)
                appendLine(trace, polygon[i], polygon[(i + 1) % polygon.size()], painter->limit());
        } else {
            // Wide outlines gather into one path, so all the polygons are stroked in a single
            // drawFigure call.
            path.addPath(pathThrough(polygon, true));
        }
    }
    if (painter->penThin())
        painter->drawFigure(figure, &trace, nullptr);
    else
        painter->drawFigure(figure, nullptr, &path);
}

} // namespace

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "Polygon",
        [&] { return flattened(points, points && count > 0 ? static_cast<size_t>(count) : 0); });
    // Fewer than two points fails before anything is mapped or drawn.
    if (!call || !points || count < 2)
        return FALSE;
    const std::vector<QPoint> device = devicePoints(call.mapping(), points, static_cast<size_t>(count));
    call.device([&] { return flattened(device); });
    // When pathFigure takes the points as a closed figure, nothing is recorded or painted.
    if (pathFigure(call.dc(), device, true))
        return TRUE;
    drawPolygons(call, device, {count});
    return TRUE;
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const int* counts, int polygons)
{
    if (!detail::checkGuiThread())
        return FALSE;
    size_t total = 0;
    // Negative counts add nothing to the total, which sizes the argument list for the DC call
    // before the counts are checked.
    for (int i = 0; counts && i < polygons; ++i)
        total += static_cast<size_t>(std::max(0, counts[i]));
    const DcCall call(hdc, "PolyPolygon", [&] {
        return countsAndPoints(counts, polygons > 0 ? static_cast<size_t>(polygons) : 0, points, total);
    });
    if (!call || !points || !counts || polygons < 1)
        return FALSE;
    // One polygon with fewer than two points fails the whole call before any point is mapped.
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2)
            return FALSE;
    }
    const std::vector<QPoint> device = devicePoints(call.mapping(), points, total);
    call.device([&] { return flattened(device); });
    drawPolygons(call, device, std::vector<int>(counts, counts + polygons));
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "Rectangle", {left, top, right, bottom});
    if (!call)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    call.deviceBox(box);
    if (records(call.dc())) {
        record(call.dc(), BoxItem{BoxShape::Rectangle, box, {}});
        return TRUE;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter || box.isEmpty())
        return TRUE;
    // One span per row, with x1 exclusive. A box at x 2 of width 3 gives spans from 2 to 5.
    const auto spansOfBox = [](const QRect& rect) {
        Spans spans;
        for (int y = rect.top(); y < rect.top() + rect.height(); ++y)
            spans.push_back({y, rect.left(), rect.left() + rect.width()});
        return spans;
    };
    if (!painter->penDraws()) {
        painter->fillWithBrush(spansOfBox(lessRightAndBottom(box).intersected(painter->limit())));
        return TRUE;
    }
    // The fill and stroke are limited to the box clipped by the painter's limit, widened by one
    // pixel on each side.
    const QRect visible = box.intersected(painter->limit().adjusted(-1, -1, 1, 1));
    if (painter->penThin()) {
        Trace trace;
        const QPoint topLeft(box.left(), box.top());
        // The corners are the box's last pixels, so a box 10 wide has its right edge at left + 9.
        const QPoint topRight(box.left() + box.width() - 1, box.top());
        const QPoint bottomRight(box.left() + box.width() - 1, box.top() + box.height() - 1);
        const QPoint bottomLeft(box.left(), box.top() + box.height() - 1);
        // With a side of two pixels or fewer there is no inside, so every pixel is border. In a
        // 2×5 box both columns are outline.
        if (box.width() <= 2 || box.height() <= 2) {
            // All border: the pen covers the whole box.
            for (const Span& span : spansOfBox(visible))
                for (int x = span.x0; x < span.x1; ++x)
                    trace.add({x, span.y});
        } else {
            // The four edges run clockwise from the top-left corner.
            appendLine(trace, topLeft, topRight, painter->limit());
            appendLine(trace, topRight, bottomRight, painter->limit());
            appendLine(trace, bottomRight, bottomLeft, painter->limit());
            appendLine(trace, bottomLeft, topLeft, painter->limit());
        }
        painter->drawFigure(spansOfBox(visible), &trace, nullptr);
    } else {
        QPainterPath path;
        path.addRect(penBox(*painter, box));
        painter->drawFigure(spansOfBox(visible), nullptr, &path);
    }
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "RoundRect", {left, top, right, bottom, cornerWidth, cornerHeight});
    if (!call)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    // The corner sizes are converted as lengths along each axis, not as points.
    const int width = call.mapping().lengthToDeviceX(cornerWidth);
    const int height = call.mapping().lengthToDeviceY(cornerHeight);
    call.device({box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), width, height});
    if (records(call.dc())) {
        record(call.dc(), BoxItem{BoxShape::RoundRect, box, {width, height}});
        return TRUE;
    }
    drawRowFigure(
        call, box,
        [&](const QRect& shapeBox, const QRect& limit) {
            // The row shape rounds its corners with an ellipse of the corner width and height.
            return roundRectShape(shapeBox, width, height, limit);
        },
        [&](const QRectF& pathBox) {
            QPainterPath path;
            // addRoundedRect takes radii, so the corner sizes are halved: a corner width of 20
            // gives an x radius of 10.
            path.addRoundedRect(pathBox, width / 2.0, height / 2.0);
            return path;
        });
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "Ellipse", {left, top, right, bottom});
    if (!call)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    call.deviceBox(box);
    if (records(call.dc())) {
        record(call.dc(), BoxItem{BoxShape::Ellipse, box, {}});
        return TRUE;
    }
    drawRowFigure(
        call, box, [](const QRect& shapeBox, const QRect& limit) { return ellipseShape(shapeBox, limit); },
        [](const QRectF& pathBox) {
            QPainterPath path;
            // The wide pen's ellipse follows the pen box, so an inside-frame pen stays within the
            // figure.
            path.addEllipse(pathBox);
            return path;
        });
    return TRUE;
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // A plain arc neither starts from nor moves the current position.
    return drawArc(hdc, "Arc", ArcKind::Arc, false, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

BOOL ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // ArcTo draws from the current position and leaves it at the arc's end.
    return drawArc(hdc, "ArcTo", ArcKind::Arc, true, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // A chord is filled and closed straight across between the arc's ends.
    return drawArc(hdc, "Chord", ArcKind::Chord, false, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // A pie is filled and closed through the centre.
    return drawArc(hdc, "Pie", ArcKind::Pie, false, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

} // namespace win
