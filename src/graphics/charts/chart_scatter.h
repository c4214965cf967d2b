// The scatter layer: one marker of the current kind per row {x, y [, colour]},
// or one pixel when the kind is 1, over a frame drawn with the same reference
// point and definition. It sets no colour: a row's colour colours its point
// and the later ones without their own, points before the first coloured row
// take the current line colour. Draws nothing for a null or short
// definition; rows that are not {x, y} with finite numbers are left out. The
// caller's rows are not changed.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

GRAPHICS& PAINTCHARTSCATTER(
    GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition, const rt::ArrayRef& points);

} // namespace graphics
