#include "win/menus/menu_table.h"

#include "win/menus/menus.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace win::detail {

namespace {

HMENU menuHandleFromId(uintptr_t id)
{
    return reinterpret_cast<HMENU>(id);
}

uintptr_t idOf(HMENU menu)
{
    return reinterpret_cast<uintptr_t>(menu);
}

} // namespace

MenuTable::~MenuTable()
{
    for (auto& [id, menu] : m_menus)
        delete menu.popupWidget.data();
}

HMENU MenuTable::add()
{
    const uintptr_t id = m_nextId++;
    m_menus[id];
    return menuHandleFromId(id);
}

Menu* MenuTable::find(HMENU menu)
{
    const auto found = m_menus.find(idOf(menu));
    return found == m_menus.end() ? nullptr : &found->second;
}

void MenuTable::remove(HMENU menu)
{
    const auto found = m_menus.find(idOf(menu));
    if (found == m_menus.end())
        return;
    if (QMenu* widget = found->second.popupWidget)
        widget->deleteLater();
    m_menus.erase(found);
}

std::optional<MenuPlace> MenuTable::locate(HMENU menu, UINT item, UINT flags)
{
    Menu* holder = find(menu);
    if (!holder)
        return std::nullopt;
    if (flags & MF_BYPOSITION) {
        if (item >= holder->items.size())
            return std::nullopt;
        return MenuPlace{menu, holder, item};
    }
    // By command, depth first through the popups; a menu that holds itself
    // is searched once.
    std::vector<HMENU> seen;
    std::vector<HMENU> pending{menu};
    while (!pending.empty()) {
        const HMENU current = pending.back();
        pending.pop_back();
        Menu* each = find(current);
        if (!each || std::find(seen.begin(), seen.end(), current) != seen.end())
            continue;
        seen.push_back(current);
        for (std::size_t i = 0; i < each->items.size(); ++i) {
            const MenuItem& candidate = each->items[i];
            if (!(candidate.state & (MF_POPUP | MF_SEPARATOR)) && candidate.id == item)
                return MenuPlace{current, each, i};
        }
        // Popups in reverse, so that the first comes off the stack first.
        for (auto i = each->items.rbegin(); i != each->items.rend(); ++i) {
            if (i->state & MF_POPUP)
                pending.push_back(i->popup);
        }
    }
    return std::nullopt;
}

std::optional<MenuPlace> MenuTable::locate(const QAction* action)
{
    for (auto& [id, menu] : m_menus) {
        for (std::size_t i = 0; i < menu.items.size(); ++i) {
            if (menu.items[i].action == action)
                return MenuPlace{menuHandleFromId(id), &menu, i};
        }
    }
    return std::nullopt;
}

std::optional<MenuPlace> MenuTable::parentOf(HMENU menu)
{
    for (auto& [id, candidate] : m_menus) {
        for (std::size_t i = 0; i < candidate.items.size(); ++i) {
            const MenuItem& item = candidate.items[i];
            if ((item.state & MF_POPUP) && item.popup == menu && idOf(menu) != id)
                return MenuPlace{menuHandleFromId(id), &candidate, i};
        }
    }
    return std::nullopt;
}

HMENU MenuTable::barOf(HMENU menu)
{
    // At most as many steps up as there are menus: a cycle ends the walk.
    for (std::size_t steps = 0; steps <= m_menus.size(); ++steps) {
        const Menu* current = find(menu);
        if (!current)
            return nullptr;
        if (current->window)
            return menu;
        const std::optional<MenuPlace> parent = parentOf(menu);
        if (!parent)
            return nullptr;
        menu = parent->menu;
    }
    return nullptr;
}

HWND MenuTable::windowOf(HMENU menu)
{
    const Menu* bar = find(barOf(menu));
    return bar ? bar->window : nullptr;
}

HMENU MenuTable::menuOfWindow(HWND hwnd)
{
    for (const auto& [id, menu] : m_menus) {
        if (menu.window == hwnd)
            return menuHandleFromId(id);
    }
    return nullptr;
}

std::vector<HMENU> MenuTable::handles() const
{
    std::vector<HMENU> all;
    all.reserve(m_menus.size());
    for (const auto& [id, menu] : m_menus)
        all.push_back(menuHandleFromId(id));
    return all;
}

} // namespace win::detail
