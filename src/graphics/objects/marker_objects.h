// Marker symbols at world points: the MarkerKind of the drawing context
// (_NMARKERSURF) at its size in typographic points (_FMARKERSIZE, converted
// with the device's pixels per inch), drawn with a solid pen
// _NMARKERLINEWIDTH pixels wide in the line colour; the filled kinds have
// the fill colour inside. Kinds: 1 pixel, 2 upright cross, 3 diagonal cross,
// 4 star, 5 circle, 6 filled circle, 7 square, 8 filled square,
// 9 horizontal dash, 10 vertical dash, 11 to 14 arrows pointing right, left,
// up and down with their tip at the point; any other kind draws nothing.
#pragma once

#include "graphics/objects/objectshape.h"

namespace graphics {

class OBJECTMARKER : public OBJECTSHAPE {
public:
    OBJECTMARKER(GRAPHICS& graphics, double x, double y)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
    { }
    void DRAW() override;

private:
    double m_x, m_y;
};

// One marker per row, shifted by dx, dy in world units (a shift that is not
// a number is 0). A row with a colour draws in it, and so do the rows after
// it up to the next one with a colour; rows before the first colour take
// the line colour. Only kinds 1 to 10: the arrows draw nothing here. The
// rows are read while the object draws; the caller keeps them.
class OBJECTMARKERGROUP : public OBJECTSHAPE {
public:
    OBJECTMARKERGROUP(GRAPHICS& graphics, const ColouredPointArray& points, double dx = 0.0, double dy = 0.0);
    void DRAW() override;

private:
    const ColouredPointArray* m_points; // not owned
    double m_dx, m_dy;
};

} // namespace graphics
