// Single pixels and thin line work in world coordinates: a pixel, a
// five-pixel cross and a group of pixels, each in the line colour or a row's
// own colour under the raster operation; a line and a polyline or separate
// segments with the line pen.
#pragma once

#include "graphics/objects/group_pixels.h"
#include "graphics/objects/objectshape.h"

#include <optional>
#include <utility>

namespace graphics {

class OBJECTPOINT : public OBJECTSHAPE {
public:
    OBJECTPOINT(GRAPHICS& graphics, double x, double y)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
    { }
    void DRAW() override;

private:
    double m_x, m_y;
};

// The pixel and its four neighbours.
class OBJECTCROSS : public OBJECTSHAPE {
public:
    OBJECTCROSS(GRAPHICS& graphics, double x, double y)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
    { }
    void DRAW() override;

private:
    double m_x, m_y;
};

// One pixel per row, in the colour of the nearest row up to it that has one,
// else in the line colour. The rows are read while the object draws; the
// caller keeps them.
class OBJECTPOINTGROUP : public OBJECTSHAPE {
public:
    OBJECTPOINTGROUP(GRAPHICS& graphics, const ColouredPointArray& points, double dx = 0.0, double dy = 0.0)
        : OBJECTSHAPE(graphics)
        , m_points(&points)
        , m_dx(dx)
        , m_dy(dy)
    { }
    // Pixels that the caller gathered in device coordinates of this drawing
    // context already (a chart layer that reads its rows only once).
    OBJECTPOINTGROUP(GRAPHICS& graphics, GroupPixels pixels)
        : OBJECTSHAPE(graphics)
        , m_gathered(std::move(pixels))
    { }
    void DRAW() override;

private:
    const ColouredPointArray* m_points = nullptr; // not owned
    double m_dx = 0.0, m_dy = 0.0;
    std::optional<GroupPixels> m_gathered;
};

class OBJECTLINE : public OBJECTSHAPE {
public:
    OBJECTLINE(GRAPHICS& graphics, double x1, double y1, double x2, double y2)
        : OBJECTSHAPE(graphics)
        , m_x1(x1)
        , m_y1(y1)
        , m_x2(x2)
        , m_y2(y2)
    { }
    void DRAW() override;

private:
    double m_x1, m_y1, m_x2, m_y2;
};

// A row of four or more elements {x1, y1, x2, y2, ...} is a segment of its
// own; a shorter row {x, y, ...} is the next point of a polyline, which goes
// on from where the previous row ended. The rows are read while the object
// draws; the caller keeps them.
class OBJECTLINIENGROUP : public OBJECTSHAPE {
public:
    OBJECTLINIENGROUP(GRAPHICS& graphics, const PointArray& points, double dx = 0.0, double dy = 0.0)
        : OBJECTSHAPE(graphics)
        , m_points(&points)
        , m_dx(dx)
        , m_dy(dy)
    { }
    void DRAW() override;

private:
    const PointArray* m_points; // not owned
    double m_dx, m_dy;
};

} // namespace graphics
