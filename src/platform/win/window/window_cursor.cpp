#include "win/window/window_cursor.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/resources/icon_table.h"
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_class.h"
#include "win/window/window_longs.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace win {

namespace {

// Where SetCursor shows a cursor (see window_cursor.h).
QWidget* cursorWidget()
{
    if (QWidget* handling = widgetOf(detail::eventBridge().mouseWindow()))
        return handling;
    return widgetOf(handleContaining(QApplication::widgetAt(QCursor::pos())));
}

} // namespace

HCURSOR SetCursor(HCURSOR cursor)
{
    if (!detail::checkGuiThread())
        return nullptr;
    detail::IconTable& icons = detail::iconTable();
    if (cursor && !icons.find(cursor))
        return nullptr;
    const HCURSOR previous = icons.currentCursor();
    icons.setCurrentCursor(cursor);
    if (QWidget* widget = cursorWidget())
        widget->setCursor(cursor ? qcursorOf(cursor) : QCursor(Qt::BlankCursor));
    return previous;
}

HCURSOR GetCursor()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::iconTable().currentCursor();
}

} // namespace win

namespace win::detail {

LRESULT defaultSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        const HWND parent = GetParent(hwnd);
        if (parent && SendMessageA(parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
    }
    // A parent asked about a child's client area leaves the child its own cursor.
    if (LOWORD(static_cast<uintptr_t>(lParam)) != HTCLIENT || reinterpret_cast<HWND>(wParam) != hwnd)
        return FALSE;
    const auto classCursor = reinterpret_cast<HCURSOR>(GetClassLongA(hwnd, GCL_HCURSOR));
    if (!classCursor)
        return FALSE;
    SetCursor(classCursor);
    return TRUE;
}

} // namespace win::detail
