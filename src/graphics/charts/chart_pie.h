// The pie chart: one filled sector per slice, sized by its share of the
// total, optionally pulled out, with a label that may show the slice's
// percentage ("%") or value ("#"). It needs no chart definition or frame.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

// Draws the pie centred on (nX, nY) in world units. Every slice row is
// {value, label, colour, exploded}; a row that is an array is completed in
// place (label "" when not a text, the current fill colour as a COLOR when
// no colour, FALSE when not a logical). Rows that are not arrays and rows
// whose value is not a finite number take no part; without slices, or when
// the values add up to 0 (or to no finite number), nothing is drawn.
// `border`, a number above 0 up to 1, outlines every slice in the current
// line colour; anything else in the slice's own colour.
// `labelColour` (a colour number or COLOR) colours every label; without it
// each label takes the inverse of its slice's colour. The caller's colours
// and font handle are back afterwards; the font description stays at the
// last label's font.
GRAPHICS& PAINTCHARTPIE(GRAPHICS& g, double nX, double nY, double radius, const rt::ArrayRef& slices,
    const rt::Usual& border = {}, const rt::Usual& labelColour = {});

} // namespace graphics
