#include "win/window/qt_bridge.h"

#include "win/window/class_registry.h"
#include "win/window/event_bridge.h"
#include "win/window/window_table.h"

#include <QWidget>

namespace win {

QWidget* widgetOf(HWND hwnd)
{
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry ? entry->widget.data() : nullptr;
}

HWND handleOf(const QWidget* widget)
{
    const detail::WindowEntry* entry = detail::windowTable().find(widget);
    return entry ? entry->handle : nullptr;
}

HWND handleContaining(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (HWND hwnd = handleOf(widget))
            return hwnd;
    }
    return nullptr;
}

ATOM registerWidgetClass(const WNDCLASSA& wndClass, WidgetFactory factory)
{
    const auto made = detail::classRegistry().add(wndClass, std::move(factory));
    return made ? made->atom : 0;
}

QtMessageResult sendForQtEvent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return detail::eventBridge().send(hwnd, message, wParam, lParam);
}

void reportGeometry(HWND hwnd)
{
    detail::EventBridge& bridge = detail::eventBridge();
    bridge.reportSize(hwnd);
    bridge.reportMove(hwnd);
}

} // namespace win
