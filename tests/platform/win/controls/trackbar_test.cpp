// The trackbar: its messages (a table over one trackbar), what keys, thumb
// drags and presses on the channel tell the parent, and its picture.
#include "controls_test_support.h"
#include "pump_until.h"
#include "win/controls/trackbar.h"
#include "win/controls/trackbar_layout.h"
#include "win/message/timers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

namespace trackbar_test {

using namespace controlstest;

constexpr RECT kPlace{10, 10, 210, 40};
constexpr int kId = 7;

// A WM_HSCROLL the parent got: the code, the position beside it, and whose.
struct Scroll {
    WORD code = 0;
    WORD position = 0;
    HWND from = nullptr;
    bool operator==(const Scroll&) const = default;
};

void PrintTo(const Scroll& each, std::ostream* out)
{
    *out << "{code " << each.code << ", position " << each.position << "}";
}

class Trackbar : public ControlsTest {
protected:
    HWND make(
        DWORD style = TBS_AUTOTICKS | WS_TABSTOP, LONG minimum = 0, LONG maximum = 20, LONG position = 0)
    {
        const HWND bar = control(TRACKBAR_CLASSA, "", style, kPlace, kId);
        SendMessageA(
            bar, TBM_SETRANGE, FALSE, MAKELPARAM(static_cast<WORD>(minimum), static_cast<WORD>(maximum)));
        SendMessageA(bar, TBM_SETPOS, TRUE, position);
        settle();
        log.messages.clear();
        return bar;
    }

    std::vector<Scroll> scrolls() const
    {
        std::vector<Scroll> found;
        for (const Recorded& each : log.of(WM_HSCROLL))
            found.push_back({LOWORD(each.wParam), HIWORD(each.wParam), reinterpret_cast<HWND>(each.lParam)});
        return found;
    }

    static LRESULT position(HWND bar) { return SendMessageA(bar, TBM_GETPOS, 0, 0); }

    static RECT thumbOf(HWND bar)
    {
        RECT thumb;
        SendMessageA(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        return thumb;
    }

    // The thumb's centre when it stands at `at`, found by moving it there.
    static int xOfPosition(HWND bar, LONG at)
    {
        const LRESULT was = position(bar);
        SendMessageA(bar, TBM_SETPOS, FALSE, at);
        const RECT thumb = thumbOf(bar);
        SendMessageA(bar, TBM_SETPOS, FALSE, was);
        return (thumb.left + thumb.right - 1) / 2;
    }

    static void mouse(HWND bar, QEvent::Type type, int x)
    {
        QWidget* widget = widgetOf(bar);
        const QPointF where(x, 10);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, where, widget->mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static void key(HWND bar, QEvent::Type type, int qtKey)
    {
        QKeyEvent event(type, qtKey, Qt::NoModifier);
        QApplication::sendEvent(widgetOf(bar), &event);
    }
};

TEST_F(Trackbar, MessagesKeepRangePositionAndSizesAndTellNobody)
{
    const HWND bar = control(TRACKBAR_CLASSA, "", 0, kPlace, kId);
    struct Step {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };
    const auto range = [](int minimum, int maximum) {
        return MAKELPARAM(static_cast<WORD>(minimum), static_cast<WORD>(maximum));
    };
    const Step steps[] = {
        {"the range starts at 0", TBM_GETRANGEMIN, 0, 0, 0},
        {"and ends at 100", TBM_GETRANGEMAX, 0, 0, 100},
        {"the position at 0", TBM_GETPOS, 0, 0, 0},
        {"a page is a fifth of the range", TBM_GETPAGESIZE, 0, 0, 20},
        {"a line is 1", TBM_GETLINESIZE, 0, 0, 1},
        {"move", TBM_SETPOS, TRUE, 70, 0},
        {"moved", TBM_GETPOS, 0, 0, 70},
        {"a smaller range", TBM_SETRANGE, TRUE, range(0, 20), 0},
        {"its maximum", TBM_GETRANGEMAX, 0, 0, 20},
        {"the position is clamped into it", TBM_GETPOS, 0, 0, 20},
        {"the page follows the range", TBM_GETPAGESIZE, 0, 0, 4},
        {"past the end", TBM_SETPOS, TRUE, 99, 0},
        {"stays at the end", TBM_GETPOS, 0, 0, 20},
        {"below the start", TBM_SETPOS, TRUE, -3, 0},
        {"stays at the start", TBM_GETPOS, 0, 0, 0},
        {"a negative minimum in 16 bits", TBM_SETRANGE, FALSE, range(-10, 10), 0},
        {"read back signed", TBM_GETRANGEMIN, 0, 0, -10},
        {"a minimum of 32 bits", TBM_SETRANGEMIN, FALSE, -100000, 0},
        {"read back", TBM_GETRANGEMIN, 0, 0, -100000},
        {"a maximum of 32 bits", TBM_SETRANGEMAX, TRUE, 100000, 0},
        {"read back too", TBM_GETRANGEMAX, 0, 0, 100000},
        {"the page size is set, the one before returned", TBM_SETPAGESIZE, 0, 3, 40000},
        {"kept", TBM_GETPAGESIZE, 0, 0, 3},
        {"the line size likewise", TBM_SETLINESIZE, 0, 2, 1},
        {"line kept", TBM_GETLINESIZE, 0, 0, 2},
        {"a tick inside the range", TBM_SETTIC, 0, 15, TRUE},
        {"a tick outside it", TBM_SETTIC, 0, 200000, FALSE},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(SendMessageA(bar, step.message, step.wParam, step.lParam), step.result);
    }
    EXPECT_TRUE(scrolls().empty()) << "what the program does tells nobody";
}

TEST_F(Trackbar, KeysMoveTheThumbAndTheirReleaseEndsTheSlide)
{
    const HWND bar = make(TBS_AUTOTICKS | WS_TABSTOP, 0, 20, 10);
    SendMessageA(bar, TBM_SETPAGESIZE, 0, 4);
    SetFocus(bar);
    ASSERT_TRUE(pumpUntil([bar] { return GetFocus() == bar; }));
    struct Case {
        const char* name;
        int key;
        WORD code;
        LRESULT position;
    };
    const Case cases[] = {
        {"right: a line down", Qt::Key_Right, TB_LINEDOWN, 11},
        {"down: a line down", Qt::Key_Down, TB_LINEDOWN, 12},
        {"left: a line up", Qt::Key_Left, TB_LINEUP, 11},
        {"up: a line up", Qt::Key_Up, TB_LINEUP, 10},
        {"page down", Qt::Key_PageDown, TB_PAGEDOWN, 14},
        {"page up", Qt::Key_PageUp, TB_PAGEUP, 10},
        {"home: the top", Qt::Key_Home, TB_TOP, 0},
        {"left at the start stays", Qt::Key_Left, TB_LINEUP, 0},
        {"end: the bottom", Qt::Key_End, TB_BOTTOM, 20},
        {"page down at the end stays", Qt::Key_PageDown, TB_PAGEDOWN, 20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        log.messages.clear();
        key(bar, QEvent::KeyPress, each.key);
        EXPECT_EQ(position(bar), each.position);
        key(bar, QEvent::KeyRelease, each.key);
        EXPECT_EQ(scrolls(), (std::vector<Scroll>{{each.code, 0, bar}, {TB_ENDTRACK, 0, bar}}));
    }

    log.messages.clear();
    key(bar, QEvent::KeyPress, Qt::Key_A);
    key(bar, QEvent::KeyRelease, Qt::Key_A);
    EXPECT_TRUE(scrolls().empty()) << "other keys are no slide";
    EXPECT_EQ(SendMessageA(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS) << "the dialog leaves it the arrows";
}

TEST_F(Trackbar, DraggingTheThumbTracksItAndEndsWithTheFinalPosition)
{
    const HWND bar = make(TBS_AUTOTICKS, 0, 20, 5);
    const RECT thumb = thumbOf(bar);
    // Taken 3 pixels right of its centre: it keeps that distance to the mouse.
    const int grip = xOfPosition(bar, 5) + 3;
    ASSERT_TRUE(grip >= thumb.left && grip < thumb.right);

    mouse(bar, QEvent::MouseButtonPress, grip);
    EXPECT_EQ(GetFocus(), bar) << "a press takes the focus";
    EXPECT_TRUE(scrolls().empty()) << "taking the thumb moves nothing";
    mouse(bar, QEvent::MouseMove, xOfPosition(bar, 9) + 3);
    mouse(bar, QEvent::MouseMove, xOfPosition(bar, 9) + 3);
    mouse(bar, QEvent::MouseMove, xOfPosition(bar, 12) + 3);
    EXPECT_EQ(position(bar), 12);
    mouse(bar, QEvent::MouseButtonRelease, xOfPosition(bar, 12) + 3);

    EXPECT_EQ(scrolls(),
        (std::vector<Scroll>{{TB_THUMBTRACK, 9, bar}, {TB_THUMBTRACK, 12, bar}, {TB_THUMBPOSITION, 12, bar},
            {TB_ENDTRACK, 0, bar}}))
        << "one track per new position";

    // Out past the end the thumb stays at the maximum; released where it was
    // taken, a drag still ends with its position.
    log.messages.clear();
    mouse(bar, QEvent::MouseButtonPress, xOfPosition(bar, 12));
    mouse(bar, QEvent::MouseMove, kPlace.right + 50);
    EXPECT_EQ(position(bar), 20);
    mouse(bar, QEvent::MouseMove, xOfPosition(bar, 12));
    mouse(bar, QEvent::MouseButtonRelease, xOfPosition(bar, 12));
    EXPECT_EQ(scrolls(),
        (std::vector<Scroll>{{TB_THUMBTRACK, 20, bar}, {TB_THUMBTRACK, 12, bar}, {TB_THUMBPOSITION, 12, bar},
            {TB_ENDTRACK, 0, bar}}));
}

TEST_F(Trackbar, PressingTheChannelPagesTowardsTheMouseWhileHeld)
{
    const HWND bar = make(TBS_AUTOTICKS, 0, 20, 4);
    SendMessageA(bar, TBM_SETPAGESIZE, 0, 5);
    const int mouseX = xOfPosition(bar, 17);

    mouse(bar, QEvent::MouseButtonPress, mouseX);
    EXPECT_EQ(position(bar), 9);
    // The repetition comes from the trackbar's timer.
    SendMessageA(bar, WM_TIMER, detail::kTrackbarRepeatTimer, 0);
    EXPECT_EQ(position(bar), 14);
    SendMessageA(bar, WM_TIMER, detail::kTrackbarRepeatTimer, 0);
    EXPECT_EQ(position(bar), 17) << "never past the mouse";
    SendMessageA(bar, WM_TIMER, detail::kTrackbarRepeatTimer, 0);
    EXPECT_EQ(position(bar), 17) << "the thumb under the mouse stops";
    mouse(bar, QEvent::MouseButtonRelease, mouseX);
    SendMessageA(bar, WM_TIMER, detail::kTrackbarRepeatTimer, 0);

    EXPECT_EQ(scrolls(),
        (std::vector<Scroll>{
            {TB_PAGEDOWN, 0, bar}, {TB_PAGEDOWN, 0, bar}, {TB_PAGEDOWN, 0, bar}, {TB_ENDTRACK, 0, bar}}));

    log.messages.clear();
    mouse(bar, QEvent::MouseButtonPress, xOfPosition(bar, 0));
    mouse(bar, QEvent::MouseButtonRelease, xOfPosition(bar, 0));
    EXPECT_EQ(position(bar), 12);
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{{TB_PAGEUP, 0, bar}, {TB_ENDTRACK, 0, bar}}));
}

TEST_F(Trackbar, AParentThatDestroysItOnANotificationEndsTheSlide)
{
    const HWND bar = make(TBS_AUTOTICKS, 0, 20, 5);
    log.handler = [bar](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_HSCROLL && LOWORD(wParam) == TB_THUMBPOSITION)
            DestroyWindow(bar);
        return std::nullopt;
    };
    const int x = xOfPosition(bar, 5);
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(x), 5));
    SendMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(xOfPosition(bar, 8)), 5));
    SendMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(static_cast<WORD>(xOfPosition(bar, 8)), 5));
    EXPECT_FALSE(IsWindow(bar));
    EXPECT_EQ(scrolls(), (std::vector<Scroll>{{TB_THUMBTRACK, 8, bar}, {TB_THUMBPOSITION, 8, bar}}));
}

TEST_F(Trackbar, ItPaintsChannelThumbAndTicksOverTheParentsBrush)
{
    const HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    log.handler = [yellow](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(yellow);
        return std::nullopt;
    };
    const HWND bar = make(0, 0, 20, 10);
    SendMessageA(bar, TBM_SETTIC, 0, 15);
    settle();

    const RECT thumb = thumbOf(bar);
    RECT channel;
    SendMessageA(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const COLORREF ink = sysColor(COLOR_BTNTEXT);
    const int tickY = kPlace.top + thumb.bottom + 1;

    EXPECT_EQ(at(kPlace.left + 1, kPlace.top + 1), RGB(255, 255, 0)) << "the parent's brush";
    EXPECT_EQ(at(kPlace.left + (thumb.left + thumb.right) / 2, kPlace.top + (thumb.top + thumb.bottom) / 2),
        sysColor(COLOR_BTNFACE))
        << "the thumb's face";
    EXPECT_EQ(at(kPlace.left + thumb.left, kPlace.top + thumb.top), sysColor(COLOR_BTNHIGHLIGHT)) << "raised";
    EXPECT_EQ(at(kPlace.left + channel.left, kPlace.top + channel.top), sysColor(COLOR_BTNSHADOW))
        << "sunken";
    for (const LONG tick : {0, 15, 20})
        EXPECT_EQ(at(kPlace.left + xOfPosition(bar, tick), tickY), ink) << "a tick at " << tick;
    EXPECT_NE(at(kPlace.left + xOfPosition(bar, 5), tickY), ink) << "none where none was set";
    EXPECT_LT(tickY + detail::kTrackbarTickLength, kPlace.bottom);

    SendMessageA(bar, TBM_CLEARTICS, TRUE, 0);
    settle();
    EXPECT_NE(at(kPlace.left + xOfPosition(bar, 15), tickY), ink) << "cleared";
    EXPECT_EQ(at(kPlace.left + xOfPosition(bar, 20), tickY), ink) << "the last one stays";
    DeleteObject(yellow);
}

TEST_F(Trackbar, AutomaticTicksFollowTheFrequencyAndTheStyleSaysWhere)
{
    struct Case {
        const char* name;
        DWORD style;
        bool above;
        bool below;
    };
    const Case cases[] = {
        {"below by default", TBS_AUTOTICKS, false, true},
        {"above", TBS_AUTOTICKS | TBS_TOP, true, false},
        {"on both sides", TBS_AUTOTICKS | TBS_BOTH, true, true},
        {"none", TBS_AUTOTICKS | TBS_NOTICKS, false, false},
    };
    const COLORREF ink = sysColor(COLOR_BTNTEXT);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const HWND bar = make(each.style, 0, 20, 0);
        SendMessageA(bar, TBM_SETTICFREQ, 5, 0);
        settle();
        const RECT thumb = thumbOf(bar);
        const int below = kPlace.top + thumb.bottom + 1;
        const int above = kPlace.top + thumb.top - 2;
        for (const LONG tick : {5, 10, 15, 20}) {
            const int x = kPlace.left + xOfPosition(bar, tick);
            EXPECT_EQ(at(x, below) == ink, each.below) << "below at " << tick;
            EXPECT_EQ(at(x, above) == ink, each.above) << "above at " << tick;
        }
        EXPECT_NE(at(kPlace.left + xOfPosition(bar, 7), below), ink) << "none between";
        DestroyWindow(bar);
        settle();
    }
}

} // namespace trackbar_test

namespace trackbar_test {

TEST(TrackbarLayout, PositionsAndThumbPlacesMapBothWays)
{
    const detail::TrackbarLayout layout = detail::trackbarLayout({0, 0, 200, 30}, 0);
    EXPECT_EQ(detail::thumbCentreOf(layout, 0, 20, 0), layout.firstX);
    EXPECT_EQ(detail::thumbCentreOf(layout, 0, 20, 20), layout.lastX);
    EXPECT_EQ(detail::thumbCentreOf(layout, 5, 5, 5), layout.firstX) << "an empty range";
    EXPECT_EQ(detail::thumbCentreOf(layout, 5, 2, 3), layout.firstX) << "a range turned round";
    EXPECT_EQ(detail::positionAtX(layout, 5, 5, 100), 5);
    for (LONG at = 0; at <= 20; ++at)
        EXPECT_EQ(detail::positionAtX(layout, 0, 20, detail::thumbCentreOf(layout, 0, 20, at)), at);
    EXPECT_EQ(detail::positionAtX(layout, 0, 20, -50), 0);
    EXPECT_EQ(detail::positionAtX(layout, 0, 20, 500), 20);
    // The whole 32-bit range without overflow.
    constexpr LONG low = std::numeric_limits<LONG>::min();
    constexpr LONG high = std::numeric_limits<LONG>::max();
    EXPECT_EQ(detail::thumbCentreOf(layout, low, high, high), layout.lastX);
    EXPECT_EQ(detail::positionAtX(layout, low, high, layout.lastX), high);
    EXPECT_EQ(detail::positionAtX(layout, low, high, layout.firstX), low);
}

} // namespace trackbar_test
