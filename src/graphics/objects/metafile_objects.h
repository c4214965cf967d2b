// OBJECTENHMETA: an enhanced metafile played into a box of the drawing
// area, in each draw pass.
//
// The box: with w and h given, the world rectangle in device pixels placed
// by the AlignCode; with w or h 0, the whole drawing area at the world
// origin. The picture's frame is stretched over the box, upright. A missing
// or unreadable file draws nothing and nothing is reported.
#pragma once

#include "graphics/objects/objectshape.h"

#include <cstdint>
#include <string>

namespace graphics {

class OBJECTENHMETA : public OBJECTSHAPE {
public:
    OBJECTENHMETA(
        GRAPHICS& graphics, double x, double y, double w, double h, std::string file, AlignCode align = 0)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_w(w)
        , m_h(h)
        , m_file(std::move(file))
        , m_align(static_cast<uint32_t>(align))
    { }
    void DRAW() override;

private:
    double m_x, m_y, m_w, m_h;
    std::string m_file;
    uint32_t m_align;
};

} // namespace graphics
