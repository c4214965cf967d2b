#include "graphics/objects/metafile_objects.h"

#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

namespace graphics {

namespace {

// A metafile handle released on leaving the scope.
class Metafile {
public:
    explicit Metafile(const std::string& file)
        : m_handle(win::GetEnhMetaFileA(file.c_str()))
    { }
    ~Metafile()
    {
        if (m_handle)
            win::DeleteEnhMetaFile(m_handle);
    }
    Metafile(const Metafile&) = delete;
    Metafile& operator=(const Metafile&) = delete;
    win::HENHMETAFILE handle() const { return m_handle; }

private:
    win::HENHMETAFILE m_handle;
};

} // namespace

void OBJECTENHMETA::DRAW()
{
    const GRAPHICS& g = graphics();
    const DeviceBox box = zeroForm()
        ? DeviceBox{g.world._NOFFSETX, g.world._NOFFSETY, g.area._ODIM.width, g.area._ODIM.height}
        : placedBox();
    const int32_t x = box.x;
    const int32_t y = box.y;
    const int32_t w = box.w;
    const int32_t h = box.h;
    if (w == 0 || h == 0)
        return;
    const Metafile metafile(file());
    if (!metafile.handle())
        return;
    // The metafile plays top down, one logical unit a device pixel, from the
    // device pixel of the box's upper-left corner in the DC's own mapping:
    // the toolbar strip of a window, the page of a printer whose drawing area
    // is a part of it, or a bitmap's rows all come out of that one point.
    const win::RECT rect{0, 0, w, h};
    forEachPass(*this, [&](win::HDC hdc) {
        win::POINT corner{x, y + h - 1};
        win::LPtoDP(hdc, &corner, 1);
        win::POINT windowOrigin, viewportOrigin;
        win::SIZE windowExtent, viewportExtent;
        win::SetWindowOrgEx(hdc, 0, 0, &windowOrigin);
        win::SetWindowExtEx(hdc, w, h, &windowExtent);
        win::SetViewportOrgEx(hdc, corner.x, corner.y, &viewportOrigin);
        win::SetViewportExtEx(hdc, w, h, &viewportExtent);
        win::PlayEnhMetaFile(hdc, metafile.handle(), &rect);
        win::SetWindowOrgEx(hdc, windowOrigin.x, windowOrigin.y, nullptr);
        win::SetWindowExtEx(hdc, windowExtent.cx, windowExtent.cy, nullptr);
        win::SetViewportOrgEx(hdc, viewportOrigin.x, viewportOrigin.y, nullptr);
        win::SetViewportExtEx(hdc, viewportExtent.cx, viewportExtent.cy, nullptr);
    });
}

} // namespace graphics
