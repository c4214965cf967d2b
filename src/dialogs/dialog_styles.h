// The window styles the dialogs' templates share.
#pragma once

#include "win/controls/standard_controls.h"
#include "win/core/basic_types.h"

namespace dialogs {

// A modal pop-up with caption and system menu (DS_MODALFRAME, DS_SETFONT,
// DS_3DLOOK).
inline constexpr win::DWORD kModalDialogStyle = 0x80C800C4;
inline constexpr win::DWORD kPushButtonStyle = win::BS_PUSHBUTTON | win::WS_TABSTOP;
// The button that Return presses.
inline constexpr win::DWORD kDefaultButtonStyle = win::BS_DEFPUSHBUTTON | win::WS_TABSTOP;

} // namespace dialogs
