#include "win/window/qt_bridge.h"

#include "win/layer_state.h"

#include <QWidget>

namespace win {

QWidget* widgetOf(HWND hwnd)
{
    const detail::WindowEntry* entry = detail::LayerState::get().windows.find(hwnd);
    return entry ? entry->widget.data() : nullptr;
}

HWND handleOf(const QWidget* widget)
{
    const detail::WindowEntry* entry = detail::LayerState::get().windows.find(widget);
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
    const auto made = detail::LayerState::get().classes.add(wndClass, std::move(factory));
    return made ? made->atom : 0;
}

QtMessageResult sendForQtEvent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return detail::LayerState::get().bridge.send(hwnd, message, wParam, lParam);
}

void reportGeometry(HWND hwnd)
{
    detail::EventBridge& bridge = detail::LayerState::get().bridge;
    bridge.reportSize(hwnd);
    bridge.reportMove(hwnd);
}

} // namespace win
