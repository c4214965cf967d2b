// The chart legend: a box of rows, each a short sample line in a series'
// colour and pattern followed by its label, optionally framed and on a
// filled background, placed at a point by an alignment code.
#pragma once

#include "graphics/context/graphics.h"
#include "rt/usual.h"

namespace graphics {

// Entries of the legend definition, numbered from 1 as the caller's array.
enum class LegendEntry : std::size_t {
    LineThickness = 1, // tenths of the row height, 1 to 10 (5)
    FontSize = 2, // 1/560 of the area, 2 to 50, or a DIMENSION (6 by 9)
    FrameWidth = 3, // 0 to 50 (1)
    FrameColour = 4, // (the current line colour)
    Frame = 5, // 0 or 1 (0)
    BackgroundColour = 6, // (the current fill colour)
    Background = 7, // 0 or 1 (0)
};
inline constexpr std::size_t kLegendDefinitionSize = 7;

// Completes `legend` in place (a short one is enlarged to 7 entries; a NIL
// one is replaced by a new array for this call only) and draws one row per
// entry {text, colour [, pattern]}, the first at the top. `anchor` (an
// AlignCode; NIL or 0 or less the lower-left corner) says which point of
// the box lies at (nX, nY). Entries that are not arrays of at least two
// elements are left out; without any row nothing is drawn. The caller's
// colours, line width, pattern and font handle are back afterwards; the
// font description stays at the legend's font.
GRAPHICS& PAINTCHARTLEGEND(GRAPHICS& g, double nX, double nY, const rt::ArrayRef& legend,
    const rt::ArrayRef& entries, const rt::Usual& anchor = {});

} // namespace graphics
