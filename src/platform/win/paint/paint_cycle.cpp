// BeginPaint, EndPaint, update regions and the default erasing and painting.
#include "win/paint/paint_cycle.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/core/rect_conversion.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/objects/selection.h"
#include "win/gdi/state/gdi_state.h"
#include "win/paint/update_queue.h"
#include "win/paint/window_dcs.h"
#include "win/paint/window_surfaces.h"
#include "win/system/system_metrics.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/win_widget.h"
#include "win/window/window_longs.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QWidget>
#include <vector>

namespace win {

namespace {

using namespace detail;

QRegion clientRegion(HWND hwnd, const RECT* rect)
{
    const QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return {};
    return rect ? QRegion(qrectOf(*rect)) : QRegion(clientRectOf(widget));
}

// Sends WM_ERASEBKGND with the DC. TRUE when the background was erased
// (DefWindowProcA erases with the class brush).
bool sendErase(HWND hwnd, HDC hdc)
{
    return SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) != 0;
}

void invalidate(HWND hwnd, const QRegion& region, bool erase)
{
    if (hwnd) {
        if (IsWindow(hwnd) && surfaceWidget(hwnd))
            updateQueue().invalidate(hwnd, region, erase);
        else if (QWidget* widget = widgetOf(hwnd))
            widget->update(region); // a Qt control paints itself
        return;
    }
    for (HWND top : windowTable().topLevels())
        invalidate(top, clientRegion(top, nullptr), erase);
}

struct RedrawTarget {
    HWND hwnd = nullptr;
    QRegion region; // client coordinates
};

bool redrawsChildren(HWND hwnd, UINT flags)
{
    if (flags & RDW_NOCHILDREN)
        return false;
    return (flags & RDW_ALLCHILDREN) || !(GetWindowLongA(hwnd, GWL_STYLE) & WS_CLIPCHILDREN);
}

// The window and the children RedrawWindow covers, parents first; a child
// gets the part of its parent's region that it covers.
void collectRedraw(HWND hwnd, const QRegion& region, UINT flags, std::vector<RedrawTarget>& targets)
{
    targets.push_back({hwnd, region});
    if (!redrawsChildren(hwnd, flags))
        return;
    for (HWND child : windowTable().childrenOf(hwnd)) {
        const QWidget* widget = widgetOf(child);
        if (widget && !widget->isHidden())
            collectRedraw(child, region.translated(-widget->pos()) & clientRectOf(widget), flags, targets);
    }
}

// The desktop clips its children: only RDW_ALLCHILDREN reaches the top-level
// windows. `region` is in screen coordinates.
void collectDesktopRedraw(const QRegion& region, UINT flags, std::vector<RedrawTarget>& targets)
{
    if (!(flags & RDW_ALLCHILDREN))
        return;
    for (HWND top : windowTable().topLevels()) {
        const QWidget* widget = widgetOf(top);
        if (widget && !widget->isHidden()) {
            const QRegion own = region.translated(-widget->mapToGlobal(QPoint(0, 0))) & clientRectOf(widget);
            collectRedraw(top, own, flags, targets);
        }
    }
}

} // namespace

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!paint || !IsWindow(hwnd))
        return nullptr;
    UpdateQueue& queue = updateQueue();
    const QRegion region = queue.region(hwnd);
    const bool erase = queue.needsErase(hwnd);
    queue.validateAll(hwnd);

    const HDC hdc = GetDC(hwnd);
    DeviceContext* dc = gdiState().dc(hdc);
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
    if (!detail::checkGuiThread())
        return FALSE;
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
    if (!detail::checkGuiThread())
        return FALSE;
    if (!hwnd) {
        invalidate(hwnd, QRegion(), erase);
        return TRUE;
    }
    // As RedrawWindow: children are included unless the window clips them.
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    if (!region)
        return InvalidateRect(hwnd, nullptr, erase);
    if (!objectAs<QRegion>(gdiState(), region))
        return FALSE;
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const bool desktop = !hwnd || hwnd == GetDesktopWindow();
    if (!desktop && !IsWindow(hwnd))
        return FALSE;
    QRegion area;
    if (region) {
        const QRegion* found = objectAs<QRegion>(gdiState(), region);
        if (!found)
            return FALSE;
        area = *found;
    } else if (!desktop) {
        area = clientRegion(hwnd, rect);
    } else {
        area = rect ? QRegion(qrectOf(*rect))
                    : QRegion(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }

    std::vector<RedrawTarget> targets;
    if (desktop)
        collectDesktopRedraw(area, flags, targets);
    else
        collectRedraw(hwnd, area, flags, targets);

    UpdateQueue& queue = updateQueue();
    for (const RedrawTarget& target : targets) {
        if (flags & RDW_INVALIDATE)
            invalidate(target.hwnd, target.region, (flags & RDW_ERASE) != 0);
        else if (flags & RDW_VALIDATE)
            queue.validate(target.hwnd, target.region);
        if (flags & RDW_NOERASE)
            queue.erased(target.hwnd);
    }
    // Procedures may destroy windows meanwhile; these calls check the handle.
    for (const RedrawTarget& target : targets) {
        if (flags & RDW_UPDATENOW)
            UpdateWindow(target.hwnd);
        else if (flags & RDW_ERASENOW)
            GetUpdateRect(target.hwnd, nullptr, TRUE);
    }
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    if (rect)
        updateQueue().validate(hwnd, clientRegion(hwnd, rect));
    else
        updateQueue().validateAll(hwnd);
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN region)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    if (!region)
        return ValidateRect(hwnd, nullptr);
    const QRegion* found = objectAs<QRegion>(gdiState(), region);
    if (!found)
        return FALSE;
    updateQueue().validate(hwnd, *found);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    UpdateQueue& queue = updateQueue();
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
    if (!detail::checkGuiThread())
        return ERROR;
    QRegion* found = objectAs<QRegion>(gdiState(), region);
    if (!IsWindow(hwnd) || !found)
        return ERROR;
    GetUpdateRect(hwnd, nullptr, erase);
    *found = updateQueue().region(hwnd);
    return complexityOf(*found);
}

BOOL UpdateWindow(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    if (!updateQueue().region(hwnd).isEmpty())
        sendPaint(hwnd);
    return TRUE;
}

namespace detail {

void sendPaint(HWND hwnd)
{
    SendMessageA(hwnd, WM_PAINT, 0, 0);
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
