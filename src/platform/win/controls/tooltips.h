// Tooltips: the text a window shows when the mouse rests on it. The layer's
// own calls in place of the tooltip control: one description per window.
//
// When the mouse has rested on a window that has a description, the window's
// parent (a top-level window: the window itself) gets WM_NOTIFY with the
// window's id in wParam and an NMHDR {the window, its id, TTN_SHOW} in
// lParam, before the tooltip shows. It gets it also while the window's
// tooltip is switched off, so that a status bar can show the description as
// a hint without a tooltip on screen.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/notify_header.h"

namespace win {

inline constexpr UINT TTN_SHOW = static_cast<UINT>(-521);

// Sets the window's description; an empty or null text removes it (and with
// it the notification). The switch of EnableToolTipA is kept.
BOOL SetToolTipTextA(HWND hwnd, LPCSTR text);
// Switches showing the window's tooltip on or off; the description is kept.
// A new window's tooltip is on. FALSE for a bad window.
BOOL EnableToolTipA(HWND hwnd, BOOL show);

} // namespace win
