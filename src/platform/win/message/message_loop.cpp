#include "win/message/message_loop.h"

#include "win/core/gui_thread.h"
#include "win/core/tick_count.h"
#include "win/message/thread_queue.h"
#include "win/message/timers.h"
#include "win/window/send_message.h"
#include "win/window/window_owned.h"

#include <QCoreApplication>
#include <QCursor>
#include <utility>

namespace win {

namespace {

void stamp(MSG& msg)
{
    if (msg.time == 0)
        msg.time = detail::tickCount();
    if (msg.message == WM_QUIT) {
        const QPoint position = QCursor::pos();
        msg.pt = {position.x(), position.y()};
    }
}

// Counts a GetMessageA call while it runs.
class GetMessageCall {
public:
    explicit GetMessageCall(detail::LoopNesting& nesting)
        : m_nesting(nesting)
    {
        ++m_nesting.getMessageCalls;
    }
    ~GetMessageCall() { --m_nesting.getMessageCalls; }
    GetMessageCall(const GetMessageCall&) = delete;
    GetMessageCall& operator=(const GetMessageCall&) = delete;

    bool isApplicationLoop() const { return m_nesting.getMessageCalls == m_nesting.applicationLoopCalls; }

private:
    detail::LoopNesting& m_nesting;
};

} // namespace

ApplicationLoopScope::ApplicationLoopScope()
    : m_previous(
        std::exchange(detail::loopNesting().applicationLoopCalls, detail::loopNesting().getMessageCalls + 1))
{ }

ApplicationLoopScope::~ApplicationLoopScope()
{
    detail::loopNesting().applicationLoopCalls = m_previous;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (!detail::checkGuiThread())
        return -1;
    if (!msg)
        return -1;
    detail::ThreadQueue& queue = detail::threadQueue();
    const GetMessageCall call(detail::loopNesting());
    for (;;) {
        if (call.isApplicationLoop())
            detail::deferredReleases().releaseAll();
        if (auto taken = queue.take(hwnd, filterMin, filterMax, true)) {
            *msg = *taken;
            stamp(*msg);
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        // Qt runs meanwhile: painting, input, timers and posted messages.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    if (!detail::checkGuiThread())
        return FALSE;
    ProcessPendingEvents();
    auto taken = detail::threadQueue().take(hwnd, filterMin, filterMax, removeMessage & PM_REMOVE);
    if (!taken)
        return FALSE;
    if (msg) {
        *msg = *taken;
        stamp(*msg);
    }
    return TRUE;
}

BOOL TranslateMessage(const MSG*)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void ProcessPendingEvents()
{
    if (!detail::checkGuiThread())
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace win
