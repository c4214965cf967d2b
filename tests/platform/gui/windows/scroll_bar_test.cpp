// A window's own scroll bars in the class library: making and removing them,
// the canvas they take, and what HORIZONTALSCROLL and VERTICALSCROLL hear of
// the bars' notifications.
#include "gui/windows/app_window.h"
#include "gui/windows/scroll_bar.h"
#include "win/gdi.h"
#include "win/system/system_colors.h"
#include "win/window.h"
#include "win/window/window_geometry.h"
#include "win/window/window_scroll_bars.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// One scroll notification as a handler saw it: the axis, whether it came from the window's own
// bar, the type, and the position asked for. The defaulted == lets EXPECT_EQ compare whole
// vectors.
struct Heard {
    bool vertical = false;
    bool windowScroll = false;
    int type = 0;
    int position = 0;
    bool operator==(const Heard&) const = default;
};

// gtest finds this printer by argument-dependent lookup, so failed comparisons print readable
// records. "other" marks a notification not from the window's own bar.
void PrintTo(const Heard& each, std::ostream* out)
{
    *out << "{" << (each.vertical ? "vertical" : "horizontal") << (each.windowScroll ? "" : ", other")
         << ", type " << each.type << ", position " << each.position << "}";
}

class ScrollingWindow : public gui::TOPAPPWINDOW {
public:
    // A fixed 300 by 200 size gives the canvas room for both bar strips.
    ScrollingWindow() { setSize({300, 200}); }

    void HORIZONTALSCROLL(gui::SCROLLEVENT& event) override
    {
        heard.push_back({false, event.ISWINDOWSCROLL(), event.TYPE(), event.POSITION()});
        // Each handler records first and then calls the base. The position test relies on the base
        // to move the bar's thumb.
        TOPAPPWINDOW::HORIZONTALSCROLL(event);
    }
    void VERTICALSCROLL(gui::SCROLLEVENT& event) override
    {
        heard.push_back({true, event.ISWINDOWSCROLL(), event.TYPE(), event.POSITION()});
        TOPAPPWINDOW::VERTICALSCROLL(event);
    }
    // Records the canvas size at every resize, so a test can see that adding a bar resizes the
    // canvas exactly once.
    void RESIZE(gui::EVENT&) override { canvases.push_back(CANVASAREA().size); }

    std::vector<Heard> heard;
    std::vector<gui::DIMENSION> canvases;
};

TEST(WindowScrollBar, ABarTakesItsStripOfTheCanvasUntilItIsRemoved)
{
    ScrollingWindow window;
    const gui::DIMENSION whole = window.CANVASAREA().size;
    // Cleared so that only resizes caused by the bar are counted.
    window.canvases.clear();

    const auto bar = window.ENABLEHORIZONTALSCROLL(true);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->THUMBPOSITION(), 0);
    EXPECT_EQ(bar->rangeMin(), 0);
    EXPECT_EQ(bar->rangeMax(), 100);
    // The horizontal bar takes a 17-pixel strip off the canvas height and leaves the width
    // unchanged.
    const gui::DIMENSION narrower{whole.width, whole.height - 17};
    EXPECT_EQ(window.CANVASAREA().size, narrower);
    EXPECT_EQ(window.canvases, std::vector<gui::DIMENSION>{narrower});
    // Asked again, the same bar.
    EXPECT_EQ(window.ENABLEHORIZONTALSCROLL(true), bar);
    bar->setThumbPosition(150);
    // 150 lies past the range maximum of 100, so the thumb clamps to 100.
    EXPECT_EQ(bar->THUMBPOSITION(), 100);

    // Disabling returns null and gives the strip back to the canvas.
    EXPECT_EQ(window.ENABLEHORIZONTALSCROLL(false), nullptr);
    EXPECT_EQ(window.CANVASAREA().size, whole);
    // The removed bar is nobody's any more.
    bar->setThumbPosition(30);
    // Once detached, the bar keeps no position: 30 is set but 0 reads back.
    EXPECT_EQ(bar->THUMBPOSITION(), 0);
    const auto again = window.ENABLEHORIZONTALSCROLL(true);
    // Enabling again makes a fresh bar at 0 rather than reviving the old object.
    EXPECT_NE(again, bar);
    EXPECT_EQ(again->THUMBPOSITION(), 0);
}

TEST(WindowScrollBar, EachNotificationAsksForAPositionWithinTheRange)
{
    struct Case {
        int from;
        win::WORD code;
        win::WORD track;
        int type;
        int position;
    };
    // Line steps move by 1 and page steps by 10, so from 40 they reach 39, 41, 30 and 50. Thumb
    // codes take the position from the high word. Top and bottom go to 0 and 100. At the ends the
    // position clamps: a line down from 100 stays 100, and a page up from 5 gives 0 rather than
    // -5.
    const Case cases[] = {
        {40, win::SB_LINEUP, 0, gui::SCROLLLINEUP, 39},
        {40, win::SB_LINEDOWN, 0, gui::SCROLLLINEDOWN, 41},
        {40, win::SB_PAGEUP, 0, gui::SCROLLPAGEUP, 30},
        {40, win::SB_PAGEDOWN, 0, gui::SCROLLPAGEDOWN, 50},
        {40, win::SB_THUMBTRACK, 60, gui::SCROLLTHUMBTRACK, 60},
        {40, win::SB_THUMBPOSITION, 77, gui::SCROLLTHUMBPOSITION, 77},
        {40, win::SB_TOP, 0, gui::SCROLLTOP, 0},
        {40, win::SB_BOTTOM, 0, gui::SCROLLBOTTOM, 100},
        {100, win::SB_LINEDOWN, 0, gui::SCROLLLINEDOWN, 100},
        {5, win::SB_PAGEUP, 0, gui::SCROLLPAGEUP, 0},
        {40, win::SB_ENDSCROLL, 0, gui::SCROLLEND, 40},
    };
    ScrollingWindow window;
    const auto horizontal = window.ENABLEHORIZONTALSCROLL(true);
    const auto vertical = window.ENABLEVERTICALSCROLL(true);
    for (const Case& c : cases) {
        for (const bool down : {false, true}) {
            // Every case runs on both bars, so both handlers are checked with the same numbers.
            const auto& bar = down ? vertical : horizontal;
            bar->setThumbPosition(c.from);
            window.heard.clear();
            win::SendMessageA(window.HANDLE(), down ? win::WM_VSCROLL : win::WM_HSCROLL,
                win::MAKEWPARAM(c.code, c.track), 0);
            EXPECT_EQ(window.heard, (std::vector<Heard>{{down, true, c.type, c.position}}))
                << "code " << c.code;
            // The library moves the bar's thumb there; the end moves nothing.
            EXPECT_EQ(bar->THUMBPOSITION(), c.position) << "code " << c.code;
        }
    }
}

TEST(WindowScrollBar, AControlsNotificationIsNoScrollOfTheWindow)
{
    ScrollingWindow window;
    const auto bar = window.ENABLEHORIZONTALSCROLL(true);
    // A child button gives a real control handle to pass as lParam.
    const win::HWND other = win::CreateWindowExA(
        0, "Button", "", win::WS_CHILD, 0, 0, 20, 20, window.HANDLE(), nullptr, nullptr, nullptr);
    // With a control's handle in lParam the message is that control's notification. No handler
    // hears it, and the window's bar stays at 0 even for SB_BOTTOM.
    win::SendMessageA(window.HANDLE(), win::WM_HSCROLL, win::MAKEWPARAM(win::SB_BOTTOM, 0),
        reinterpret_cast<win::LPARAM>(other));
    EXPECT_TRUE(window.heard.empty());
    EXPECT_EQ(bar->THUMBPOSITION(), 0);
}

TEST(WindowScrollBar, CanvasEraseFillsTheCanvasWithTheWindowsBackground)
{
    ScrollingWindow window;
    window.ENABLEVERTICALSCROLL(true);
    const win::HWND hwnd = window.HANDLE();
    const win::HDC hdc = win::GetDC(hwnd);
    win::RECT client;
    win::GetClientRect(hwnd, &client);
    // The client area is painted black first, so any pixel still black shows where CANVASERASE did
    // not paint.
    win::FillRect(hdc, &client, static_cast<win::HBRUSH>(win::GetStockObject(win::BLACK_BRUSH)));
    window.CANVASERASE();
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
    // Both the top-left and the bottom-right client pixels must show the button-face colour.
    EXPECT_EQ(win::GetPixel(hdc, 0, 0), face);
    EXPECT_EQ(win::GetPixel(hdc, client.right - 1, client.bottom - 1), face);
    win::ReleaseDC(hwnd, hdc);
}

} // namespace
