// Calls that another thread makes on the GUI thread (SendMessageA and the
// modal calls), and how such a thread stops waiting for them.
//
// The calling thread queues the call through Qt's event loop and waits until
// the GUI thread has run it. While it waits it can be stopped: a thread that
// runs under a GuiCallStopScope gives up a call the GUI thread has not begun
// once its stop token is asked to stop. A std::jthread asks its token to stop
// before it joins, so the GUI thread can destroy a worker that waits in
// SendMessageA without both waiting for each other. A call the GUI thread has
// begun always runs to its end, since it may use what the caller's arguments
// point to; a procedure must therefore not join the thread whose message it
// handles.
#pragma once

#include <functional>
#include <stop_token>

namespace win {

// Ties the calls to the GUI thread that this thread makes while the scope
// lives to `stop`. Scopes nest; the innermost one counts.
class GuiCallStopScope {
public:
    explicit GuiCallStopScope(std::stop_token stop);
    ~GuiCallStopScope();
    GuiCallStopScope(const GuiCallStopScope&) = delete;
    GuiCallStopScope& operator=(const GuiCallStopScope&) = delete;

private:
    std::stop_token m_previous;
};

namespace detail {

// Runs `work` on the GUI thread and waits for its end. False, with
// ERROR_OPERATION_ABORTED as the last error and `work` not run, when this
// thread's stop (see GuiCallStopScope) came first or the application ended
// before the GUI thread took the call up. Not for the GUI thread itself.
bool callOnGuiThread(const std::function<void()>& work);

} // namespace detail

} // namespace win
