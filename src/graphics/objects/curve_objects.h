// Curves in world coordinates, drawn with the outline pen: a smoothing
// spline y = s(x) through or near the rows, and a chain of cubic Bezier
// segments that can be filled.
#pragma once

#include "graphics/objects/objectshape.h"

#include <array>
#include <vector>

namespace graphics {

// A natural cubic spline in device coordinates, drawn as a polyline with one
// vertex per device column. Rows are {x, y} or {x, y, weight}; a weight is
// the tolerance of its point's y (30 when missing or not above 0). The
// smoothing value S bounds the sum of the squared deviations measured in
// those tolerances: from -1e-5 to 1e-5 the curve passes through every point,
// above it approaches them, below it (except -1, which stands for 10000) the
// points are joined by straight segments. Only the rows up to the first one
// whose device x does not increase are used. The rows are read while the
// object draws; the caller keeps them.
class OBJECTSPLINE : public OBJECTSHAPE {
public:
    OBJECTSPLINE(GRAPHICS& graphics, const PointArray& points, double smooth = 0.0);
    void DRAW() override;

    // The device y of the curve at device x, once DRAW has computed it; left
    // of the first point and right of the last the end pieces go on.
    int32_t GETCOORDINATE(double x) const;

private:
    void INITSPLINE();
    void SUBSTITUTION(double p);
    void CALCULATESPLINE();
    // The coefficients from the solution of the last substitution.
    void finishCoefficients(double p, double g);

    const PointArray* m_points; // not owned
    double m_smooth;
    int32_t m_count = 0;
    // Indexed from 1 to m_count, like the formulas they come from; element 0
    // is unused.
    std::vector<double> X, Y, W, A, B, C, D;
    // Columns 1 to 7 of the band system; column 0 is unused.
    std::vector<std::array<double, 8>> M;
};

// The first point, then three per segment: two control points and the end,
// which starts the next segment; rows beyond the last whole segment are
// ignored. With `smooth` the control point after each join is mirrored
// through the join, and a curve that ends where it starts is smooth there
// too. Fill flag 1 closes the curve with a straight line and fills it
// (FillCode 160: no fill). The rows are read while the object draws; the
// caller keeps them.
class OBJECTBEZIER : public OBJECTSHAPE {
public:
    OBJECTBEZIER(GRAPHICS& graphics, const PointArray& points, bool smooth = false, int fill = 0);
    void DRAW() override;

private:
    const PointArray* m_points; // not owned
    int m_fill;
    bool m_smooth;
};

} // namespace graphics
