// The pattern of every painting operation of the drawing context: make one
// drawing object with the context and the caller's arguments, have the
// device draw it, and drop it.
#pragma once

#include "graphics/context/graphics.h"

#include <utility>

namespace graphics {

template<typename Object, typename... Arguments>
void paintObject(GRAPHICS& graphics, Arguments&&... arguments)
{
    if (!graphics._ODEVICE)
        return;
    Object object(graphics, std::forward<Arguments>(arguments)...);
    graphics._ODEVICE->DRAW(object);
}

} // namespace graphics
