// A window's own scroll bars: the client area they leave, their settings,
// and the notifications the user's clicks and drags send.
#include "gdi_test_support.h"
#include "qt_mouse.h"
#include "scroll_bar_parts.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_scroll_bars.h"
#include "window_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <gtest/gtest.h>

namespace window_scroll_bars_test {

using namespace wintest;

constexpr RECT kPlace{5, 6, 205, 156}; // 200 x 150
constexpr int kBar = 17; // SM_CXVSCROLL, SM_CYHSCROLL

bool isInvalid(HWND hwnd)
{
    RECT update;
    return GetUpdateRect(hwnd, &update, FALSE) != FALSE;
}

SIZE reportedSize(const MessageLog& log)
{
    const auto sizes = log.of(WM_SIZE);
    if (sizes.empty())
        return {-1, -1};
    const LPARAM last = sizes.back().lParam;
    return {LOWORD(static_cast<uintptr_t>(last)), HIWORD(static_cast<uintptr_t>(last))};
}

QScrollBar* barWidget(HWND hwnd, Qt::Orientation orientation)
{
    for (QScrollBar* bar : widgetOf(hwnd)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (bar->orientation() == orientation)
            return bar;
    return nullptr;
}

using testsupport::clickAt;
using testsupport::scrollBarPart;
using testsupport::sendMouse;

// The scroll notifications of the log: SB_ code and position.
std::vector<std::pair<WORD, WORD>> scrolls(const MessageLog& log, UINT message)
{
    std::vector<std::pair<WORD, WORD>> found;
    for (const Recorded& each : log.of(message)) {
        EXPECT_EQ(each.lParam, 0);
        found.emplace_back(LOWORD(each.wParam), HIWORD(each.wParam));
    }
    return found;
}

class WindowScrollBars : public ::testing::Test {
protected:
    WindowScrollBars()
    {
        top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        child = windows.child(log, top, 1, kPlace, WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
        SCROLLINFO range;
        range.fMask = SIF_RANGE;
        range.nMax = 100;
        SetScrollInfo(child, SB_HORZ, &range, TRUE);
        SetScrollInfo(child, SB_VERT, &range, TRUE);
    }

    Windows windows;
    MessageLog log;
    HWND top = nullptr;
    HWND child = nullptr;
};

TEST_F(WindowScrollBars, TheBarsTakeTheirStripsFromTheClientAreaAndItsSurface)
{
    EXPECT_EQ(clientRect(child), (RECT{0, 0, 200 - kBar, 150 - kBar}));
    EXPECT_EQ(windowRect(child).right - windowRect(child).left, 200);
    EXPECT_EQ(reportedSize(log).cx, 200 - kBar);
    EXPECT_EQ(reportedSize(log).cy, 150 - kBar);
    const HDC hdc = GetDC(child);
    EXPECT_NE(GetPixel(hdc, 200 - kBar - 1, 150 - kBar - 1), CLR_INVALID);
    EXPECT_EQ(GetPixel(hdc, 200 - kBar, 0), CLR_INVALID);
    ReleaseDC(child, hdc);
    EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_HSCROLL);
}

TEST_F(WindowScrollBars, ShowingOrHidingABarTellsTheWindowItsNewSizeAtOnce)
{
    ASSERT_TRUE(pumpUntil([&] { return !isInvalid(child); }));
    struct Case {
        int bar;
        BOOL show;
        SIZE client;
        bool told;
    };
    for (const Case& c :
        {Case{SB_VERT, FALSE, {200, 150 - kBar}, true}, Case{SB_VERT, FALSE, {200, 150 - kBar}, false},
            Case{SB_BOTH, FALSE, {200, 150}, true}, Case{SB_BOTH, TRUE, {200 - kBar, 150 - kBar}, true}}) {
        log.messages.clear();
        EXPECT_TRUE(ShowScrollBar(child, c.bar, c.show));
        EXPECT_EQ(clientRect(child), (RECT{0, 0, c.client.cx, c.client.cy}));
        EXPECT_EQ(log.of(WM_SIZE).size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(reportedSize(log).cx, c.client.cx);
            EXPECT_EQ(reportedSize(log).cy, c.client.cy);
        }
        EXPECT_EQ((GetWindowLongA(child, GWL_STYLE) & WS_VSCROLL) != 0, c.bar == SB_BOTH && c.show);
    }
    // What the vertical bar left is the window's to paint.
    ShowScrollBar(child, SB_VERT, FALSE);
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(child, &update, FALSE));
    EXPECT_EQ(update.right, 200);
    EXPECT_LE(update.left, 200 - kBar);
}

TEST_F(WindowScrollBars, SettingsKeepThePositionWithinTheRangeLessThePage)
{
    struct Case {
        UINT mask;
        int nMin, nMax;
        UINT page;
        int pos;
        int kept;
    };
    for (const Case& c : {Case{SIF_POS, 0, 0, 0, 150, 100}, Case{SIF_POS, 0, 0, 0, -5, 0},
             Case{SIF_PAGE | SIF_POS, 0, 0, 10, 95, 91}, Case{SIF_ALL, -20, 20, 0, -30, -20},
             Case{SIF_RANGE, 5, 2, 0, 0, 5}}) {
        SCROLLINFO info;
        info.fMask = c.mask;
        info.nMin = c.nMin;
        info.nMax = c.nMax;
        info.nPage = c.page;
        info.nPos = c.pos;
        EXPECT_EQ(SetScrollInfo(child, SB_HORZ, &info, TRUE), c.kept);
        SCROLLINFO back;
        back.fMask = SIF_POS;
        ASSERT_TRUE(GetScrollInfo(child, SB_HORZ, &back));
        EXPECT_EQ(back.nPos, c.kept);
        info.fMask = SIF_ALL;
        info.nMin = 0;
        info.nMax = 100;
        info.nPage = 0;
        info.nPos = 0;
        SetScrollInfo(child, SB_HORZ, &info, TRUE);
    }
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    EXPECT_EQ(SetScrollInfo(child, SB_CTL, &info, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(child, SB_CTL, &info));
    EXPECT_FALSE(GetScrollInfo(nullptr, SB_HORZ, &info));
    const HWND edit = windows.keep(
        CreateWindowExA(0, "Edit", "", WS_CHILD, 0, 0, 50, 20, top, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ShowScrollBar(edit, SB_VERT, TRUE));
}

TEST_F(WindowScrollBars, ArrowsAndChannelAskTheWindowWhichMovesTheThumbItself)
{
    QScrollBar* vertical = barWidget(child, Qt::Vertical);
    ASSERT_TRUE(vertical);
    log.messages.clear();
    clickAt(vertical, scrollBarPart(vertical, QStyle::SC_ScrollBarAddLine).center());
    clickAt(vertical, scrollBarPart(vertical, QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(scrolls(log, WM_VSCROLL),
        (std::vector<std::pair<WORD, WORD>>{
            {SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    // Nobody set a position: the thumb stays.
    EXPECT_EQ(vertical->value(), 0);

    // A window that follows its notifications.
    log.handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_HSCROLL && LOWORD(wParam) == SB_LINEDOWN) {
            SCROLLINFO info;
            info.fMask = SIF_POS;
            info.nPos = 7;
            SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
        }
        return std::nullopt;
    };
    QScrollBar* horizontal = barWidget(child, Qt::Horizontal);
    clickAt(horizontal, scrollBarPart(horizontal, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(horizontal->value(), 7);
}

TEST_F(WindowScrollBars, ADraggedThumbTracksThenTellsWhereItWasLetGo)
{
    QScrollBar* horizontal = barWidget(child, Qt::Horizontal);
    ASSERT_TRUE(horizontal);
    const QRect thumb = scrollBarPart(horizontal, QStyle::SC_ScrollBarSlider);
    const QRect groove = scrollBarPart(horizontal, QStyle::SC_ScrollBarGroove);
    log.messages.clear();
    sendMouse(horizontal, QEvent::MouseButtonPress, thumb.center(), Qt::LeftButton);
    const QPoint middle(thumb.center().x() + (groove.width() - thumb.width()) / 2, thumb.center().y());
    sendMouse(horizontal, QEvent::MouseMove, middle, Qt::LeftButton);
    SCROLLINFO info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    ASSERT_TRUE(GetScrollInfo(child, SB_HORZ, &info));
    EXPECT_EQ(info.nPos, 0);
    EXPECT_NEAR(info.nTrackPos, 50, 2);
    sendMouse(horizontal, QEvent::MouseButtonRelease, middle, Qt::NoButton);

    const auto told = scrolls(log, WM_HSCROLL);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0], (std::pair<WORD, WORD>{SB_THUMBTRACK, WORD(info.nTrackPos)}));
    EXPECT_EQ(told[1], (std::pair<WORD, WORD>{SB_THUMBPOSITION, WORD(info.nTrackPos)}));
    EXPECT_EQ(told[2].first, SB_ENDSCROLL);
    // Let go without a position set, the thumb goes back.
    EXPECT_EQ(horizontal->value(), 0);
}

} // namespace window_scroll_bars_test
