#include "dialogs/dialog_texts.h"

#include "gui/windows/window.h"

#include <vector>

namespace dialogs {

frame::NumberedTexts applyDialogTexts(gui::WINDOW& dialog)
{
    std::vector<gui::WINDOW*> controls;
    const std::vector<frame::ControlTexts> rows = frame::GETSPRACHFILECONTROL(dialog, controls);
    frame::NumberedTexts texts = frame::GETSPRACHFILETEXT(dialog);
    dialog.setCaption(texts.text(1));
    frame::applyControlTexts(controls, rows);
    return texts;
}

} // namespace dialogs
