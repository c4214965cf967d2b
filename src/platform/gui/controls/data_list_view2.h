// A data list view that lays its columns out by itself: one column a field
// of the server, captioned in Proper case and sized by
// LISTVIEWCOLUMN::CALCULATENEWWIDTH in the view's own font. A new font lays
// the columns out and measures them again.
#pragma once

#include "gui/controls/list_view.h"

namespace gui {

class DATALISTVIEW2 : public DATALISTVIEW {
public:
    using DATALISTVIEW::DATALISTVIEW;

    // Rebuilds every column from the server; without one it does nothing.
    // A field the server cannot describe gets no column; every column is
    // sized at its own position in the view.
    void __AUTOLAYOUT() override;

    // Sets the font (null: the default GUI font, after a font was set),
    // with `rescale` the control's size grown or shrunk with the font, then
    // lays the columns out again and refills the rows. The font already set
    // changes nothing. Returns the font now set.
    std::shared_ptr<gui::FONT> FONT(std::shared_ptr<gui::FONT> font, bool rescale = false);
    using DATALISTVIEW::FONT;
    // The assignment: FONT(font, false).
    void setFont(std::shared_ptr<gui::FONT> font) override;

private:
    std::shared_ptr<gui::FONT> m_font;
};

} // namespace gui
