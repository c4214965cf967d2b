#include "win/message/timer_table.h"

#include "win/core/message_numbers.h"
#include "win/core/tick_count.h"
#include "win/message/message_loop.h"
#include "win/message/thread_queue.h"
#include "win/window/send_message.h"

#include <QTimerEvent>
#include <algorithm>

namespace win::detail {

std::vector<TimerTable::Timer>::iterator TimerTable::findTimer(HWND hwnd, UINT_PTR id)
{
    return std::find_if(m_timers.begin(), m_timers.end(),
        [hwnd, id](const Timer& each) { return each.hwnd == hwnd && each.id == id; });
}

UINT_PTR TimerTable::set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    const int interval = static_cast<int>(std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
    auto found = findTimer(hwnd, id);
    if (found == m_timers.end()) {
        // A window-less timer gets an id of its own unless it names a running one.
        if (!hwnd) {
            while (m_nextWindowlessId == 0 || findTimer(nullptr, m_nextWindowlessId) != m_timers.end())
                ++m_nextWindowlessId;
            id = m_nextWindowlessId++;
        }
        m_timers.push_back({hwnd, id, proc, 0});
        found = std::prev(m_timers.end());
    } else {
        killTimer(found->qtTimer);
        found->proc = proc;
    }
    found->qtTimer = startTimer(interval);
    if (found->qtTimer == 0) {
        m_timers.erase(found);
        return 0;
    }
    return hwnd && id == 0 ? 1 : id;
}

bool TimerTable::kill(HWND hwnd, UINT_PTR id)
{
    const auto found = findTimer(hwnd, id);
    if (found == m_timers.end())
        return false;
    killTimer(found->qtTimer);
    m_timers.erase(found);
    return true;
}

void TimerTable::killAllOf(HWND hwnd)
{
    std::erase_if(m_timers, [this, hwnd](const Timer& each) {
        if (each.hwnd != hwnd)
            return false;
        killTimer(each.qtTimer);
        return true;
    });
}

void TimerTable::killAll()
{
    for (const Timer& each : m_timers)
        killTimer(each.qtTimer);
    m_timers.clear();
}

void TimerTable::timerEvent(QTimerEvent* event)
{
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
        [event](const Timer& each) { return each.qtTimer == event->timerId(); });
    if (found == m_timers.end())
        return;
    // A copy: the callback may kill or re-set timers.
    const Timer timer = *found;
    fire(timer);
}

void TimerTable::fire(const Timer& timer)
{
    const DWORD now = tickCount();
    if (timer.proc) {
        timer.proc(timer.hwnd, WM_TIMER, timer.id, now);
    } else if (timer.hwnd) {
        SendMessageA(timer.hwnd, WM_TIMER, timer.id, 0);
    } else if (!threadQueue().hasTimer(timer.id)) {
        // As on Windows, WM_TIMER waits in the queue at most once per timer.
        MSG msg;
        msg.message = WM_TIMER;
        msg.wParam = timer.id;
        msg.time = now;
        threadQueue().post(msg);
    }
}

} // namespace win::detail
