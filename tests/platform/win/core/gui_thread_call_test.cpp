// Another thread's calls on the GUI thread: the GUI thread can stop and join
// a worker that waits in SendMessageA or MessageBoxA, and the worker's call
// then never runs.
#include "thread_test_support.h"
#include "win/core/gui_thread_call.h"
#include "win/core/last_error.h"
#include "win/dialogs/message_box.h"
#include "window_test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stop_token>
#include <thread>

namespace {

using namespace wintest;

// Runs `act` on the GUI thread once a queued call reaches it after `armed`,
// before the call itself runs: the caller is then certainly waiting for it.
class OnQueuedCall : public QObject {
public:
    OnQueuedCall(const std::atomic<bool>& armed, std::function<void()> act)
        : m_armed(armed)
        , m_act(std::move(act))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~OnQueuedCall() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_act && m_armed && watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
            std::exchange(m_act, nullptr)();
        return false;
    }

private:
    const std::atomic<bool>& m_armed;
    std::function<void()> m_act;
};

struct Waiting {
    const char* name;
    // Called on the worker; its result and the worker's last error are kept.
    std::function<LRESULT(HWND)> call;
    LRESULT stoppedResult;
};

class StoppingAWaitingWorker : public testing::TestWithParam<Waiting> { };

TEST_P(StoppingAWaitingWorker, LetsTheGuiThreadJoinIt)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const threadtest::HangGuard guard("the GUI thread could not join a worker waiting for it");
    std::atomic<bool> calling = false;
    std::optional<std::jthread> worker;
    // Destroying a std::jthread asks it to stop, then joins it.
    const OnQueuedCall join(calling, [&] { worker.reset(); });
    LRESULT result = -1;
    DWORD error = ERROR_SUCCESS;

    worker.emplace([&](std::stop_token stop) {
        const GuiCallStopScope scope(stop);
        calling = true;
        result = GetParam().call(top);
        error = GetLastError();
    });
    ASSERT_TRUE(pumpUntil([&] { return !worker; }));

    EXPECT_EQ(result, GetParam().stoppedResult);
    EXPECT_EQ(error, ERROR_OPERATION_ABORTED);
    // The abandoned call never runs, now or later.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.of(WM_USER).empty());
}

INSTANTIATE_TEST_SUITE_P(GuiThreadCall, StoppingAWaitingWorker,
    testing::Values(Waiting{"SendMessageA", [](HWND hwnd) { return SendMessageA(hwnd, WM_USER, 1, 2); }, 0},
        // Nobody answers a stopped thread's box: it gives its cancel answer.
        Waiting{"MessageBoxA",
            [](HWND hwnd) { return LRESULT{MessageBoxA(hwnd, "SetCommMask failed!", "Watch", MB_OKCANCEL)}; },
            IDCANCEL}),
    [](const testing::TestParamInfo<Waiting>& info) { return std::string(info.param.name); });

TEST(GuiThreadCall, AStoppedThreadSendsNothing)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    std::stop_source stopped;
    stopped.request_stop();
    LRESULT result = -1;
    DWORD error = ERROR_SUCCESS;

    std::thread other([&] {
        const GuiCallStopScope scope(stopped.get_token());
        result = SendMessageA(top, WM_USER, 1, 2);
        error = GetLastError();
    });
    other.join();
    QCoreApplication::processEvents();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(error, ERROR_OPERATION_ABORTED);
    EXPECT_TRUE(log.of(WM_USER).empty());
}

TEST(GuiThreadCall, AWorkerThatIsNotStoppedGetsItsAnswer)
{
    Windows windows;
    MessageLog log;
    log.handler = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_USER)
            return static_cast<LRESULT>(wParam) + lParam;
        return std::nullopt;
    };
    const HWND top = windows.top(log);
    std::atomic<bool> done = false;
    LRESULT result = 0;

    std::jthread worker([&](std::stop_token stop) {
        const GuiCallStopScope scope(stop);
        result = SendMessageA(top, WM_USER, 20, 22);
        done = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    worker.join();

    EXPECT_EQ(result, 42);
}

} // namespace
