#include "win/window/send_message.h"

#include "win/core/gui_thread.h"
#include "win/window/window_table.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace win {

namespace {

LRESULT callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return 0;
    // The entry may be gone when the procedure returns: nothing of it is used after the call.
    const WNDPROC procedure = entry->proc;
    return procedure(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (detail::onGuiThread())
        return callProcedure(hwnd, message, wParam, lParam);
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return 0;
    LRESULT result = 0;
    QMetaObject::invokeMethod(
        application, [&] { result = callProcedure(hwnd, message, wParam, lParam); },
        Qt::BlockingQueuedConnection);
    return result;
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}

} // namespace win
