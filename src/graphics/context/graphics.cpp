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
    surfaces._NREFRESHWIDTH = 0;
    surfaces._NREFRESHHEIGHT = 0;

    colours._NBACKGRCOLOR = rgbOf(15);
    colours._NLINECOLOR = rgbOf(16);
    colours._NTEXTCOLOR = rgbOf(16);
    colours._NSHADOWCOLOR = rgbOf(8);
    colours._NGRADIENTCOLOR = rgbOf(16);
    colours._NFILLCOLOR = rgbOf(15);
    colours._NFILLHATCHCOL = rgbOf(16);

    attributes._NFILLPATTERN = 32;
    attributes._NLINEPATTERN = 0;
    attributes._NLINECAP = 0x11200;
    attributes._NRASTERMODE = 13;
    attributes._NLINEWIDTH = 1;
    colours._LBLACKWHITE = false;

    world._FFACTORX = 1.0;
    world._FFACTORY = 1.0;
    world._NORIGINX = 0;
    world._NORIGINY = 0;

    font._FSHADOWDISTANCE = 4.0;
    font._NSHADOWDIRECTION = 7;

    attributes._NMARKERLINEWIDTH = 1;
    attributes._NMARKERSURF = 5;
    attributes._FMARKERSIZE = 5.67;

    plane._R4TOP = 0.0f;
    plane._R4TOPV = 0.0f;
    attributes._AFILLPATTERN.fill(CHANGENUM2BGR(15));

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
    if (surfaces._PREFRESHMEMDC)
        INTERNFREEREFRESHBMP();
    if (surfaces._PSAVEMEMDC)
        INTERNFREESAVEDBMP();
    if (font._PFONT) {
        win::DeleteObject(font._PFONT);
        font._PFONT = nullptr;
    }
    _ODEVICE = nullptr;
    area._ODIM = {};
    area._OORIGIN = {};
    attributes._AFILLPATTERN.fill(0);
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
    if (screen
        && (surfaces._NREFRESHWIDTH != area._NMAXWIDTH || surfaces._NREFRESHHEIGHT != area._NMAXHEIGHT)) {
        INTERNGENREFRESHBMP();
        surfaces._NREFRESHWIDTH = area._NMAXWIDTH;
        surfaces._NREFRESHHEIGHT = area._NMAXHEIGHT;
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
    if (surfaces._PREFRESHMEMDC)
        INTERNFREEREFRESHBMP();
    if (area._NMAXWIDTH <= 0 || area._NMAXHEIGHT <= 0)
        return *this;
    OBJECTREFRESHBMPGEN refresh(*this);
    _ODEVICE->DRAW(refresh);
    return *this;
}

GRAPHICS& GRAPHICS::INTERNFREEREFRESHBMP()
{
    win::SelectObject(surfaces._PREFRESHMEMDC, surfaces._PREFRESHBMPOLD);
    win::DeleteObject(surfaces._PREFRESHBMP);
    win::DeleteDC(surfaces._PREFRESHMEMDC);
    surfaces._PREFRESHMEMDC = nullptr;
    surfaces._PREFRESHBMP = nullptr;
    surfaces._PREFRESHBMPOLD = nullptr;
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
    win::SelectObject(surfaces._PSAVEMEMDC, surfaces._PSAVEBMPOLD);
    win::DeleteObject(surfaces._PSAVEBMP);
    win::DeleteDC(surfaces._PSAVEMEMDC);
    surfaces._PSAVEMEMDC = nullptr;
    surfaces._PSAVEBMP = nullptr;
    surfaces._PSAVEBMPOLD = nullptr;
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
    if (!surfaces._PREFRESHMEMDC)
        return *this;
    if (surfaces._PSAVEMEMDC)
        INTERNFREESAVEDBMP();
    int32_t px = whole(x * world._FFACTORX) + world._NOFFSETX;
    int32_t py = whole(y * world._FFACTORY) + world._NOFFSETY;
    const int32_t pw = whole(width * world._FFACTORX);
    const int32_t ph = whole(height * world._FFACTORY);
    if (align > 0)
        GETORIGINPOINT(px, py, pw, ph, align);
    surfaces._PSAVEMEMDC = win::CreateCompatibleDC(surfaces._PREFRESHMEMDC);
    surfaces._PSAVEBMP = win::CreateCompatibleBitmap(surfaces._PREFRESHMEMDC, pw, ph);
    if (!surfaces._PSAVEBMP)
        surfaces._PSAVEBMP = win::CreateBitmap(pw, ph, 1, 1, nullptr);
    surfaces._PSAVEBMPOLD
        = static_cast<win::HBITMAP>(win::SelectObject(surfaces._PSAVEMEMDC, surfaces._PSAVEBMP));
    win::BitBlt(surfaces._PSAVEMEMDC, 0, 0, pw, ph, surfaces._PREFRESHMEMDC, px, py, win::SRCCOPY);
    return *this;
}

} // namespace graphics
