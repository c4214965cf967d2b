// BeginPaint, EndPaint, update regions and the default erasing and painting.
#include "win/paint.h"

#include "win/brush_lookup.h"
#include "win/dc_call.h"
#include "win/gdi_dc.h"
#include "win/gdi_draw.h"
#include "win/gdi_region.h"
#include "win/layer_state.h"
#include "win/qt_bridge.h"
#include "win/selection.h"
#include "win/surfaces.h"
#include "win/window_class.h"
#include "win/windows.h"

#include <QWidget>

namespace win {

namespace {

using namespace detail;

QRegion clientRegion(HWND hwnd, const RECT* rect)
{
    const QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return {};
    if (!rect)
        return QRegion(widget->rect());
    return QRegion(QRect(QPoint(std::min(rect->left, rect->right), std::min(rect->top, rect->bottom)),
        QPoint(std::max(rect->left, rect->right) - 1, std::max(rect->top, rect->bottom) - 1)));
}

RECT rectOf(const QRect& rect)
{
    if (rect.isEmpty())
        return {};
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// What DefWindowProcA does with WM_ERASEBKGND: the class background over
// the DC's clip. TRUE when it erased.
LRESULT eraseWithClassBrush(HWND hwnd, HDC hdc)
{
    const auto brush = reinterpret_cast<HBRUSH>(GetClassLongA(hwnd, GCL_HBRBACKGROUND));
    if (!brush || !brushOfHandle(gdiState(), brush))
        return 0;
    RECT box;
    if (GetClipBox(hdc, &box) == ERROR)
        return 0;
    FillRect(hdc, &box, brush);
    return 1;
}

// Sends WM_ERASEBKGND with the DC. TRUE when the background was erased
// (DefWindowProcA erases with the class brush).
bool sendErase(HWND hwnd, HDC hdc)
{
    return SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) != 0;
}

void invalidate(HWND hwnd, const QRegion& region, bool erase)
{
    LayerState& state = LayerState::get();
    if (hwnd) {
        if (IsWindow(hwnd) && surfaceWidget(hwnd))
            state.paint.invalidate(hwnd, region, erase);
        else if (QWidget* widget = widgetOf(hwnd))
            widget->update(region); // a Qt control paints itself
        return;
    }
    for (HWND top : state.windows.topLevels())
        invalidate(top, clientRegion(top, nullptr), erase);
}

} // namespace

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    if (!paint || !IsWindow(hwnd))
        return nullptr;
    LayerState& state = LayerState::get();
    const QRegion region = state.paint.region(hwnd);
    const bool erase = state.paint.needsErase(hwnd);
    state.paint.validateAll(hwnd);

    const HDC hdc = GetDC(hwnd);
    DeviceContext* dc = state.gdi.dc(hdc);
    if (!dc)
        return nullptr;
    if (!dc->ownDc)
        dc->fromBeginPaint = true;
    // The region is in client pixels; a CS_PARENTDC window's DC has the same origin.
    dc->paintRegion = region;
    *paint = PAINTSTRUCT{};
    paint->hdc = hdc;
    paint->rcPaint = rectOf(region.boundingRect());
    paint->fErase = erase && !sendErase(hwnd, hdc) ? TRUE : FALSE;
    return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    GdiState& gdi = gdiState();
    DeviceContext* dc = gdi.dc(paint->hdc);
    if (!dc)
        return FALSE;
    if (dc->ownDc)
        dc->paintRegion.reset();
    else
        gdi.removeDc(paint->hdc);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    if (hwnd && !IsWindow(hwnd))
        return FALSE;
    invalidate(hwnd, hwnd ? clientRegion(hwnd, rect) : QRegion(), erase);
    return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (!region)
        return InvalidateRect(hwnd, nullptr, erase);
    const QRegion* found = objectAs<QRegion>(gdiState(), region);
    if (!found)
        return FALSE;
    invalidate(hwnd, *found, erase);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (rect)
        LayerState::get().paint.validate(hwnd, clientRegion(hwnd, rect));
    else
        LayerState::get().paint.validateAll(hwnd);
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (!region)
        return ValidateRect(hwnd, nullptr);
    const QRegion* found = objectAs<QRegion>(gdiState(), region);
    if (!found)
        return FALSE;
    LayerState::get().paint.validate(hwnd, *found);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase)
{
    if (!IsWindow(hwnd))
        return FALSE;
    PaintQueue& queue = LayerState::get().paint;
    const QRegion region = queue.region(hwnd);
    if (rect)
        *rect = rectOf(region.boundingRect());
    if (region.isEmpty())
        return FALSE;
    if (erase && queue.needsErase(hwnd)) {
        const HDC hdc = GetDC(hwnd);
        if (DeviceContext* dc = gdiState().dc(hdc))
            dc->paintRegion = region;
        if (sendErase(hwnd, hdc))
            queue.erased(hwnd);
        ReleaseDC(hwnd, hdc);
    }
    return TRUE;
}

int GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    QRegion* found = objectAs<QRegion>(gdiState(), region);
    if (!IsWindow(hwnd) || !found)
        return ERROR;
    GetUpdateRect(hwnd, nullptr, erase);
    *found = LayerState::get().paint.region(hwnd);
    return complexityOf(*found);
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!IsWindow(hwnd))
        return FALSE;
    if (!LayerState::get().paint.region(hwnd).isEmpty())
        sendPaint(hwnd);
    return TRUE;
}

namespace detail {

void sendPaint(HWND hwnd)
{
    SendMessageA(hwnd, WM_PAINT, 0, 0);
}

LRESULT defaultErase(HWND hwnd, HDC hdc)
{
    return eraseWithClassBrush(hwnd, hdc);
}

void defaultPaint(HWND hwnd)
{
    // Validates by painting nothing.
    PAINTSTRUCT paint;
    if (BeginPaint(hwnd, &paint))
        EndPaint(hwnd, &paint);
}

} // namespace detail

} // namespace win
