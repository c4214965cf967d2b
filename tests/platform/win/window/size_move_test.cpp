// A user's drag of a frame is simulated by changing the widget behind the
// handle directly, which does not pass through the layer's own setters.
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <tuple>

namespace size_move_test {

using namespace wintest;
using namespace std::chrono_literals;
using Sequence = std::vector<std::pair<HWND, UINT>>;

auto asTuple(const RECT& rect)
{
    return std::make_tuple(rect.left, rect.top, rect.right, rect.bottom);
}

LONG widthOf(const RECT& rect)
{
    return rect.right - rect.left;
}

class SizeMove : public testing::Test {
protected:
    SizeMove()
        : m_tracker(detail::eventBridge().sizeMove())
        , m_quiet(m_tracker.quietPeriod())
    {
        m_tracker.setQuietPeriod(20ms);
    }
    ~SizeMove() override { m_tracker.setQuietPeriod(m_quiet); }

    // Until the drags have ended (a safety limit, not a timing).
    bool pumpUntilEnded(std::size_t drags = 1)
    {
        return pumpUntil([&] { return log.of(WM_EXITSIZEMOVE).size() >= drags; });
    }
    HWND shownTop() { return windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE); }

    MessageLog log;
    Windows windows;

private:
    detail::SizeMoveTracker& m_tracker;
    std::chrono::milliseconds m_quiet;
};

TEST_F(SizeMove, AUserResizeProposesEachSizeBetweenEnterAndExit)
{
    const HWND top = shownTop();
    std::vector<RECT> proposed;
    log.handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_SIZING) {
            EXPECT_EQ(wParam, WMSZ_BOTTOMRIGHT);
            proposed.push_back(*reinterpret_cast<const RECT*>(lParam));
        }
        return std::nullopt;
    };
    log.messages.clear();
    QWidget* widget = widgetOf(top);

    widget->resize(350, 250);
    widget->resize(360, 270);
    ASSERT_TRUE(pumpUntilEnded());

    EXPECT_EQ(log.sequence({WM_ENTERSIZEMOVE, WM_SIZING, WM_SIZE, WM_EXITSIZEMOVE}),
        (Sequence{{top, WM_ENTERSIZEMOVE}, {top, WM_SIZING}, {top, WM_SIZE}, {top, WM_SIZING}, {top, WM_SIZE},
            {top, WM_EXITSIZEMOVE}}));
    EXPECT_EQ(log.of(WM_SIZE).back().lParam, MAKELPARAM(360, 270));
    // The outer rectangle on the screen, as it is once the size is taken.
    RECT outer;
    GetWindowRect(top, &outer);
    ASSERT_EQ(proposed.size(), 2U);
    EXPECT_EQ(asTuple(proposed.back()), asTuple(outer));
    EXPECT_EQ(widthOf(proposed.back()) - widthOf(proposed.front()), 10);

    // Another drag later is a drag of its own.
    widget->resize(370, 270);
    ASSERT_TRUE(pumpUntilEnded(2));
    EXPECT_EQ(log.of(WM_ENTERSIZEMOVE).size(), 2U);
}

TEST_F(SizeMove, AUserMoveProposesNoSize)
{
    const HWND top = shownTop();
    log.messages.clear();

    widgetOf(top)->move(40, 50);
    ASSERT_TRUE(pumpUntilEnded());

    EXPECT_EQ(log.sequence({WM_ENTERSIZEMOVE, WM_SIZING, WM_MOVE, WM_SIZE, WM_EXITSIZEMOVE}),
        (Sequence{{top, WM_ENTERSIZEMOVE}, {top, WM_MOVE}, {top, WM_EXITSIZEMOVE}}));
}

TEST_F(SizeMove, TheProgramsChangesWindowStatesAndChildrenMakeNoDrag)
{
    const HWND top = shownTop();
    const HWND child = windows.child(log, top);
    QWidget* widget = widgetOf(top);
    MoveWindow(top, 30, 40, 400, 300, TRUE);
    SetWindowPos(top, HWND_TOP, 0, 0, 420, 310, SWP_NOMOVE | SWP_NOZORDER);
    widgetOf(child)->resize(30, 20);
    widgetOf(child)->move(2, 3);
    const QRect placed(widget->pos(), widget->size());
    const auto settled = [&] { return QRect(widget->pos(), widget->size()) == placed; };
    // Each state change is left to settle: the window system answers late.
    ShowWindow(top, SW_MAXIMIZE);
    ASSERT_TRUE(pumpUntil([&] { return !settled(); }));
    ShowWindow(top, SW_RESTORE);
    ASSERT_TRUE(pumpUntil(settled));
    // What the user maximises and restores comes as WM_SYSCOMMAND, once
    // each. (Refusing any more keeps a layer that mistakes the window
    // system's late answers for the user's from going round for ever.)
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_SYSCOMMAND && log.of(WM_SYSCOMMAND).size() > 2)
            return 0;
        return std::nullopt;
    };
    widget->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(pumpUntil([&] { return widget->isMaximized() && !settled(); }));
    widget->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(pumpUntil(settled));
    EXPECT_EQ(log.of(WM_SYSCOMMAND).size(), 2U);
    // The user's drag afterwards is the only one.
    widget->resize(widget->width() + 7, widget->height());
    ASSERT_TRUE(pumpUntilEnded());

    EXPECT_EQ(log.sequence({WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE}),
        (Sequence{{top, WM_ENTERSIZEMOVE}, {top, WM_SIZING}, {top, WM_EXITSIZEMOVE}}));
}

TEST_F(SizeMove, AProcedureThatPlacesItselfOnEverySizeMakesNoFurtherDrag)
{
    const HWND top = shownTop();
    log.handler = [top](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == top && message == WM_SIZE && wParam == SIZE_RESTORED)
            MoveWindow(top, 30, 40, 420, 310, TRUE);
        return std::nullopt;
    };
    log.messages.clear();

    widgetOf(top)->resize(200, 100);
    ASSERT_TRUE(pumpUntilEnded());

    RECT outer;
    GetWindowRect(top, &outer);
    EXPECT_EQ(asTuple(outer), std::make_tuple(30, 40, 450, 350));
    EXPECT_EQ(log.sequence({WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE}),
        (Sequence{{top, WM_ENTERSIZEMOVE}, {top, WM_SIZING}, {top, WM_EXITSIZEMOVE}}));
}

TEST_F(SizeMove, TheProcedureMayChangeTheProposedRectangle)
{
    constexpr LONG kNarrowest = 400;
    const HWND top = shownTop();
    log.handler = [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_SIZING)
            return std::nullopt;
        auto* rect = reinterpret_cast<RECT*>(lParam);
        rect->right = std::max(rect->right, rect->left + kNarrowest);
        return TRUE;
    };
    log.messages.clear();
    QWidget* widget = widgetOf(top);

    widget->resize(150, 260);
    ASSERT_TRUE(pumpUntilEnded());

    RECT outer;
    GetWindowRect(top, &outer);
    EXPECT_EQ(widthOf(outer), kNarrowest);
    EXPECT_EQ(widget->height(), 260);
    EXPECT_EQ(log.of(WM_SIZING).size(), 1U);
    EXPECT_EQ(log.of(WM_ENTERSIZEMOVE).size(), 1U);
    // The procedure hears only of the size it allowed.
    for (const Recorded& size : log.of(WM_SIZE))
        EXPECT_EQ(size.lParam, MAKELPARAM(static_cast<WORD>(widget->width()), 260));
}

TEST_F(SizeMove, AWindowDestroyedDuringItsDragHearsNoMore)
{
    const HWND gone = shownTop();
    const HWND kept = shownTop();
    log.messages.clear();

    widgetOf(gone)->resize(250, 150);
    DestroyWindow(gone);
    widgetOf(kept)->resize(250, 150);
    // Both drags had the same quiet period; the first would have ended first.
    ASSERT_TRUE(pumpUntilEnded());

    EXPECT_EQ(log.sequence({WM_EXITSIZEMOVE}), (Sequence{{kept, WM_EXITSIZEMOVE}}));
}

} // namespace size_move_test
