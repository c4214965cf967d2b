#include "win/window/size_move.h"

#include "win/core/message_numbers.h"
#include "win/window/event_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_frame.h"
#include "win/window/window_geometry.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QTimer>
#include <QWidget>

namespace win::detail {

namespace {

bool inNormalState(const QWidget* widget)
{
    return !(widget->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

SizeMoveTracker::SizeMoveTracker(EventBridge& bridge, WindowTable& windows)
    : m_bridge(bridge)
    , m_windows(windows)
{ }

void SizeMoveTracker::onGeometryEvent(HWND hwnd, bool resized)
{
    WindowEntry* entry = m_windows.find(hwnd);
    const QWidget* widget = entry ? outerWidget(*entry) : nullptr;
    if (!widget || !widget->isWindow() || !inNormalState(widget))
        return;
    Placement& placement = entry->placement;
    // Qt tells a window's geometry when it shows it, before it is visible;
    // the layer gave that geometry, as it gives any of a hidden window.
    if (!placement.position || !placement.size || !widget->isVisible()) {
        placement.position = widget->pos();
        placement.size = widget->size();
        return;
    }
    // Only the part the event is about counts: restoring a maximised window
    // passes through the old place with the new size.
    if (entry->showing || placement.placing
        || (resized ? widget->size() == *placement.size : widget->pos() == *placement.position))
        return;
    if (resized)
        placement.size = widget->size();
    else
        placement.position = widget->pos();

    if (!placement.dragEnd) {
        auto* timer = new QTimer(outerWidget(*entry)); // the widget owns it
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [this, hwnd] { finish(hwnd); });
        placement.dragEnd = timer;
        m_bridge.send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    }
    if (resized)
        propose(hwnd);
    // Every change of the drag puts its end off.
    if ((entry = m_windows.find(hwnd)) && entry->placement.dragEnd)
        entry->placement.dragEnd->start(m_quiet);
}

void SizeMoveTracker::propose(HWND hwnd)
{
    RECT proposed;
    if (!GetWindowRect(hwnd, &proposed))
        return;
    RECT wanted = proposed;
    m_bridge.send(hwnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&wanted));
    // The procedure keeps the window within its limits by changing the rectangle.
    if (IsWindow(hwnd) && !sameRect(wanted, proposed))
        SetWindowPos(hwnd, HWND_TOP, wanted.left, wanted.top, wanted.right - wanted.left,
            wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SizeMoveTracker::finish(HWND hwnd)
{
    WindowEntry* entry = m_windows.find(hwnd);
    if (!entry || !entry->placement.dragEnd)
        return;
    entry->placement.dragEnd->deleteLater();
    entry->placement.dragEnd = nullptr;
    SendMessageA(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

LayerPlacement::LayerPlacement(HWND hwnd)
    : m_hwnd(hwnd)
{
    if (WindowEntry* entry = windowTable().find(hwnd)) {
        m_wasPlacing = entry->placement.placing;
        entry->placement.placing = true;
    }
}

LayerPlacement::~LayerPlacement()
{
    // The window may be gone: procedures hear of the change meanwhile.
    WindowEntry* entry = windowTable().find(m_hwnd);
    if (!entry)
        return;
    entry->placement.placing = m_wasPlacing;
    const QWidget* widget = outerWidget(*entry);
    if (widget->isWindow() && inNormalState(widget)) {
        entry->placement.position = widget->pos();
        entry->placement.size = widget->size();
    }
}

} // namespace win::detail
