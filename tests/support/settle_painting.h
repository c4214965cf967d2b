// Running the loop until a window and its visible children have painted:
// what a test waits for before it reads their pictures.
#pragma once

#include "pump_until.h"
#include "win/paint/paint_cycle.h"
#include "win/window.h"

namespace testsupport {

// Whether the window or one of its visible descendants waits for a paint.
inline bool waitsForPaint(win::HWND hwnd)
{
    win::RECT update;
    if (win::GetUpdateRect(hwnd, &update, win::FALSE))
        return true;
    for (win::HWND child = win::GetWindow(hwnd, win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        if (win::IsWindowVisible(child) && waitsForPaint(child))
            return true;
    }
    return false;
}

// Runs the loop until nothing waits for a paint (10 s at most, a safety net).
inline bool settlePainting(win::HWND hwnd)
{
    // Five quiet rounds after the first look, more than needed: a paint may
    // invalidate what it covers.
    int quietLooks = 0;
    return pumpUntil([&] {
        quietLooks = waitsForPaint(hwnd) ? 0 : quietLooks + 1;
        return quietLooks > 5;
    });
}

} // namespace testsupport
