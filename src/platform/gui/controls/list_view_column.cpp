/*
 * Sizes a list view column in pixels from a width in characters, measuring sample strings in the
 * list view's own font through the control's string-width message. CALCULATENEWWIDTH clamps the
 * width, picks a letter or digit average by the field's value type, compares the result with the
 * caption's width, sets the column, and keeps the clamped width.
 */
#include "gui/controls/list_view_column.h"

#include "gui/controls/list_view.h"
#include "win/controls/list_view.h"
#include "win/window.h"

#include <algorithm>

namespace gui {

namespace {

int widthOf(win::HWND view, const char* text)
{
    return static_cast<int>(
        win::SendMessageA(view, win::LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<win::LPARAM>(text)));
}

// A column without a field spec counts as text, as do value types "C" and "M".
bool holdsText(const std::optional<FIELDSPEC>& spec)
{
    return !spec || spec->VALTYPE == "C" || spec->VALTYPE == "M";
}

} // namespace

LISTVIEWCOLUMN::LISTVIEWCOLUMN(int width, gui::HYPERLABEL label)
    : m_label(std::move(label))
    , m_caption(m_label.CAPTION)
    , m_width(width)
{ }

int LISTVIEWCOLUMN::CALCULATENEWWIDTH(int position, const LISTVIEW* listView)
{
    if (!listView) {
        m_width = 0;
        return 0;
    }
    using Set = ColumnMeasureSet;
    const win::HWND view = listView->HANDLE();
    // Width 2 becomes 4, and 80 becomes 50.
    const int characters = std::clamp(m_width, 4, 50);
    // The weighted sum covers 172 characters and gives an average character width. With widths
    // 250, 5*180 and 70 the sum is 1220, and 10 characters make 12200/172 = 70 pixels; multiplying
    // before dividing keeps the fraction from being lost early.
    int pixels = holdsText(m_fieldSpec)
        ? (widthOf(view, Set::upperCase) + Set::lowerCaseWeight * widthOf(view, Set::lowerCase)
              + widthOf(view, Set::digits))
            * characters / Set::letterDivisor
        : widthOf(view, Set::digits) * characters / Set::digitDivisor;
    const int caption = widthOf(view, m_caption.c_str());
    // With a caption of 80 and content of 70 the column gets 95 pixels; with a caption of 60 it
    // gets 70 + 20 = 90.
    pixels = caption > pixels ? caption + 15 : pixels + 20;
    // A position below 1 measures but sets no column. The control's index is 0-based, and the
    // pixels are capped at 0x7FFF to fit the low word.
    if (position >= 1)
        win::SendMessageA(view, win::LVM_SETCOLUMNWIDTH, static_cast<win::WPARAM>(position - 1),
            win::MAKELPARAM(static_cast<win::WORD>(std::min(pixels, 0x7FFF)), 0));
    m_width = characters;
    return characters;
}

} // namespace gui
