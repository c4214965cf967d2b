// Waiting for the next message without taking it, for loops that wait until a
// window or a flag says they are done (a modal dialog's own loop).
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Blocks until a message or event arrives, then handles everything pending on
// the GUI thread: posted window messages reach their procedures, timers fire,
// windows paint. Thread messages stay queued for GetMessageA and PeekMessageA.
// TRUE; FALSE on any other thread, which has no message queue here.
BOOL WaitMessage();

} // namespace win
