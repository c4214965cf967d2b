// The family of the kit's picture-file objects: the direct picture
// (OBJECTDIRECTBMP), the metafile (OBJECTENHMETA) and the savers
// (OBJECTBMPFILE, OBJECTIMGFILE, OBJECTGIFFILE). Each has one box of the
// drawing area, a world rectangle placed by an AlignCode, and one file; each
// member says what a box without width or height means.
#pragma once

#include "graphics/objects/objectshape.h"
#include "win/core/basic_types.h"

#include <cstdint>
#include <functional>
#include <string>

namespace graphics {

// A box in device pixels, y upwards: (x, y) its lower-left corner.
struct DeviceBox {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// Runs `draw(hdc, rect)` with the DC mapped top down over the box: one
// logical unit a device pixel from the device pixel of the box's upper-left
// corner in the DC's own mapping, `rect` (0, 0, w, h). The toolbar strip of
// a window, the page of a printer whose drawing area is a part of it, or a
// bitmap's rows all come out of that one point. The DC's window and viewport
// go back afterwards.
void drawTopDown(
    win::HDC hdc, const DeviceBox& box, const std::function<void(win::HDC, const win::RECT&)>& draw);

class FileBoxObject : public OBJECTSHAPE {
public:
    FileBoxObject(
        GRAPHICS& graphics, double x, double y, double w, double h, std::string file, AlignCode align)
        : OBJECTSHAPE(graphics)
        , m_x(x)
        , m_y(y)
        , m_w(w)
        , m_h(h)
        , m_file(std::move(file))
        , m_align(align)
    { }

protected:
    // The box has no width or height: the member's own box applies.
    bool zeroForm() const { return m_w == 0.0 || m_h == 0.0; }
    // The world rectangle in device pixels, placed by the AlignCode.
    DeviceBox placedBox() const;
    // A box of w by h device pixels at the world point, placed alike.
    DeviceBox placedBox(int32_t w, int32_t h) const;
    const std::string& file() const { return m_file; }

private:
    double m_x, m_y, m_w, m_h;
    std::string m_file;
    AlignCode m_align;
};

} // namespace graphics
