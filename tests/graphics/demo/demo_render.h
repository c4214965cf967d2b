// Shows the demo window and waits until it and its controls have painted;
// gives the picture of its form surface.
#pragma once

#include "demo/demo_form.h"
#include "pump_until.h"
#include "win/paint/paint_cycle.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"

#include <QImage>

namespace kitdemo {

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
    return testsupport::pumpUntil([&] {
        quietLooks = waitsForPaint(hwnd) ? 0 : quietLooks + 1;
        return quietLooks > 5;
    });
}

// Shows the form with the focus on its first control and lets it paint.
inline bool showAndSettle(DemoForm& form)
{
    form.SHOW();
    form.focusFirstControl();
    return settlePainting(form.HANDLE());
}

// The form surface's picture: every control of the form draws on it.
inline QImage surfacePicture(const DemoForm& form)
{
    auto* widget = dynamic_cast<win::WinWidget*>(win::widgetOf(form.FORMWINDOW()->HANDLE()));
    return widget ? widget->surface().copy() : QImage();
}

} // namespace kitdemo
