// How much room a text takes in the font selected into a DC: the widest of
// its lines and the height of all of them. Lines end at LF (a CR before it
// is no character); an empty text is one empty line.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/core/gdi_handles.h"

#include <string_view>

namespace gui {

DIMENSION textExtentOn(win::HDC dc, std::string_view text);

} // namespace gui
