// Filling in the system colours, as the layer's own pictures of controls and
// window frames are drawn: rectangles and the one-pixel rings that edges are
// made of. Rectangles are in the DC's logical units.
#pragma once

#include "win/core/gdi_handles.h"

namespace win::detail {

// FillRect with the system colour's brush; nothing for an empty rectangle.
void fillWithSysColor(HDC hdc, const RECT& rect, int colorIndex);
// One pixel wide, inside the rectangle: `topLeft` along the top and left,
// `bottomRight` along the bottom and right, which also take the two far
// corners.
void drawEdgeRing(HDC hdc, const RECT& rect, int topLeft, int bottomRight);

} // namespace win::detail
