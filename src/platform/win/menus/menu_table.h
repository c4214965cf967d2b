// The menu table: what each HMENU holds. The items here are the truth; the
// Qt widgets that show them (menu_view.h) follow every change.
#pragma once

#include "win/core/basic_types.h"

#include <QPointer>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace win::detail {

struct MenuItem {
    // MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED.
    UINT state = 0;
    UINT id = 0; // the command id of a string item
    HMENU popup = nullptr;
    std::string text;
    // The item in the widget that shows the menu, when one does.
    QPointer<QAction> action;
};

struct Menu {
    std::vector<MenuItem> items;
    // What shows the menu: the QMenuBar of `window`, or `popupWidget`. A
    // menu shows in one place at a time.
    QPointer<QWidget> host;
    // The QMenu of a menu shown under a popup item; the table owns it.
    QPointer<QMenu> popupWidget;
    HWND window = nullptr; // the window whose bar it is
    // The bar's menu loop (menu_loop.h): open, and a header that the mouse
    // took before its popup opened.
    bool looping = false;
    std::optional<std::size_t> pendingHeader;
};

// An item and the menu that holds it.
struct MenuPlace {
    HMENU menu = nullptr;
    Menu* holder = nullptr;
    std::size_t index = 0;

    MenuItem& item() const { return holder->items[index]; }
};

class MenuTable {
public:
    MenuTable() = default;
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;
    // Deletes the popups' QMenus that are left.
    ~MenuTable();

    HMENU add();
    Menu* find(HMENU menu);
    // Forgets the menu; its QMenu goes once Qt is done with its events.
    void remove(HMENU menu);

    // The item `item` names: by position in `menu`, or by command in `menu`
    // and, depth first, the popups under it.
    std::optional<MenuPlace> locate(HMENU menu, UINT item, UINT flags);
    // The item whose action this is.
    std::optional<MenuPlace> locate(const QAction* action);
    // The menu with a popup item that opens `menu`, and that item's position.
    std::optional<MenuPlace> parentOf(HMENU menu);
    // The bar the menu lies in (itself when it is one), and its window.
    HMENU barOf(HMENU menu);
    HWND windowOf(HMENU menu);
    // The menu of a window's bar (null when it has none).
    HMENU menuOfWindow(HWND hwnd);
    std::vector<HMENU> handles() const;

private:
    std::unordered_map<uintptr_t, Menu> m_menus;
    uintptr_t m_nextId = 0x30000;
};

// The application's menus, part of the layer's state (see layer_state.h).
MenuTable& menuTable();

} // namespace win::detail
