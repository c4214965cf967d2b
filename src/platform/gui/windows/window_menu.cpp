// The menu and toolbar properties of WINDOW and their messages.
#include "gui/windows/menu.h"
#include "gui/windows/toolbar.h"
#include "gui/windows/window.h"

namespace gui {

// Stores the menu even without a window handle; with one, attaches the menu's handle and its
// accelerator table, and a null menu detaches both.
void WINDOW::setMenu(std::shared_ptr<gui::MENU> menu)
{
    m_menu = std::move(menu);
    if (!m_hwnd)
        return;
    win::SetMenu(m_hwnd, m_menu ? m_menu->HANDLE() : nullptr);
    const ACCELERATOR* accelerator = m_menu ? m_menu->accelerator().get() : nullptr;
    win::SetWindowAccelerators(m_hwnd, accelerator ? accelerator->HANDLE() : nullptr);
}

void WINDOW::menuCommand(const EVENT& event)
{
    // The menu stays alive while the command runs, whatever it does to the property.
    const std::shared_ptr<gui::MENU> menu = m_menu;
    // The command id in the low word of WPARAM picks the item's hyperlabel, whose NAMESYM names
    // the method to run; an id without a label does nothing.
    const HYPERLABEL* label = menu ? menu->HYPERLABEL(win::LOWORD(event.WPARAM())) : nullptr;
    if (label)
        callMethod(std::string(label->NAMESYM));
}

void WINDOW::setToolbar(std::unique_ptr<gui::TOOLBAR> toolbar)
{
    // The toolbar being replaced is destroyed first; toolbarChanged runs even for a null toolbar
    // or a window not yet made.
    if (m_toolbar && m_toolbar != toolbar)
        m_toolbar->DESTROY();
    m_toolbar = std::move(toolbar);
    if (m_toolbar && m_hwnd)
        m_toolbar->attachTo(*this);
    toolbarChanged();
}

bool WINDOW::toolbarCommand(const EVENT& event)
{
    // Only a WM_COMMAND whose LPARAM is the toolbar's own handle counts; its button id then goes
    // through menuCommand, so a button runs the method of the menu item with the same id.
    if (!m_toolbar || !m_toolbar->HANDLE()
        || reinterpret_cast<win::HWND>(event.LPARAM()) != m_toolbar->HANDLE())
        return false;
    menuCommand(event);
    return true;
}

void WINDOW::menuSelect(const EVENT& event)
{
    // A high word of 0xFFFF with LPARAM 0 means the menu closed, which gives MENUSELECT an empty
    // description.
    constexpr win::WORD kClosed = 0xFFFF;
    const win::WORD flags = win::HIWORD(event.WPARAM());
    std::string description;
    if (m_menu && !(flags == kClosed && event.LPARAM() == 0)) {
        const int named = win::LOWORD(event.WPARAM());
        // For a popup header the low word is an index into the popup menu in LPARAM, which
        // headerAt turns into an id; an empty result leaves the description empty.
        const std::optional<int> id = (flags & win::MF_POPUP)
            ? m_menu->headerAt(reinterpret_cast<win::HMENU>(event.LPARAM()), named)
            : std::optional<int>(named);
        if (const HYPERLABEL* label = id ? m_menu->HYPERLABEL(*id) : nullptr)
            description = label->DESCRIPTION;
    }
    MENUSELECT(description);
}

void WINDOW::MENUSELECT(std::string_view)
{ }

} // namespace gui
