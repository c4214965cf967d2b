// A DC of a window, or of its client area, released on every way out of the
// scope.
#pragma once

#include "win/gdi.h"

namespace pictures {

class WindowDc {
public:
    WindowDc(win::HWND hwnd, bool wholeWindow)
        : m_hwnd(hwnd)
        , m_dc(wholeWindow ? win::GetWindowDC(hwnd) : win::GetDC(hwnd))
    { }
    ~WindowDc()
    {
        if (m_dc)
            win::ReleaseDC(m_hwnd, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    win::HDC get() const { return m_dc; }

private:
    win::HWND m_hwnd;
    win::HDC m_dc;
};

} // namespace pictures
