#include "gui/controls/list_box.h"

#include "win/controls/list_box.h"
#include "win/window.h"

namespace gui {

LISTBOX::LISTBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : TEXTCONTROL(owner, id, origin, size, "LISTBOX",
        style | win::LBS_NOTIFY | win::WS_VSCROLL | win::WS_BORDER | win::WS_TABSTOP, {})
{ }

void LISTBOX::FILLUSING(const std::vector<LISTROW>& rows)
{
    win::SendMessageA(HANDLE(), win::LB_RESETCONTENT, 0, 0);
    m_values.clear();
    for (const LISTROW& row : rows) {
        const win::LRESULT index = win::SendMessageA(
            HANDLE(), win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(row.text.c_str()));
        if (index < 0)
            continue;
        win::SendMessageA(HANDLE(), win::LB_SETITEMDATA, static_cast<win::WPARAM>(index),
            static_cast<win::LPARAM>(m_values.size()));
        m_values.push_back(row.value);
    }
}

int LISTBOX::ITEMCOUNT() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::LB_GETCOUNT, 0, 0));
}

int LISTBOX::CURRENTITEMNO() const
{
    return static_cast<int>(win::SendMessageA(HANDLE(), win::LB_GETCURSEL, 0, 0)) + 1;
}

void LISTBOX::setCurrentItemNo(int number)
{
    const bool inside = number >= 1 && number <= ITEMCOUNT();
    win::SendMessageA(HANDLE(), win::LB_SETCURSEL,
        inside ? static_cast<win::WPARAM>(number - 1) : static_cast<win::WPARAM>(-1), 0);
}

std::string LISTBOX::CURRENTITEM() const
{
    const win::LRESULT index = win::SendMessageA(HANDLE(), win::LB_GETCURSEL, 0, 0);
    if (index < 0)
        return {};
    const auto row = static_cast<win::WPARAM>(index);
    std::string text(
        static_cast<std::size_t>(win::SendMessageA(HANDLE(), win::LB_GETTEXTLEN, row, 0)) + 1, '\0');
    text.resize(static_cast<std::size_t>(
        win::SendMessageA(HANDLE(), win::LB_GETTEXT, row, reinterpret_cast<win::LPARAM>(text.data()))));
    return text;
}

rt::Usual LISTBOX::VALUE() const
{
    const win::LRESULT index = win::SendMessageA(HANDLE(), win::LB_GETCURSEL, 0, 0);
    if (index < 0)
        return {};
    const win::LRESULT data
        = win::SendMessageA(HANDLE(), win::LB_GETITEMDATA, static_cast<win::WPARAM>(index), 0);
    return data >= 0 && static_cast<std::size_t>(data) < m_values.size()
        ? m_values[static_cast<std::size_t>(data)]
        : rt::Usual();
}

} // namespace gui
