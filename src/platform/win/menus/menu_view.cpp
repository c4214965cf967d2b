#include "win/menus/menu_view.h"

#include "win/menus/menu_loop.h"
#include "win/menus/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace win::detail {

namespace {

QAction* makeAction(QWidget* host, MenuItem& item)
{
    auto* action = new QAction(host);
    item.action = action;
    syncItemAction(item);
    QObject::connect(action, &QAction::triggered, action, [action] { menuItemChosen(action); });
    QObject::connect(action, &QAction::hovered, action, [action] { menuItemHovered(action); });
    host->addAction(action);
    return action;
}

// Shows every item of the menu in `host`, in place of what showed it before.
void showIn(HMENU handle, QWidget* host)
{
    Menu* menu = menuTable().find(handle);
    if (!menu)
        return;
    dropItemActions(*menu);
    menu->host = host;
    for (MenuItem& item : menu->items)
        makeAction(host, item);
}

} // namespace

QWidget* makeMenuBar(HMENU menu)
{
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    showIn(menu, bar);
    watchMenuBar(bar, menu);
    return bar;
}

QMenu* popupWidgetOf(HMENU handle)
{
    Menu* menu = menuTable().find(handle);
    if (!menu)
        return nullptr;
    if (menu->popupWidget && menu->host == menu->popupWidget)
        return menu->popupWidget;
    if (!menu->popupWidget) {
        auto* popup = new QMenu;
        QObject::connect(popup, &QMenu::aboutToShow, popup, [handle] { menuPopupShowing(handle); });
        QObject::connect(popup, &QMenu::aboutToHide, popup, [handle] { menuPopupHidden(handle); });
        menu->popupWidget = popup;
    }
    QMenu* popup = menu->popupWidget;
    showIn(handle, popup);
    return popup;
}

void addItemAction(HMENU handle, std::size_t index)
{
    Menu* menu = menuTable().find(handle);
    if (menu && menu->host && index < menu->items.size())
        makeAction(menu->host, menu->items[index]);
}

void syncItemAction(MenuItem& item)
{
    QAction* action = item.action;
    if (!action)
        return;
    action->setSeparator(item.state & MF_SEPARATOR);
    action->setText(QString::fromUtf8(item.text));
    action->setEnabled(!(item.state & (MF_GRAYED | MF_DISABLED)));
    // Only a checked item is checkable: Windows shows no box beside the others.
    const bool checked = item.state & MF_CHECKED;
    action->setCheckable(checked);
    action->setChecked(checked);
    QMenu* popup = (item.state & MF_POPUP) ? popupWidgetOf(item.popup) : nullptr;
    if (action->menu<QMenu*>() != popup)
        action->setMenu(popup);
}

void dropItemActions(Menu& menu)
{
    for (MenuItem& item : menu.items) {
        if (QAction* action = item.action) {
            if (menu.host)
                menu.host->removeAction(action);
            action->deleteLater();
        }
        item.action = nullptr;
    }
    menu.host = nullptr;
}

} // namespace win::detail
