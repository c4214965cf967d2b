// Turning figures in device pixels into pixels: lines, polygons, ellipses and
// rounded rectangles, wide strokes. Pixel centres lie on whole coordinates;
// a pixel belongs to a filled figure when its centre does, left and top edges
// counting in, right and bottom edges out.
#pragma once

#include "win/gdi/raster/spans.h"

#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <vector>

namespace win::detail {

// The pixels of a thin pen in the order it draws them, each with its step
// along the pen, which places it in a dash pattern.
struct Trace {
    std::vector<QPoint> pixels;
    std::vector<long long> steps; // empty unless withSteps
    long long length = 0;
    // A solid pen needs no steps: its pixels are all drawn alike.
    bool withSteps = true;

    void add(QPoint pixel)
    {
        pixels.push_back(pixel);
        if (withSteps)
            steps.push_back(length);
        ++length;
    }
    // Empty again, keeping the memory for the next figure.
    void restart(bool keepSteps)
    {
        pixels.clear();
        steps.clear();
        length = 0;
        withSteps = keepSteps;
    }
};

// Figures are computed only as far as they reach into `limit` (the target's
// clip box), so that far-away coordinates cost nothing.

// The pixels of a line from `from` towards `to`, leaving out `to`. Ties
// between two pixels go to the one with the smaller coordinate across the
// line.
void appendLine(Trace& trace, QPoint from, QPoint to, const QRect& limit);

// Polygons given one after the other, `counts` points each; every one is
// closed. Filled by the winding number or, when `winding` is false, by the
// even-odd rule.
Spans fillPolygons(
    const std::vector<QPointF>& points, const std::vector<int>& counts, bool winding, const QRect& limit);

// A figure that is one run per row: rows top .. top + size - 1, each from
// left to right inclusive.
struct RowShape {
    int top = 0;
    std::vector<std::pair<int, int>> rows;

    bool empty() const { return rows.empty(); }
};

// The ellipse inscribed in the box of device pixels [left, right) x [top,
// bottom): it touches the box's outermost pixels.
RowShape ellipseShape(const QRect& box, const QRect& limit);
// Corners that are quarters of an ellipse of cornerWidth x cornerHeight.
RowShape roundRectShape(const QRect& box, int cornerWidth, int cornerHeight, const QRect& limit);
Spans spansOf(const RowShape& shape);
// The one-pixel outline: the pixels of each row that keep the outline
// connected to the rows above and below.
std::vector<QPoint> outlineOf(const RowShape& shape);

// Angles on the device, counter-clockwise as seen on the screen from the
// positive x axis, in radians.
double deviceAngle(QPointF centre, QPointF point);
// Where the line from the centre of the box's ellipse towards `towards` meets
// the ellipse, in device coordinates (not rounded).
QPointF ellipsePointTowards(const QRect& box, QPointF towards);
QPointF ellipseCentre(const QRect& box);
// Whether `angle` lies on the arc from `start` sweeping `sweep` (positive:
// counter-clockwise).
bool angleOnArc(double angle, double start, double sweep);
// Outline pixels in the order a pen goes round from `startAngle`, appended
// to the trace.
void appendAlongArc(
    Trace& trace, std::vector<QPoint> pixels, QPointF centre, double startAngle, bool counterClockwise);

struct StrokeStyle {
    double width = 1;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    // On-off lengths in multiples of the width; empty for a solid stroke.
    std::vector<double> dashes;
};
// The pixels a wide pen covers along the path.
Spans strokeSpans(const QPainterPath& path, const StrokeStyle& style, const QRect& limit);

// The points of cubic Bezier curves, flattened into a polyline that starts at
// points[0]; three points per curve follow.
std::vector<QPoint> flattenBeziers(const std::vector<QPoint>& points);

} // namespace win::detail
