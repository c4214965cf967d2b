// The GUI thread's queue of thread messages (posted without a window) and WM_QUIT.
#pragma once

#include "win/message/message_loop.h"

#include <deque>
#include <optional>

namespace win::detail {

class ThreadQueue {
public:
    void post(const MSG& msg);
    void postQuit(int exitCode);
    bool hasTimer(UINT_PTR id) const;
    // The first message that passes the filters. WM_QUIT passes every filter
    // and comes when no other message does.
    std::optional<MSG> take(HWND hwnd, UINT filterMin, UINT filterMax, bool remove);

private:
    std::deque<MSG> m_messages;
    bool m_quit = false;
    int m_exitCode = 0;
};

// The GUI thread's queue, part of the layer's state (see layer_state.h).
ThreadQueue& threadQueue();

} // namespace win::detail
