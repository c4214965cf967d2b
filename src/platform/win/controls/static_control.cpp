// The "Static" class: texts, icons, bitmaps, rectangles, frames and etched
// lines, painted through GDI as user32 paints them.
#include "win/controls/static_control.h"

#include "win/controls/control_painting.h"
#include "win/controls/control_support.h"
#include "win/controls/standard_controls.h"
#include "win/core/gdi_handles.h"
#include "win/core/message_numbers.h"
#include "win/gdi/drawing/blits.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/draw_text.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/icons.h"
#include "win/system/system_colors.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "win/window/window_longs.h"

#include <QWidget>
#include <string>

namespace win::detail {

namespace {

// The extra bytes: WM_SETFONT's font, then the icon or bitmap shown.
constexpr int kStaticFontOffset = 0;
constexpr int kStaticImageOffset = sizeof(LONG_PTR);

bool notifies(HWND hwnd)
{
    return styleOf(hwnd) & SS_NOTIFY;
}

// A static takes neither the focus nor, without SS_NOTIFY, the mouse.
void applyToStaticWidget(HWND hwnd)
{
    if (QWidget* widget = widgetOf(hwnd)) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, !notifies(hwnd));
    }
}

UINT textFormat(DWORD style)
{
    UINT format = DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER | DT_WORDBREAK;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT | DT_WORDBREAK;
        break;
    case SS_SIMPLE:
        format = DT_LEFT | DT_SINGLELINE;
        break;
    case SS_LEFTNOWORDWRAP:
        format |= DT_LEFT;
        break;
    default:
        format |= DT_LEFT | DT_WORDBREAK;
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return format;
}

// The background the parent asks for; none for the hollow brush.
void fillBackground(HWND hwnd, HDC hdc, const RECT& client)
{
    const HBRUSH brush = askParentForBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    if (!isHollow(brush))
        FillRect(hdc, &client, brush);
}

void paintText(HWND hwnd, HDC hdc, DWORD style)
{
    RECT area = clientOf(hwnd);
    fillBackground(hwnd, hdc, area);
    // Windows puts the sunken edge outside the client area; children here
    // have none, so it is drawn inside.
    if (style & SS_SUNKEN) {
        drawThinSunkenEdge(hdc, area);
        area = {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    }
    if (!controlEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    const std::string text = textOf(hwnd);
    if (!text.empty())
        DrawTextA(hdc, text.c_str(), static_cast<int>(text.size()), &area, textFormat(style));
}

void paintIcon(HWND hwnd, HDC hdc, DWORD style)
{
    const RECT client = clientOf(hwnd);
    fillBackground(hwnd, hdc, client);
    const auto icon = reinterpret_cast<HICON>(GetWindowLongPtrA(hwnd, kStaticImageOffset));
    if (!icon)
        return;
    int x = client.left;
    int y = client.top;
    if (style & SS_CENTERIMAGE) {
        x += (client.right - client.left - GetSystemMetrics(SM_CXICON)) / 2;
        y += (client.bottom - client.top - GetSystemMetrics(SM_CYICON)) / 2;
    }
    DrawIcon(hdc, x, y, icon);
}

SIZE bitmapSize(HBITMAP bitmap)
{
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return {};
    return {info.bmWidth, info.bmHeight};
}

void paintBitmap(HWND hwnd, HDC hdc, DWORD style)
{
    const RECT client = clientOf(hwnd);
    fillBackground(hwnd, hdc, client);
    const auto bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrA(hwnd, kStaticImageOffset));
    const SIZE size = bitmapSize(bitmap);
    const HDC source = size.cx ? CreateCompatibleDC(hdc) : nullptr;
    if (!source)
        return;
    const HGDIOBJ held = SelectObject(source, bitmap);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (style & SS_REALSIZECONTROL) {
        StretchBlt(hdc, client.left, client.top, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
    } else {
        const bool centred = style & SS_CENTERIMAGE;
        BitBlt(hdc, client.left + (centred ? (width - size.cx) / 2 : 0),
            client.top + (centred ? (height - size.cy) / 2 : 0), size.cx, size.cy, source, 0, 0, SRCCOPY);
    }
    SelectObject(source, held);
    DeleteDC(source);
}

// STM_SETIMAGE and STM_SETICON: the image of the static's own type.
LRESULT setImage(HWND hwnd, UINT type, LPARAM image)
{
    const DWORD style = styleOf(hwnd);
    const DWORD wanted = type == IMAGE_BITMAP ? SS_BITMAP : SS_ICON;
    if ((style & SS_TYPEMASK) != wanted)
        return 0;
    const LONG_PTR previous = SetWindowLongPtrA(hwnd, kStaticImageOffset, image);
    const SIZE size = bitmapSize(reinterpret_cast<HBITMAP>(image));
    if (type == IMAGE_BITMAP && size.cx && !(style & (SS_REALSIZECONTROL | SS_CENTERIMAGE)))
        SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    repaint(hwnd);
    return previous;
}

LRESULT image(HWND hwnd, UINT type)
{
    const DWORD shown = type == IMAGE_BITMAP ? SS_BITMAP : type == IMAGE_ICON ? SS_ICON : SS_TYPEMASK;
    return (styleOf(hwnd) & SS_TYPEMASK) == shown ? GetWindowLongPtrA(hwnd, kStaticImageOffset) : 0;
}

void paintStatic(HWND hwnd, HDC hdc)
{
    const DWORD style = styleOf(hwnd);
    const RECT client = clientOf(hwnd);
    switch (style & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
        paintText(hwnd, hdc, style);
        break;
    case SS_ICON:
        paintIcon(hwnd, hdc, style);
        break;
    case SS_BITMAP:
        paintBitmap(hwnd, hdc, style);
        break;
    case SS_BLACKRECT:
        fillWithSysColor(hdc, client, COLOR_3DDKSHADOW);
        break;
    case SS_GRAYRECT:
        fillWithSysColor(hdc, client, COLOR_BTNSHADOW);
        break;
    case SS_WHITERECT:
        fillWithSysColor(hdc, client, COLOR_BTNHIGHLIGHT);
        break;
    case SS_BLACKFRAME:
        drawFrame(hdc, client, COLOR_3DDKSHADOW);
        break;
    case SS_GRAYFRAME:
        drawFrame(hdc, client, COLOR_BTNSHADOW);
        break;
    case SS_WHITEFRAME:
        drawFrame(hdc, client, COLOR_BTNHIGHLIGHT);
        break;
    case SS_ETCHEDHORZ:
        drawEtchedLine(hdc, client, true);
        break;
    case SS_ETCHEDVERT:
        drawEtchedLine(hdc, client, false);
        break;
    case SS_ETCHEDFRAME:
        drawEtchedFrame(hdc, client);
        break;
    case SS_OWNERDRAW:
        askParentToDraw(hwnd, hdc, ODT_STATIC, controlEnabled(hwnd) ? 0 : ODS_DISABLED);
        break;
    default:
        // Metafiles are not supported: they draw nothing.
        break;
    }
}

constexpr PaintedControl kPaintedStatic{kStaticFontOffset, &paintStatic};

} // namespace

LRESULT staticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        applyToStaticWidget(hwnd);
        return 0;
    case WM_ENABLE:
        repaint(hwnd);
        if (notifies(hwnd))
            notifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
        return 0;
    case WM_NCHITTEST:
        return notifies(hwnd) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
        if (notifies(hwnd))
            notifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notifies(hwnd))
            notifyParent(hwnd, STN_DBLCLK);
        return 0;
    case STM_SETICON:
        return setImage(hwnd, IMAGE_ICON, static_cast<LPARAM>(wParam));
    case STM_GETICON:
        return image(hwnd, IMAGE_ICON);
    case STM_SETIMAGE:
        return setImage(hwnd, static_cast<UINT>(wParam), lParam);
    case STM_GETIMAGE:
        return image(hwnd, static_cast<UINT>(wParam));
    default:
        break;
    }
    return paintedControlProcedure(kPaintedStatic, hwnd, message, wParam, lParam);
}

} // namespace win::detail
