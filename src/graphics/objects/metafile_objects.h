// OBJECTENHMETA: an enhanced metafile played into a box of the drawing
// area, in each draw pass.
//
// The box: with w and h given, the world rectangle in device pixels placed
// by the AlignCode; with w or h 0, the whole drawing area at the world
// origin. The picture's frame is stretched over the box, upright. A missing
// or unreadable file draws nothing and nothing is reported.
#pragma once

#include "graphics/objects/file_box_object.h"

#include <string>

namespace graphics {

class OBJECTENHMETA : public FileBoxObject {
public:
    OBJECTENHMETA(
        GRAPHICS& graphics, double x, double y, double w, double h, std::string file, AlignCode align = 0)
        : FileBoxObject(graphics, x, y, w, h, std::move(file), align)
    { }
    void DRAW() override;
};

} // namespace graphics
