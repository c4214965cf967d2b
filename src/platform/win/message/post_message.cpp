#include "win/message/post_message.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/tick_count.h"
#include "win/message/thread_queue.h"
#include "win/window/send_message.h"
#include "win/window/window_tree.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMetaObject>

namespace win {

namespace {

POINT cursorPosition()
{
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}

// On the GUI thread, when Qt's loop comes to the message.
void deliverPosted(MSG msg)
{
    msg.pt = cursorPosition();
    if (msg.hwnd)
        SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    else
        detail::threadQueue().post(msg);
}

} // namespace

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || hwnd == HWND_BROADCAST)
        return FALSE;
    // Other threads cannot look into the table; their message is dropped on
    // delivery when the window is gone.
    if (hwnd && detail::onGuiThread() && !IsWindow(hwnd))
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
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

} // namespace win
