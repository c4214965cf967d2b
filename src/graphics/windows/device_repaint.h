// The repaint of a device without a window of its own (memory bitmap,
// metafile, printer): there is nothing to expose and no child to refresh.
#pragma once

#include "graphics/context/graphics.h"

#include <functional>

namespace graphics {

// Brings the drawing context up to date and, when the drawing area is more
// than 10 pixels each way, clips to it and paints; nothing without a
// drawing context.
void repaintDevice(GRAPHICS* graphics, const std::function<void()>& paint);

} // namespace graphics
