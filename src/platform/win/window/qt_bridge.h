// Where windows meet Qt: the widget behind a handle and back, window classes
// backed by Qt widgets (standard controls), and sending a message that stands
// for a Qt event.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/create_window.h"
#include "win/window/window_class.h"

#include <functional>
#include <memory>

class QWidget;

namespace win {

// Null for a handle that names no window (stale handles included).
QWidget* widgetOf(HWND hwnd);
// Null for a widget that backs no window.
HWND handleOf(const QWidget* widget);
// The window of the widget or of its nearest ancestor that backs one: a
// widget inside a control (the editor of a combo box) stands for the control.
HWND handleContaining(const QWidget* widget);

// Makes the widget of a new window; the layer then gives it its parent,
// window flags, geometry and visibility. The default makes a WinWidget.
using WidgetFactory = std::function<std::unique_ptr<QWidget>(const CREATESTRUCTA& create)>;

// RegisterClassA for a class whose windows are backed by the factory's widgets.
ATOM registerWidgetClass(const WNDCLASSA& wndClass, WidgetFactory factory);

// The result of a message sent for a Qt event, and whether the procedure left
// the event to its default handling (it reached DefWindowProcA), in which
// case Qt should handle the event as usual.
struct QtMessageResult {
    LRESULT result = 0;
    bool leftToDefault = false;
};

// Sends a message that stands for the Qt event being delivered now. Windows
// destroyed meanwhile have their widgets deleted only when Qt is done with the
// event. Control bridges of later layers use this as the layer's own does.
QtMessageResult sendForQtEvent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Sends WM_SIZE and WM_MOVE now when the widget's geometry differs from what the
// procedure was told last. Qt reports a hidden widget's new geometry only when
// it is shown; Windows at once: code that moves or sizes widgets calls this.
void reportGeometry(HWND hwnd);

} // namespace win
