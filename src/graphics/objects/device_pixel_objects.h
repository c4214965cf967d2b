// Polygons and polylines whose points are already device pixels: the
// shapefile painter converts a record's coordinates straight into a
// DevicePointBuffer and hands it to one of these objects, which add nothing
// to the points (no scaling, no offset, no closing point) and pass them to
// GDI in one call per draw pass.
#pragma once

#include "graphics/objects/objectshape.h"

#include <cstdint>
#include <vector>

namespace graphics {

// The device points of one figure, x and y in device pixels of the target
// device context, and for a figure of several parts the number of points of
// each part, the parts following each other in `points`. The painter owns
// and fills it; the objects only read it while they draw. A count beyond
// what `points` holds is cut off there: the objects never read past the
// buffer.
struct DevicePointBuffer {
    std::vector<win::POINT> points;
    std::vector<int32_t> counts;
};

// Fill flag 1 fills with the fill brush (FillCode 160 fills solid here);
// anything else outlines only.
class OBJECTPOLYGONDEV : public OBJECTSHAPE {
public:
    OBJECTPOLYGONDEV(GRAPHICS& graphics, const DevicePointBuffer& buffer, int32_t points, uint16_t fill = 0)
        : OBJECTSHAPE(graphics)
        , m_buffer(&buffer)
        , m_points(points)
        , m_fill(fill)
    { }
    void DRAW() override;

private:
    const DevicePointBuffer* m_buffer; // not owned
    int32_t m_points;
    uint16_t m_fill;
};

// All parts in one PolyPolygon, so the device context's polygon fill mode
// decides which areas are holes.
class OBJECTPOLYGONGROUPDEV : public OBJECTSHAPE {
public:
    OBJECTPOLYGONGROUPDEV(
        GRAPHICS& graphics, const DevicePointBuffer& buffer, int32_t parts, uint16_t fill = 0)
        : OBJECTSHAPE(graphics)
        , m_buffer(&buffer)
        , m_parts(parts)
        , m_fill(fill)
    { }
    void DRAW() override;

private:
    const DevicePointBuffer* m_buffer; // not owned
    int32_t m_parts;
    uint16_t m_fill;
};

// The last argument is accepted for the painter's sake and changes nothing.
class OBJECTLINEDEV : public OBJECTSHAPE {
public:
    OBJECTLINEDEV(
        GRAPHICS& graphics, const DevicePointBuffer& buffer, int32_t points, uint16_t /*unused*/ = 0)
        : OBJECTSHAPE(graphics)
        , m_buffer(&buffer)
        , m_points(points)
    { }
    void DRAW() override;

private:
    const DevicePointBuffer* m_buffer; // not owned
    int32_t m_points;
};

class OBJECTLINEGROUPDEV : public OBJECTSHAPE {
public:
    OBJECTLINEGROUPDEV(
        GRAPHICS& graphics, const DevicePointBuffer& buffer, uint32_t parts, uint16_t /*unused*/ = 0)
        : OBJECTSHAPE(graphics)
        , m_buffer(&buffer)
        , m_parts(parts)
    { }
    void DRAW() override;

private:
    const DevicePointBuffer* m_buffer; // not owned
    uint32_t m_parts;
};

} // namespace graphics
