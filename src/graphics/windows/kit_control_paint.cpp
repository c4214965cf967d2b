#include "graphics/windows/kit_control_paint.h"

#include "win/gdi.h"

namespace graphics {

ControlDC::ControlDC(win::HWND hwnd)
    : m_hwnd(hwnd)
    , m_hdc(hwnd ? win::GetDC(hwnd) : nullptr)
{ }

ControlDC::~ControlDC()
{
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

} // namespace graphics
