// When the user may close a top-level window, and the caption buttons that a
// window switched off.
#include "win/menus/menus.h"
#include "win/window/key_codes.h"
#include "win/window/qt_bridge.h"
#include "win/window/user_close.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace user_close_test {

using namespace wintest;

// The ways a user closes a window: the window manager's close (Qt's close
// event), the system menu's close, Alt+F4.
enum class Attempt { WindowManager, SystemMenu, AltF4 };

void attemptClose(HWND hwnd, Attempt attempt)
{
    switch (attempt) {
    case Attempt::WindowManager:
        widgetOf(hwnd)->close();
        break;
    case Attempt::SystemMenu:
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case Attempt::AltF4: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
        QApplication::sendEvent(widgetOf(hwnd), &press);
        break;
    }
    }
}

const char* nameOf(Attempt attempt)
{
    switch (attempt) {
    case Attempt::WindowManager:
        return "window manager";
    case Attempt::SystemMenu:
        return "system menu";
    case Attempt::AltF4:
        return "Alt+F4";
    }
    return "";
}

// A window `top` with a window it owns (`middle`) and one that `middle` owns
// (`dialog`), and an unrelated window without owner (`note`).
struct Family {
    Windows windows;
    MessageLog log;
    HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND middle = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE, top);
    HWND dialog = windows.top(log, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, middle);
    HWND note = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
};

TEST(UserClose, IsRefusedWhileDisabledSwitchedOffOrBelowAModalLoop)
{
    struct Case {
        const char* name;
        // Sets the reason up in the family; what it returns lives until the attempt is over.
        std::function<std::shared_ptr<void>(Family&)> arrange;
        bool refused;
    };
    const Case cases[] = {
        {"nothing in the way", [](Family&) { return nullptr; }, false},
        {"disabled",
            [](Family& f) {
                EnableWindow(f.top, FALSE);
                return nullptr;
            },
            true},
        {"system menu's close off",
            [](Family& f) {
                EnableSystemClose(f.top, FALSE);
                return nullptr;
            },
            true},
        {"no system menu",
            [](Family& f) {
                SetWindowLongA(f.top, GWL_STYLE, GetWindowLongA(f.top, GWL_STYLE) & ~LONG_PTR{WS_SYSMENU});
                return nullptr;
            },
            true},
        {"modal dialog it owns", [](Family& f) { return std::make_shared<ModalLoopScope>(f.middle, f.top); },
            true},
        {"modal dialog of a window it owns",
            [](Family& f) { return std::make_shared<ModalLoopScope>(f.dialog, f.middle); }, true},
        {"application-modal box", [](Family&) { return std::make_shared<ModalLoopScope>(nullptr, nullptr); },
            true},
        {"modal dialog of an unrelated window",
            [](Family& f) { return std::make_shared<ModalLoopScope>(f.dialog, f.note); }, false},
    };
    for (const Case& each : cases) {
        for (const Attempt attempt : {Attempt::WindowManager, Attempt::SystemMenu, Attempt::AltF4}) {
            SCOPED_TRACE(testing::Message() << each.name << ", " << nameOf(attempt));
            Family family;
            const std::shared_ptr<void> reason = each.arrange(family);
            family.log.messages.clear();

            attemptClose(family.top, attempt);

            EXPECT_EQ(family.log.of(WM_CLOSE).empty(), each.refused);
            EXPECT_EQ(IsWindow(family.top) != FALSE, each.refused);
        }
    }
}

TEST(UserClose, ADisabledWindowWithAMenuBarRefusesTheWindowManagersClose)
{
    // The menu bar puts a frame around the window's widget: the window
    // manager closes the frame, and the window is disabled all the same.
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&Program");
    ASSERT_TRUE(SetMenu(top, bar));
    EnableWindow(top, FALSE);

    widgetOf(top)->window()->close();

    EXPECT_TRUE(log.of(WM_CLOSE).empty());
    EXPECT_TRUE(IsWindow(top));
    EnableWindow(top, TRUE);
    widgetOf(top)->window()->close();
    EXPECT_FALSE(IsWindow(top));
}

TEST(UserClose, TheModalWindowAndWhatItOwnsStayClosableAndTheLoopsEndIsTheRefusalsEnd)
{
    Family family;
    {
        const ModalLoopScope loop(family.middle, family.top);
        EXPECT_TRUE(detail::refusesUserClose(family.top));
        EXPECT_FALSE(detail::refusesUserClose(family.middle));
        EXPECT_FALSE(detail::refusesUserClose(family.dialog));
        EXPECT_FALSE(detail::refusesUserClose(family.note));
        {
            // A box above the modal dialog blocks every window.
            const ModalLoopScope box(nullptr, nullptr);
            EXPECT_TRUE(detail::refusesUserClose(family.middle));
            EXPECT_TRUE(detail::refusesUserClose(family.note));
        }
        EXPECT_FALSE(detail::refusesUserClose(family.middle));
    }
    attemptClose(family.top, Attempt::WindowManager);
    EXPECT_FALSE(IsWindow(family.top));
}

TEST(UserClose, AProgramsOwnCloseIsNeverRefused)
{
    Family family;
    EnableWindow(family.top, FALSE);
    EnableSystemClose(family.top, FALSE);
    const ModalLoopScope box(nullptr, nullptr);

    SendMessageA(family.top, WM_CLOSE, 0, 0);

    EXPECT_FALSE(IsWindow(family.top));
}

TEST(UserClose, TheSystemMenusCloseSwitchReportsItsStateAndShapesTheCaptionUntilShown)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(IsSystemCloseEnabled(top));
    EXPECT_TRUE(EnableSystemClose(top, FALSE));
    EXPECT_FALSE(IsSystemCloseEnabled(top));
    EXPECT_FALSE(widgetOf(top)->windowFlags() & Qt::WindowCloseButtonHint);
    ShowWindow(top, SW_SHOW);

    EXPECT_FALSE(EnableSystemClose(top, TRUE));
    EXPECT_TRUE(IsSystemCloseEnabled(top));
    // Shown already: the caption stays as the window system got it.
    EXPECT_FALSE(widgetOf(top)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(IsSystemCloseEnabled(nullptr));
}

TEST(UserClose, ASwitchedOffMinimiseOrMaximiseBoxDoesNothing)
{
    struct Case {
        DWORD box;
        Qt::WindowState userState;
        WPARAM command;
    };
    const Case cases[] = {
        {WS_MINIMIZEBOX, Qt::WindowMinimized, SC_MINIMIZE},
        {WS_MAXIMIZEBOX, Qt::WindowMaximized, SC_MAXIMIZE},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        SetWindowLongA(top, GWL_STYLE, GetWindowLongA(top, GWL_STYLE) & ~LONG_PTR{each.box});
        log.messages.clear();

        // The window manager's button, and the system menu's entry.
        widgetOf(top)->setWindowState(each.userState);
        EXPECT_EQ(widgetOf(top)->windowState(), Qt::WindowNoState);
        EXPECT_TRUE(log.of(WM_SYSCOMMAND).empty());
        SendMessageA(top, WM_SYSCOMMAND, each.command, 0);
        EXPECT_EQ(widgetOf(top)->windowState(), Qt::WindowNoState);
        EXPECT_TRUE(log.of(WM_SIZE).empty());

        // The program itself still may.
        ShowWindow(top, each.command == SC_MINIMIZE ? SW_MINIMIZE : SW_MAXIMIZE);
        EXPECT_NE(widgetOf(top)->windowState(), Qt::WindowNoState);
    }
}

} // namespace user_close_test
