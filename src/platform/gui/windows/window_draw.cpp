// A window drawing the library's draw objects in its canvas.
#include "gui/drawing/draw_object.h"
#include "gui/windows/window.h"
#include "win/gdi.h"
#include "win/window.h"
#include "win/window/window_geometry.h"

namespace gui {

void WINDOW::DRAW(const DRAWOBJECT& object)
{
    const win::HWND canvas = controlParentHandle();
    const win::HDC hdc = win::GetDC(canvas);
    if (!hdc)
        return;
    win::RECT client{};
    win::GetClientRect(canvas, &client);
    object.draw(hdc, client.bottom);
    win::ReleaseDC(canvas, hdc);
}

} // namespace gui
