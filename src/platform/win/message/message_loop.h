// The message loop. It runs on Qt's event loop, so painting, input and timers
// keep flowing while a caller waits for a message.
#pragma once

#include "win/core/message_numbers.h"

namespace win {

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// PeekMessageA options.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

// Waits for the next thread message, running Qt's event loop meanwhile.
// FALSE when it is WM_QUIT (its wParam holds the exit code), -1 without a
// MSG to fill, else TRUE. WM_QUIT passes every filter. When it is the
// application's own loop (see ApplicationLoopScope), it releases what
// destroyed windows owned (window_owned.h) each time control is back in it.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);

// Marks the application's own message loop while it lives (the GUI
// library's APP::Exec): a GetMessageA called directly under it is that loop;
// one that a modal loop or an event handler runs inside it is not. Nothing
// of the application is on the stack when that loop gets control back, so
// it is where deferred releases happen.
class ApplicationLoopScope {
public:
    ApplicationLoopScope();
    ~ApplicationLoopScope();
    ApplicationLoopScope(const ApplicationLoopScope&) = delete;
    ApplicationLoopScope& operator=(const ApplicationLoopScope&) = delete;

private:
    int m_previous;
};

// Processes the pending Qt events once, then looks at the thread messages:
// TRUE with the first that matches (removed with PM_REMOVE).
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMessage);

// Characters are made when the key events arrive, so there is nothing to do.
BOOL TranslateMessage(const MSG* msg);

// Calls the procedure of msg->hwnd, or the timer procedure that a WM_TIMER
// carries in lParam; returns what it returns.
LRESULT DispatchMessageA(const MSG* msg);

// Processes every pending event once and returns without waiting: the
// runtime's "process pending events" and the geodetic library's event hook.
void ProcessPendingEvents();

} // namespace win

namespace win::detail {

// How deep GetMessageA calls nest now, and the depth of the calls that are
// the application's loop (-1: none is marked).
struct LoopNesting {
    int getMessageCalls = 0;
    int applicationLoopCalls = -1;
};

// Part of the layer's state (see layer_state.h).
LoopNesting& loopNesting();

} // namespace win::detail
