// The Qt widgets that show menus: a QMenuBar for a window's bar, a QMenu for a
// popup, one QAction per item. An action has no shortcut of its own: a
// command must never run twice, and accelerators are the layer's.
#pragma once

#include "win/core/basic_types.h"
#include "win/menus/menu_table.h"

#include <cstddef>

class QMenu;
class QWidget;

namespace win::detail {

// A new QMenuBar that shows the menu (in the window, never in the desktop's
// own menu bar); the window's frame widget takes it.
QWidget* makeMenuBar(HMENU menu);
// The QMenu that shows the menu under a popup item, made on first use.
QMenu* popupWidgetOf(HMENU menu);
// The item just appended gets its action in the widget that shows the menu.
void addItemAction(HMENU menu, std::size_t index);
// The item's action shows the item as it is now.
void syncItemAction(MenuItem& item);
// The menu's widget loses the actions of its items.
void dropItemActions(Menu& menu);

} // namespace win::detail
