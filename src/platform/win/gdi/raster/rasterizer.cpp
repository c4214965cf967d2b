/*
 * Turns figures in device pixels into pixel lists and spans. Lines are stepped in whole numbers
 * into traces, polygons are filled by a scanline with the even-odd or winding rule, ellipses and
 * rounded rectangles become one run per row, and wide strokes are outlined by Qt's path stroker
 * and filled as polygons. Each routine that takes a limit keeps only rows and columns near it, one
 * pixel beyond on each side, so huge figures cost only what is near the visible area. Traces
 * number their steps along the whole figure so dashes can continue from line to line, and arc
 * pixels are ordered by angle before they join a trace.
 */
#include "win/gdi/raster/rasterizer.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace win::detail {

namespace {

// Slack for floating-point error when a crossing or run end falls exactly on a pixel centre.
constexpr double kTolerance = 1e-9;
constexpr double kRasterFullTurn = 2 * std::numbers::pi;

// Rounds towards negative infinity where / truncates: floorDiv(-3, 2) is -2, not -1.
long long floorDiv(long long numerator, long long denominator)
{
    long long quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0)))
        --quotient;
    return quotient;
}

// The run of row y of the ellipse in `box`: sampled at pixel centres against
// the ellipse that fills the pixels' squares, so that it reaches the box's
// outermost pixels. Never empty: the box's first and last rows keep their
// middle pixel or pixels.
std::pair<int, int> ellipseRow(const QRect& box, int y)
{
    // The centre lies midway between the box's outer pixel centres, while the semi-axes reach the
    // outer edges of those pixels.
    const double centreX = box.left() + (box.width() - 1) / 2.0;
    const double centreY = box.top() + (box.height() - 1) / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double dy = (y - centreY) / b;
    const double half = a * std::sqrt(std::max(0.0, 1 - dy * dy));
    int left = static_cast<int>(std::ceil(centreX - half - kTolerance));
    int right = static_cast<int>(std::floor(centreX + half + kTolerance));
    // Near the top and bottom the run can fall between two pixel centres. It then becomes the
    // centre pixel, or the two middle ones for an even width: width 4 from x 0 gives 1 and 2.
    if (left > right) {
        left = static_cast<int>(std::floor(centreX));
        right = static_cast<int>(std::ceil(centreX));
    }
    return {std::max(left, box.left()), std::min(right, box.left() + box.width() - 1)};
}

// Rows of the box worth computing: those within the limit and one more on
// each side, so that the outline of the rows inside is right.
std::pair<int, int> rowRange(const QRect& box, const QRect& limit)
{
    // Rows are also kept within the box.
    return {std::max(box.top(), limit.top() - 1), std::min(box.top() + box.height() - 1, limit.bottom() + 1)};
}

std::pair<int, int> clampRun(std::pair<int, int> run, const QRect& limit)
{
    // Runs keep the same one-pixel margin beyond the limit as the rows, so their ends stay just
    // outside the limit instead of at far-off coordinates.
    return {std::max(run.first, limit.left() - 1), std::min(run.second, limit.right() + 1)};
}

// One non-horizontal polygon edge stored from its upper end: x at y0, its y range, its x per y,
// and +1 or -1 for whether the polygon ran down or up along it, for the winding count.
struct Edge {
    double x0 = 0;
    double y0 = 0; // the upper end
    double y1 = 0;
    double slope = 0; // x per y
    int direction = 0;
};

} // namespace

void appendLine(Trace& trace, QPoint from, QPoint to, const QRect& limit)
{
    const long long dx = std::llabs(static_cast<long long>(to.x()) - from.x());
    const long long dy = std::llabs(static_cast<long long>(to.y()) - from.y());
    const int sx = to.x() < from.x() ? -1 : 1;
    const int sy = to.y() < from.y() ? -1 : 1;
    const long long major = std::max(dx, dy);
    // length counts every step of the line, including those cut away, so step numbers, and with
    // them dashes, go on across lines. Steps run from 0 to major - 1, so the end point is never
    // added.
    const long long start = trace.length;
    trace.length += major;
    if (major == 0)
        return;
    const bool xMajor = dx >= dy;
    // Only the steps whose major coordinate lies near the limit.
    const long long majorFrom = xMajor ? from.x() : from.y();
    const int majorSign = xMajor ? sx : sy;
    const long long low = xMajor ? limit.left() - 1 : limit.top() - 1;
    const long long high = xMajor ? limit.right() + 1 : limit.bottom() + 1;
    // Example: an x-major line going right from x 0, with limit columns 100 to 199, keeps steps 99
    // to 200, clamped to the line's length.
    long long first = majorSign > 0 ? low - majorFrom : majorFrom - high;
    long long last = majorSign > 0 ? high - majorFrom : majorFrom - low;
    first = std::max(first, 0LL);
    last = std::min(last, major - 1);
    if (first > last)
        return;
    // The minor coordinate of step i is the nearest whole value of
    // (2 * major * minorFrom + minorSign * 2 * i * minor) / (2 * major),
    // ties downwards; it is kept as quotient and remainder and stepped on,
    // so that no step divides.
    const long long minorFrom = xMajor ? from.y() : from.x();
    const long long minorSign = xMajor ? sy : sx;
    const long long minor = xMajor ? dy : dx;
    const long long denominator = 2 * major;
    const long long increment = minorSign * 2 * minor; // |increment| <= denominator
    // The extra major - 1 turns flooring into rounding to nearest, ties down. Example, (0, 0) to
    // (4, 1): denominator 8, increment 2, numerator 3; remainders 3, 5, 7, 9 give y 0, 0, 0, 1,
    // with step 2, exactly 0.5, going down.
    const long long numerator = 2 * major * minorFrom + major - 1 + first * increment;
    long long quotient = floorDiv(numerator, denominator);
    long long remainder = numerator - quotient * denominator;
    for (long long i = first; i <= last; ++i) {
        const long long along = majorFrom + majorSign * i;
        const long long x = xMajor ? along : quotient;
        const long long y = xMajor ? quotient : along;
        // The minor coordinate can still leave the limit, so each pixel is checked on both axes
        // against the one-pixel margin.
        if (x >= limit.left() - 1 && x <= limit.right() + 1 && y >= limit.top() - 1
            && y <= limit.bottom() + 1) {
            trace.pixels.emplace_back(static_cast<int>(x), static_cast<int>(y));
            if (trace.withSteps)
                trace.steps.push_back(start + i);
        }
        // |increment| is at most the denominator, so one correction per step keeps the remainder
        // in [0, denominator).
        remainder += increment;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++quotient;
        } else if (remainder < 0) {
            remainder += denominator;
            --quotient;
        }
    }
}

Spans fillPolygons(
    const std::vector<QPointF>& points, const std::vector<int>& counts, bool winding, const QRect& limit)
{
    std::vector<Edge> edges;
    size_t offset = 0;
    // counts splits points into closed polygons, each ending back at its first point. A negative
    // count, or one that runs past the points, ends the reading there.
    for (int count : counts) {
        if (count < 0 || offset + static_cast<size_t>(count) > points.size())
            break;
        for (int i = 0; i < count; ++i) {
            QPointF a = points[offset + static_cast<size_t>(i)];
            QPointF b = points[offset + static_cast<size_t>((i + 1) % count)];
            // Horizontal edges are dropped: they add no crossing to any row.
            if (a.y() == b.y())
                continue;
            int direction = 1;
            if (a.y() > b.y()) {
                std::swap(a, b);
                direction = -1;
            }
            edges.push_back({a.x(), a.y(), b.y(), (b.x() - a.x()) / (b.y() - a.y()), direction});
        }
        offset += static_cast<size_t>(count);
    }
    Spans spans;
    if (edges.empty())
        return spans;
    // Sorting by upper end lets the row loop admit edges in order through next.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    double top = edges.front().y0;
    double bottom = top;
    for (const Edge& edge : edges)
        bottom = std::max(bottom, edge.y1);
    // Rows whose centre lies in [top, bottom).
    const int firstRow = std::max(static_cast<int>(std::ceil(top - kTolerance)), limit.top());
    const int lastRow = std::min(static_cast<int>(std::ceil(bottom - kTolerance)) - 1, limit.bottom());
    const double leftLimit = limit.left();
    const double rightLimit = limit.left() + limit.width();

    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    // Each row is sampled at its integer y, and an edge counts for y in [y0, y1), so a vertex
    // shared by two edges crosses once.
    for (int y = firstRow; y <= lastRow; ++y) {
        while (next < edges.size() && edges[next].y0 <= y + kTolerance)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* edge) { return edge->y1 <= y + kTolerance; });
        crossings.clear();
        for (const Edge* edge : active) {
            if (edge->y0 > y + kTolerance)
                continue;
            crossings.emplace_back(edge->x0 + (y - edge->y0) * edge->slope, edge->direction);
        }
        std::sort(crossings.begin(), crossings.end());
        int inside = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            // The winding rule adds each edge's direction and fills where the sum is non-zero;
            // otherwise inside toggles for even-odd.
            inside = winding ? inside + crossings[i].second : (inside + 1) % 2;
            if (inside == 0)
                continue;
            const double x0 = std::max(crossings[i].first, leftLimit);
            const double x1 = std::min(crossings[i + 1].first, rightLimit);
            // A span takes the pixels whose x lies in [x0, x1): crossings at 2.5 and 6 give pixels
            // 3, 4 and 5.
            const int from = static_cast<int>(std::ceil(x0 - kTolerance));
            const int to = static_cast<int>(std::ceil(x1 - kTolerance));
            if (from < to)
                spans.push_back({y, from, to});
        }
    }
    normalize(spans);
    return spans;
}

RowShape ellipseShape(const QRect& box, const QRect& limit)
{
    RowShape shape;
    // An empty box gives a shape with no rows.
    if (box.width() <= 0 || box.height() <= 0)
        return shape;
    const auto [first, last] = rowRange(box, limit);
    shape.top = first;
    for (int y = first; y <= last; ++y)
        shape.rows.push_back(clampRun(ellipseRow(box, y), limit));
    return shape;
}

RowShape roundRectShape(const QRect& box, int cornerWidth, int cornerHeight, const QRect& limit)
{
    RowShape shape;
    if (box.width() <= 0 || box.height() <= 0)
        return shape;
    // Corner sizes are cut to the box, and either one below 2 leaves square corners.
    cornerWidth = std::clamp(cornerWidth, 0, box.width());
    cornerHeight = std::clamp(cornerHeight, 0, box.height());
    const bool rounded = cornerWidth >= 2 && cornerHeight >= 2;
    const QRect corner(box.left(), box.top(), cornerWidth, cornerHeight);
    const int bottom = box.top() + box.height() - 1;
    const auto [first, last] = rowRange(box, limit);
    shape.top = first;
    for (int y = first; y <= last; ++y) {
        int inset = 0;
        // r is the row's distance from the nearer of the top and bottom rows, so both ends use the
        // upper half of the corner ellipse. Example: cornerHeight 5 rounds rows with r from 0 to
        // 2.
        const int r = std::min(y - box.top(), bottom - y);
        if (rounded && r <= (cornerHeight - 1) / 2)
            inset = ellipseRow(corner, box.top() + r).first - box.left();
        shape.rows.push_back(clampRun({box.left() + inset, box.left() + box.width() - 1 - inset}, limit));
    }
    return shape;
}

Spans spansOf(const RowShape& shape)
{
    Spans spans;
    spans.reserve(shape.rows.size());
    for (size_t i = 0; i < shape.rows.size(); ++i)
        spans.push_back({shape.top + static_cast<int>(i), shape.rows[i].first, shape.rows[i].second + 1});
    return spans;
}

std::vector<QPoint> outlineOf(const RowShape& shape)
{
    std::vector<QPoint> pixels;
    const size_t count = shape.rows.size();
    for (size_t i = 0; i < count; ++i) {
        const auto [left, right] = shape.rows[i];
        const int y = shape.top + static_cast<int>(i);
        // The first and last rows are drawn whole.
        if (i == 0 || i + 1 == count) {
            for (int x = left; x <= right; ++x)
                pixels.emplace_back(x, y);
            continue;
        }
        const auto& above = shape.rows[i - 1];
        const auto& below = shape.rows[i + 1];
        // A middle row keeps its ends out to where its neighbours' runs begin, so the outline
        // stays closed where rows widen or narrow. Example: row 10..20 with 14..16 above and
        // 12..18 below keeps 10..13 and 17..20.
        const int leftEnd = std::min(right, std::max({left, above.first - 1, below.first - 1}));
        const int rightStart = std::max(left, std::min({right, above.second + 1, below.second + 1}));
        for (int x = left; x <= leftEnd; ++x)
            pixels.emplace_back(x, y);
        // Starting past leftEnd keeps a narrow row's pixels from being added twice.
        for (int x = std::max(rightStart, leftEnd + 1); x <= right; ++x)
            pixels.emplace_back(x, y);
    }
    return pixels;
}

double deviceAngle(QPointF centre, QPointF point)
{
    // y is negated because device y grows downwards, so angles run counterclockwise on screen, in
    // (-pi, pi].
    return std::atan2(-(point.y() - centre.y()), point.x() - centre.x());
}

QPointF ellipseCentre(const QRect& box)
{
    return {box.left() + (box.width() - 1) / 2.0, box.top() + (box.height() - 1) / 2.0};
}

QPointF ellipsePointTowards(const QRect& box, QPointF towards)
{
    const QPointF centre = ellipseCentre(box);
    // Here the semi-axes join the outer pixel centres, (width - 1) / 2, unlike those of
    // ellipseRow, which reach the pixels' edges.
    const double a = std::max(0.0, (box.width() - 1) / 2.0);
    const double b = std::max(0.0, (box.height() - 1) / 2.0);
    double dx = towards.x() - centre.x();
    double dy = towards.y() - centre.y();
    // A target at the centre is taken as pointing right.
    if (dx == 0 && dy == 0)
        dx = 1;
    // A flat ellipse is a line: the end on the side of `towards`.
    if (a == 0)
        return {centre.x(), centre.y() + (dy < 0 ? -b : b)};
    if (b == 0)
        return {centre.x() + (dx < 0 ? -a : a), centre.y()};
    // k scales the direction onto the ellipse. Example: an 11 x 5 box at the origin has centre (5,
    // 2), a 5 and b 2; towards (15, 2) gives k 0.5 and the point (10, 2).
    const double k = 1 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    return {centre.x() + k * dx, centre.y() + k * dy};
}

bool angleOnArc(double angle, double start, double sweep)
{
    // The angle is measured from start in the sweep's direction and wrapped into [0, 2 pi). It is
    // on the arc within |sweep|, or when it is short of a full turn by no more than the tolerance,
    // and a sweep of 2 pi or more takes every angle.
    const double delta = sweep >= 0 ? angle - start : start - angle;
    double turned = std::fmod(delta, kRasterFullTurn);
    if (turned < 0)
        turned += kRasterFullTurn;
    return turned <= std::abs(sweep) + kTolerance || turned >= kRasterFullTurn - kTolerance;
}

void appendAlongArc(
    Trace& trace, std::vector<QPoint> pixels, QPointF centre, double startAngle, bool counterClockwise)
{
    const auto key = [&](const QPoint& pixel) {
        const double angle = deviceAngle(centre, QPointF(pixel));
        double turned
            = std::fmod(counterClockwise ? angle - startAngle : startAngle - angle, kRasterFullTurn);
        if (turned < 0)
            turned += kRasterFullTurn;
        return turned;
    };
    std::vector<std::pair<double, QPoint>> keyed;
    keyed.reserve(pixels.size());
    for (const QPoint& pixel : pixels)
        keyed.emplace_back(key(pixel), pixel);
    // Pixels are ordered by how far they have turned from the start in the drawing direction; the
    // stable sort keeps the given order among equal angles.
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& each : keyed)
        trace.add(each.second);
}

Spans strokeSpans(const QPainterPath& path, const StrokeStyle& style, const QRect& limit)
{
    QPainterPathStroker stroker;
    stroker.setWidth(style.width);
    stroker.setCapStyle(style.cap);
    stroker.setJoinStyle(style.join);
    // Windows' miter limit of 10 counts the whole miter; Qt's counts from the
    // middle of the line.
    stroker.setMiterLimit(5);
    // QPainterPathStroker reads the dash lengths in pen widths.
    if (!style.dashes.empty())
        stroker.setDashPattern(QList<qreal>(style.dashes.begin(), style.dashes.end()));
    const QPainterPath outline = stroker.createStroke(path);
    std::vector<QPointF> points;
    std::vector<int> counts;
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        points.insert(points.end(), polygon.begin(), polygon.end());
        counts.push_back(static_cast<int>(polygon.size()));
    }
    // Stroke outlines overlap themselves at joins and caps, so they are filled by the winding
    // rule; the even-odd rule would leave holes there.
    return fillPolygons(points, counts, true, limit);
}

std::vector<QPoint> flattenBeziers(const std::vector<QPoint>& points)
{
    std::vector<QPoint> flat;
    if (points.empty())
        return flat;
    QPainterPath path(points.front());
    // points holds the start, then control, control and end for each curve; a trailing one or two
    // points form no curve and are left out.
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        for (const QPointF& point : polygon) {
            // Flattened points are rounded to whole pixels, and repeats in a row are dropped; when
            // nothing else comes back, the start point alone does.
            const QPoint whole = point.toPoint();
            if (flat.empty() || flat.back() != whole)
                flat.push_back(whole);
        }
    }
    if (flat.empty())
        flat.push_back(points.front());
    return flat;
}

} // namespace win::detail
