// Where a window lies: a form's control by its client rectangle on the window
// that holds the controls (a data window's form surface), any child window by
// its outer rectangle in its parent's client area.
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

// The window's outer rectangle in its parent's client area, where
// SetWindowPos places it.
inline win::RECT windowPlace(win::HWND hwnd)
{
    win::RECT rect{};
    win::GetWindowRect(hwnd, &rect);
    win::MapWindowPoints(nullptr, win::GetParent(hwnd), reinterpret_cast<win::POINT*>(&rect), 2);
    return rect;
}

} // namespace testsupport
