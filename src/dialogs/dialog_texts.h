// The language texts of a modal dialog: its caption (text 1 of its
// numbered texts) and its controls' captions and descriptions, read from the
// sections named after the dialog's class.
#pragma once

#include "frame/language_texts.h"

namespace gui {
class WINDOW;
}

namespace dialogs {

// Gives the dialog the texts of the current language and returns its
// numbered texts. An empty control text keeps what the control had.
frame::NumberedTexts applyDialogTexts(gui::WINDOW& dialog);

} // namespace dialogs
