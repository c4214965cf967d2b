#include "graphics/windows/kit_window.h"

#include "graphics/context/kit_functions.h"
#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "graphics/windows/kit_messages.h"
#include "gui/windows/control.h"
#include "gui/windows/toolbar.h"
#include "win/gdi.h"
#include "win/message/timers.h"

#include <algorithm>

namespace graphics {

gui::BOUNDINGBOX boxOf(const gui::WINDOW& control)
{
    return {control.ORIGIN(), control.SIZE()};
}

bool sharesArea(const gui::WINDOW& control, const gui::BOUNDINGBOX& area)
{
    const gui::BOUNDINGBOX box = boxOf(control);
    return CONTROLSHARESAREA({box.origin.x, box.origin.y}, {box.size.width, box.size.height},
        {area.left(), area.bottom(), area.right(), area.top()});
}

bool isTransparentStatic(const gui::WINDOW& control)
{
    return dynamic_cast<const gui::FIXEDTEXT*>(&control) || dynamic_cast<const gui::RADIOBUTTON*>(&control)
        || dynamic_cast<const gui::CHECKBOX*>(&control);
}

KitWindowCore::KitWindowCore(gui::WINDOW& window)
    : m_window(window)
{ }

KitWindowCore::~KitWindowCore()
{
    KitWindowCore::releaseResources();
}

void KitWindowCore::startDrawing()
{
    _NDEVICETYP = kScreenDevice;
    // The whole canvas is the drawing area.
    _OGRAPHICS = std::make_unique<GRAPHICS>(*this);
}

void KitWindowCore::releaseResources()
{
    if (_OGRAPHICS) {
        _OGRAPHICS->DESTROY();
        _OGRAPHICS.reset();
    }
    // Once the window is gone there is no timer left to stop, and a null
    // window would name a timer of the thread instead.
    if (m_window.HANDLE())
        SETTIMER(0);
    if (m_dc) {
        win::ReleaseDC(controlHolder(), m_dc);
        m_dc = nullptr;
    }
}

void KitWindowCore::SETTIMER(uint32_t milliseconds)
{
    _NTIMERMS = milliseconds;
    if (_NTIMERMS > 0)
        win::SetTimer(m_window.HANDLE(), GTIMER_ID, _NTIMERMS, nullptr);
    else
        win::KillTimer(m_window.HANDLE(), GTIMER_ID);
}

void KitWindowCore::PAINTNEW()
{
    if (!_OGRAPHICS)
        return;
    GRAPHICS& graphics = *_OGRAPHICS;
    graphics.INTERNSETDEVPAR();
    if (graphics.area._ODIM.width <= 10 || graphics.area._ODIM.height <= 10)
        return;
    graphics.SETCLIPREGION(0, 0, graphics.area._ODIM.width, graphics.area._ODIM.height, 0);
    if (mayPaint())
        PAINT();
    refreshChildren();
}

void KitWindowCore::exposeArea(const gui::EXPOSEEVENT* event)
{
    if (_LSIZING || !_OGRAPHICS)
        return;
    const gui::DIMENSION canvas = canvasSize();
    if (!_OGRAPHICS->surfaces._PREFRESHMEMDC || canvas.width != _NLASTWIDTH
        || canvas.height != _NLASTHEIGHT) {
        // The whole window, whatever area was exposed.
        PAINTNEW();
        _NLASTWIDTH = canvas.width;
        _NLASTHEIGHT = canvas.height;
        return;
    }
    if (!event)
        return;
    _OGRAPHICS->INTERNREFRESH(event->EXPOSEDAREA());
    refreshExposedChildren(event->EXPOSEDAREA());
}

void KitWindowCore::followSharedMessage(const gui::EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_SIZING:
        _LSIZING = true;
        break;
    case win::WM_SYSCOMMAND:
        // The whole value: a command with the low four bits set is another one.
        if (event.WPARAM() == win::SC_RESTORE || event.WPARAM() == win::SC_MAXIMIZE)
            m_window.REPAINT();
        break;
    case win::WM_TIMER:
        if (event.WPARAM() == GTIMER_ID && _NTIMERMS > 0)
            TIMEREVENT(_NTIMERMS);
        break;
    default:
        break;
    }
}

gui::DIMENSION KitWindowCore::canvasSize() const
{
    return m_window.CANVASAREA().size;
}

win::LONG KitWindowCore::ownToolbarHeight() const
{
    const gui::TOOLBAR* toolbar = m_window.TOOLBAR();
    if (!toolbar || !toolbar->HANDLE() || toolbar->ISEMPTY() || toolbar->OWNER() != &m_window)
        return 0;
    return toolbar->SIZE().height;
}

void KitWindowCore::DRAW(OBJECTSHAPE& object)
{
    const win::HWND holder = controlHolder();
    if (!m_dc && holder)
        m_dc = win::GetDC(holder);
    if (m_dc) {
        // The y-up mapping of the refresh bitmap: device y 0 is the bottom row
        // of the canvas, and an own toolbar strip lies above the drawing area.
        const gui::DIMENSION canvas = canvasSize();
        const win::LONG toolbar = ownToolbarHeight();
        setKitMapping(
            m_dc, std::max<int32_t>(canvas.width, 1), std::max<int32_t>(canvas.height - toolbar, 1), toolbar);
    }
    object.setHandle(m_dc);
    object.DRAW();
    object.setHandle(nullptr);
}

void KitWindowCore::setBackgroundColour(win::COLORREF colour)
{
    // Every repaint applies the colour again; the brush changes only with it.
    if (m_background && m_background->colour() == gui::COLOR(colour))
        return;
    m_background = std::make_unique<gui::BRUSH>(gui::COLOR(colour));
}

} // namespace graphics
