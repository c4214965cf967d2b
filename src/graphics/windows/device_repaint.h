// The repaint of a device without a window of its own (memory bitmap,
// metafile, printer): there is nothing to expose and no child to refresh.
#pragma once

#include "graphics/context/graphics.h"

#include <functional>
#include <memory>
#include <utility>

namespace graphics {

// Brings the drawing context up to date and, when the drawing area is more
// than 10 pixels each way, clips to it and paints; nothing without a
// drawing context.
void repaintDevice(GRAPHICS* graphics, const std::function<void()>& paint);

// A memory or metafile device made whole: constructed from `arguments`, then,
// with `paint`, repainted. A constructor cannot reach a derived class's
// PAINT, so the first picture is painted here, on the complete object.
template<class Device, class... Arguments>
std::unique_ptr<Device> makeDevice(bool paint, Arguments&&... arguments)
{
    auto device = std::make_unique<Device>(std::forward<Arguments>(arguments)...);
    if (paint)
        device->PAINTNEW();
    return device;
}

} // namespace graphics
