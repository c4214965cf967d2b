// The serial port's watch thread: it waits for events of the port and posts
// WM_COMMNOTIFY to a window, wParam 1 when bytes arrived (EV_RXCHAR) or 4
// when the output ran empty (EV_TXEMPTY), lParam 0. The window's handler
// then reads with SERIALMT::READ or asks PENDING.
//
// The thread shares only its block and the port with the SERIALMT that
// started it. It blocks in WaitCommEvent and does nothing between events
// but post one message. Its owner stops it by setting `stop` and clearing
// the port's event mask, which ends the wait, and then joins it. A port that
// cannot take the mask gets the box "SetCommMask failed!"; the box goes to the
// GUI thread under the thread's stop token, so an owner that joins the
// thread meanwhile drops the box instead of waiting for a user.
#pragma once

#include "win/core/basic_types.h"
#include "win/serial/comm_port.h"

#include <atomic>
#include <stop_token>

namespace gui {

// What the object and its watch thread share. The owner writes every word
// before the thread starts, then only `stop`; the thread only writes
// `finished` (0 once it watches, 1 as its last access).
struct CommWatchBlock {
    std::atomic<win::CommPort*> port = nullptr;
    std::atomic<win::HWND> window = nullptr;
    std::atomic<win::DWORD> mask = 0;
    std::atomic<win::DWORD> stop = 0;
    std::atomic<win::DWORD> finished = 1;
};

// The thread's routine.
void COMMWATCHPROC(CommWatchBlock& block, std::stop_token stop);

} // namespace gui
