#include "win/window/window_geometry.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/message_numbers.h"
#include "win/core/rect_conversion.h"
#include "win/system/system_metrics.h"
#include "win/window/create_window.h"
#include "win/window/qt_bridge.h"
#include "win/window/size_move.h"
#include "win/window/win_widget.h"
#include "win/window/window_frame.h"
#include "win/window/window_hooks.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace win {

namespace {

using namespace detail;

bool isDesktop(HWND hwnd)
{
    return hwnd == GetDesktopWindow();
}

// The client area's origin on the screen; the desktop's is 0, 0.
bool clientOrigin(HWND hwnd, QPoint& origin)
{
    if (!hwnd || isDesktop(hwnd)) {
        origin = {};
        return true;
    }
    const QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return false;
    origin = widget->mapToGlobal(QPoint(0, 0));
    return true;
}

RECT outerRect(const WindowEntry& entry)
{
    const QWidget* widget = outerWidget(entry);
    const RECT frame = decorationOf(entry);
    const QPoint topLeft = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    const QSize frameSize(frame.right - frame.left, frame.bottom - frame.top);
    return rectOf(QRect(topLeft, widget->size() + frameSize));
}

bool contains(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void restack(WindowEntry& entry, HWND insertAfter, bool activate)
{
    QWidget* widget = outerWidget(entry);
    WindowTable& windows = windowTable();
    if (insertAfter == HWND_TOP) {
        widget->raise();
        if (widget->isWindow()) {
            windows.bringToTop(entry.handle);
            if (activate && widget->isVisible()) {
                entry.keepInactive = false;
                widget->activateWindow();
            }
        }
    } else if (insertAfter == HWND_BOTTOM) {
        widget->lower();
        if (widget->isWindow())
            windows.sendToBottom(entry.handle);
    } else if (QWidget* above = widgetOf(insertAfter);
               above && !widget->isWindow() && above->parentWidget() == widget->parentWidget()) {
        widget->stackUnder(above);
    }
}

} // namespace

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!rect)
        return FALSE;
    if (isDesktop(hwnd))
        return GetClientRect(hwnd, rect);
    const WindowEntry* entry = windowTable().find(hwnd);
    if (!entry)
        return FALSE;
    *rect = outerRect(*entry);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!rect)
        return FALSE;
    if (isDesktop(hwnd)) {
        *rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return TRUE;
    }
    const QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return FALSE;
    *rect = rectOf(detail::clientRectOf(widget));
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    if (!detail::checkGuiThread())
        return FALSE;
    QPoint origin;
    if (!point || !hwnd || !clientOrigin(hwnd, origin))
        return FALSE;
    point->x += origin.x();
    point->y += origin.y();
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    if (!detail::checkGuiThread())
        return FALSE;
    QPoint origin;
    if (!point || !hwnd || !clientOrigin(hwnd, origin))
        return FALSE;
    point->x -= origin.x();
    point->y -= origin.y();
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    if (!detail::checkGuiThread())
        return 0;
    QPoint fromOrigin;
    QPoint toOrigin;
    if (!clientOrigin(from, fromOrigin) || !clientOrigin(to, toOrigin))
        return 0;
    const QPoint shift = fromOrigin - toOrigin;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += shift.x();
        points[i].y += shift.y();
    }
    return static_cast<int>(MAKELONG(static_cast<WORD>(shift.x()), static_cast<WORD>(shift.y())));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return SetWindowPos(hwnd, HWND_TOP, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    if (!detail::checkGuiThread())
        return FALSE;
    WindowEntry* entry = windowTable().find(hwnd);
    if (!entry)
        return FALSE;
    const QPointer<QWidget> widget = outerWidget(*entry);
    const bool activate = !(flags & SWP_NOACTIVATE);
    // A shown child's place in its parent before the change.
    const bool child = entry->style & WS_CHILD;
    const HWND parent = entry->parent;
    const std::optional<QRect> before
        = child && widget && widget->isVisible() ? std::optional(widget->geometry()) : std::nullopt;
    {
        // Not a drag of the user's (see size_move.h).
        const LayerPlacement placing(hwnd);
        if (!(flags & SWP_NOSIZE)) {
            const RECT frame = decorationOf(*entry);
            resizeOuter(*entry,
                QSize(std::max(0, width - (frame.right - frame.left)),
                    std::max(0, height - (frame.bottom - frame.top))));
        }
        // A top-level window's Qt position is that of its frame, as is x, y.
        if (!(flags & SWP_NOMOVE) && widget)
            widget->move(x, y);
    }
    // What a child uncovered is its parent's to paint again, and a child that
    // draws on its parent's surface draws anew at its new place.
    entry = windowTable().find(hwnd);
    if (before && entry && widget && widget->geometry() != *before) {
        windowHooks().invalidate(parent, QRegion(*before) - QRegion(widget->geometry()), true);
        if (entry->windowClass->info.style & CS_PARENTDC)
            windowHooks().invalidate(hwnd, QRegion(widget->rect()), true);
    }
    // The procedure may destroy the window when it hears of the change.
    reportGeometry(hwnd);
    entry = windowTable().find(hwnd);
    if (!entry)
        return TRUE;
    if (!(flags & SWP_NOZORDER))
        restack(*entry, insertAfter, activate);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, activate ? SW_SHOW : SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL SetForegroundWindow(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    HWND top = hwnd;
    while (GetWindowLongA(top, GWL_STYLE) & WS_CHILD) {
        const HWND parent = GetParent(top);
        if (!parent)
            break;
        top = parent;
    }
    return BringWindowToTop(top);
}

HWND WindowFromPoint(POINT point)
{
    if (!detail::checkGuiThread())
        return nullptr;
    WindowTable& windows = windowTable();
    const std::vector<HWND> topLevels = windows.topLevels();
    for (HWND top : topLevels) {
        const WindowEntry* entry = windows.find(top);
        if (!entry || !IsWindowVisible(top) || !contains(outerRect(*entry), point))
            continue;
        const QWidget* widget = outerWidget(*entry);
        const QWidget* under = widget->childAt(widget->mapFromGlobal(QPoint(point.x, point.y)));
        const HWND found = under ? handleContaining(under) : nullptr;
        return found ? found : top;
    }
    return nullptr;
}

BOOL GetCursorPos(POINT* point)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!point)
        return FALSE;
    const QPoint position = QCursor::pos();
    *point = {position.x(), position.y()};
    return TRUE;
}

} // namespace win
