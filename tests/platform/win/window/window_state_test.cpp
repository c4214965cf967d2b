// Showing, enabling, text and focus.
#include "win/menus/menus.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_enabling.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace wintest;
using Sequence = std::vector<std::pair<HWND, UINT>>;

TEST(Windows, ShowAndEnableReportChangesOnce)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND child = windows.child(log, top);
    log.messages.clear();

    EXPECT_TRUE(IsWindowVisible(child) == FALSE); // its parent is hidden
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(log.of(WM_SHOWWINDOW), (std::vector<Recorded>{{top, WM_SHOWWINDOW, TRUE, 0}}));
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(child));
    ProcessPendingEvents();
    EXPECT_EQ(log.of(WM_SHOWWINDOW).size(), 2U);
    EXPECT_EQ(log.of(WM_SHOWWINDOW).back(), (Recorded{child, WM_SHOWWINDOW, FALSE, 0}));

    EXPECT_FALSE(EnableWindow(top, FALSE));
    EXPECT_TRUE(EnableWindow(top, FALSE));
    EXPECT_FALSE(IsWindowEnabled(top));
    EXPECT_TRUE(IsWindowEnabled(child)); // its own state, as on Windows
    EXPECT_TRUE(EnableWindow(top, TRUE));
    EXPECT_EQ(log.sequence({WM_ENABLE}), (Sequence{{top, WM_ENABLE}, {top, WM_ENABLE}}));
    EXPECT_EQ(log.of(WM_ENABLE).back().wParam, WPARAM{TRUE});
}
TEST(Windows, OwnedWindowsKeepTheirOwnStateWhenTheirOwnerIsDisabled)
{
    // A modal dialog disables its owner; the dialog, and a help window the
    // owner owns, stay usable, as on Windows.
    Windows windows;
    MessageLog log;
    const HWND owner = windows.top(log);
    const HWND dialog = windows.top(log, WS_OVERLAPPEDWINDOW, owner);
    const HWND control = windows.child(log, dialog);
    const HWND closed = windows.top(log, WS_OVERLAPPEDWINDOW, owner);
    const HWND nested = windows.top(log, WS_OVERLAPPEDWINDOW, closed);
    EnableWindow(closed, FALSE);

    EnableWindow(owner, FALSE);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_TRUE(detail::refusesInput(*widgetOf(owner)));
    EXPECT_FALSE(detail::refusesInput(*widgetOf(dialog)));
    EXPECT_FALSE(detail::refusesInput(*widgetOf(control)));
    // A window disabled by itself stays so, and so do its own children, but
    // the windows it owns follow their own state.
    EXPECT_TRUE(detail::refusesInput(*widgetOf(closed)));
    EXPECT_FALSE(detail::refusesInput(*widgetOf(nested)));

    EnableWindow(owner, TRUE);
    EXPECT_FALSE(detail::refusesInput(*widgetOf(owner)));
    EXPECT_FALSE(detail::refusesInput(*widgetOf(dialog)));
    EXPECT_TRUE(detail::refusesInput(*widgetOf(closed)));
    EXPECT_FALSE(IsWindowEnabled(closed));
}

TEST(Windows, AnOwnedWindowKeepsItsFocusWhateverItsOwnerIsAndOneMadeMeanwhileIsEnabled)
{
    // With or without a menu bar on the owner (the bar's frame is then the
    // owner's Qt window), the dialog keeps the control that had its focus.
    for (const bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "owner with a menu bar" : "owner without one");
        Windows windows;
        MessageLog log;
        const HWND owner = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        if (withMenu) {
            const HMENU bar = CreateMenu();
            AppendMenuA(bar, MF_STRING, 1, "&Program");
            ASSERT_TRUE(SetMenu(owner, bar));
        }
        const HWND dialog = windows.top(log, WS_POPUP | WS_CAPTION | WS_VISIBLE, owner);
        const HWND list = windows.child(log, dialog);
        SetFocus(list);
        ASSERT_EQ(widgetOf(dialog)->focusWidget(), widgetOf(list));

        EnableWindow(owner, FALSE);
        const HWND later = windows.top(log, WS_POPUP | WS_CAPTION | WS_VISIBLE, owner);

        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_TRUE(detail::refusesInput(*widgetOf(owner)->window()));
        EXPECT_FALSE(detail::refusesInput(*widgetOf(dialog)));
        EXPECT_EQ(widgetOf(dialog)->focusWidget(), widgetOf(list)) << "the dialog keeps its focus";
        EXPECT_TRUE(IsWindowEnabled(later));
        EXPECT_FALSE(detail::refusesInput(*widgetOf(later)));
    }
}

TEST(Windows, TextGoesThroughMessagesAndIsCutWhole)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    EXPECT_TRUE(SetWindowTextA(top,
        "Gr\xC3\xB6\xC3\x9F"
        "e"));
    EXPECT_EQ(GetWindowTextLengthA(top), 7);
    EXPECT_EQ(widgetOf(top)->windowTitle(),
        QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                          "e"));
    char buffer[8] = {};
    EXPECT_EQ(GetWindowTextA(top, buffer, 4), 2); // "Gr" and no half of the "ö"
    EXPECT_STREQ(buffer, "Gr");
    EXPECT_EQ(GetWindowTextA(top, buffer, 8), 7);
    EXPECT_STREQ(buffer,
        "Gr\xC3\xB6\xC3\x9F"
        "e");
    EXPECT_EQ(log.of(WM_SETTEXT).size(), 1U);
    EXPECT_EQ(log.of(WM_GETTEXT).size(), 2U);
    char className[32] = {};
    EXPECT_EQ(
        GetClassNameA(top, className, sizeof className), static_cast<int>(std::string(kClassName).size()));
    EXPECT_STREQ(className, kClassName);
}
TEST(Windows, FocusMovesWithSetFocusAndNamesTheOtherWindow)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND a = windows.child(log, top);
    const HWND b = windows.child(log, top);

    SetFocus(a);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == a; }));
    EXPECT_FALSE(log.of(WM_ACTIVATE).empty());
    EXPECT_EQ(log.of(WM_ACTIVATE).back().hwnd, top);
    EXPECT_EQ(LOWORD(log.of(WM_ACTIVATE).back().wParam), WA_ACTIVE);
    log.messages.clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_TRUE(pumpUntil([&] { return GetFocus() == b; }));

    EXPECT_EQ(log.sequence({WM_SETFOCUS, WM_KILLFOCUS}), (Sequence{{a, WM_KILLFOCUS}, {b, WM_SETFOCUS}}));
    EXPECT_EQ(log.of(WM_KILLFOCUS).front().wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(log.of(WM_SETFOCUS).front().wParam, reinterpret_cast<WPARAM>(a));
}

} // namespace
