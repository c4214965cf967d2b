// OBJECTSOURCEBMP: a bitmap from a file, a resource or a bitmap object drawn
// onto a kit device at its own size, stretched into a world rectangle, tiled
// or stretched over the drawing area; turned, mirrored or inverted first, and
// with one colour left out when asked.
#pragma once

#include "graphics/context/bitmap_source.h"
#include "graphics/objects/objectshape.h"

#include <cstdint>

namespace graphics {

// Values of the placement that do not place at a point: the bitmap at its
// own size, tiled over the drawing area or stretched over it, each from the
// world origin.
inline constexpr int kBitmapOwnSize = 101;
inline constexpr int kBitmapTiled = 102;
inline constexpr int kBitmapCanvas = 103;

// The transparent colour that stands for the picture's top-left pixel.
inline constexpr uint32_t kTopLeftColour = 9999;

class OBJECTSOURCEBMP : public OBJECTSHAPE {
public:
    // w or h 0: the bitmap's own size. align: an AlignCode or one of the
    // three placements above. transform: 1 turns clockwise, 2 by half a turn,
    // 3 counter-clockwise, 4 mirrors top to bottom, 5 left to right, 6 to 9
    // change nothing; 10 and more also invert the colours and count modulo 10.
    OBJECTSOURCEBMP(GRAPHICS& graphics, double x, double y, double w, double h, BitmapSource source,
        int align = 0, bool transparent = false, uint32_t transparentColour = kTopLeftColour,
        int transform = 0)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_w(w)
        , m_h(h)
        , m_source(std::move(source))
        , m_align(static_cast<uint16_t>(align))
        , m_transform(static_cast<uint16_t>(transform))
        , m_transparent(transparent)
        , m_transparentColour(transparentColour)
    { }
    void DRAW() override;

private:
    double m_x, m_y, m_w, m_h;
    BitmapSource m_source;
    uint16_t m_align;
    uint16_t m_transform;
    bool m_transparent;
    uint32_t m_transparentColour;
};

} // namespace graphics
