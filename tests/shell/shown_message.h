// What the message object's boxes show, for the tests of the windows that
// report through it.
#pragma once

#include "dialogs/waitbox.h"
#include "gui/windows/control.h"

#include <string>

namespace shelltest {

// The box's text with its wrapped lines joined again; "" while it is hidden.
inline std::string shownIn(const dialogs::WAITBOX* box)
{
    if (!box || !box->ISVISIBLE())
        return {};
    std::string joined;
    for (const char c : box->label()->CAPTION()) {
        if (c != '\n')
            joined += c;
    }
    while (joined.ends_with(' '))
        joined.pop_back();
    return joined;
}

} // namespace shelltest
