// The library's list box: rows of a shown text and a value. The user's
// choices reach the owner's DISPATCH as WM_COMMAND from the control, with
// LBN_SELCHANGE or LBN_DBLCLK (2) in the high word of wParam.
#pragma once

#include "gui/windows/control.h"
#include "rt/usual.h"

#include <string>
#include <vector>

namespace gui {

struct LISTROW {
    std::string text; // shown
    rt::Usual value;
};

class LISTBOX : public TEXTCONTROL {
public:
    // Made in code it notifies, scrolls vertically, has a border and a tab stop.
    LISTBOX(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);

    // The rows become the items, in order; none is selected.
    void FILLUSING(const std::vector<LISTROW>& rows);
    int ITEMCOUNT() const;
    // The number of the selected item, counted from 1; 0 when none is.
    int CURRENTITEMNO() const;
    // Selects the item with the number; 0 or a number outside the list
    // selects none. The owner is not told.
    void setCurrentItemNo(int number);
    // The selected item's text and value; empty and NIL when none is selected.
    std::string CURRENTITEM() const;
    rt::Usual VALUE() const;

private:
    // The values of the items; each item's data is its value's index here.
    std::vector<rt::Usual> m_values;
};

} // namespace gui
