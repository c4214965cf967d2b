#include "win/window/mdi_client.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/system/system_colors.h"
#include "win/window/class_registry.h"
#include "win/window/default_window_proc.h"
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

namespace win {

namespace {

using detail::WindowEntry;

bool isMdiClient(HWND hwnd)
{
    const WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry
        && QString::fromStdString(entry->windowClass->name)
               .compare(QLatin1String(MDICLIENT_CLASS), Qt::CaseInsensitive)
        == 0;
}

void fillClient(HWND document, HWND client, UINT flags)
{
    RECT area;
    if (GetClientRect(client, &area))
        SetWindowPos(document, HWND_TOP, 0, 0, area.right, area.bottom, flags | SWP_NOACTIVATE);
}

void fitMaximisedDocuments(HWND client)
{
    for (const HWND child : detail::windowTable().childrenOf(client)) {
        if (IsZoomed(child))
            fillClient(child, client, SWP_NOZORDER);
    }
}

LRESULT mdiClientProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED)
        fitMaximisedDocuments(hwnd);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT DefFrameProcA(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED && client && GetParent(client) == frame) {
        RECT area;
        if (GetClientRect(frame, &area))
            MoveWindow(client, 0, 0, area.right, area.bottom, TRUE);
    }
    return DefWindowProcA(frame, message, wParam, lParam);
}

namespace detail {

void addMdiClientClass(ClassRegistry& registry)
{
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &mdiClientProcedure;
    wndClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    wndClass.lpszClassName = MDICLIENT_CLASS;
    if (const auto made = registry.add(wndClass, {}))
        made->system = true;
}

bool isDocumentWindow(HWND hwnd)
{
    const WindowEntry* entry = windowTable().find(hwnd);
    return entry && (entry->style & WS_CHILD) && isMdiClient(entry->parent);
}

void showDocumentWindow(HWND hwnd, int command)
{
    WindowEntry* entry = windowTable().find(hwnd);
    if (!entry)
        return;
    const HWND client = entry->parent;
    const QPointer<QWidget> widget = entry->widget;
    switch (command) {
    case SW_SHOWMAXIMIZED:
        if (!entry->maximisedInClient) {
            // Its normal place, for the restore.
            entry->placement.position = widget->pos();
            entry->placement.size = widget->size();
            entry->maximisedInClient = true;
        }
        fillClient(hwnd, client, 0);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        if (entry->maximisedInClient) {
            const std::optional<QPoint> position = std::exchange(entry->placement.position, std::nullopt);
            const std::optional<QSize> size = std::exchange(entry->placement.size, std::nullopt);
            entry->maximisedInClient = false;
            if (position && size)
                SetWindowPos(hwnd, nullptr, position->x(), position->y(), size->width(), size->height(),
                    SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    default:
        break;
    }
    // Procedures may have destroyed the window meanwhile.
    if (!widget || !IsWindow(hwnd))
        return;
    widget->show();
    reportGeometry(hwnd);
}

} // namespace detail

} // namespace win
