// The "Button" class: push buttons, check boxes, radio buttons, group boxes
// and owner-drawn buttons, painted through GDI as user32 paints them.
#include "win/controls/button.h"

#include "win/controls/control_painting.h"
#include "win/controls/control_support.h"
#include "win/controls/standard_controls.h"
#include "win/core/gdi_handles.h"
#include "win/core/message_numbers.h"
#include "win/gdi/drawing/blits.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/fonts.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/icons.h"
#include "win/system/system_colors.h"
#include "win/window/dialog_navigation.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_class.h"
#include "win/window/window_geometry.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace win::detail {

namespace {

// The extra bytes: the state, WM_SETFONT's font, then BM_SETIMAGE's image,
// whose type is a bit of the state.
constexpr int kStateOffset = 0;
constexpr int kFontOffset = sizeof(LONG_PTR);
constexpr int kImageOffset = 2 * sizeof(LONG_PTR);

// Beside the BST_ bits: a press the mouse or the space key holds.
constexpr LONG_PTR kMouseHeld = 0x100;
constexpr LONG_PTR kSpaceHeld = 0x200;
// The image is a bitmap, not an icon.
constexpr LONG_PTR kBitmapImage = 0x400;
constexpr LONG_PTR kCheckBits = 0x3;

DWORD typeOf(HWND hwnd)
{
    return styleOf(hwnd) & BS_TYPEMASK;
}

bool isCheckable(DWORD type)
{
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

bool isRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool isPush(DWORD type)
{
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_PUSHBOX || type == BS_USERBUTTON;
}

LONG_PTR stateOf(HWND hwnd)
{
    return GetWindowLongPtrA(hwnd, kStateOffset);
}

void setState(HWND hwnd, LONG_PTR state)
{
    SetWindowLongPtrA(hwnd, kStateOffset, state);
}

void changeState(HWND hwnd, LONG_PTR set, LONG_PTR clear)
{
    setState(hwnd, (stateOf(hwnd) & ~clear) | set);
}

// Qt's side of the style: who takes the focus and the mouse.
void applyToWidget(HWND hwnd)
{
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return;
    const bool groupBox = typeOf(hwnd) == BS_GROUPBOX;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, groupBox);
    if (groupBox)
        widget->setFocusPolicy(Qt::NoFocus);
    else
        widget->setFocusPolicy(styleOf(hwnd) & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
}

Align horizontalOf(DWORD style, Align fallback)
{
    switch (style & BS_CENTER) {
    case BS_LEFT:
        return Align::Start;
    case BS_RIGHT:
        return Align::End;
    case BS_CENTER:
        return Align::Center;
    default:
        return fallback;
    }
}

Align verticalOf(DWORD style, Align fallback)
{
    switch (style & BS_VCENTER) {
    case BS_TOP:
        return Align::Start;
    case BS_BOTTOM:
        return Align::End;
    case BS_VCENTER:
        return Align::Center;
    default:
        return fallback;
    }
}

bool isAutoRadioButton(HWND hwnd)
{
    char name[8] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return std::string_view(name) == "Button"
        && (GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// What a click does besides telling the parent.
void clicked(HWND hwnd)
{
    switch (typeOf(hwnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hwnd, BM_SETCHECK, (stateOf(hwnd) & kCheckBits) ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        SendMessageA(hwnd, BM_SETCHECK, static_cast<WPARAM>(((stateOf(hwnd) & kCheckBits) + 1) % 3), 0);
        break;
    case BS_AUTORADIOBUTTON:
        SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
        for (HWND other : dialogGroupOf(hwnd)) {
            if (other != hwnd && isAutoRadioButton(other))
                SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        break;
    default:
        break;
    }
    if (IsWindow(hwnd))
        notifyParent(hwnd, BN_CLICKED);
}

void press(HWND hwnd, LONG_PTR how)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    changeState(hwnd, how, 0);
    SendMessageA(hwnd, BM_SETSTATE, TRUE, 0);
}

// Ends a press by the mouse or the space key; a release inside clicks.
void release(HWND hwnd, LONG_PTR how, bool inside)
{
    if (!(stateOf(hwnd) & how))
        return;
    changeState(hwnd, 0, how);
    SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
    if (inside && IsWindow(hwnd))
        clicked(hwnd);
}

bool insideClient(HWND hwnd, LPARAM lParam)
{
    const RECT client = clientOf(hwnd);
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

LRESULT setCheck(HWND hwnd, WPARAM check)
{
    const DWORD type = typeOf(hwnd);
    if (!isCheckable(type))
        return 0;
    const WPARAM most = type == BS_3STATE || type == BS_AUTO3STATE ? BST_INDETERMINATE : BST_CHECKED;
    const auto wanted = static_cast<LONG_PTR>(std::min(check, most));
    if ((stateOf(hwnd) & kCheckBits) != wanted) {
        changeState(hwnd, wanted, kCheckBits);
        repaint(hwnd);
    }
    // Only the checked button of a radio group is a tab stop.
    if (isRadio(type)) {
        const DWORD style = styleOf(hwnd);
        const DWORD updated = wanted ? style | WS_TABSTOP : style & ~WS_TABSTOP;
        if (updated != style) {
            SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
            applyToWidget(hwnd);
        }
    }
    return 0;
}

LRESULT setPushed(HWND hwnd, bool pushed)
{
    const bool was = stateOf(hwnd) & BST_PUSHED;
    if (was != pushed) {
        changeState(hwnd, pushed ? BST_PUSHED : 0, pushed ? 0 : BST_PUSHED);
        repaint(hwnd);
    }
    return 0;
}

LRESULT dialogCode(DWORD type)
{
    switch (type) {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

// The image of that type, null when the button keeps none or one of the
// other type.
LONG_PTR imageOf(HWND hwnd, WPARAM type)
{
    const WPARAM kept = (stateOf(hwnd) & kBitmapImage) ? IMAGE_BITMAP : IMAGE_ICON;
    return type == kept ? GetWindowLongPtrA(hwnd, kImageOffset) : 0;
}

SIZE iconSize(HICON icon)
{
    ICONINFO info;
    if (!GetIconInfo(icon, &info))
        return {};
    BITMAP bitmap;
    const SIZE size
        = GetObjectA(info.hbmColor, sizeof bitmap, &bitmap) ? SIZE{bitmap.bmWidth, bitmap.bmHeight} : SIZE{};
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return size;
}

// Where an extent starts in the span from `from` to `to`.
int placed(Align align, int from, int to, int extent)
{
    switch (align) {
    case Align::Start:
        return from;
    case Align::End:
        return to - extent;
    default:
        return from + (to - from - extent) / 2;
    }
}

void drawFaceIcon(HDC hdc, HICON icon, const RECT& area, DWORD style)
{
    const SIZE size = iconSize(icon);
    DrawIcon(hdc, placed(horizontalOf(style, Align::Center), area.left, area.right, size.cx),
        placed(verticalOf(style, Align::Center), area.top, area.bottom, size.cy), icon);
}

// The bitmap at its own size, opaque, placed as an icon is; a bitmap larger
// than the face is cut to it so that the edges stay.
void drawFaceBitmap(HDC hdc, HBITMAP bitmap, const RECT& area, const RECT& face, DWORD style)
{
    BITMAP info;
    if (!GetObjectA(bitmap, sizeof info, &info))
        return;
    const int x = placed(horizontalOf(style, Align::Center), area.left, area.right, info.bmWidth);
    const int y = placed(verticalOf(style, Align::Center), area.top, area.bottom, info.bmHeight);
    const RECT shown{std::max<LONG>(x, face.left), std::max<LONG>(y, face.top),
        std::min<LONG>(x + info.bmWidth, face.right), std::min<LONG>(y + info.bmHeight, face.bottom)};
    if (shown.right <= shown.left || shown.bottom <= shown.top)
        return;
    const HDC source = CreateCompatibleDC(hdc);
    if (!source)
        return;
    const HGDIOBJ held = SelectObject(source, bitmap);
    BitBlt(hdc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, source,
        shown.left - x, shown.top - y, SRCCOPY);
    SelectObject(source, held);
    DeleteDC(source);
}

LRESULT setImage(HWND hwnd, WPARAM type, LPARAM image)
{
    if (type != IMAGE_ICON && type != IMAGE_BITMAP)
        return 0;
    const LONG_PTR previous = SetWindowLongPtrA(hwnd, kImageOffset, image);
    changeState(hwnd, type == IMAGE_BITMAP ? kBitmapImage : 0, type == IMAGE_BITMAP ? 0 : kBitmapImage);
    repaint(hwnd);
    return previous;
}

void paintPushButton(HWND hwnd, HDC hdc, DWORD style, LONG_PTR state)
{
    // Windows asks, and then paints push buttons in the system colours whatever
    // the answer: one brush cannot give a face, a highlight and a shadow.
    askParentForBrush(hwnd, hdc, WM_CTLCOLORBTN);
    const bool pushed = (state & BST_PUSHED) || ((style & BS_PUSHLIKE) && (state & kCheckBits));
    RECT edge = clientOf(hwnd);
    if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        drawFrame(hdc, edge, COLOR_WINDOWFRAME);
        edge = {edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
    }
    pushed ? drawSunkenEdge(hdc, edge) : drawRaisedEdge(hdc, edge);
    RECT face{edge.left + 2, edge.top + 2, edge.right - 2, edge.bottom - 2};
    fillWithSysColor(hdc, face, COLOR_BTNFACE);

    SetTextColor(hdc, GetSysColor(controlEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    SetBkMode(hdc, TRANSPARENT);
    RECT textArea = face;
    if (pushed)
        textArea = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    // A picture shows when the style asks for its type.
    const auto icon = reinterpret_cast<HICON>((style & BS_ICON) ? imageOf(hwnd, IMAGE_ICON) : 0);
    const auto bitmap = reinterpret_cast<HBITMAP>((style & BS_BITMAP) ? imageOf(hwnd, IMAGE_BITMAP) : 0);
    if (icon) {
        drawFaceIcon(hdc, icon, textArea, style);
    } else if (bitmap) {
        drawFaceBitmap(hdc, bitmap, textArea, face, style);
    } else {
        drawLabel(hdc, textOf(hwnd), textArea,
            {horizontalOf(style, Align::Center), verticalOf(style, Align::Center),
                (style & BS_MULTILINE) != 0});
    }
    if (state & BST_FOCUS)
        drawFocusFrame(hdc, {edge.left + 3, edge.top + 3, edge.right - 3, edge.bottom - 3});
}

void paintMarkButton(HWND hwnd, HDC hdc, DWORD style, LONG_PTR state)
{
    const HBRUSH brush = askParentForBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    const RECT client = clientOf(hwnd);
    if (!isHollow(brush))
        FillRect(hdc, &client, brush);

    const bool enabled = controlEnabled(hwnd);
    const bool leftText = style & BS_LEFTTEXT;
    const int markX = leftText ? client.right - kMarkSize : client.left;
    const int height = client.bottom - client.top;
    const Align vertical = verticalOf(style, Align::Center);
    const int markY = vertical == Align::Start ? client.top
        : vertical == Align::End               ? client.bottom - kMarkSize
                                               : client.top + (height - kMarkSize) / 2;
    const MarkState mark{static_cast<int>(state & kCheckBits), (state & BST_PUSHED) != 0, enabled};
    isRadio(style & BS_TYPEMASK) ? drawRadioMark(hdc, markX, markY, mark)
                                 : drawCheckMarkBox(hdc, markX, markY, mark);

    if (!enabled)
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    const RECT textArea = leftText
        ? RECT{client.left, client.top, markX - kMarkGap, client.bottom}
        : RECT{markX + kMarkSize + kMarkGap, client.top, client.right, client.bottom};
    const std::string text = textOf(hwnd);
    const RECT box = drawLabel(
        hdc, text, textArea, {horizontalOf(style, Align::Start), vertical, (style & BS_MULTILINE) != 0});
    if ((state & BST_FOCUS) && !text.empty()) {
        drawFocusFrame(hdc,
            {std::max(box.left - 1, client.left), std::max(box.top - 1, client.top),
                std::min(box.right + 1, client.right), std::min(box.bottom + 1, client.bottom)});
    }
}

void paintGroupBox(HWND hwnd, HDC hdc, DWORD style)
{
    constexpr int kTextIndent = 8;
    constexpr int kGap = 2;
    const HBRUSH brush = askParentForBrush(hwnd, hdc, WM_CTLCOLORSTATIC);
    const RECT client = clientOf(hwnd);
    TEXTMETRICA metrics;
    GetTextMetricsA(hdc, &metrics);
    const std::string text = textOf(hwnd);
    const RECT lane{
        client.left + kTextIndent, client.top, client.right - kTextIndent, client.top + metrics.tmHeight};
    const RECT box = measureLabel(hdc, text, lane, {horizontalOf(style, Align::Start), Align::Start, false});
    const RECT gap{box.left - kGap, client.top, box.right + kGap, box.bottom};
    const int frameTop = text.empty() ? client.top : client.top + metrics.tmHeight / 2;
    {
        // The frame leaves a gap for the caption even when nothing fills it.
        const DCStateGuard guard(hdc);
        if (!text.empty())
            ExcludeClipRect(hdc, gap.left, gap.top, gap.right, gap.bottom);
        drawEtchedFrame(hdc, {client.left, frameTop, client.right, client.bottom});
    }
    if (text.empty())
        return;
    if (!isHollow(brush))
        FillRect(hdc, &gap, brush);
    if (!controlEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    drawLabel(hdc, text, lane, {horizontalOf(style, Align::Start), Align::Start, false});
}

void paintOwnerDrawn(HWND hwnd, HDC hdc, LONG_PTR state)
{
    askParentToDraw(hwnd, hdc, ODT_BUTTON,
        ((state & BST_PUSHED) ? ODS_SELECTED : 0) | ((state & BST_FOCUS) ? ODS_FOCUS : 0)
            | (controlEnabled(hwnd) ? 0 : ODS_DISABLED));
}

void paint(HWND hwnd, HDC hdc)
{
    const DWORD style = styleOf(hwnd);
    const LONG_PTR state = stateOf(hwnd);
    const DWORD type = style & BS_TYPEMASK;
    if (type == BS_OWNERDRAW)
        paintOwnerDrawn(hwnd, hdc, state);
    else if (type == BS_GROUPBOX)
        paintGroupBox(hwnd, hdc, style);
    else if (isPush(type) || ((style & BS_PUSHLIKE) && isCheckable(type)))
        paintPushButton(hwnd, hdc, style, state);
    else if (isCheckable(type))
        paintMarkButton(hwnd, hdc, style, state);
}

constexpr PaintedControl kPainted{kFontOffset, &paint};

LRESULT onMouse(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const DWORD type = typeOf(hwnd);
    if (type == BS_GROUPBOX)
        return 0;
    switch (message) {
    case WM_LBUTTONDBLCLK:
        if ((styleOf(hwnd) & BS_NOTIFY) || type == BS_RADIOBUTTON || type == BS_OWNERDRAW) {
            notifyParent(hwnd, BN_DOUBLECLICKED);
            return 0;
        }
        // Any other button takes the second click as a click.
        press(hwnd, kMouseHeld);
        return 0;
    case WM_LBUTTONDOWN:
        press(hwnd, kMouseHeld);
        return 0;
    case WM_MOUSEMOVE:
        if ((stateOf(hwnd) & kMouseHeld) && (wParam & MK_LBUTTON))
            SendMessageA(hwnd, BM_SETSTATE, insideClient(hwnd, lParam) ? TRUE : FALSE, 0);
        return 0;
    case WM_LBUTTONUP:
        release(hwnd, kMouseHeld, insideClient(hwnd, lParam));
        return 0;
    default:
        return 0;
    }
}

} // namespace

LRESULT buttonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        applyToWidget(hwnd);
        return 0;
    case WM_SETFOCUS:
        changeState(hwnd, BST_FOCUS, 0);
        repaint(hwnd);
        if (styleOf(hwnd) & BS_NOTIFY)
            notifyParent(hwnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS: {
        // A press ends without a click when the focus goes.
        const bool wasPushed = stateOf(hwnd) & BST_PUSHED;
        changeState(hwnd, 0, BST_FOCUS | kMouseHeld | kSpaceHeld);
        if (wasPushed)
            SendMessageA(hwnd, BM_SETSTATE, FALSE, 0);
        repaint(hwnd);
        if (IsWindow(hwnd) && (styleOf(hwnd) & BS_NOTIFY))
            notifyParent(hwnd, BN_KILLFOCUS);
        return 0;
    }
    case WM_NCHITTEST:
        return typeOf(hwnd) == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
    case WM_GETDLGCODE:
        return dialogCode(typeOf(hwnd));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        return onMouse(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam != VK_SPACE || typeOf(hwnd) == BS_GROUPBOX)
            break;
        if (!(stateOf(hwnd) & kSpaceHeld))
            press(hwnd, kSpaceHeld);
        return 0;
    case WM_KEYUP:
        if (wParam != VK_SPACE)
            break;
        release(hwnd, kSpaceHeld, true);
        return 0;
    case WM_CHAR:
        if (wParam == ' ')
            return 0;
        break;
    case BM_GETCHECK:
        return stateOf(hwnd) & kCheckBits;
    case BM_SETCHECK:
        return setCheck(hwnd, wParam);
    case BM_GETSTATE:
        return stateOf(hwnd) & (kCheckBits | BST_PUSHED | BST_FOCUS);
    case BM_SETSTATE:
        return setPushed(hwnd, wParam != 0);
    case BM_SETSTYLE: {
        const DWORD style = (styleOf(hwnd) & 0xFFFF0000) | (static_cast<DWORD>(wParam) & 0xFFFF);
        SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        applyToWidget(hwnd);
        if (lParam)
            repaint(hwnd);
        return 0;
    }
    case BM_GETIMAGE:
        return imageOf(hwnd, wParam);
    case BM_SETIMAGE:
        return setImage(hwnd, wParam, lParam);
    case BM_CLICK:
        SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    default:
        break;
    }
    return paintedControlProcedure(kPainted, hwnd, message, wParam, lParam);
}

} // namespace win::detail
