// GetWindowLongA and SetWindowLongA: styles, procedures, ids and extra bytes.
#include "win/core/last_error.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace wintest;

TEST(Windows, CaptionButtonsFollowTheStylesOnlyUntilTheWindowIsShown)
{
    constexpr Qt::WindowFlags kButtons
        = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    constexpr DWORD kBoxes = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    Windows windows;
    MessageLog log;
    const HWND before = windows.top(log, WS_OVERLAPPEDWINDOW);
    const HWND after = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const auto style = static_cast<DWORD>(GetWindowLongA(after, GWL_STYLE));
    log.messages.clear();

    SetWindowLongA(before, GWL_STYLE, static_cast<LONG_PTR>(style & ~kBoxes & ~WS_VISIBLE));
    SetWindowLongA(after, GWL_STYLE, static_cast<LONG_PTR>(style & ~kBoxes));
    ShowWindow(before, SW_SHOW);
    ProcessPendingEvents();

    // Not shown yet: the window system gets the window without the buttons.
    EXPECT_EQ(widgetOf(before)->windowFlags() & kButtons, Qt::WindowFlags());
    // Shown already: the buttons stay (new flags would re-create the window);
    // the styles are the layer's and refuse what the buttons would do.
    EXPECT_EQ(widgetOf(after)->windowFlags() & kButtons, kButtons);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(after, GWL_STYLE)) & kBoxes, 0U);
    EXPECT_TRUE(IsWindowVisible(after));
    const std::vector<Recorded> shows = log.of(WM_SHOWWINDOW);
    EXPECT_TRUE(
        std::none_of(shows.begin(), shows.end(), [&](const Recorded& each) { return each.hwnd == after; }));
    widgetOf(after)->close();
    EXPECT_TRUE(IsWindow(after));
    EXPECT_TRUE(log.of(WM_CLOSE).empty());

    SetWindowLongA(after, GWL_STYLE, static_cast<LONG_PTR>(style));
    widgetOf(after)->close();
    EXPECT_EQ(log.of(WM_CLOSE).size(), 1U);
    EXPECT_FALSE(IsWindow(after));
}

LRESULT subclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (MessageLog* log = logOf(hwnd))
        log->messages.push_back({nullptr, message, wParam, lParam});
    if (message == WM_SETTEXT)
        return TRUE; // swallowed: the text stays as it was
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongA(hwnd, GCL_WNDPROC));
    return CallWindowProcA(classProc, hwnd, message, wParam, lParam) + 100;
}
TEST(Windows, SubclassingReplacesTheProcedureAndCallsTheClassProcedure)
{
    Windows windows;
    MessageLog log;
    log.handler = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        return message == WM_USER ? std::optional<LRESULT>(static_cast<LRESULT>(wParam) * 2) : std::nullopt;
    };
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW, nullptr, "before");
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongA(top, GCL_WNDPROC));
    EXPECT_EQ(classProc, &recordingProc);

    const LONG_PTR previous = SetWindowLongA(top, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&subclassProc));

    EXPECT_EQ(previous, reinterpret_cast<LONG_PTR>(&recordingProc));
    EXPECT_EQ(GetWindowLongA(top, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&subclassProc));
    EXPECT_EQ(GetClassLongA(top, GCL_WNDPROC), reinterpret_cast<UINT_PTR>(&recordingProc));
    log.messages.clear();
    EXPECT_EQ(SendMessageA(top, WM_USER, 21, 0), 142);
    // The subclass saw it first (no window recorded), then the class procedure.
    EXPECT_EQ(log.messages, (std::vector<Recorded>{{nullptr, WM_USER, 21, 0}, {top, WM_USER, 21, 0}}));
    EXPECT_TRUE(SetWindowTextA(top, "after"));
    char text[16] = {};
    GetWindowTextA(top, text, sizeof text);
    EXPECT_STREQ(text, "before");
}
TEST(Windows, WindowLongs)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_TABSTOP, 0, 0, 10, 10,
        top, reinterpret_cast<HMENU>(7), nullptr, &log);
    windows.keep(child);

    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE), static_cast<LONG_PTR>(WS_CHILD | WS_TABSTOP));
    ShowWindow(child, SW_SHOW);
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetWindowLongA(child, GWL_STYLE),
        static_cast<LONG_PTR>(WS_CHILD | WS_TABSTOP | WS_VISIBLE | WS_DISABLED));
    EXPECT_EQ(GetWindowLongA(child, GWL_EXSTYLE), static_cast<LONG_PTR>(WS_EX_CLIENTEDGE));
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 7);
    EXPECT_EQ(GetWindowLongA(child, GWL_HWNDPARENT), reinterpret_cast<LONG_PTR>(top));
    EXPECT_EQ(SetWindowLongA(child, GWL_ID, 9), 7);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 9);
    EXPECT_EQ(SetWindowLongA(child, GWL_USERDATA, 1234), 0);
    EXPECT_EQ(GetWindowLongA(child, GWL_USERDATA), 1234);

    // Clearing WS_VISIBLE hides at once; the bits the widget holds follow it.
    SetWindowLongA(child, GWL_STYLE, WS_CHILD);
    EXPECT_FALSE(widgetOf(child)->isVisibleTo(widgetOf(top)));
    EXPECT_TRUE(widgetOf(child)->isEnabled());

    // Extra bytes after the log pointer: 32 bits with the A functions, pointer-sized with Ptr.
    EXPECT_EQ(SetWindowLongA(child, kFreeExtraOffset, 0x12345678), 0);
    EXPECT_EQ(GetWindowLongA(child, kFreeExtraOffset), 0x12345678);
    const LONG_PTR wide = static_cast<LONG_PTR>(0x1122334455667788);
    EXPECT_EQ(SetWindowLongPtrA(child, kFreeExtraOffset + 8, wide), 0);
    EXPECT_EQ(GetWindowLongPtrA(child, kFreeExtraOffset + 8), wide);
    // Past the extra bytes, or no index at all: ERROR_INVALID_INDEX.
    for (const int index : {kExtraBytes - 2, -99}) {
        SCOPED_TRACE(index);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(SetWindowLongA(child, index, 1), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetWindowLongA(child, index), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
    }
}

TEST(Windows, ANewOwnerTakesTheOwnedWindowAlong)
{
    Windows windows;
    MessageLog log;
    const HWND first = windows.top(log);
    const HWND second = windows.top(log);
    const HWND inSecond = windows.child(log, second);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE, first);
    const auto asLong = [](HWND hwnd) { return reinterpret_cast<LONG_PTR>(hwnd); };
    RECT before;
    GetWindowRect(owned, &before);
    // The new window is activated and painted first.
    ASSERT_TRUE(pumpUntil([&] { return !log.of(WM_PAINT).empty() && !log.of(WM_ACTIVATE).empty(); }));
    log.messages.clear();

    // Given a child, the top-level window it lies in becomes the owner.
    EXPECT_EQ(SetWindowLongA(owned, GWL_HWNDPARENT, asLong(inSecond)), asLong(first));
    QApplication::processEvents();
    EXPECT_EQ(GetWindow(owned, GW_OWNER), second);
    EXPECT_EQ(GetWindowLongA(owned, GWL_HWNDPARENT), asLong(second));
    // Qt keeps a window above the window of its parent widget.
    EXPECT_EQ(widgetOf(owned)->parentWidget(), widgetOf(second));
    EXPECT_TRUE(IsWindowVisible(owned));
    RECT after;
    GetWindowRect(owned, &after);
    EXPECT_EQ(std::vector<LONG>({after.left, after.top, after.right, after.bottom}),
        std::vector<LONG>({before.left, before.top, before.right, before.bottom}));
    // Nothing is said of the change; Qt's new native window is painted again.
    for (const Recorded& each : log.messages)
        EXPECT_TRUE(each.message == WM_ERASEBKGND || each.message == WM_PAINT) << each.message;

    // The old owner goes alone; the new one takes the window with it.
    DestroyWindow(first);
    EXPECT_TRUE(IsWindow(owned));
    DestroyWindow(second);
    EXPECT_FALSE(IsWindow(owned));
}

TEST(Windows, AWindowWithoutOwnerStandsAlone)
{
    Windows windows;
    MessageLog log;
    const HWND owner = windows.top(log);
    const HWND owned = windows.top(log, WS_POPUP, owner);

    EXPECT_EQ(SetWindowLongA(owned, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetDesktopWindow())),
        reinterpret_cast<LONG_PTR>(owner));
    EXPECT_EQ(GetParent(owned), nullptr);
    EXPECT_EQ(widgetOf(owned)->parentWidget(), nullptr);
    DestroyWindow(owner);
    EXPECT_TRUE(IsWindow(owned));
}

TEST(Windows, OwnersThatCannotBeAreRefused)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW, top);
    const HWND child = windows.child(log, top);
    const HWND gone = windows.top(log);
    DestroyWindow(gone);
    struct Case {
        const char* name;
        HWND hwnd;
        HWND owner;
        DWORD error;
    };
    const Case cases[] = {
        {"a child's parent", child, owned, ERROR_INVALID_PARAMETER},
        {"the window itself", top, top, ERROR_INVALID_PARAMETER},
        {"a window it owns", top, owned, ERROR_INVALID_PARAMETER},
        {"a destroyed window", owned, gone, ERROR_INVALID_WINDOW_HANDLE},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(SetWindowLongA(each.hwnd, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(each.owner)), 0);
        EXPECT_EQ(GetLastError(), each.error);
    }
    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetWindow(top, GW_OWNER), nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
}

} // namespace
