// Where a form's control lies: its client rectangle on the window that holds
// the controls (a data window's form surface).
#pragma once

#include "win/window.h"
#include "win/window/window_geometry.h"

namespace testsupport {

inline win::RECT controlRect(win::HWND surface, int id)
{
    const win::HWND control = win::GetDlgItem(surface, id);
    win::RECT rect{};
    win::GetClientRect(control, &rect);
    win::MapWindowPoints(control, surface, reinterpret_cast<win::POINT*>(&rect), 2);
    return rect;
}

} // namespace testsupport
