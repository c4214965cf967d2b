#include "win/window/window_enabling.h"

#include "win/window/window_frame.h"
#include "win/window/window_styles.h"

#include <QEvent>
#include <QWidget>

namespace win::detail {

namespace {

bool isChild(const WindowEntry& entry)
{
    return entry.style & WS_CHILD;
}

// The user's input, which a disabled window never hears.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void setDisabledItself(WindowEntry& entry, bool disabled)
{
    entry.disabled = disabled;
    if (isChild(entry)) {
        // Qt greys the control, and takes the focus from it, as Windows does.
        entry.widget->setEnabled(!disabled);
        return;
    }
    // The focus leaves the window's controls, and it does not come back when
    // the window is activated again while disabled (see InputGate).
    if (QWidget* focus = disabled ? outerWidget(entry)->focusWidget() : nullptr)
        focus->clearFocus();
}

bool refusesInput(const QWidget& widget)
{
    const WindowEntry* top = windowTable().find(widget.window());
    return top && top->disabled && !isChild(*top);
}

bool refusesFocus(HWND hwnd)
{
    WindowTable& windows = windowTable();
    for (const WindowEntry* entry = windows.find(hwnd); entry; entry = windows.find(entry->parent)) {
        if (entry->disabled)
            return true;
        if (!isChild(*entry))
            break;
    }
    return false;
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut)
        return m_refusing && watched == m_refusing;
    if ((type != QEvent::FocusIn && !isUserInput(type)) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!refusesInput(*widget))
        return false;
    if (type == QEvent::FocusIn) {
        // Qt gives an activated window's focus to a control: it goes again,
        // and neither change reaches the procedure.
        m_refusing = widget;
        widget->clearFocus();
        m_refusing = nullptr;
        return true;
    }
    // A refused drag leaves no drop; any other event, accepted, goes to no
    // parent either, and an accepted override keeps the key from Qt's
    // shortcuts (the menu bar's mnemonics).
    if (type == QEvent::DragEnter || type == QEvent::DragMove)
        event->ignore();
    else
        event->accept();
    return true;
}

} // namespace win::detail
