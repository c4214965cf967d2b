// Construction, drawing area, refresh bitmap, clip rectangle and destruction
// of the drawing context.
#include "graphics/context/graphics.h"

#include "graphics/context/whole.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/shapefile/shapehandle.h"
#include "win/gdi.h"

#include <algorithm>

namespace graphics {

namespace {

// The RGB value of a built-in colour number.
uint32_t rgbOf(int colourNumber)
{
    return CHANGENUM2RGB(colourNumber);
}

} // namespace

GRAPHICS::GRAPHICS(KitDevice& device)
{
    _ODEVICE = &device;
    area._LWHOLEDEVICE = true;
    construct();
}

GRAPHICS::GRAPHICS(KitDevice& device, int32_t width, int32_t height)
{
    _ODEVICE = &device;
    area._NWIDTH = width;
    area._NHEIGHT = height;
    construct();
}

GRAPHICS::GRAPHICS(KitDevice& device, uint32_t x, uint32_t y, int32_t width, int32_t height)
{
    _ODEVICE = &device;
    area._NPOSX = x;
    area._NPOSY = y;
    area._NWIDTH = width;
    area._NHEIGHT = height;
    construct();
}

void GRAPHICS::construct()
{
    // The first drawing context of the program fills the colour table.
    if (g_colorTable.empty())
        SETCOLORARRAY();
    _NREFRESHWIDTH = 0;
    _NREFRESHHEIGHT = 0;

    _NBACKGRCOLOR = rgbOf(15);
    _NLINECOLOR = rgbOf(16);
    _NTEXTCOLOR = rgbOf(16);
    _NSHADOWCOLOR = rgbOf(8);
    _NGRADIENTCOLOR = rgbOf(16);
    _NFILLCOLOR = rgbOf(15);
    _NFILLHATCHCOL = rgbOf(16);

    _NFILLPATTERN = 32;
    _NLINEPATTERN = 0;
    _NLINECAP = 0x11200;
    _NRASTERMODE = 13;
    _NLINEWIDTH = 1;
    _LBLACKWHITE = false;

    world._FFACTORX = 1.0;
    world._FFACTORY = 1.0;
    world._NORIGINX = 0;
    world._NORIGINY = 0;

    _FSHADOWDISTANCE = 4.0;
    _NSHADOWDIRECTION = 7;

    _NMARKERLINEWIDTH = 1;
    _NMARKERSURF = 5;
    _FMARKERSIZE = 5.67;

    _R4TOP = 0.0f;
    _R4TOPV = 0.0f;
    _AFILLPATTERN.fill(CHANGENUM2BGR(15));

    INTERNSETDEVPAR();
    // The default font: sans serif, 10 by 10 in the default size mode.
    SETSTRINGFONT(32, 10.0, 10.0, 0u, 0u, 0.0);
}

GRAPHICS::~GRAPHICS()
{
    DESTROY();
}

GRAPHICS& GRAPHICS::DESTROY()
{
    if (m_destroyed)
        return *this;
    m_destroyed = true;
    // The registry closes every shapefile still open.
    if (_OSHAPEHANDLE) {
        _OSHAPEHANDLE->DESTROY();
        _OSHAPEHANDLE.reset();
    }
    if (_PREFRESHMEMDC)
        INTERNFREEREFRESHBMP();
    if (_PSAVEMEMDC)
        INTERNFREESAVEDBMP();
    if (_PFONT) {
        win::DeleteObject(_PFONT);
        _PFONT = nullptr;
    }
    _ODEVICE = nullptr;
    area._ODIM = {};
    area._OORIGIN = {};
    _AFILLPATTERN.fill(0);
    return *this;
}

int GRAPHICS::GETDEVICETYPE() const
{
    return _ODEVICE ? _ODEVICE->deviceType() : -1;
}

GRAPHICS& GRAPHICS::INTERNSETDEVPAR()
{
    if (!_ODEVICE)
        return *this;
    area._NTOPSPACE = 0;
    const gui::DIMENSION canvas = _ODEVICE->canvasSize();
    int32_t width = canvas.width;
    int32_t height = canvas.height;
    const bool screen = _ODEVICE->deviceType() == kScreenDevice;
    if (screen) {
        if (const win::LONG toolbar = _ODEVICE->ownToolbarHeight(); toolbar > 0) {
            area._NTOPSPACE = toolbar;
            height -= toolbar;
        }
    }
    if (area._LWHOLEDEVICE) {
        area._NMAXWIDTH = width;
        area._NMAXHEIGHT = height;
        area._OORIGIN = {0, 0};
    } else {
        area._NMAXWIDTH = area._NWIDTH;
        area._NMAXHEIGHT = area._NHEIGHT;
        area._OORIGIN = {win::LONG(area._NPOSX), win::LONG(area._NPOSY)};
    }
    area._NMAXWIDTH = std::max(area._NMAXWIDTH, 0);
    area._NMAXHEIGHT = std::max(area._NMAXHEIGHT, 0);
    area._ODIM = {area._NMAXWIDTH, area._NMAXHEIGHT};
    world._NOFFSETX = area._OORIGIN.x + world._NORIGINX;
    world._NOFFSETY = area._OORIGIN.y + world._NORIGINY;

    // A refresh bitmap only when the area size changed; an area of 0 x 0 has none.
    if (screen && (_NREFRESHWIDTH != area._NMAXWIDTH || _NREFRESHHEIGHT != area._NMAXHEIGHT)) {
        INTERNGENREFRESHBMP();
        _NREFRESHWIDTH = area._NMAXWIDTH;
        _NREFRESHHEIGHT = area._NMAXHEIGHT;
    }
    SETBACKGROUNDCOLOR();
    INTERNGETDEVVALUES();
    return *this;
}

GRAPHICS& GRAPHICS::INTERNGETDEVVALUES()
{
    OBJECTDEVICEVALUES values(*this);
    _ODEVICE->DRAW(values);
    return *this;
}

GRAPHICS& GRAPHICS::INTERNGENREFRESHBMP()
{
    if (_PREFRESHMEMDC)
        INTERNFREEREFRESHBMP();
    if (area._NMAXWIDTH <= 0 || area._NMAXHEIGHT <= 0)
        return *this;
    OBJECTREFRESHBMPGEN refresh(*this);
    _ODEVICE->DRAW(refresh);
    return *this;
}

GRAPHICS& GRAPHICS::INTERNFREEREFRESHBMP()
{
    win::SelectObject(_PREFRESHMEMDC, _PREFRESHBMPOLD);
    win::DeleteObject(_PREFRESHBMP);
    win::DeleteDC(_PREFRESHMEMDC);
    _PREFRESHMEMDC = nullptr;
    _PREFRESHBMP = nullptr;
    _PREFRESHBMPOLD = nullptr;
    return *this;
}

GRAPHICS& GRAPHICS::INTERNREFRESH(const gui::BOUNDINGBOX& box)
{
    OBJECTREFRESHBMP refresh(*this, box);
    _ODEVICE->DRAW(refresh);
    return *this;
}

GRAPHICS& GRAPHICS::INTERNFREESAVEDBMP()
{
    win::SelectObject(_PSAVEMEMDC, _PSAVEBMPOLD);
    win::DeleteObject(_PSAVEBMP);
    win::DeleteDC(_PSAVEMEMDC);
    _PSAVEMEMDC = nullptr;
    _PSAVEBMP = nullptr;
    _PSAVEBMPOLD = nullptr;
    return *this;
}

GRAPHICS& GRAPHICS::SETCLIPREGION()
{
    return SETCLIPREGION(0, 0, area._ODIM.width, area._ODIM.height, 0);
}

GRAPHICS& GRAPHICS::SETCLIPREGION(double x, double y, double width, double height, int nUnit, AlignCode align)
{
    // The object applies itself as it is made; nothing refers to it afterwards.
    OBJECTCLIPREGION clip(*this, *_ODEVICE, x, y, width, height, nUnit, align);
    return *this;
}

GRAPHICS& GRAPHICS::SETSAVEAREA(double x, double y, double width, double height, AlignCode align)
{
    if (!_PREFRESHMEMDC)
        return *this;
    if (_PSAVEMEMDC)
        INTERNFREESAVEDBMP();
    int32_t px = whole(x * world._FFACTORX) + world._NOFFSETX;
    int32_t py = whole(y * world._FFACTORY) + world._NOFFSETY;
    const int32_t pw = whole(width * world._FFACTORX);
    const int32_t ph = whole(height * world._FFACTORY);
    if (align > 0)
        GETORIGINPOINT(px, py, pw, ph, align);
    _PSAVEMEMDC = win::CreateCompatibleDC(_PREFRESHMEMDC);
    _PSAVEBMP = win::CreateCompatibleBitmap(_PREFRESHMEMDC, pw, ph);
    if (!_PSAVEBMP)
        _PSAVEBMP = win::CreateBitmap(pw, ph, 1, 1, nullptr);
    _PSAVEBMPOLD = static_cast<win::HBITMAP>(win::SelectObject(_PSAVEMEMDC, _PSAVEBMP));
    win::BitBlt(_PSAVEMEMDC, 0, 0, pw, ph, _PREFRESHMEMDC, px, py, win::SRCCOPY);
    return *this;
}

} // namespace graphics
