// Waiting and the time of day in milliseconds, with a clock that tests can
// fake. Sleep keeps the windows alive: it processes the events that come
// while it waits (painting, timers, input), so that a pause of the program
// never freezes its windows.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Waits `milliseconds`, processing events meanwhile; 0 processes the pending
// events once. On a thread other than the GUI thread it only waits. While a
// test::FakeClock is installed it advances that clock instead, processes the
// pending events once and returns at once.
void Sleep(DWORD milliseconds);

// Milliseconds of a monotonic clock, wrapping after 49.7 days. While a
// test::FakeClock is installed, the GUI thread reads that clock's time;
// other threads, and the time stamps of messages and timer calls, keep the
// real clock.
DWORD GetTickCount();

namespace test {

// A clock that stands still until Sleep or advance() moves it, while it
// lives. Fake clocks nest; the innermost one counts.
class FakeClock {
public:
    explicit FakeClock(DWORD start = 0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    DWORD now() const { return m_now; }
    void advance(DWORD milliseconds) { m_now += milliseconds; }

private:
    DWORD m_now;
    FakeClock* m_previous;
};

} // namespace test

} // namespace win

namespace win::detail {

// The innermost test::FakeClock; null when none lives.
struct ClockOverrides {
    test::FakeClock* innermost = nullptr;
};

// Part of the layer's state (see layer_state.h).
ClockOverrides& clockOverrides();

} // namespace win::detail
