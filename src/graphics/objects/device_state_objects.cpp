#include "graphics/objects/device_state_objects.h"

#include "graphics/context/whole.h"
#include "win/gdi.h"

namespace graphics {

void setKitMapping(win::HDC hdc, int32_t width, int32_t height, int32_t topSpace)
{
    win::SetMapMode(hdc, win::MM_ANISOTROPIC);
    win::SetWindowOrgEx(hdc, 0, topSpace, nullptr);
    win::SetWindowExtEx(hdc, width, -height, nullptr);
    win::SetViewportOrgEx(hdc, 0, height - 1, nullptr);
    win::SetViewportExtEx(hdc, width, height, nullptr);
}

OBJECTCLIPREGION::OBJECTCLIPREGION(GRAPHICS& graphics, KitDevice& device, double x, double y, double width,
    double height, int nUnit, AlignCode align)
    : OBJECTSHAPE(graphics)
    , m_device(&device)
    , m_x(x)
    , m_y(y)
    , m_width(width)
    , m_height(height)
    , m_unit(nUnit)
    , m_align(align)
{
    // In force when the constructor returns.
    m_device->DRAW(*this);
}

void OBJECTCLIPREGION::DRAW()
{
    GRAPHICS& g = graphics();
    int32_t x, y, w, h;
    if (m_unit == 1) {
        x = g.deviceX(m_x);
        y = g.deviceY(m_y);
        w = g.deviceWidth(m_width);
        h = g.deviceHeight(m_height);
    } else {
        x = whole(m_x);
        y = whole(m_y);
        w = whole(m_width);
        h = whole(m_height);
    }
    if (m_align != 0)
        g.GETORIGINPOINT(x, y, w, h, m_align);
    g.surfaces._NCLIPX = uint32_t(x);
    g.surfaces._NCLIPY = uint32_t(y);
    g.surfaces._NCLIPWIDTH = uint32_t(w);
    g.surfaces._NCLIPHEIGHT = uint32_t(h);

    // Regions are in device rows counted from the top.
    const bool printer = m_device->deviceType() == kPrinterDevice;
    const int32_t deviceHeight = printer ? m_device->canvasSize().height : g.area._NMAXHEIGHT;
    const int32_t topSpace = printer ? 0 : g.area._NTOPSPACE;
    for (int pass = 1; pass <= 2; ++pass) {
        const win::HDC hdc = SELECTDRAWDC(pass);
        if (!hdc)
            break;
        const win::HRGN region
            = win::CreateRectRgn(x, deviceHeight - y - h - 1, x + w + 1, deviceHeight - y + topSpace);
        win::SelectClipRgn(hdc, region);
        win::DeleteObject(region);
    }
}

void OBJECTREFRESHBMPGEN::DRAW()
{
    GRAPHICS& g = graphics();
    const int32_t width = g.area._ODIM.width;
    const int32_t height = g.area._ODIM.height;
    const int32_t x0 = g.area._OORIGIN.x;
    const int32_t y0 = g.area._OORIGIN.y;
    const int32_t topSpace = g.area._NTOPSPACE;
    const win::HDC window = SELECTDRAWDC(1);
    if (!window)
        return;
    // An area too large for a bitmap leaves the context without a refresh
    // bitmap, never with a memory DC that has none.
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(window, x0 + width, y0 + height + topSpace);
    if (!bitmap)
        return;
    g.surfaces._PREFRESHMEMDC = win::CreateCompatibleDC(window);
    setKitMapping(g.surfaces._PREFRESHMEMDC, width, height, topSpace);
    g.surfaces._PREFRESHBMP = bitmap;
    g.surfaces._PREFRESHBMPOLD
        = static_cast<win::HBITMAP>(win::SelectObject(g.surfaces._PREFRESHMEMDC, g.surfaces._PREFRESHBMP));

    const win::RECT area{x0, y0 - 1, width, height};
    const win::HBRUSH background = win::CreateSolidBrush(g.colours._NBACKGRCOLOR);
    const win::HGDIOBJ old = win::SelectObject(g.surfaces._PREFRESHMEMDC, background);
    win::FillRect(g.surfaces._PREFRESHMEMDC, &area, background);
    win::SelectObject(g.surfaces._PREFRESHMEMDC, old);
    win::DeleteObject(background);
}

void OBJECTREFRESHBMP::DRAW()
{
    const GRAPHICS& g = graphics();
    const int32_t x = m_box.left();
    const int32_t y = m_box.bottom() - 1;
    const int32_t w = m_box.size.width;
    const int32_t h = m_box.size.height;
    const win::HDC window = SELECTDRAWDC(1);
    if (w <= 0 || h <= 0 || !window || !g.surfaces._PREFRESHMEMDC)
        return;
    win::BitBlt(window, x, y, w, h, g.surfaces._PREFRESHMEMDC, x + g.surfaces._NSCROLLOFFSX,
        y + g.surfaces._NSCROLLOFFSY, win::SRCCOPY);
}

void OBJECTDEVICEVALUES::DRAW()
{
    const win::HDC hdc = SELECTDRAWDC(1);
    if (!hdc)
        return;
    GRAPHICS& g = graphics();
    g.area._NPIXPROINCHX = uint32_t(win::GetDeviceCaps(hdc, win::LOGPIXELSX));
    g.area._NPIXPROINCHY = uint32_t(win::GetDeviceCaps(hdc, win::LOGPIXELSY));
}

void OBJECTPOINTCOLOR::DRAW()
{
    const GRAPHICS& g = graphics();
    const int pass = g.GETDEVICETYPE() == kScreenDevice ? 2 : 1;
    const win::HDC hdc = SELECTDRAWDC(pass);
    if (!hdc)
        return;
    m_colour = win::GetPixel(hdc, g.deviceX(m_x), g.deviceY(m_y));
}

} // namespace graphics
