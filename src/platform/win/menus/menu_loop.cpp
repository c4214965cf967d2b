#include "win/menus/menu_loop.h"

#include "win/menus/menu_table.h"
#include "win/menus/menu_view.h"
#include "win/menus/menus.h"
#include "win/message/post_message.h"
#include "win/window/qt_bridge.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace win::detail {

namespace {

constexpr WORD kMenuClosed = 0xFFFF;

// The WM_MENUSELECT parameters of an item: a popup item is named by its
// position, any other by its id.
WPARAM selectParameter(const MenuPlace& place)
{
    const MenuItem& item = place.item();
    const WORD flags = static_cast<WORD>(
        (item.state & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR)) | MF_HILITE);
    const WORD named = (item.state & MF_POPUP) ? static_cast<WORD>(place.index) : static_cast<WORD>(item.id);
    return MAKEWPARAM(named, flags);
}

void sendSelect(HWND window, const MenuPlace& place)
{
    sendForQtEvent(window, WM_MENUSELECT, selectParameter(place), reinterpret_cast<LPARAM>(place.menu));
}

// The bar is in the keyboard's hands while it has the focus with a header
// selected. Leaving it with Escape deselects the header, and the focus stays
// with the bar when nothing had it before.
bool hasKeyboard(const Menu& bar)
{
    const auto* host = qobject_cast<const QMenuBar*>(bar.host.data());
    return host && host->hasFocus() && host->activeAction();
}

bool anyPopupOpen(HMENU bar)
{
    MenuTable& menus = menuTable();
    for (const HMENU handle : menus.handles()) {
        const Menu* menu = menus.find(handle);
        if (menu->popupWidget && menu->popupWidget->isVisible() && menus.barOf(handle) == bar)
            return true;
    }
    return false;
}

// Ends the bar's menu loop when nothing of it is open any more.
void checkLoopEnded(HMENU barHandle)
{
    Menu* bar = menuTable().find(barHandle);
    if (!bar || !bar->looping || hasKeyboard(*bar) || anyPopupOpen(barHandle))
        return;
    bar->looping = false;
    bar->pendingHeader.reset();
    const HWND window = bar->window;
    if (window)
        sendForQtEvent(window, WM_MENUSELECT, MAKEWPARAM(0, kMenuClosed), 0);
}

// Qt closes a popup before it opens the next one: the loop has ended only
// when, once the events of the change are handled, nothing is open.
void checkLoopEndedSoon(HMENU barHandle)
{
    const Menu* bar = menuTable().find(barHandle);
    if (!bar || !bar->host)
        return;
    QTimer::singleShot(0, bar->host.data(), [barHandle] { checkLoopEnded(barHandle); });
}

class BarWatcher : public QObject {
public:
    BarWatcher(QWidget* bar, HMENU menu)
        : QObject(bar)
        , m_menu(menu)
    {
        bar->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Escape leaves the bar without taking its focus away.
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress)
            checkLoopEndedSoon(m_menu);
        return false;
    }

private:
    HMENU m_menu;
};

} // namespace

void menuItemChosen(const QAction* action)
{
    MenuTable& menus = menuTable();
    const std::optional<MenuPlace> place = menus.locate(action);
    if (!place)
        return;
    MenuItem& item = place->item();
    // A checkable action has toggled itself; the item keeps its state.
    syncItemAction(item);
    if (item.state & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED))
        return;
    if (const HWND window = menus.windowOf(place->menu))
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item.id), 0), 0);
}

void menuItemHovered(const QAction* action)
{
    MenuTable& menus = menuTable();
    const std::optional<MenuPlace> place = menus.locate(action);
    if (!place)
        return;
    const HMENU barHandle = menus.barOf(place->menu);
    Menu* bar = menus.find(barHandle);
    if (!bar || !bar->window)
        return;
    if (!bar->looping) {
        // The mouse passing over the bar opens nothing yet; the header counts
        // once its popup opens.
        if (place->menu == barHandle && !hasKeyboard(*bar)) {
            bar->pendingHeader = place->index;
            return;
        }
        bar->looping = true;
    }
    sendSelect(bar->window, *place);
}

void menuPopupShowing(HMENU popup)
{
    MenuTable& menus = menuTable();
    const std::optional<MenuPlace> opener = menus.parentOf(popup);
    const HMENU barHandle = menus.barOf(popup);
    Menu* bar = menus.find(barHandle);
    if (!opener || !bar || !bar->window)
        return;
    const HWND window = bar->window;
    if (!bar->looping) {
        bar->looping = true;
        const std::optional<std::size_t> header = std::exchange(bar->pendingHeader, std::nullopt);
        if (header && opener->menu == barHandle && *header == opener->index)
            sendSelect(window, *opener);
    }
    // The window may have changed the menus meanwhile: look again.
    const std::optional<MenuPlace> still = menuTable().parentOf(popup);
    if (still)
        sendForQtEvent(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
            MAKELPARAM(static_cast<WORD>(still->index), 0));
}

void menuPopupHidden(HMENU popup)
{
    checkLoopEndedSoon(menuTable().barOf(popup));
}

void watchMenuBar(QWidget* bar, HMENU menu)
{
    new BarWatcher(bar, menu); // the bar owns it
}

} // namespace win::detail
