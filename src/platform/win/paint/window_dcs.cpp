#include "win/paint/window_dcs.h"

#include "win/core/gui_thread.h"
#include "win/gdi/state/gdi_state.h"
#include "win/window/window_class.h"
#include "win/window/window_tree.h"

namespace win {

namespace {

using namespace detail;

HDC windowDc(HWND hwnd, bool wholeWindow)
{
    GdiState& gdi = gdiState();
    if (!hwnd)
        return gdi.addDc(DcKind::Screen, nullptr).handle;
    if (!IsWindow(hwnd))
        return nullptr;
    const auto classStyle = static_cast<UINT>(GetClassLongA(hwnd, GCL_STYLE));
    // The DC a CS_OWNDC window keeps is its client area's.
    if ((classStyle & CS_OWNDC) && !wholeWindow) {
        if (const HDC own = gdi.ownDc(hwnd); gdi.dc(own))
            return own;
    }
    DeviceContext& dc = gdi.addDc(DcKind::Window, hwnd);
    dc.parentDc = classStyle & CS_PARENTDC;
    dc.wholeWindow = wholeWindow;
    if ((classStyle & CS_OWNDC) && !wholeWindow) {
        dc.ownDc = true;
        gdi.setOwnDc(hwnd, dc.handle);
    }
    return dc.handle;
}

} // namespace

HDC GetDC(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return windowDc(hwnd, false);
}

HDC GetWindowDC(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return windowDc(hwnd, true);
}

int ReleaseDC(HWND, HDC hdc)
{
    if (!detail::checkGuiThread())
        return 0;
    GdiState& gdi = gdiState();
    const DeviceContext* dc = gdi.dc(hdc);
    if (!dc || dc->kind == DcKind::Memory || dc->fromBeginPaint)
        return 0;
    if (!dc->ownDc)
        gdi.removeDc(hdc);
    return 1;
}

HWND WindowFromDC(HDC hdc)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const DeviceContext* dc = gdiState().dc(hdc);
    return dc ? dc->window : nullptr;
}

} // namespace win
