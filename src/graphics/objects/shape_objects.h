// Closed shapes in world coordinates, outlined with the outline pen and,
// when asked, filled with the fill brush; and the flood fill.
#pragma once

#include "graphics/objects/objectshape.h"

#include <vector>

namespace graphics {

class OBJECTRECTANGLE : public OBJECTSHAPE {
public:
    // mode 1: a, b, c, d are two opposite corners; otherwise a, b is the
    // reference point and c, d the width and height.
    OBJECTRECTANGLE(GRAPHICS& graphics, double a, double b, double c, double d, int fill = 0,
        AlignCode align = 0, int mode = 0);
    void DRAW() override;

private:
    double m_a, m_b, m_c, m_d;
    int m_fill;
    AlignCode m_align;
    int m_mode;
};

class OBJECTRECTANGLEROUNDED : public OBJECTSHAPE {
public:
    OBJECTRECTANGLEROUNDED(GRAPHICS& graphics, double x, double y, double w, double h, double cornerWidth,
        double cornerHeight, int fill = 0, AlignCode align = 0);
    void DRAW() override;

private:
    double m_x, m_y, m_w, m_h, m_cornerWidth, m_cornerHeight;
    int m_fill;
    AlignCode m_align;
};

// w and h are the radii; the default alignment centres the ellipse.
class OBJECTELLIPSE : public OBJECTSHAPE {
public:
    OBJECTELLIPSE(
        GRAPHICS& graphics, double x, double y, double w, double h, int fill = 0, AlignCode align = 10);
    void DRAW() override;

private:
    double m_x, m_y, m_w, m_h;
    int m_fill;
    AlignCode m_align;
};

// kind 0 arc, 2 sector (pie), anything else segment (chord); angles in
// degrees, 0 pointing up and 90 to the right.
class OBJECTELLIPSEPART : public OBJECTSHAPE {
public:
    OBJECTELLIPSEPART(GRAPHICS& graphics, double x, double y, double w, double h, double start, double end,
        int kind = 2, int fill = 0, AlignCode align = 10);
    void DRAW() override;

private:
    double m_x, m_y, m_w, m_h, m_start, m_end;
    int m_kind;
    int m_fill;
    AlignCode m_align;
};

class OBJECTPOLYGON : public OBJECTSHAPE {
public:
    // The points are read while the object draws; the caller keeps them.
    OBJECTPOLYGON(GRAPHICS& graphics, const PointArray& points, int fill = 0);
    void DRAW() override;

private:
    const PointArray* m_points;
    int m_fill;
};

// Fills the connected area of the colour found at (x, y).
class OBJECTFILLING : public OBJECTSHAPE {
public:
    OBJECTFILLING(GRAPHICS& graphics, double x, double y)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
    { }
    void DRAW() override;

private:
    double m_x, m_y;
};

} // namespace graphics
