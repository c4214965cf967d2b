// Tooltips: the text a window shows when the mouse rests on it. The layer's
// own call in place of the tooltip control: one text per window.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// An empty or null text removes the tooltip.
BOOL SetToolTipTextA(HWND hwnd, LPCSTR text);

} // namespace win
