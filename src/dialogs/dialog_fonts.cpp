#include "dialogs/dialog_fonts.h"

namespace dialogs {

std::shared_ptr<gui::FONT> arialFont(int points, bool bold, bool underline)
{
    auto font = std::make_shared<gui::FONT>(gui::FONTANY, points, "Arial");
    font->setBold(bold);
    font->setUnderline(underline);
    return font;
}

} // namespace dialogs
