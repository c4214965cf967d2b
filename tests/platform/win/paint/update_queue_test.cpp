// When the idle loop sends WM_PAINT: on while a procedure runs a modal loop
// inside its own WM_PAINT.
#include "win/dialogs/message_box.h"
#include "win/layer_state.h"
#include "win/paint/paint_cycle.h"
#include "window_test_support.h"

#include <QEvent>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

std::size_t paintsOf(const MessageLog& log, HWND hwnd)
{
    std::size_t count = 0;
    for (const Recorded& each : log.of(WM_PAINT))
        count += each.hwnd == hwnd ? 1 : 0;
    return count;
}

// Counts the events an object receives: the idle loop's dispatch is one.
class EventCounter : public QObject {
public:
    explicit EventCounter(QObject* watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    ~EventCounter() override { m_watched->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
    int count = 0;

private:
    QObject* m_watched;
};

// Answers a modal call as a user would after a while: it runs Qt's loop until
// `whileOpen` is done, as the open dialog's loop does.
class PumpingAnswerer : public ModalAnswerer {
public:
    explicit PumpingAnswerer(std::function<void()> whileOpen)
        : m_whileOpen(std::move(whileOpen))
        , m_previous(setModalAnswerer(this))
    { }
    ~PumpingAnswerer() override { setModalAnswerer(m_previous); }
    PumpingAnswerer(const PumpingAnswerer&) = delete;
    PumpingAnswerer& operator=(const PumpingAnswerer&) = delete;

    std::optional<ModalAnswer> answerTo(const ModalCall&) override
    {
        m_whileOpen();
        ++answered;
        return ModalAnswer{IDOK, {}};
    }
    int answered = 0;

private:
    std::function<void()> m_whileOpen;
    ModalAnswerer* m_previous;
};

TEST(UpdateQueue, WindowsKeepPaintingWhileAPaintRunsAModalLoop)
{
    Windows windows;
    MessageLog log;
    const HWND asking = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND other = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(pumpUntil([&] { return paintsOf(log, asking) > 0 && paintsOf(log, other) > 0; }));

    bool otherPaintedMeanwhile = false;
    int idleEvents = -1;
    PumpingAnswerer user([&] {
        InvalidateRect(other, nullptr, TRUE);
        const std::size_t before = paintsOf(log, other);
        otherPaintedMeanwhile
            = pumpUntil([&] { return paintsOf(log, other) > before; }, std::chrono::seconds(2));
        // Nothing is left to paint: the loop idles without dispatching again and again.
        const EventCounter dispatches(&detail::LayerState::get());
        for (int round = 0; round < 100; ++round)
            QCoreApplication::processEvents();
        idleEvents = dispatches.count;
    });
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == asking && message == WM_PAINT && user.answered == 0)
            MessageBoxA(hwnd, "Go on?", "Painting", MB_OKCANCEL);
        return std::nullopt;
    };

    InvalidateRect(asking, nullptr, TRUE);
    ASSERT_TRUE(pumpUntil([&] { return user.answered > 0; }));

    EXPECT_TRUE(otherPaintedMeanwhile);
    EXPECT_LT(idleEvents, 10);
    // The asking window's paint went on after the answer and validated it.
    EXPECT_FALSE(GetUpdateRect(asking, nullptr, FALSE));
}

} // namespace
