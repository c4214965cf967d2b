// The layers of rows with several values {x, {y1, ..., yn} [, width]}:
// stacked columns and groups of bars. Value position k of every row takes
// colour k of `colours`, which is completed in place: a shorter array grows
// to the largest value count of the rows and every entry that is neither a
// number nor an object becomes a COLOR of the current fill colour (a null
// array is completed into a local one). Both leave the fill and line colours
// as they found them and draw nothing for a null or short definition or no
// rows; a row that is not {x, {values}} with finite numbers draws nothing.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

// One column per row on the reference level nY, its values stacked in
// order, each segment as tall as its value's distance from nY on the Y axis.
GRAPHICS& PAINTCHARTPILLAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::ArrayRef& colours);

// One group of bars per row, centred on its x, each bar from nY to its
// value. `overlap` from -1 to 1 sets the distance of neighbouring bars to
// 1 - overlap bar widths; any other value puts them all at one place.
GRAPHICS& PAINTCHARTMULTIBAR(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& definition,
    const rt::ArrayRef& data, const rt::ArrayRef& colours, const rt::Usual& overlap = {});

} // namespace graphics
