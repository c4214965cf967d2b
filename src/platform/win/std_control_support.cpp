#include "win/std_control_support.h"

#include "win/brush_lookup.h"
#include "win/dc_call.h"
#include "win/gdi_dc.h"
#include "win/gdi_objects.h"
#include "win/paint.h"
#include "win/system_colors.h"

namespace win::detail {

HWND notifyTarget(HWND hwnd)
{
    const HWND parent = GetParent(hwnd);
    return parent ? parent : hwnd;
}

void notifyParent(HWND hwnd, WORD code)
{
    const auto id = static_cast<WORD>(GetDlgCtrlID(hwnd));
    SendMessageA(notifyTarget(hwnd), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

HBRUSH askParentForBrush(HWND hwnd, HDC hdc, UINT message)
{
    const HWND parent = notifyTarget(hwnd);
    const auto wParam = reinterpret_cast<WPARAM>(hdc);
    const auto lParam = reinterpret_cast<LPARAM>(hwnd);
    // A procedure that answers without a brush forgot DefWindowProcA; Windows
    // stands in for it.
    if (const auto brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, message, wParam, lParam)))
        return brush;
    return reinterpret_cast<HBRUSH>(DefWindowProcA(parent, message, wParam, lParam));
}

bool isHollow(HBRUSH brush)
{
    const BrushRef found = brushOfHandle(gdiState(), brush);
    return !found || found->style == BS_NULL;
}

COLORREF colorOfBrush(HBRUSH brush)
{
    const BrushRef found = brushOfHandle(gdiState(), brush);
    return found ? found->color : 0;
}

HFONT controlFont(HWND hwnd, int offset)
{
    if (const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrA(hwnd, offset)))
        return font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void keepFont(HWND hwnd, int offset, HFONT font)
{
    SetWindowLongPtrA(hwnd, offset, reinterpret_cast<LONG_PTR>(font));
}

bool controlEnabled(HWND hwnd)
{
    return IsWindowEnabled(hwnd) != FALSE;
}

void repaint(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT defaultControlColor(UINT message, HDC hdc)
{
    int text = COLOR_WINDOWTEXT;
    int background = COLOR_BTNFACE;
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        background = COLOR_WINDOW;
        break;
    case WM_CTLCOLORBTN:
        text = COLOR_BTNTEXT;
        break;
    case WM_CTLCOLORSCROLLBAR:
        background = COLOR_SCROLLBAR;
        break;
    default:
        break;
    }
    SetTextColor(hdc, GetSysColor(text));
    SetBkColor(hdc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

} // namespace win::detail
