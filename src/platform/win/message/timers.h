// Timers. They fire through Qt's event loop, so also inside modal loops and
// while a caller waits in GetMessageA.
#pragma once

#include "win/core/basic_types.h"

namespace win {

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Intervals are held between these, as on Windows.
inline constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
inline constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// With a window: WM_TIMER (wParam = id) goes to the window's procedure, or
// `proc` is called when given; setting an id again keeps it and restarts the
// timer with the new interval. Returns the id (1 for id 0), 0 for a bad window.
// Without a window: `id` names an existing window-less timer to restart, or
// else a new id is made; returns that id. Such a timer calls `proc`, or without
// one posts WM_TIMER as a thread message (one pending at a time).
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
// FALSE when no such timer runs.
BOOL KillTimer(HWND hwnd, UINT_PTR id);

} // namespace win
