// ACCELERATOR: the GUI class library's accelerator table, around a table of
// the window layer that exists already. A window whose menu carries one
// translates its keys with it (see WINDOW::setMenu). The object does not own
// the table: whoever made it destroys it.
#pragma once

#include "win/menus/accelerators.h"

namespace gui {

class ACCELERATOR {
public:
    explicit ACCELERATOR(win::HACCEL table)
        : m_table(table)
    { }
    virtual ~ACCELERATOR() = default;

    win::HACCEL HANDLE() const { return m_table; }

private:
    win::HACCEL m_table;
};

} // namespace gui
