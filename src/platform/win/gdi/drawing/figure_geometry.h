// Figures in device pixels as every device draws them: the rasteriser and
// the players of display lists (see display_list.h) work out a wide pen's
// path and an arc's ends here, so that both put them in the same place.
// Pixel centres lie on whole coordinates.
#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace win::detail {

// The box of a wide pen's path: through the outermost pixels' centres, or
// half a pen further in when the pen keeps inside the frame.
QRectF penBox(const QRect& box, int penWidth, bool insideFrame);

// Where an arc of the ellipse in `box` runs: from the line towards the start
// point to the line towards the end point, in the given direction on the
// device.
struct ArcGeometry {
    QRect box;
    QPointF centre;
    QPoint start; // the ends on the ellipse, in whole pixels
    QPoint end;
    double startAngle = 0;
    double endAngle = 0;
    double sweep = 0; // positive: counter-clockwise
};
ArcGeometry arcGeometry(const QRect& box, QPointF towardsStart, QPointF towardsEnd, bool counterClockwise);

// Adds the arc to a path for a wide pen or a vector device, along `ellipse`
// (the box's ellipse, or its pen box). Qt's arc angles are those of the
// ellipse's parameter, not of the line from its centre.
void addArc(QPainterPath& path, const QRectF& ellipse, const ArcGeometry& arc, bool moveFirst);

} // namespace win::detail
