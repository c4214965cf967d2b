#include "win/event_bridge.h"

#include "win/key_codes.h"
#include "win/messages.h"
#include "win/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

namespace win::detail {

namespace {

WPARAM mouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

LPARAM pointParam(QPoint point)
{
    return MAKELPARAM(static_cast<WORD>(point.x()), static_cast<WORD>(point.y()));
}

// WM_xBUTTONDOWN, then UP and DBLCLK follow at +1 and +2.
UINT buttonDownMessage(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return WM_LBUTTONDOWN;
    case Qt::RightButton:
        return WM_RBUTTONDOWN;
    case Qt::MiddleButton:
        return WM_MBUTTONDOWN;
    default:
        return 0;
    }
}

bool refusesToClose(const WindowEntry& entry)
{
    return !(entry.style & WS_SYSMENU) || (entry.windowClass->info.style & CS_NOCLOSE);
}

} // namespace

EventBridge::EventBridge(WindowTable& windows)
    : m_windows(windows)
{ }

bool EventBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    const WindowEntry* entry = m_windows.find(static_cast<const QWidget*>(watched));
    if (!entry || entry->destroying || entry->quiet)
        return false;
    const HWND hwnd = entry->handle;
    const bool topLevel = entry->widget->isWindow();
    switch (event->type()) {
    case QEvent::Close:
        return onClose(*entry, static_cast<QCloseEvent*>(event));
    case QEvent::WindowStateChange:
        if (topLevel && !entry->showing)
            return onUserStateChange(hwnd, static_cast<QWindowStateChangeEvent*>(event));
        reportSize(hwnd);
        return false;
    case QEvent::Resize:
        reportSize(hwnd);
        return false;
    case QEvent::Move:
        reportMove(hwnd);
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        reportShown(hwnd);
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt passes these on to every child; Windows activates top-level windows only.
        if (topLevel)
            onActivation(hwnd, event->type() == QEvent::WindowActivate);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        onFocus(hwnd, event->type() == QEvent::FocusIn);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return onMouse(*entry, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return onWheel(hwnd, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKey(hwnd, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

QtMessageResult EventBridge::send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    struct FrameGuard {
        std::vector<Frame>& frames;
        ~FrameGuard() { frames.pop_back(); }
    };
    m_frames.push_back({hwnd, message, false});
    const FrameGuard guard{m_frames};
    QtMessageResult result;
    result.result = SendMessageA(hwnd, message, wParam, lParam);
    result.leftToDefault = m_frames.back().leftToDefault;
    return result;
}

void EventBridge::noteDefault(HWND hwnd, UINT message)
{
    if (!m_frames.empty() && m_frames.back().hwnd == hwnd && m_frames.back().message == message)
        m_frames.back().leftToDefault = true;
}

void EventBridge::reportSize(HWND hwnd)
{
    WindowEntry* entry = m_windows.find(hwnd);
    if (!entry)
        return;
    const QWidget* widget = entry->widget;
    const WPARAM type = widget->isMinimized() ? SIZE_MINIMIZED
        : widget->isMaximized()               ? SIZE_MAXIMIZED
                                              : SIZE_RESTORED;
    const QSize size = type == SIZE_MINIMIZED ? QSize(0, 0) : widget->size();
    if (type == entry->reported.sizeType && size == entry->reported.size)
        return;
    entry->reported.sizeType = type;
    entry->reported.size = size;
    send(hwnd, WM_SIZE, type, MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
}

void EventBridge::reportMove(HWND hwnd)
{
    WindowEntry* entry = m_windows.find(hwnd);
    if (!entry || entry->widget->isMinimized())
        return;
    // The client area's origin: on the screen for a top-level window, else in the parent.
    const QWidget* widget = entry->widget;
    const QPoint position = widget->isWindow() ? widget->geometry().topLeft() : widget->pos();
    if (entry->reported.positionKnown && position == entry->reported.position)
        return;
    entry->reported.positionKnown = true;
    entry->reported.position = position;
    send(hwnd, WM_MOVE, 0, pointParam(position));
}

void EventBridge::reportShown(HWND hwnd)
{
    WindowEntry* entry = m_windows.find(hwnd);
    if (!entry)
        return;
    // Hidden with its parent is not hidden itself: that makes no message on Windows either.
    const bool shown = !entry->widget->isHidden();
    if (shown == entry->reported.shown)
        return;
    entry->reported.shown = shown;
    send(hwnd, WM_SHOWWINDOW, shown ? TRUE : FALSE, 0);
}

bool EventBridge::onClose(const WindowEntry& entry, QCloseEvent* event)
{
    // The procedure decides: DefWindowProcA destroys the window.
    event->ignore();
    if (!refusesToClose(entry))
        send(entry.handle, WM_CLOSE, 0, 0);
    return true;
}

bool EventBridge::onUserStateChange(HWND hwnd, QWindowStateChangeEvent* event)
{
    constexpr Qt::WindowStates kSizing = Qt::WindowMinimized | Qt::WindowMaximized;
    WindowEntry* entry = m_windows.find(hwnd);
    QWidget* widget = entry->widget;
    const Qt::WindowStates wanted = widget->windowState();
    if ((wanted & kSizing) == (event->oldState() & kSizing)) {
        reportSize(hwnd);
        return false;
    }
    // The procedure decides, as with the system menu: the old state comes
    // back, and DefWindowProcA applies the new one through ShowWindow.
    entry->quiet = true;
    widget->setWindowState(event->oldState());
    if ((entry = m_windows.find(hwnd)))
        entry->quiet = false;
    const WPARAM command = (wanted & Qt::WindowMinimized) ? SC_MINIMIZE
        : (wanted & Qt::WindowMaximized)                  ? SC_MAXIMIZE
                                                          : SC_RESTORE;
    send(hwnd, WM_SYSCOMMAND, command, 0);
    return true;
}

void EventBridge::onActivation(HWND hwnd, bool active)
{
    if (active)
        m_windows.bringToTop(hwnd);
    send(hwnd, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
    if (IsWindow(hwnd)) {
        const WORD state = active ? WA_ACTIVE : WA_INACTIVE;
        send(hwnd, WM_ACTIVATE, MAKEWPARAM(state, IsIconic(hwnd) ? 1 : 0), 0);
    }
}

void EventBridge::onFocus(HWND hwnd, bool gained)
{
    // Qt has moved the focus before it tells the widget that lost it.
    if (gained) {
        const HWND previous = m_focusLeaving;
        m_focusLeaving = nullptr;
        send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    } else {
        m_focusLeaving = hwnd;
        send(hwnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handleContaining(QApplication::focusWidget())), 0);
    }
}

bool EventBridge::onMouse(const WindowEntry& entry, QMouseEvent* event)
{
    UINT message = WM_MOUSEMOVE;
    if (event->type() != QEvent::MouseMove) {
        message = buttonDownMessage(event->button());
        if (message == 0)
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            message += 1;
        else if (event->type() == QEvent::MouseButtonDblClick && (entry.windowClass->info.style & CS_DBLCLKS))
            message += 2;
    }
    const WPARAM keys = mouseKeys(event->buttons(), event->modifiers());
    return !send(entry.handle, message, keys, pointParam(event->position().toPoint())).leftToDefault;
}

bool EventBridge::onWheel(HWND hwnd, QWheelEvent* event)
{
    const WORD keys = static_cast<WORD>(mouseKeys(event->buttons(), event->modifiers()));
    const WORD delta = static_cast<WORD>(static_cast<int16_t>(event->angleDelta().y()));
    return !send(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta), pointParam(event->globalPosition().toPoint()))
                .leftToDefault;
}

bool EventBridge::onKey(HWND hwnd, QKeyEvent* event)
{
    const bool down = event->type() == QEvent::KeyPress;
    const bool alt = event->modifiers() & Qt::AltModifier;
    const UINT key = virtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
    // Repeat count 1; bit 30 the previous state, bit 31 the transition.
    LPARAM flags = 1;
    if (!down)
        flags |= LPARAM{1} << 30 | LPARAM{1} << 31;
    else if (event->isAutoRepeat())
        flags |= LPARAM{1} << 30;

    bool leftToDefault = true;
    if (key != 0) {
        const UINT message
            = alt || key == VK_MENU ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
        leftToDefault = send(hwnd, message, key, flags).leftToDefault;
    }
    // What TranslateMessage makes on Windows. With characters, WM_CHAR decides
    // about Qt's handling: an edit takes its text from the characters.
    if (down) {
        for (const char32_t character : event->text().toUcs4()) {
            if (!IsWindow(hwnd))
                break;
            leftToDefault = send(hwnd, alt ? WM_SYSCHAR : WM_CHAR, character, flags).leftToDefault;
        }
    }
    return !leftToDefault;
}

} // namespace win::detail
