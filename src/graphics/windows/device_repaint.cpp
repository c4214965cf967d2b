#include "graphics/windows/device_repaint.h"

namespace graphics {

void repaintDevice(GRAPHICS* graphics, const std::function<void()>& paint)
{
    if (!graphics)
        return;
    graphics->INTERNSETDEVPAR();
    const gui::DIMENSION area = graphics->area._ODIM;
    if (area.width <= 10 || area.height <= 10)
        return;
    graphics->SETCLIPREGION(graphics->area._OORIGIN.x, graphics->area._OORIGIN.y, area.width, area.height, 0);
    paint();
}

} // namespace graphics
