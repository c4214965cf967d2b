// The dialog template of the main data window's form: a child window with a
// border, 516 x 335 dialog units, in "MS Shell Dlg" 8, with its 30 controls
// in id order and their German captions.
#pragma once

#include "gui/windows/dialog_template.h"

namespace insertion {

// The template's name, which the form's hyperlabel carries too.
inline constexpr const char* kFormName = "DTACALCPOLY_QD";

const gui::DialogTemplate& dtacalcpolyTemplate();

} // namespace insertion
