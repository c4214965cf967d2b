#include "graphics/objects/file_box_object.h"

#include "win/gdi.h"

namespace graphics {

void drawTopDown(
    win::HDC hdc, const DeviceBox& box, const std::function<void(win::HDC, const win::RECT&)>& draw)
{
    win::POINT corner{box.x, box.y + box.h - 1};
    win::LPtoDP(hdc, &corner, 1);
    win::POINT windowOrigin, viewportOrigin;
    win::SIZE windowExtent, viewportExtent;
    win::SetWindowOrgEx(hdc, 0, 0, &windowOrigin);
    win::SetWindowExtEx(hdc, box.w, box.h, &windowExtent);
    win::SetViewportOrgEx(hdc, corner.x, corner.y, &viewportOrigin);
    win::SetViewportExtEx(hdc, box.w, box.h, &viewportExtent);
    draw(hdc, win::RECT{0, 0, box.w, box.h});
    win::SetWindowOrgEx(hdc, windowOrigin.x, windowOrigin.y, nullptr);
    win::SetWindowExtEx(hdc, windowExtent.cx, windowExtent.cy, nullptr);
    win::SetViewportOrgEx(hdc, viewportOrigin.x, viewportOrigin.y, nullptr);
    win::SetViewportExtEx(hdc, viewportExtent.cx, viewportExtent.cy, nullptr);
}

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
