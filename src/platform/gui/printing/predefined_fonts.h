// The library's predefined fonts, by number: what printouts ask for instead
// of a face and a size.
//
//   number  face                                size     pitch
//   1       Courier New (Liberation Mono)       9 pt     fixed: listings
//   9       Arial (Liberation Sans)             9 pt     footers
//   12      Arial (Liberation Sans)             12 pt    captions
//   13      Arial (Liberation Sans)             13 pt    headers
//   other   Arial (Liberation Sans)             10 pt
//
// None is bold; a caller makes it so (setBold) as it needs. Sizes are points:
// on a printer the font is as high as on paper (see PRINTER).
#pragma once

#include "gui/drawing/font.h"

#include <memory>

namespace gui {

std::shared_ptr<FONT> predefinedFont(int number);

} // namespace gui
