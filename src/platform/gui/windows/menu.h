// MENU: the GUI class library's menu, around a menu handle of the window layer.
// Items carry hyperlabels: the name is the method of the owner window that
// choosing the item (or pressing its accelerator) runs, the caption is shown,
// the description is what the window's MENUSELECT hears while the item is
// selected. Popup headers of a bar have no command of their own: they are
// registered with their id, the bar's handle and their position in it, and
// the item operations reach them there.
//
// A window shows a menu through its menu property (WINDOW::setMenu), which
// keeps the menu alive; a popup lives as long as the menu it was appended to.
#pragma once

#include "gui/windows/accelerator.h"
#include "gui/windows/hyperlabel.h"
#include "win/menus/menus.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace gui {

class MENU {
public:
    // An empty menu: a window's bar or a popup.
    MENU();
    virtual ~MENU();
    MENU(const MENU&) = delete;
    MENU& operator=(const MENU&) = delete;

    win::HMENU HANDLE() const { return m_handle; }

    // A command item showing the label's caption; the label is registered.
    void APPENDITEM(int id, gui::HYPERLABEL label);
    // A popup item opening `popup`.
    void APPENDITEM(std::shared_ptr<MENU> popup, std::string_view caption = {});
    void APPENDSEPARATOR();

    // Registers the hyperlabel of a command item, or, with the menu that holds
    // it and its position there, of a popup header; it replaces the label the
    // id had. A label with a caption shows it; the item keeps its check mark
    // and grey state.
    void REGISTERITEM(int id, gui::HYPERLABEL label, win::HMENU parent = nullptr, int position = -1);
    // The label of an item or header id, in this menu or a popup under it.
    const gui::HYPERLABEL* HYPERLABEL(int id) const;
    // The id of the header registered at `position` of `parent`.
    std::optional<int> headerAt(win::HMENU parent, int position) const;

    // By id; a registered header by its position in its bar.
    void CHECKITEM(int id);
    void UNCHECKITEM(int id);
    void ENABLEITEM(int id);
    void DISABLEITEM(int id);
    // Does nothing: the menu shows every change at once, so there is nothing
    // to bring up to date.
    void SETAUTOUPDATE(int menuNumber);

    // The accelerator table that goes with the menu, or null.
    const std::shared_ptr<ACCELERATOR>& accelerator() const { return m_accelerator; }
    void setAccelerator(std::shared_ptr<ACCELERATOR> accelerator) { m_accelerator = std::move(accelerator); }

    // Destroys the menu and its popups; safe to call again.
    virtual void DESTROY();

private:
    struct Registered {
        int id = 0;
        gui::HYPERLABEL label;
        win::HMENU parent = nullptr; // a header's bar
        int position = -1;
    };

    Registered* registered(int id);
    const Registered* registered(int id) const;
    // The check or grey state of an item or header.
    void setCheck(int id, win::UINT check);
    void setEnabled(int id, win::UINT enable);
    void showCaption(const Registered& item);

    win::HMENU m_handle = nullptr;
    std::vector<std::shared_ptr<MENU>> m_popups;
    std::vector<Registered> m_labels;
    std::shared_ptr<ACCELERATOR> m_accelerator;
};

} // namespace gui
