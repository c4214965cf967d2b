#include "win/dialogs/dialog_parent.h"

#include "win/window/qt_bridge.h"

#include <QWidget>

namespace win::detail {

QWidget* dialogParentOf(HWND owner)
{
    QWidget* widget = widgetOf(owner);
    return widget ? widget->window() : nullptr;
}

} // namespace win::detail
