// When and in which order the idle loop sends WM_PAINT: parents before their
// children, overlapping siblings from the bottom up, and on while a procedure
// runs a modal loop inside its own WM_PAINT.
#include "gdi_test_support.h"
#include "win/dialogs/message_box.h"
#include "win/layer_state.h"
#include "win/paint/paint_cycle.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QEvent>
#include <QObject>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace gditest;
using namespace wintest;

std::size_t paintsOf(const MessageLog& log, HWND hwnd)
{
    std::size_t count = 0;
    for (const Recorded& each : log.of(WM_PAINT))
        count += each.hwnd == hwnd ? 1 : 0;
    return count;
}

// Each window of `colors` paints its whole client area in its colour.
std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> filling(
    const std::map<HWND, COLORREF>& colors)
{
    return [&colors](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        const auto found = colors.find(hwnd);
        if (message != WM_PAINT || found == colors.end())
            return std::nullopt;
        PAINTSTRUCT paint;
        const HDC hdc = BeginPaint(hwnd, &paint);
        RECT client;
        GetClientRect(hwnd, &client);
        const HBRUSH brush = CreateSolidBrush(found->second);
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &paint);
        return 0;
    };
}

TEST(UpdateQueue, OverlappingSiblingsPaintFromTheBottomUp)
{
    Windows windows;
    MessageLog log;
    std::map<HWND, COLORREF> colors;
    log.handler = filling(colors);
    const HWND parent = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // They overlap from 40, 40 to 60, 60 of the parent's client area; the
    // first made is on top.
    const HWND red = windows.child(log, parent, 1, {10, 10, 60, 60}, WS_VISIBLE, kParentDcClassName);
    const HWND blue = windows.child(log, parent, 2, {40, 40, 90, 90}, WS_VISIBLE, kParentDcClassName);
    colors = {{red, kRed}, {blue, kBlue}};
    ASSERT_TRUE(pumpUntil([&] { return paintsOf(log, red) > 0 && paintsOf(log, blue) > 0; }));

    struct Case {
        const char* name;
        std::vector<HWND> invalidated; // in this order
    };
    const Case cases[] = {
        {"the parent", {parent}},
        {"the red one, then the blue one", {red, blue}},
        {"the blue one, then the red one", {blue, red}},
    };
    // SetWindowPos raises the bottom one over the other, and back.
    for (const HWND raised : {HWND{}, blue, red}) {
        if (raised)
            SetWindowPos(raised, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        const HWND top = GetWindow(parent, GW_CHILD);
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(each.name) + (top == red ? ", red on top" : ", blue on top"));
            log.messages.clear();
            for (HWND hwnd : each.invalidated)
                InvalidateRect(hwnd, nullptr, FALSE);
            ASSERT_TRUE(pumpUntil([&] { return paintsOf(log, red) > 0 && paintsOf(log, blue) > 0; }));
            EXPECT_EQ(surfaceAt(parent, 50, 50), colors.at(top));
            EXPECT_EQ(surfaceAt(parent, 20, 20), kRed);
            EXPECT_EQ(surfaceAt(parent, 80, 80), kBlue);
        }
    }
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
