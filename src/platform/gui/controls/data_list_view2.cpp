#include "gui/controls/data_list_view2.h"

#include "rt/strings.h"
#include "win/gdi.h"
#include "win/window.h"

#include <cmath>

namespace gui {

namespace {

// A font's average character width and its cell height, as dialogs measure
// them.
struct FontUnits {
    int width = 0;
    int height = 0;
};

FontUnits unitsOf(win::HFONT font)
{
    static constexpr const char* sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const win::HDC hdc = win::CreateCompatibleDC(nullptr);
    if (!hdc)
        return {};
    const win::HGDIOBJ before = win::SelectObject(hdc, font);
    win::SIZE size;
    const bool measured = win::GetTextExtentPoint32A(hdc, sample, 52, &size) != win::FALSE;
    win::SelectObject(hdc, before);
    win::DeleteDC(hdc);
    return measured ? FontUnits{(size.cx + 26) / 52, size.cy} : FontUnits{};
}

// Grows or shrinks the control with the font it gets, so that as many
// characters fit as before.
void rescaleFor(CONTROL& control, win::HFONT before, win::HFONT after)
{
    const FontUnits from = unitsOf(before);
    const FontUnits to = unitsOf(after);
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0)
        return;
    const DIMENSION size = control.SIZE();
    control.setSize({static_cast<int>(std::lround(double(size.width) * to.width / from.width)),
        static_cast<int>(std::lround(double(size.height) * to.height / from.height))});
}

} // namespace

void DATALISTVIEW2::__AUTOLAYOUT()
{
    if (!SERVER())
        return;
    const DATASERVER& server = *SERVER();
    SUSPENDUPDATE();
    DELETEALL();
    DELETEALLCOLUMNS();
    keepColumnCount(server.FCOUNT());
    for (int number = 1; number <= server.FCOUNT(); ++number) {
        const DATAFIELD* field = server.DATAFIELD(number);
        if (!field)
            continue;
        auto made = std::make_unique<LISTVIEWCOLUMN>(field->FIELDSPEC.LENGTH, field->HYPERLABEL);
        LISTVIEWCOLUMN& column = *made;
        column.setFieldSpec(field->FIELDSPEC);
        column.setCaption(rt::Proper(field->FIELDSPEC.HYPERLABEL.CAPTION));
        if (!ADDCOLUMN(std::move(made)))
            continue;
        // Its own position, not the field's number: after a field without a
        // column they differ.
        column.CALCULATENEWWIDTH(COLUMNCOUNT(), this);
    }
    RESTOREUPDATE();
    keepColumnCount(COLUMNCOUNT());
}

std::shared_ptr<gui::FONT> DATALISTVIEW2::FONT(std::shared_ptr<gui::FONT> font, bool rescale)
{
    if (font == m_font)
        return m_font;
    m_font = std::move(font);
    keepFont(m_font);
    win::HFONT handle = m_font ? m_font->HANDLE() : nullptr;
    if (!handle)
        handle = static_cast<win::HFONT>(win::GetStockObject(win::DEFAULT_GUI_FONT));
    if (!handle)
        handle = static_cast<win::HFONT>(win::GetStockObject(win::SYSTEM_FONT));
    if (rescale) {
        const auto before = reinterpret_cast<win::HFONT>(win::SendMessageA(HANDLE(), win::WM_GETFONT, 0, 0));
        rescaleFor(*this, before, handle);
    }
    win::SendMessageA(HANDLE(), win::WM_SETFONT, reinterpret_cast<win::WPARAM>(handle), win::TRUE);
    __AUTOLAYOUT();
    if (SERVER())
        REFRESH();
    return m_font;
}

void DATALISTVIEW2::setFont(std::shared_ptr<gui::FONT> font)
{
    FONT(std::move(font), false);
}

} // namespace gui
