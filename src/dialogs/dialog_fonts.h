// The Arial fonts the dialogs' forms give their controls.
#pragma once

#include "gui/drawing/font.h"

#include <memory>

namespace dialogs {

// Arial of `points` points, bold and underlined as asked; shared by the
// controls that show it.
std::shared_ptr<gui::FONT> arialFont(int points, bool bold, bool underline = false);

} // namespace dialogs
