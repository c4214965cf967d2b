// Placing windows on fixed screens: the minimum size and the limits of the
// screen or the owner's canvas, centring, and the close box.
#include "frame/funclib/window_placement.h"
#include "gui/windows/app_window.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

using gui::DIMENSION;
using gui::POINT;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

win::test::ScreenLayout screens(int monitors)
{
    win::test::ScreenLayout layout;
    layout.primary = {0, 0, kScreenWidth, kScreenHeight};
    layout.workArea = layout.primary;
    layout.virtualScreen = {0, 0, kScreenWidth * monitors, kScreenHeight};
    layout.monitors = monitors;
    return layout;
}

// A frameless window: its canvas is as large as the window.
class Owner : public gui::TOPAPPWINDOW {
public:
    Owner(int left, int top, int width, int height)
        : TOPAPPWINDOW(nullptr, win::WS_POPUP)
    {
        win::MoveWindow(HANDLE(), left, top, width, height, win::FALSE);
    }
};

win::RECT outerRect(const gui::WINDOW& window)
{
    win::RECT rect;
    win::GetWindowRect(window.HANDLE(), &rect);
    return rect;
}

TEST(WindowPlacement, TopLevelWindowsStayOnTheScreenWithTheMinimumSize)
{
    struct Case {
        const char* what;
        int x, y;
        std::optional<int> width, height;
        bool fromTop;
        POINT origin;
        DIMENSION size;
    };
    const Case cases[] = {
        {"a small placement grows to 100 x 100 at the lower-left corner", 0, 0, 50, 50, false, {0, 0},
            {100, 100}},
        {"wider than the screen: the screen's width at x 0", 30, 10, 2000, 300, false, {0, 10}, {1024, 300}},
        {"beyond the upper right: pulled back inside", 1000, 700, 300, 200, false, {724, 568}, {300, 200}},
        {"negative origin: pulled to the corner", -40, -5, 300, 200, false, {0, 0}, {300, 200}},
        {"y from the top", 10, 20, 200, 100, true, {10, 768 - 100 - 20}, {200, 100}},
        {"no size given: the present one", 5, 6, std::nullopt, std::nullopt, false, {5, 6}, {320, 240}},
    };
    win::test::ScreenOverride screen(kScreenWidth, kScreenHeight);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        gui::TOPAPPWINDOW window;
        window.setSize({320, 240});
        frame::FENAUFFENPOSITIONIEREN(window, each.x, each.y, each.width, each.height, each.fromTop);
        EXPECT_EQ(window.SIZE(), each.size);
        EXPECT_EQ(window.ORIGIN(), each.origin);
    }
}

TEST(WindowPlacement, AViewStaysInsideItsOwnersCanvas)
{
    win::test::ScreenOverride screen(kScreenWidth, kScreenHeight);
    Owner owner(0, 0, 800, 600);
    ASSERT_EQ(owner.CANVASAREA().size, (DIMENSION{800, 600}));
    gui::CHILDAPPWINDOW view(&owner);

    frame::FENAUFFENPOSITIONIEREN(view, 900, 900, 500, 500);
    EXPECT_EQ(view.SIZE(), (DIMENSION{500, 500}));
    EXPECT_EQ(view.ORIGIN(), (POINT{300, 100}));

    // The canvas, not the screen, limits the size too.
    frame::FENAUFFENPOSITIONIEREN(view, 0, 0, 1000, 700);
    EXPECT_EQ(view.SIZE(), (DIMENSION{800, 600}));
    EXPECT_EQ(view.ORIGIN(), (POINT{0, 0}));
}

TEST(WindowPlacement, TheSecondMonitorCountsOnlyWhenThereIsOne)
{
    struct Case {
        int monitors;
        int width;
        int x;
    };
    const Case cases[] = {{2, 2 * kScreenWidth, 1500}, {1, kScreenWidth, kScreenWidth - 300}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.monitors);
        win::test::ScreenOverride screen(screens(each.monitors));
        EXPECT_EQ(frame::GETMONITORWIDTH(), each.width);
        EXPECT_EQ(frame::GETMONITORHEIGHT(), kScreenHeight);
        EXPECT_EQ(frame::GETFIRSTMONITORWIDTH(), kScreenWidth);
        EXPECT_EQ(frame::GETFIRSTMONITORHEIGHT(), kScreenHeight);

        gui::TOPAPPWINDOW window;
        frame::FENAUFFENPOSITIONIEREN(window, 1500, 100, 300, 200);
        EXPECT_EQ(window.ORIGIN(), (POINT{each.x, 100}));
    }
}

TEST(WindowPlacement, CentringOnThePrimaryScreenKeepsTheSize)
{
    win::test::ScreenOverride screen(screens(2));
    gui::TOPAPPWINDOW window;
    window.setSize({301, 201});
    frame::FENZENTRIEREN(window);
    EXPECT_EQ(window.SIZE(), (DIMENSION{301, 201}));
    const win::RECT outer = outerRect(window);
    EXPECT_EQ(outer.left, 512 - 150);
    EXPECT_EQ(outer.top, 384 - 100);
}

TEST(WindowPlacement, CentringOverTheOwnerAllowsForTheCaptionAndIsNotLimited)
{
    win::test::ScreenOverride screen(kScreenWidth, kScreenHeight);
    const int caption = win::GetSystemMetrics(win::SM_CYCAPTION);
    Owner owner(100, 100, 400, 300);

    // Larger than its owner: a negative origin in the owner's canvas.
    gui::CHILDAPPWINDOW child(&owner);
    child.setSize({600, 500});
    frame::FENAUFFENZENTRIEREN(child);
    const POINT centred{200 - 300, (300 - caption) / 2 - 250};
    EXPECT_LT(centred.y, 0);
    EXPECT_EQ(child.ORIGIN(), centred);
    EXPECT_EQ(child.SIZE(), (DIMENSION{600, 500}));

    // A dialog is a top-level window whose origin counts from its owner's
    // canvas too: the same place over the owner, on the screen.
    gui::TOPAPPWINDOW dialog(&owner);
    dialog.setSize({600, 500});
    frame::FENAUFFENZENTRIEREN(dialog);
    EXPECT_EQ(dialog.ORIGIN(), centred);
    win::RECT onScreen;
    win::GetWindowRect(dialog.HANDLE(), &onScreen);
    win::POINT canvasTopLeft{0, 0};
    win::ClientToScreen(owner.HANDLE(), &canvasTopLeft);
    EXPECT_EQ(onScreen.left, canvasTopLeft.x + centred.x);

    // Without owner: over the primary screen.
    gui::TOPAPPWINDOW alone;
    alone.setSize({200, 100});
    frame::FENAUFFENZENTRIEREN(alone);
    EXPECT_EQ(alone.ORIGIN(), (POINT{512 - 100, (kScreenHeight - caption) / 2 - 50}));
}

TEST(WindowPlacement, AWindowWithoutCloseBoxRefusesToCloseUntilItComesBack)
{
    gui::TOPAPPWINDOW window;
    window.SHOW();
    const win::HWND hwnd = window.HANDLE();

    EXPECT_EQ(frame::DISABLECAPTIONEXIT(window), 0);
    win::ProcessPendingEvents();
    EXPECT_EQ(window.style() & win::WS_SYSMENU, 0U);
    win::widgetOf(hwnd)->close();
    EXPECT_TRUE(win::IsWindow(hwnd));

    EXPECT_EQ(frame::ENABLECAPTIONEXIT(window), 0);
    win::ProcessPendingEvents();
    EXPECT_NE(window.style() & win::WS_SYSMENU, 0U);
    win::widgetOf(hwnd)->close();
    EXPECT_FALSE(win::IsWindow(hwnd));
}

} // namespace
