#include "win/core/gui_thread_call.h"

#include "win/core/last_error.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace win {

namespace {

// The stop token of the innermost GuiCallStopScope of this thread; one that
// never stops without a scope.
thread_local std::stop_token t_stop;

// One call between the waiting thread and the GUI thread.
struct PendingCall {
    enum class State { Queued, Running, Done, Abandoned };

    std::mutex mutex;
    std::condition_variable_any changed;
    State state = State::Queued;
    // The caller's; used only while the caller waits (Running).
    const std::function<void()>* work = nullptr;

    void set(State next)
    {
        {
            const std::lock_guard lock(mutex);
            state = next;
        }
        changed.notify_all();
    }
};

// The GUI thread's side. Qt destroys it unrun when the application ends
// first; the caller then learns that the call was abandoned.
class GuiSide {
public:
    explicit GuiSide(std::shared_ptr<PendingCall> call)
        : m_call(std::move(call))
    { }
    GuiSide(GuiSide&&) = default;
    GuiSide(const GuiSide&) = delete;
    GuiSide& operator=(const GuiSide&) = delete;
    GuiSide& operator=(GuiSide&&) = delete;
    ~GuiSide()
    {
        if (!m_call)
            return;
        const std::lock_guard lock(m_call->mutex);
        if (m_call->state == PendingCall::State::Queued)
            m_call->state = PendingCall::State::Abandoned;
        m_call->changed.notify_all();
    }

    void operator()()
    {
        {
            const std::lock_guard lock(m_call->mutex);
            if (m_call->state != PendingCall::State::Queued)
                return;
            m_call->state = PendingCall::State::Running;
        }
        (*m_call->work)();
        m_call->set(PendingCall::State::Done);
    }

private:
    std::shared_ptr<PendingCall> m_call;
};

} // namespace

GuiCallStopScope::GuiCallStopScope(std::stop_token stop)
    : m_previous(std::exchange(t_stop, std::move(stop)))
{ }

GuiCallStopScope::~GuiCallStopScope()
{
    t_stop = std::move(m_previous);
}

namespace detail {

bool callOnGuiThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || t_stop.stop_requested())
        return failWith(ERROR_OPERATION_ABORTED, false);
    auto call = std::make_shared<PendingCall>();
    call->work = &work;
    QMetaObject::invokeMethod(application, GuiSide(call), Qt::QueuedConnection);

    std::unique_lock lock(call->mutex);
    const auto settled = [&] { return call->state != PendingCall::State::Queued; };
    if (!call->changed.wait(lock, t_stop, settled)) {
        // Stopped while the GUI thread had not begun: it will skip the call.
        call->state = PendingCall::State::Abandoned;
        return failWith(ERROR_OPERATION_ABORTED, false);
    }
    // A call the GUI thread has begun runs to its end.
    call->changed.wait(lock, [&] { return call->state != PendingCall::State::Running; });
    if (call->state == PendingCall::State::Abandoned)
        return failWith(ERROR_OPERATION_ABORTED, false);
    return true;
}

} // namespace detail

} // namespace win
