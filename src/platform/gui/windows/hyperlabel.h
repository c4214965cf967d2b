// A control's or menu command's name with its texts: the caption, the
// description (shown as the tooltip) and the help context.
#pragma once

#include <string>

namespace gui {

struct HYPERLABEL {
    std::string NAMESYM; // upper-case, as the owner's methods are named
    std::string CAPTION;
    std::string DESCRIPTION;
    std::string HELPCONTEXT;
};

} // namespace gui
