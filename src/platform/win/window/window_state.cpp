// Visibility, enabled state, text and focus of windows.
#include "win/window/window_state.h"

#include "win/core/gui_thread.h"
#include "win/core/message_numbers.h"
#include "win/window/mdi_client.h"
#include "win/window/qt_bridge.h"
#include "win/window/send_message.h"
#include "win/window/window_enabling.h"
#include "win/window/window_frame.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace win {

namespace {

// The Qt window of a top-level window (see window_frame.h), a child's widget.
QWidget* widgetFor(HWND hwnd)
{
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry ? detail::outerWidget(*entry) : nullptr;
}

// Some of Qt's platforms activate every window they show, whatever Qt asked
// for; the window systems with a window manager leave a window shown
// without activation inactive.
bool platformActivatesEveryShownWindow()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool activates(int command)
{
    return command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE
        && command != SW_FORCEMINIMIZE;
}

void applyShowCommand(QWidget* widget, int command)
{
    const bool topLevel = widget->isWindow();
    widget->setAttribute(Qt::WA_ShowWithoutActivating, !activates(command));
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        topLevel ? widget->showMinimized() : widget->show();
        break;
    case SW_SHOWMAXIMIZED:
        topLevel ? widget->showMaximized() : widget->show();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        topLevel ? widget->showNormal() : widget->show();
        break;
    default:
        widget->show();
        break;
    }
}

} // namespace

BOOL ShowWindow(HWND hwnd, int command)
{
    if (!detail::checkGuiThread())
        return FALSE;
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return FALSE;
    const QPointer<QWidget> widget = detail::outerWidget(*entry);
    const bool wasVisible = !widget->isHidden();
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        // Told here, before the change, so Qt's Show or Hide event adds nothing.
        entry->reported.shown = show;
        SendMessageA(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    if (widget && IsWindow(hwnd)) {
        entry = detail::windowTable().find(hwnd);
        // Where the platform activates it anyway, the bridge gives that back.
        if (show && widget->isWindow())
            entry->keepInactive = !activates(command) && (!wasVisible || entry->keepInactive)
                && platformActivatesEveryShownWindow();
        const bool wasShowing = entry->showing;
        entry->showing = true;
        ++entry->shows;
        // A document window is maximised inside its MDI client, not on the screen.
        if (show && detail::isDocumentWindow(hwnd))
            detail::showDocumentWindow(hwnd, command);
        else
            applyShowCommand(widget, command);
        if ((entry = detail::windowTable().find(hwnd)))
            entry->showing = wasShowing;
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (hwnd == GetDesktopWindow())
        return TRUE;
    const QWidget* widget = widgetFor(hwnd);
    return widget && widget->isVisible() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const QWidget* widget = widgetFor(hwnd);
    return widget && widget->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    const QWidget* widget = entry ? detail::outerWidget(*entry) : nullptr;
    return widget && (widget->isMaximized() || entry->maximisedInClient) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    if (!detail::checkGuiThread())
        return FALSE;
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return FALSE;
    // Windows keeps the window's own state, not the one inherited from its
    // parent; the windows it owns keep theirs.
    const bool wasDisabled = entry->disabled;
    if (wasDisabled == !enable)
        return wasDisabled ? TRUE : FALSE;
    detail::setDisabledItself(*entry, !enable);
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry && !entry->disabled ? TRUE : FALSE;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(hwnd))
        return FALSE;
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!buffer || bufferSize <= 0)
        return 0;
    buffer[0] = '\0';
    return static_cast<int>(
        SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(bufferSize), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

HWND SetFocus(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const HWND previous = GetFocus();
    if (!hwnd) {
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        return previous;
    }
    QWidget* widget = widgetOf(hwnd);
    if (!widget)
        return nullptr;
    // A disabled window, or one in a disabled parent, takes no focus.
    if (detail::refusesFocus(hwnd))
        return nullptr;
    // As on Windows, the focus brings its top-level window to the front.
    if (detail::WindowEntry* top = detail::windowTable().find(widget->window()))
        top->keepInactive = false;
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

HWND GetFocus()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return handleContaining(QApplication::focusWidget());
}

} // namespace win
