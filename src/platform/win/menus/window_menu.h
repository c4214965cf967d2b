// A window's menu as the window layer's hooks see it (window/window_hooks.h):
// the menu CreateWindowExA is given, and the menu DestroyWindow destroys.
#pragma once

#include "win/core/basic_types.h"

namespace win::detail {

// The menu becomes the new window's bar; the procedure, not created yet,
// hears nothing. A handle that names no menu gives no bar.
void attachCreationMenu(HWND hwnd, HMENU menu);
// The window is going: its menu is destroyed with it.
void destroyMenuOfWindow(HWND hwnd);

} // namespace win::detail
