// Sleep and GetTickCount.
#include "win/message/sleep.h"

#include "win/core/gui_thread.h"
#include "win/core/tick_count.h"
#include "win/message/message_loop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <chrono>
#include <thread>

namespace win {

namespace {

test::FakeClock* fakeClock()
{
    return detail::onGuiThread() ? detail::clockOverrides().innermost : nullptr;
}

} // namespace

void Sleep(DWORD milliseconds)
{
    if (!detail::onGuiThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    if (test::FakeClock* clock = fakeClock()) {
        clock->advance(milliseconds);
        ProcessPendingEvents();
        return;
    }
    const QDeadlineTimer deadline(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer);
    // Wakes the wait when nothing else comes before the end.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            break;
        wake.start(std::chrono::milliseconds(remaining));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (milliseconds == 0)
        ProcessPendingEvents();
}

DWORD GetTickCount()
{
    if (const test::FakeClock* clock = fakeClock())
        return clock->now();
    return detail::tickCount();
}

namespace test {

FakeClock::FakeClock(DWORD start)
    : m_now(start)
    , m_previous(detail::clockOverrides().innermost)
{
    detail::clockOverrides().innermost = this;
}

FakeClock::~FakeClock()
{
    detail::clockOverrides().innermost = m_previous;
}

} // namespace test

} // namespace win
