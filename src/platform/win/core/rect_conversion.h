// RECT and QRect, the layer's two rectangles, and the one place that turns
// one into the other. A RECT's right and bottom edges are exclusive, as on
// Windows: {0, 0, 2, 3} covers 2 x 3 pixels, the pixels of QRect(0, 0, 2, 3),
// whose right() and bottom() are inclusive (1 and 2).
#pragma once

#include "win/core/basic_types.h"

#include <QRect>

namespace win::detail {

// The pixels the RECT covers. Edges given the wrong way round are put in
// order first (Windows does so for drawing and regions); a RECT with equal
// left and right or top and bottom gives an empty QRect.
QRect qrectOf(const RECT& rect);

// The RECT of the QRect's pixels: right = left + width, bottom = top + height.
// The null QRect gives {0, 0, 0, 0}, the empty RECT of GetUpdateRect and
// GetRgnBox.
RECT rectOf(const QRect& rect);

} // namespace win::detail
