#include "graphics/objects/file_box_object.h"

namespace graphics {

DeviceBox FileBoxObject::placedBox() const
{
    const GRAPHICS& g = graphics();
    return placedBox(g.deviceWidth(m_w), g.deviceHeight(m_h));
}

DeviceBox FileBoxObject::placedBox(int32_t w, int32_t h) const
{
    const GRAPHICS& g = graphics();
    DeviceBox box{g.deviceX(m_x), g.deviceY(m_y), w, h};
    if (m_align > 0)
        g.GETORIGINPOINT(box.x, box.y, box.w, box.h, m_align);
    return box;
}

} // namespace graphics
