#include "win/controls/control_support.h"

#include "win/controls/standard_controls.h"
#include "win/core/message_numbers.h"
#include "win/gdi/objects/brush_lookup.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/paint/paint_cycle.h"
#include "win/window/default_window_proc.h"
#include "win/window/dialog_items.h"
#include "win/window/send_message.h"
#include "win/window/window_geometry.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_tree.h"

namespace win::detail {

DWORD styleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

RECT clientOf(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return client;
}

std::string textOf(HWND hwnd)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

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

void askParentToDraw(HWND hwnd, HDC hdc, UINT type, UINT state)
{
    DRAWITEMSTRUCT item;
    item.CtlType = type;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = state;
    item.hwndItem = hwnd;
    item.hDC = hdc;
    item.rcItem = clientOf(hwnd);
    SendMessageA(notifyTarget(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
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

LRESULT paintedControlProcedure(
    const PaintedControl& control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Everything is painted in WM_PAINT.
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        if (!hdc)
            return 0;
        SelectObject(hdc, controlFont(hwnd, control.fontOffset));
        control.paint(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
        repaint(hwnd);
        return result;
    }
    case WM_SETFONT:
        keepFont(hwnd, control.fontOffset, reinterpret_cast<HFONT>(wParam));
        if (lParam)
            repaint(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(controlFont(hwnd, control.fontOffset));
    case WM_ENABLE:
        repaint(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

} // namespace win::detail
