// Check boxes and radio buttons of a dialog by their ids.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// BM_SETCHECK with `check` (BST_*) to the control; FALSE when there is none.
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
// BM_GETCHECK of the control; BST_UNCHECKED when there is none.
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks the button `check` and unchecks every other button whose id lies
// from `first` to `last`.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

} // namespace win
