// Sending a message: a synchronous call of the window's procedure.
#pragma once

#include "win/core/message_numbers.h"
#include "win/window/window_class.h"

namespace win {

// Calls the window's current procedure and returns its result; 0 with
// ERROR_INVALID_WINDOW_HANDLE for a handle that names no window. From another
// thread the call runs on the GUI thread while this thread waits; it gives 0
// with ERROR_OPERATION_ABORTED when the thread is stopped first (see
// GuiCallStopScope in core/gui_thread_call.h).
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Calls `procedure` (0 when null): how a subclass hands a message on.
LRESULT CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win
