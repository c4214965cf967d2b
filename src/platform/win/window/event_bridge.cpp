#include "win/window/event_bridge.h"

#include "win/core/message_numbers.h"
#include "win/window/key_codes.h"
#include "win/window/send_message.h"
#include "win/window/user_close.h"
#include "win/window/win_widget.h"
#include "win/window/window_class.h"
#include "win/window/window_frame.h"
#include "win/window/window_hooks.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <utility>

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

// The windows under a screen point in the order Windows asks them where
// the point lies: the top child first, a window's children before the
// window itself.
void collectUnder(const QWidget* widget, QPoint global, std::vector<HWND>& order)
{
    const QObjectList& children = widget->children();
    // Qt keeps children in stacking order, the top one last.
    for (auto each = children.rbegin(); each != children.rend(); ++each) {
        const auto* child = qobject_cast<const QWidget*>(*each);
        if (!child || child->isWindow() || !child->isVisible() || !child->isEnabled()
            || child->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !child->rect().contains(child->mapFromGlobal(global)))
            continue;
        collectUnder(child, global, order);
    }
    // A frame widget names the window its client widget named already.
    if (const HWND hwnd = handleOf(widget); hwnd && (order.empty() || order.back() != hwnd))
        order.push_back(hwnd);
}

bool isWindowEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::Close:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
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
    const bool topLevel = watched == outerWidget(*entry) && outerWidget(*entry)->isWindow();
    // A frame widget (window_frame.h) stands for its window only as the Qt
    // window: input and focus are its client widget's.
    if (watched != entry->widget && !isWindowEvent(event->type()))
        return false;
    switch (event->type()) {
    case QEvent::Close:
        return onClose(*entry, static_cast<QCloseEvent*>(event));
    case QEvent::WindowStateChange:
        if (topLevel && !entry->showing)
            return onUserStateChange(hwnd, static_cast<QWindowStateChangeEvent*>(event));
        reportSize(hwnd);
        return false;
    case QEvent::Resize:
        if (topLevel)
            m_sizeMove.onGeometryEvent(hwnd, true);
        reportSize(hwnd);
        return false;
    case QEvent::Move:
        if (topLevel)
            m_sizeMove.onGeometryEvent(hwnd, false);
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
        m_modifiers = static_cast<QInputEvent*>(event)->modifiers();
        return onMouse(*entry, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        m_modifiers = static_cast<QInputEvent*>(event)->modifiers();
        return onWheel(hwnd, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_modifiers = static_cast<QInputEvent*>(event)->modifiers();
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
    const QWidget* window = outerWidget(*entry);
    const WPARAM type = window->isMinimized()               ? SIZE_MINIMIZED
        : window->isMaximized() || entry->maximisedInClient ? SIZE_MAXIMIZED
                                                            : SIZE_RESTORED;
    const QSize size = type == SIZE_MINIMIZED ? QSize(0, 0) : clientRectOf(entry->widget).size();
    if (type == entry->reported.sizeType && size == entry->reported.size)
        return;
    entry->reported.sizeType = type;
    entry->reported.size = size;
    send(hwnd, WM_SIZE, type, MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
}

void EventBridge::reportMove(HWND hwnd)
{
    WindowEntry* entry = m_windows.find(hwnd);
    if (!entry || outerWidget(*entry)->isMinimized())
        return;
    // The client area's origin: on the screen for a top-level window, else in the parent.
    const QPoint position = clientOrigin(*entry);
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
    const bool shown = !outerWidget(*entry)->isHidden();
    if (shown == entry->reported.shown)
        return;
    entry->reported.shown = shown;
    send(hwnd, WM_SHOWWINDOW, shown ? TRUE : FALSE, 0);
}

bool EventBridge::onClose(const WindowEntry& entry, QCloseEvent* event)
{
    // The procedure decides: DefWindowProcA destroys the window.
    event->ignore();
    if (!refusesUserClose(entry.handle))
        send(entry.handle, WM_CLOSE, 0, 0);
    return true;
}

bool EventBridge::onUserStateChange(HWND hwnd, QWindowStateChangeEvent* event)
{
    constexpr Qt::WindowStates kSizing = Qt::WindowMinimized | Qt::WindowMaximized;
    WindowEntry* entry = m_windows.find(hwnd);
    const Qt::WindowStates old = event->oldState();
    const Qt::WindowStates wanted = outerWidget(*entry)->windowState();
    if ((wanted & kSizing) == (old & kSizing)) {
        reportSize(hwnd);
        return false;
    }
    const WPARAM command = (wanted & Qt::WindowMinimized) ? SC_MINIMIZE
        : (wanted & Qt::WindowMaximized)                  ? SC_MAXIMIZE
                                                          : SC_RESTORE;
    // A caption button the window has switched off does nothing, also where
    // the window manager still shows it.
    if (!hasBoxFor(entry->style, command)) {
        setStateQuietly(*entry, old);
        return true;
    }
    // The procedure decides, as with the system menu, but the new state
    // stays meanwhile: undoing it and doing it again would ask the window
    // system twice, and its late answers would look like the user's changes
    // once more, without end. DefWindowProcA's ShowWindow then has nothing
    // to do. Minimising keeps a maximised window's state for the restore.
    if (command == SC_MINIMIZE && (old & Qt::WindowMaximized) && !(wanted & Qt::WindowMaximized))
        setStateQuietly(*entry, wanted | Qt::WindowMaximized);
    const unsigned shows = entry->shows;
    const bool leftToDefault = send(hwnd, WM_SYSCOMMAND, command, 0).leftToDefault;
    if (!(entry = m_windows.find(hwnd)))
        return true;
    // Refused: neither the default nor the procedure's own ShowWindow carried it out.
    if (!leftToDefault && entry->shows == shows) {
        setStateQuietly(*entry, old);
        return true;
    }
    reportSize(hwnd);
    return true;
}

void EventBridge::setStateQuietly(WindowEntry& entry, Qt::WindowStates state)
{
    const HWND hwnd = entry.handle;
    entry.quiet = true;
    outerWidget(entry)->setWindowState(state);
    if (WindowEntry* still = m_windows.find(hwnd))
        still->quiet = false;
}

void EventBridge::onActivation(HWND hwnd, bool active)
{
    // Qt tells the window that gains activation before the one that loses
    // it; Windows the other way round. Each hears of the other.
    if (!active) {
        if (m_active != hwnd || m_givingBack == hwnd)
            return; // told already, or about to be active again
        m_active = nullptr;
        tellActivation(hwnd, false, nullptr);
        return;
    }
    if (hwnd == std::exchange(m_givingBack, nullptr) && m_active == hwnd)
        return; // active all along
    if (WindowEntry* entry = m_windows.find(hwnd); entry && entry->keepInactive) {
        // Shown without activation on a platform that activated it anyway:
        // the window that was active gets it back, and neither hears of it.
        entry->keepInactive = false;
        if (const WindowEntry* active = m_windows.find(m_active); active && active->handle != hwnd) {
            m_givingBack = m_active;
            active->widget->activateWindow();
            return;
        }
    }
    HWND previous = std::exchange(m_active, hwnd);
    if (previous == hwnd || !IsWindow(previous))
        previous = nullptr;
    if (previous)
        tellActivation(previous, false, hwnd);
    m_windows.bringToTop(hwnd);
    if (IsWindow(hwnd))
        tellActivation(hwnd, true, previous);
}

void EventBridge::tellActivation(HWND hwnd, bool active, HWND other)
{
    send(hwnd, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
    if (IsWindow(hwnd)) {
        const WORD state = active ? WA_ACTIVE : WA_INACTIVE;
        send(hwnd, WM_ACTIVATE, MAKEWPARAM(state, IsIconic(hwnd) ? 1 : 0), reinterpret_cast<LPARAM>(other));
    }
}

void EventBridge::onFocus(HWND hwnd, bool gained)
{
    // Qt has moved the focus before it tells the widget that lost it.
    if (gained) {
        const HWND previous = m_focusLeaving;
        m_focusLeaving = nullptr;
        send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        if (IsWindow(hwnd))
            windowHooks().focusGained(hwnd);
    } else {
        m_focusLeaving = hwnd;
        send(hwnd, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handleContaining(QApplication::focusWidget())), 0);
    }
}

bool EventBridge::onMouse(const WindowEntry& entry, QMouseEvent* event)
{
    const HWND hwnd = entry.handle;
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
    const LPARAM point = pointParam(event->position().toPoint());
    const bool press
        = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;

    // Qt gives the rest of a click to the widget it pressed, as Windows
    // gives it to a window holding the capture: no hit test then, and a press
    // handed on to the window below takes the rest of its click with it.
    if (!press && (event->type() == QEvent::MouseButtonRelease || event->buttons() != Qt::NoButton)) {
        if (m_passedPress && m_passedPress->from == hwnd) {
            const HWND target = m_passedPress->to;
            if (event->buttons() == Qt::NoButton)
                m_passedPress.reset();
            passOn(target, HTCLIENT, event);
            return true;
        }
        return !send(hwnd, message, keys, point).leftToDefault;
    }

    LRESULT hit = HTCLIENT;
    if (m_passing && m_passing->to == hwnd) {
        hit = m_passing->hit;
    } else {
        if (press)
            m_passedPress.reset();
        const QPoint global = event->globalPosition().toPoint();
        hit = send(hwnd, WM_NCHITTEST, 0, pointParam(global)).result;
        if (hit == HTTRANSPARENT && IsWindow(hwnd)) {
            const auto [below, answer] = windowBelow(hwnd, global);
            if (below) {
                if (press)
                    m_passedPress = PassedOn{hwnd, below, answer};
                passOn(below, answer, event);
            }
            return true;
        }
    }
    if (!IsWindow(hwnd))
        return true;
    send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
        MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (!IsWindow(hwnd))
        return true;
    return !send(hwnd, message, keys, point).leftToDefault;
}

std::pair<HWND, LRESULT> EventBridge::windowBelow(HWND hwnd, QPoint global)
{
    const WindowEntry* entry = m_windows.find(hwnd);
    if (!entry)
        return {};
    std::vector<HWND> order;
    collectUnder(entry->widget->window(), global, order);
    // Under a point outside the window, what lies below it are its ancestors.
    auto next = std::find(order.begin(), order.end(), hwnd);
    if (next == order.end()) {
        order.clear();
        for (const QWidget* above = entry->widget->parentWidget(); above; above = above->parentWidget()) {
            if (const HWND ancestor = handleOf(above))
                order.push_back(ancestor);
        }
        next = order.begin();
    } else {
        ++next;
    }
    for (; next != order.end(); ++next) {
        if (!IsWindow(*next))
            continue;
        const LRESULT hit = send(*next, WM_NCHITTEST, 0, pointParam(global)).result;
        if (hit != HTTRANSPARENT && IsWindow(*next))
            return {*next, hit};
    }
    return {};
}

void EventBridge::passOn(HWND target, LRESULT hit, QMouseEvent* event)
{
    QWidget* widget = widgetOf(target);
    if (!widget)
        return;
    const QPointF global = event->globalPosition();
    QMouseEvent moved(event->type(), widget->mapFromGlobal(global), global, event->button(), event->buttons(),
        event->modifiers(), event->pointingDevice());
    const std::optional<PassedOn> outer = std::exchange(m_passing, PassedOn{nullptr, target, hit});
    QApplication::sendEvent(widget, &moved);
    m_passing = outer;
}

HWND EventBridge::mouseWindow() const
{
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame) {
        if (frame->message == WM_NCHITTEST || frame->message == WM_SETCURSOR
            || (frame->message >= WM_MOUSEFIRST && frame->message <= WM_MOUSELAST))
            return frame->hwnd;
    }
    return nullptr;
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
        // The top-level window's accelerators come first, then the dialog
        // manager (window_hooks.h). Taken before the focus sees it, the whole
        // press goes: its characters too. A key that a widget passed on to its
        // parent was offered to the dialog manager already.
        const HeldModifiers held{static_cast<bool>(event->modifiers() & Qt::ShiftModifier),
            static_cast<bool>(event->modifiers() & Qt::ControlModifier), alt};
        if (down && windowHooks().translateAccelerator(hwnd, message, key, held))
            return true;
        if (down && hwnd == handleContaining(QApplication::focusWidget())
            && windowHooks().keyTaken(hwnd, message, key, flags))
            return true;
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
