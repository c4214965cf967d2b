// Children by their id, as the dialog functions find them.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// A child's id (GWL_ID); 0 for a top-level window or a bad handle.
int GetDlgCtrlID(HWND hwnd);
// The first child of `dialog` in z-order with that id; NULL when none has it.
HWND GetDlgItem(HWND dialog, int id);
// SendMessageA to the child with the id; 0 when there is none.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win
