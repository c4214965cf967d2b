// Walking the controls of a dialog as the keyboard does: the tab stops
// (WS_TABSTOP) and the groups (a group runs from a control with WS_GROUP to
// the next one). Controls count in z-order, which is the order in which they
// were made; hidden and disabled controls are passed over. Controls of
// nested windows (WS_EX_CONTROLPARENT) are not reached.
#pragma once

#include "win/core/basic_types.h"

#include <vector>

namespace win {

// The next tab stop after `control` (the one before it with `previous`),
// round the end to the start. Without a control, the first tab stop (the last
// one with `previous`). Returns `control` when no other tab stop is there.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next control of `control`'s group (the one before it with
// `previous`), round the group's end to its start. Returns `control` when no
// other control of the group is there.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

} // namespace win

namespace win::detail {

// Every control of `control`'s group among its siblings, in z-order, hidden
// and disabled ones too.
std::vector<HWND> dialogGroupOf(HWND control);

} // namespace win::detail
