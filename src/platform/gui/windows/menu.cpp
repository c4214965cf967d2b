/*
 * Wraps a menu handle and keeps, beside it, a list of registered hyperlabels by id and the popups
 * appended to it, which it keeps alive. Lookups by id search this menu's list first, then each
 * popup's in turn, so a label registered in a popup is found from the bar. Command items are
 * addressed by id, while a registered popup header, which has no command, is addressed by its
 * parent menu and position. DESTROY destroys the handle, which takes its submenus with it, and
 * clears both lists.
 */
#include "gui/windows/menu.h"

#include <algorithm>
#include <utility>

namespace gui {

namespace {

// These are the state bits a caption change carries over, so that ModifyMenu does not clear a
// check mark or grey state.
constexpr win::UINT kStateBits = win::MF_CHECKED | win::MF_GRAYED | win::MF_DISABLED;

} // namespace

MENU::MENU()
    : m_handle(win::CreateMenu())
{ }

MENU::~MENU()
{
    MENU::DESTROY();
}

void MENU::APPENDITEM(int id, gui::HYPERLABEL label)
{
    win::AppendMenuA(m_handle, win::MF_STRING, static_cast<win::UINT_PTR>(id), label.CAPTION.c_str());
    // Registering runs ModifyMenu to show the same caption the item was just appended with.
    REGISTERITEM(id, std::move(label));
}

void MENU::APPENDITEM(std::shared_ptr<MENU> popup, std::string_view caption)
{
    // A null popup adds nothing, not even an empty item.
    if (!popup)
        return;
    const std::string text(caption);
    win::AppendMenuA(m_handle, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(popup->HANDLE()), text.c_str());
    // Kept so the popup object lives as long as this menu, and so its labels are searched from
    // here.
    m_popups.push_back(std::move(popup));
}

void MENU::APPENDSEPARATOR()
{
    win::AppendMenuA(m_handle, win::MF_SEPARATOR, 0, nullptr);
}

MENU::Registered* MENU::registered(int id)
{
    // One search serves both overloads; the const one does the work.
    return const_cast<Registered*>(std::as_const(*this).registered(id));
}

const MENU::Registered* MENU::registered(int id) const
{
    const auto found = std::find_if(
        m_labels.begin(), m_labels.end(), [id](const Registered& each) { return each.id == id; });
    if (found != m_labels.end())
        return &*found;
    // The popups are searched depth first, and the first match wins; an id in both this menu and a
    // popup resolves to this menu's entry.
    for (const std::shared_ptr<MENU>& popup : m_popups) {
        if (const Registered* inside = popup->registered(id))
            return inside;
    }
    return nullptr;
}

void MENU::REGISTERITEM(int id, gui::HYPERLABEL label, win::HMENU parent, int position)
{
    // A repeated id overwrites the earlier entry in place, wherever it was found, even in a
    // popup's list.
    Registered* item = registered(id);
    if (!item)
        item = &m_labels.emplace_back();
    *item = Registered{id, std::move(label), parent, position};
    // An empty caption leaves the item's current text as it is.
    if (!item->label.CAPTION.empty())
        showCaption(*item);
}

void MENU::showCaption(const Registered& item)
{
    const char* caption = item.label.CAPTION.c_str();
    if (item.parent) {
        const auto position = static_cast<win::UINT>(item.position);
        // The state is masked because, for a popup item, the high byte of GetMenuState holds the
        // submenu's item count rather than state flags.
        const win::UINT state = win::GetMenuState(item.parent, position, win::MF_BYPOSITION) & kStateBits;
        // The submenu is passed again so the header keeps opening its popup while only its text
        // changes.
        win::ModifyMenuA(item.parent, position, win::MF_BYPOSITION | win::MF_POPUP | state,
            reinterpret_cast<win::UINT_PTR>(win::GetSubMenu(item.parent, item.position)), caption);
        return;
    }
    const auto id = static_cast<win::UINT>(item.id);
    const win::UINT state = win::GetMenuState(m_handle, id, win::MF_BYCOMMAND);
    // GetMenuState returns 0xFFFFFFFF when the id is not in the menu; in that case nothing is
    // changed.
    if (state == 0xFFFFFFFF)
        return;
    win::ModifyMenuA(m_handle, id, win::MF_BYCOMMAND | win::MF_STRING | (state & kStateBits), id, caption);
}

const gui::HYPERLABEL* MENU::HYPERLABEL(int id) const
{
    const Registered* item = registered(id);
    return item ? &item->label : nullptr;
}

std::optional<int> MENU::headerAt(win::HMENU parent, int position) const
{
    const auto found = std::find_if(m_labels.begin(), m_labels.end(),
        [&](const Registered& each) { return each.parent == parent && each.position == position; });
    if (found == m_labels.end())
        return std::nullopt;
    return found->id;
}

void MENU::setCheck(int id, win::UINT check)
{
    const Registered* item = registered(id);
    // An unregistered id, or a registered command item without a parent, is addressed by command
    // id.
    if (item && item->parent)
        win::CheckMenuItem(item->parent, static_cast<win::UINT>(item->position), win::MF_BYPOSITION | check);
    else
        win::CheckMenuItem(m_handle, static_cast<win::UINT>(id), win::MF_BYCOMMAND | check);
}

void MENU::setEnabled(int id, win::UINT enable)
{
    const Registered* item = registered(id);
    if (item && item->parent)
        win::EnableMenuItem(
            item->parent, static_cast<win::UINT>(item->position), win::MF_BYPOSITION | enable);
    else
        win::EnableMenuItem(m_handle, static_cast<win::UINT>(id), win::MF_BYCOMMAND | enable);
}

void MENU::CHECKITEM(int id)
{
    setCheck(id, win::MF_CHECKED);
}

void MENU::UNCHECKITEM(int id)
{
    setCheck(id, win::MF_UNCHECKED);
}

void MENU::ENABLEITEM(int id)
{
    setEnabled(id, win::MF_ENABLED);
}

void MENU::DISABLEITEM(int id)
{
    // MF_GRAYED both disables and greys the item.
    setEnabled(id, win::MF_GRAYED);
}

void MENU::SETAUTOUPDATE(int)
{ }

void MENU::DESTROY()
{
    if (!m_handle)
        return;
    // The popups go with the menu.
    win::DestroyMenu(m_handle);
    // Nulling the handle makes a second DESTROY, such as the destructor's, a no-op.
    m_handle = nullptr;
    m_popups.clear();
    m_labels.clear();
}

} // namespace gui
