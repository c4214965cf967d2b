// A window's own enabled state (WS_DISABLED) and the user's input that a
// disabled top-level window refuses.
//
// On Windows a disabled window takes no input from the user, nor do its
// children, but the children keep their looks: only a control that is itself
// disabled greys. Qt greys every child of a disabled widget, and with them the
// pictures of the window. So a top-level window stays enabled for Qt: its
// state is the layer's, and the input gate swallows the user's input to it
// and its children. A child window is disabled for Qt as well, which greys
// the control as Windows does.
#pragma once

#include "win/window/window_table.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace win::detail {

// Disables or enables the window itself. Disabling a top-level window takes
// the focus from its controls; the windows it owns keep their own state.
void setDisabledItself(WindowEntry& entry, bool disabled);

// Whether the user's input to `widget` is refused: it lies in a top-level
// window that is disabled (a window it owns is a Qt window of its own).
bool refusesInput(const QWidget& widget);

// The window, or one of its parents up to its top-level window, is disabled:
// the focus cannot go to it.
bool refusesFocus(HWND hwnd);

// An event filter of the application: mouse, wheel, key, shortcut, tooltip,
// touch and drop events for the widgets of a disabled top-level window are
// swallowed (a control's tooltip needs the mouse, as on Windows),
// and a focus the platform gives one (activating the window) is taken back.
class InputGate : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget whose focus the gate takes back now: the procedure heard of
    // neither its gain nor its loss.
    QPointer<QWidget> m_refusing;
};

} // namespace win::detail
