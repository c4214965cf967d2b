// The state of the modifier keys as the input being handled now saw it.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// The high bit (a negative result) when the key was down at the time of the
// key or mouse event being handled now, or of the last one handled: Shift
// (VK_SHIFT), Ctrl (VK_CONTROL) and Alt (VK_MENU). Other keys give 0.
SHORT GetKeyState(int virtualKey);

} // namespace win
