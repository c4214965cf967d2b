#include "gui/printing/predefined_fonts.h"

namespace gui {

std::shared_ptr<FONT> predefinedFont(int number)
{
    switch (number) {
    case 1: {
        auto font = std::make_shared<FONT>(FONTMODERN, 9, "Courier New");
        font->setPitchFixed(true);
        return font;
    }
    case 9:
    case 12:
    case 13:
        return std::make_shared<FONT>(FONTSWISS, number, "Arial");
    default:
        return std::make_shared<FONT>(FONTSWISS, 10, "Arial");
    }
}

} // namespace gui
