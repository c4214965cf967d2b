// What the menu widgets tell the window whose bar they belong to (see
// menus.h for the messages). A window's menu loop runs from the moment a popup
// of its bar opens, or the bar takes the keyboard, until no popup of it is open
// and the bar has let the keyboard go; the mouse passing over the bar alone
// starts none. Messages for Qt's signals go out through sendForQtEvent, so a
// window destroyed meanwhile is deleted only when Qt is done with the event.
#pragma once

#include "win/core/basic_types.h"

class QAction;
class QWidget;

namespace win::detail {

// An item was chosen: its WM_COMMAND is posted.
void menuItemChosen(const QAction* action);
// The mouse or the keyboard is on an item.
void menuItemHovered(const QAction* action);
// A popup opens, or one has closed.
void menuPopupShowing(HMENU popup);
void menuPopupHidden(HMENU popup);
// Watches a window's QMenuBar for the keyboard leaving it.
void watchMenuBar(QWidget* bar, HMENU menu);

} // namespace win::detail
