#include "win/message/thread_queue.h"

#include <algorithm>

namespace win::detail {

namespace {

bool passes(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (msg.message == WM_QUIT)
        return true;
    if (hwnd && msg.hwnd != hwnd)
        return false;
    return (filterMin == 0 && filterMax == 0) || (msg.message >= filterMin && msg.message <= filterMax);
}

} // namespace

void ThreadQueue::post(const MSG& msg)
{
    m_messages.push_back(msg);
}

void ThreadQueue::postQuit(int exitCode)
{
    m_quit = true;
    m_exitCode = exitCode;
}

bool ThreadQueue::hasTimer(UINT_PTR id) const
{
    return std::any_of(m_messages.begin(), m_messages.end(),
        [id](const MSG& msg) { return msg.message == WM_TIMER && !msg.hwnd && msg.wParam == id; });
}

std::optional<MSG> ThreadQueue::take(HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    const auto found = std::find_if(m_messages.begin(), m_messages.end(),
        [&](const MSG& msg) { return passes(msg, hwnd, filterMin, filterMax); });
    if (found != m_messages.end()) {
        MSG msg = *found;
        if (remove)
            m_messages.erase(found);
        return msg;
    }
    if (!m_quit)
        return std::nullopt;
    MSG quit;
    quit.message = WM_QUIT;
    quit.wParam = static_cast<WPARAM>(m_exitCode);
    if (remove)
        m_quit = false;
    return quit;
}

} // namespace win::detail
