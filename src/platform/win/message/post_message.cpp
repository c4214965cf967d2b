// Sending, posting and dispatching messages.
#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/core/tick_count.h"
#include "win/message/thread_queue.h"
#include "win/message/timers.h"
#include "win/window/window_functions.h"
#include "win/window/window_table.h"

#include <QCoreApplication>
#include <QCursor>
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

POINT cursorPosition()
{
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}

void deliverPosted(MSG msg)
{
    msg.pt = cursorPosition();
    if (msg.hwnd)
        callProcedure(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    else
        detail::threadQueue().post(msg);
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

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || hwnd == HWND_BROADCAST)
        return FALSE;
    // Other threads cannot look into the table; their message is dropped on
    // delivery when the window is gone.
    if (hwnd && detail::onGuiThread() && !IsWindow(hwnd))
        return FALSE;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = detail::tickCount();
    QMetaObject::invokeMethod(
        application, [msg] { deliverPosted(msg); }, Qt::QueuedConnection);
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    // Through Qt's queue too, so that WM_QUIT comes after what was posted before.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [exitCode] { detail::threadQueue().postQuit(exitCode); }, Qt::QueuedConnection);
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

} // namespace win
