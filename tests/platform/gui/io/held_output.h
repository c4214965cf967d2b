// A driver's output queue that holds the bytes of a write for a while, as a
// real line's driver does while it sends them. A pseudo-terminal has no such
// queue (its count is always 0); a port made with query() asks this one.
// Any thread may ask, the port's owner and its watch thread alike.
#pragma once

#include "win/serial/comm_port.h"

#include <atomic>
#include <chrono>
#include <memory>

namespace serialtest {

class HeldOutput {
public:
    using Clock = std::chrono::steady_clock;

    // From now on the queue holds `bytes` for `span`, then nothing.
    void holdFor(std::chrono::milliseconds span, win::DWORD bytes)
    {
        m_state->bytes = bytes;
        m_state->until = (Clock::now() + span).time_since_epoch().count();
    }

    // The query for SERIALMT::setOutputQueueQuery; it shares the queue, so it
    // may outlive this object.
    win::OutputQueueQuery query() const
    {
        return [state = m_state](int, win::DWORD& queued) {
            queued = Clock::now().time_since_epoch().count() < state->until ? state->bytes.load() : 0;
            return win::TRUE;
        };
    }

private:
    struct State {
        std::atomic<win::DWORD> bytes = 0;
        std::atomic<Clock::rep> until = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace serialtest
