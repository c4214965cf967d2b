#include "win/window/mouse_capture.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"

#include <QWidget>

namespace win {

namespace {

// Qt's grab is the one record of the capture: a widget that is deleted
// gives it up by itself, so no handle can outlive its window here.
QWidget* grabbingWidget()
{
    QWidget* grabber = QWidget::mouseGrabber();
    return handleOf(grabber) ? grabber : nullptr;
}

} // namespace

HWND SetCapture(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return nullptr;
    QWidget* previous = grabbingWidget();
    const HWND previousHandle = handleOf(previous);
    if (previous == widget)
        return previousHandle;
    if (previous)
        previous->releaseMouse();
    widget->grabMouse();
    if (previousHandle)
        SendMessageA(previousHandle, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previousHandle;
}

BOOL ReleaseCapture()
{
    if (!detail::checkGuiThread())
        return FALSE;
    QWidget* holder = grabbingWidget();
    if (!holder)
        return TRUE;
    const HWND handle = handleOf(holder);
    holder->releaseMouse();
    SendMessageA(handle, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return handleOf(grabbingWidget());
}

} // namespace win
