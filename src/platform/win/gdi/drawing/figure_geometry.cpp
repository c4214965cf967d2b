#include "win/gdi/drawing/figure_geometry.h"

#include "win/gdi/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace win::detail {

namespace {

// A full turn in radians, the range the arc sweep is kept within.
constexpr double kFullTurn = 2 * std::numbers::pi;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

// An inside-frame pen moves the path in by half its width less one pixel. A width of 5 gives an
// inset of 2, so a box 20 wide yields a path 20 - 1 - 4 = 15 wide; the size never drops below
// zero.
QRectF penBox(const QRect& box, int penWidth, bool insideFrame)
{
    const double inset = insideFrame ? (penWidth - 1) / 2.0 : 0;
    return QRectF(box.left() + inset, box.top() + inset, std::max(0.0, box.width() - 1 - 2 * inset),
        std::max(0.0, box.height() - 1 - 2 * inset));
}

ArcGeometry arcGeometry(const QRect& box, QPointF towardsStart, QPointF towardsEnd, bool counterClockwise)
{
    ArcGeometry arc;
    arc.box = box;
    arc.centre = ellipseCentre(box);
    arc.start = ellipsePointTowards(box, towardsStart).toPoint();
    arc.end = ellipsePointTowards(box, towardsEnd).toPoint();
    arc.startAngle = deviceAngle(arc.centre, towardsStart);
    arc.endAngle = deviceAngle(arc.centre, towardsEnd);
    // The sweep runs from start to end in the arc direction and is kept in (0, 2π]. For example,
    // counter-clockwise from 1 to 0.5 gives fmod of -0.5, plus 2π. Equal angles give a full turn.
    double turn = std::fmod(
        counterClockwise ? arc.endAngle - arc.startAngle : arc.startAngle - arc.endAngle, kFullTurn);
    if (turn <= 1e-9)
        turn += kFullTurn;
    arc.sweep = counterClockwise ? turn : -turn;
    return arc;
}

void addArc(QPainterPath& path, const QRectF& ellipse, const ArcGeometry& arc, bool moveFirst)
{
    const double a = std::max(ellipse.width() / 2, 1e-9);
    const double b = std::max(ellipse.height() / 2, 1e-9);
    // Turns a direction seen from the centre into the ellipse's parameter angle in degrees, the
    // kind arcTo takes, by dividing sine and cosine by the radii. On a circle it equals the
    // direction itself.
    const auto parameter
        = [&](double angle) { return degrees(std::atan2(std::sin(angle) / b, std::cos(angle) / a)); };
    const double start = parameter(arc.startAngle);
    double sweep = parameter(arc.endAngle) - start;
    // The parameter sweep keeps the sign of arc.sweep. A full turn stays exactly ±360, so rounding
    // cannot shrink it to nothing.
    if (arc.sweep > 0) {
        while (sweep <= 1e-9)
            sweep += 360;
        if (std::abs(arc.sweep - kFullTurn) < 1e-9)
            sweep = 360;
    } else {
        while (sweep >= -1e-9)
            sweep -= 360;
        if (std::abs(arc.sweep + kFullTurn) < 1e-9)
            sweep = -360;
    }
    if (moveFirst)
        path.arcMoveTo(ellipse, start);
    path.arcTo(ellipse, start, sweep);
}

} // namespace win::detail
