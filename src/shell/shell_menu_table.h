// The shell's menu table (see menuextra.h for the fields): five popups,
// Program, Actions, Window, Help and Web, at bar positions 0 to 4. The keys
// are the names other windows use: MENUE1_1_5, MENUE1_1_6 and MENUE1_1_7
// carry the check marks of the tooltip, greeting and exit-question settings,
// MENUE1_3_1 and MENUE1_3_2 those of the two views.
#pragma once

#include "rt/usual.h"

namespace frame {

// A new table each call.
rt::ArrayRef shellMenuTable();

} // namespace frame
