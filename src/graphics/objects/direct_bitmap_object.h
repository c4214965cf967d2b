// OBJECTDIRECTBMP: a picture file decoded by the platform's picture loader
// and stretched into a box of the drawing area, on the device and, on a
// screen window, into its refresh bitmap.
#pragma once

#include "graphics/objects/objectshape.h"

#include <cstdint>
#include <string>

namespace graphics {

class OBJECTDIRECTBMP : public OBJECTSHAPE {
public:
    // The box w by h at (x, y), placed by the AlignCode; with w or h 0 the
    // picture's own size at the device's resolution.
    OBJECTDIRECTBMP(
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
