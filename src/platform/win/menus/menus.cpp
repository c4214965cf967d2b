// The menu functions over the menu table and its widgets.
#include "win/menus/menus.h"

#include "win/core/gui_thread.h"
#include "win/menus/menu_table.h"
#include "win/menus/menu_view.h"
#include "win/menus/window_menu.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_frame.h"
#include "win/window/window_styles.h"
#include "win/window/window_table.h"
#include "win/window/window_tree.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cstring>

namespace win {

namespace {

using detail::Menu;
using detail::MenuItem;
using detail::MenuPlace;
using detail::MenuTable;

constexpr UINT kNoItem = 0xFFFFFFFF;
constexpr UINT kKindBits = MF_POPUP | MF_SEPARATOR;
constexpr UINT kStateBits = MF_CHECKED | MF_GRAYED | MF_DISABLED;

// The item that the flags, `item` and `text` describe; false for a popup
// item whose menu does not exist.
bool describe(UINT flags, UINT_PTR item, LPCSTR text, MenuItem& described)
{
    described.state = flags & (kKindBits | kStateBits);
    if (flags & MF_SEPARATOR) {
        described.state &= ~MF_POPUP;
        return true;
    }
    described.text = text ? text : "";
    if (flags & MF_POPUP) {
        described.popup = reinterpret_cast<HMENU>(item);
        return detail::menuTable().find(described.popup) != nullptr;
    }
    described.id = static_cast<UINT>(item);
    return true;
}

// Takes the menu off its window's bar; `report`: the procedure hears of the
// client area's new size.
void detach(HMENU handle, bool report)
{
    Menu* menu = detail::menuTable().find(handle);
    if (!menu || !menu->window)
        return;
    const HWND window = std::exchange(menu->window, nullptr);
    menu->looping = false;
    menu->pendingHeader.reset();
    detail::dropItemActions(*menu);
    if (detail::WindowEntry* entry = detail::windowTable().find(window)) {
        entry->menu = nullptr;
        detail::setMenuStripWidget(window, nullptr);
        if (report)
            reportGeometry(window);
    }
}

bool attach(HWND hwnd, HMENU handle, bool report)
{
    detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry || (entry->style & WS_CHILD))
        return false;
    Menu* menu = handle ? detail::menuTable().find(handle) : nullptr;
    if (handle && !menu)
        return false;
    if (entry->menu == handle)
        return true;
    if (entry->menu)
        detach(entry->menu, false);
    if (menu && menu->window)
        detach(handle, true);
    if (menu) {
        menu->window = hwnd;
        entry->menu = handle;
        detail::setMenuStripWidget(hwnd, detail::makeMenuBar(handle));
    }
    if (report)
        reportGeometry(hwnd);
    return true;
}

void destroyTree(HMENU handle, std::vector<HMENU>& destroyed)
{
    MenuTable& menus = detail::menuTable();
    Menu* menu = menus.find(handle);
    if (!menu || std::find(destroyed.begin(), destroyed.end(), handle) != destroyed.end())
        return;
    destroyed.push_back(handle);
    detach(handle, true);
    std::vector<HMENU> popups;
    for (const MenuItem& item : menu->items) {
        if (item.state & MF_POPUP)
            popups.push_back(item.popup);
    }
    // Items elsewhere that open this menu open nothing now.
    while (const std::optional<MenuPlace> opener = menus.parentOf(handle)) {
        MenuItem& item = opener->item();
        item.state &= ~MF_POPUP;
        item.popup = nullptr;
        detail::syncItemAction(item);
    }
    detail::dropItemActions(*menu);
    menus.remove(handle);
    for (HMENU popup : popups)
        destroyTree(popup, destroyed);
}

} // namespace

HMENU CreateMenu()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::menuTable().add();
}

HMENU CreatePopupMenu()
{
    if (!detail::checkGuiThread())
        return nullptr;
    return detail::menuTable().add();
}

BOOL DestroyMenu(HMENU menu)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!detail::menuTable().find(menu))
        return FALSE;
    std::vector<HMENU> destroyed;
    destroyTree(menu, destroyed);
    return TRUE;
}

BOOL AppendMenuA(HMENU handle, UINT flags, UINT_PTR item, LPCSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    Menu* menu = detail::menuTable().find(handle);
    MenuItem appended;
    if (!menu || !describe(flags, item, text, appended))
        return FALSE;
    menu->items.push_back(std::move(appended));
    detail::addItemAction(handle, menu->items.size() - 1);
    return TRUE;
}

BOOL ModifyMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR item, LPCSTR text)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const std::optional<MenuPlace> place = detail::menuTable().locate(handle, position, flags);
    MenuItem modified;
    if (!place || !describe(flags, item, text, modified))
        return FALSE;
    MenuItem& target = place->item();
    modified.action = target.action;
    target = std::move(modified);
    detail::syncItemAction(target);
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (position < 0)
        return nullptr;
    const std::optional<MenuPlace> place
        = detail::menuTable().locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return place && (place->item().state & MF_POPUP) ? place->item().popup : nullptr;
}

int GetMenuItemCount(HMENU handle)
{
    if (!detail::checkGuiThread())
        return 0;
    const Menu* menu = detail::menuTable().find(handle);
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    if (!detail::checkGuiThread())
        return static_cast<UINT>(-1);
    if (position < 0)
        return kNoItem;
    const std::optional<MenuPlace> place
        = detail::menuTable().locate(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (!place || (place->item().state & MF_POPUP))
        return kNoItem;
    return place->item().id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    if (!detail::checkGuiThread())
        return static_cast<UINT>(-1);
    MenuTable& menus = detail::menuTable();
    const std::optional<MenuPlace> place = menus.locate(menu, item, flags);
    if (!place)
        return kNoItem;
    const MenuItem& found = place->item();
    if (!(found.state & MF_POPUP))
        return found.state;
    const Menu* popup = menus.find(found.popup);
    const UINT count = popup ? static_cast<UINT>(std::min<std::size_t>(popup->items.size(), 0xFF)) : 0;
    return (count << 8) | (found.state & 0xFF);
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    if (!detail::checkGuiThread())
        return 0;
    const std::optional<MenuPlace> place = detail::menuTable().locate(menu, item, flags);
    if (!place)
        return 0;
    const std::string& text = place->item().text;
    if (!buffer || maxCount <= 0)
        return static_cast<int>(text.size());
    const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    if (!detail::checkGuiThread())
        return static_cast<DWORD>(-1);
    const std::optional<MenuPlace> place = detail::menuTable().locate(menu, item, check);
    if (!place)
        return kNoItem;
    MenuItem& found = place->item();
    const DWORD before = found.state & MF_CHECKED;
    found.state = (found.state & ~MF_CHECKED) | (check & MF_CHECKED);
    detail::syncItemAction(found);
    return before;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const std::optional<MenuPlace> place = detail::menuTable().locate(menu, item, enable);
    if (!place)
        return -1;
    MenuItem& found = place->item();
    const BOOL before = static_cast<BOOL>(found.state & (MF_GRAYED | MF_DISABLED));
    found.state = (found.state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    detail::syncItemAction(found);
    return before;
}

BOOL SetMenu(HWND hwnd, HMENU menu)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return attach(hwnd, menu, true) ? TRUE : FALSE;
}

HMENU GetMenu(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    return entry && !(entry->style & WS_CHILD) ? entry->menu : nullptr;
}

namespace detail {

void attachCreationMenu(HWND hwnd, HMENU menu)
{
    attach(hwnd, menu, false);
}

void destroyMenuOfWindow(HWND hwnd)
{
    const HMENU menu = menuTable().menuOfWindow(hwnd);
    if (!menu)
        return;
    // The window hears nothing more: detach it quietly before destroying.
    detach(menu, false);
    DestroyMenu(menu);
}

} // namespace detail

} // namespace win
