// Posting a message: it waits in Qt's event loop and reaches the window's
// procedure, or the thread's queue, when the loop comes to it.
#pragma once

#include "win/core/message_numbers.h"

namespace win {

inline const HWND HWND_BROADCAST = reinterpret_cast<HWND>(0xFFFF);

// Thread-safe. A message for a window is queued through Qt's event loop and
// delivered to the window's procedure on the GUI thread, or dropped when the
// window is gone by then; it is not returned by GetMessageA. A message without
// a window is a thread message: GetMessageA and PeekMessageA return it.
// FALSE with ERROR_INVALID_WINDOW_HANDLE for a handle that names no window
// (checked on the GUI thread only).
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Queues WM_QUIT with the exit code behind everything posted before.
void PostQuitMessage(int exitCode);

} // namespace win
