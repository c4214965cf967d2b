/*
 * Scoped helpers and shared handlers for controls that draw over their owner: ControlDC pairs
 * GetDC with ReleaseDC, FaceModes sets the background mode and raster operation for one face and
 * restores them, and two functions answer erasing and repaint messages.
 */
#include "graphics/windows/kit_control_paint.h"

#include "graphics/windows/kit_messages.h"
#include "win/core/message_numbers.h"
#include "win/gdi.h"

namespace graphics {

ControlDC::ControlDC(win::HWND hwnd)
    : m_hwnd(hwnd)
    , m_hdc(hwnd ? win::GetDC(hwnd) : nullptr)
{ }

ControlDC::~ControlDC()
{
    // ReleaseDC needs the window the DC came from, which is why m_hwnd is kept.
    if (m_hdc)
        win::ReleaseDC(m_hwnd, m_hdc);
}

FaceModes::FaceModes(win::HDC hdc)
    : m_hdc(hdc)
    , m_previousMode(win::SetBkMode(hdc, win::TRANSPARENT))
    , m_previousRop(win::SetROP2(hdc, win::R2_COPYPEN))
{ }

FaceModes::~FaceModes()
{
    win::SetROP2(m_hdc, m_previousRop);
    win::SetBkMode(m_hdc, m_previousMode);
}

win::LRESULT eraseNothing(gui::WINDOW& control)
{
    control.EventReturnValue = 1;
    return 1;
}

std::optional<win::LRESULT> dispatchOverOwner(gui::WINDOW& control, const gui::EVENT& event)
{
    switch (event.MESSAGE()) {
    case win::WM_MOVE:
    case win::WM_ENABLE:
        // A move or an enabling repaints and still returns nothing, so the base class handles it
        // too.
        control.REPAINT();
        break;
    case win::WM_ERASEBKGND:
        return eraseNothing(control);
    default:
        if (isRepaintRequest(event.MESSAGE(), event.WPARAM()))
            control.REPAINT();
        break;
    }
    return std::nullopt;
}

} // namespace graphics
