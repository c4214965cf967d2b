// OBJECTDIRECTBMP: a picture file decoded by the platform's picture loader
// and stretched into a box of the drawing area, on the device and, on a
// screen window, into its refresh bitmap.
#pragma once

#include "graphics/objects/file_box_object.h"

#include <string>

namespace graphics {

class OBJECTDIRECTBMP : public FileBoxObject {
public:
    // The box w by h at (x, y), placed by the AlignCode; with w or h 0 the
    // picture's own size at the device's resolution.
    OBJECTDIRECTBMP(
        GRAPHICS& graphics, double x, double y, double w, double h, std::string file, AlignCode align = 0)
        : FileBoxObject(graphics, x, y, w, h, std::move(file), align)
    { }
    void DRAW() override;
};

} // namespace graphics
