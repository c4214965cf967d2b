// The default window procedure: what a window does with a message its own
// procedure leaves alone.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// The defaults: WM_NCCREATE takes the window text from the CREATESTRUCTA,
// WM_CLOSE destroys the window, WM_SETTEXT/WM_GETTEXT/WM_GETTEXTLENGTH keep
// the text, WM_SYSCOMMAND minimises, maximises, restores and closes,
// WM_NOTIFYFORMAT and CCM_SET/GETUNICODEFORMAT answer with the window's
// formats (unicode_windows.h). A message
// that stands for a Qt event (input, for instance) is handed back to Qt's own
// handling of that event.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win
