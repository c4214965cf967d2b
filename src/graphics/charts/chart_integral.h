// The integral layer: data series stacked as filled areas over the frame's
// X axis.
#pragma once

#include "rt/usual.h"

namespace graphics {

class GRAPHICS;

// Rows {x, {y1, ..., ym}}: the series are added up from the first to the
// last and every cumulative level is filled down to the reference level nY,
// the highest first, so that colour 1 shows the last series and colour m the
// first. Shorter value arrays are filled up with 0 in the caller's rows; a
// short colour array grows in place, a NIL one is replaced by one of the
// call's own, and an entry that is neither a number nor an object gets a
// colour number drawn at random from the colour table. Each area's points
// are sorted along the X axis's direction when they are out of order (a
// stable sort: rows of equal x keep their order); the caller's rows stay in
// theirs. xLine the number 1 traces every upper edge in the caller's line
// colour, width 1, solid, which the following outlines keep; xMarker the
// number 1 marks its points with markers filled in the background colour
// (entry 53 when the background is on, else white). Rows that are not
// arrays, or whose x is not a number, are left out; values that are not
// numbers count as 0. A definition that is null or shorter than 59 entries,
// or no series, draws nothing. Colours, line width and pattern come back as
// they were.
GRAPHICS& PAINTCHARTINTEGRAL(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& series, const rt::ArrayRef& colours = nullptr, const rt::Usual& line = {},
    const rt::Usual& marker = {});

} // namespace graphics
