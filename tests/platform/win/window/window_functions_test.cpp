#include "win/core/last_error.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace wintest;
using Sequence = std::vector<std::pair<HWND, UINT>>;

TEST(Windows, CreationSendsCreateSizeMoveAndShow)
{
    Windows windows;
    MessageLog parentLog;
    MessageLog log;
    void* createParams = nullptr;
    log.handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            createParams = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
        return std::nullopt;
    };
    const HWND parent = windows.top(parentLog);
    const HWND child = windows.child(log, parent, 42, {5, 6, 75, 46});
    ASSERT_NE(child, nullptr);

    std::vector<UINT> order;
    for (const Recorded& each : log.messages)
        order.push_back(each.message);
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_EQ(createParams, &log);
    EXPECT_EQ(log.of(WM_SIZE).front().lParam, MAKELPARAM(70, 40));
    EXPECT_EQ(log.of(WM_MOVE).front().lParam, MAKELPARAM(5, 6));
    EXPECT_EQ(log.of(WM_SHOWWINDOW).front().wParam, WPARAM{TRUE});
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 42);
    EXPECT_EQ(widgetOf(child)->parentWidget(), widgetOf(parent));
    EXPECT_EQ(handleOf(widgetOf(child)), child);
}

TEST(Windows, TopLevelClientAreaIsTheOuterRectangleLessTheFrame)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW, nullptr, "Caption");
    // A sizing frame of 4 on each side and a caption of 23.
    EXPECT_EQ(log.of(WM_SIZE).front().lParam, MAKELPARAM(300 - 8, 200 - 8 - 23));
    EXPECT_EQ(widgetOf(top)->windowTitle(), "Caption");
    EXPECT_FALSE(IsWindowVisible(top));
    EXPECT_TRUE(log.of(WM_SHOWWINDOW).empty());
}

TEST(Windows, FailedCreationsReturnNullAndCleanUp)
{
    struct Case {
        const char* name;
        UINT refusing;
        LRESULT answer;
        std::vector<UINT> expected;
        // The procedure's own reason, set before it refuses; 0 for none.
        DWORD reason;
        DWORD expectedError;
    };
    const Case cases[] = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}, 0, ERROR_CANCELLED},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}, 0,
            ERROR_CANCELLED},
        {"WM_CREATE -1 with a reason", WM_CREATE, -1, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY},
            ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != each.refusing)
                return std::nullopt;
            if (each.reason)
                SetLastError(each.reason);
            return each.answer;
        };
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(windows.top(log), nullptr);
        EXPECT_EQ(GetLastError(), each.expectedError);
        std::vector<UINT> order;
        for (const Recorded& message : log.messages)
            order.push_back(message.message);
        EXPECT_EQ(order, each.expected);
        EXPECT_FALSE(IsWindow(log.messages.front().hwnd));
    }
}

TEST(Windows, CreationWithoutAClassOrParentFailsWithItsReason)
{
    Windows windows;
    MessageLog log;
    const HWND gone = windows.top(log);
    DestroyWindow(gone);
    struct Case {
        const char* name;
        LPCSTR className;
        DWORD style;
        HWND parent;
        DWORD expectedError;
    };
    const Case cases[] = {
        {"unknown class", "NoSuchClass", 0, nullptr, ERROR_CANNOT_FIND_WND_CLASS},
        {"child without parent", kClassName, WS_CHILD, nullptr, ERROR_TLW_WITH_WSCHILD},
        {"child of a destroyed window", kClassName, WS_CHILD, gone, ERROR_INVALID_WINDOW_HANDLE},
        {"owned by a destroyed window", kClassName, WS_OVERLAPPEDWINDOW, gone, ERROR_INVALID_WINDOW_HANDLE},
    };
    log.messages.clear();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(CreateWindowExA(
                      0, each.className, "", each.style, 0, 0, 1, 1, each.parent, nullptr, nullptr, &log),
            nullptr);
        EXPECT_EQ(GetLastError(), each.expectedError);
    }
    EXPECT_TRUE(log.messages.empty());
    // A success leaves the last error alone.
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_NE(windows.top(log), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(Windows, DestroyWindowOrderAndStaleHandles)
{
    Windows windows;
    MessageLog log;
    const HWND top = CreateWindowExA(
        0, kClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr, nullptr, &log);
    const HWND a = windows.child(log, top, 1);
    const HWND a1 = windows.child(log, a, 11);
    const HWND b = windows.child(log, top, 2);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW, a);
    ASSERT_EQ(GetWindow(owned, GW_OWNER), top);
    log.messages.clear();
    // While the parent hears WM_DESTROY, its children still exist.
    bool childAliveInDestroy = false;
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (hwnd == top && message == WM_DESTROY)
            childAliveInDestroy = IsWindow(a1) && GetWindow(top, GW_CHILD) == a;
        return std::nullopt;
    };

    EXPECT_TRUE(DestroyWindow(top));

    EXPECT_EQ(log.sequence({WM_DESTROY, WM_NCDESTROY}),
        (Sequence{{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {top, WM_DESTROY}, {a, WM_DESTROY},
            {a1, WM_DESTROY}, {b, WM_DESTROY}, {a1, WM_NCDESTROY}, {a, WM_NCDESTROY}, {b, WM_NCDESTROY},
            {top, WM_NCDESTROY}}));
    EXPECT_TRUE(childAliveInDestroy);
    log.messages.clear();
    // Each call on a stale handle fails with ERROR_INVALID_WINDOW_HANDLE.
    const auto failsOnAStaleHandle = [](auto call) {
        SetLastError(ERROR_SUCCESS);
        return !call() && GetLastError() == ERROR_INVALID_WINDOW_HANDLE;
    };
    for (HWND stale : {top, a, a1, b, owned}) {
        EXPECT_FALSE(IsWindow(stale));
        EXPECT_EQ(widgetOf(stale), nullptr);
        EXPECT_TRUE(failsOnAStaleHandle([&] { return SendMessageA(stale, WM_USER, 1, 2); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return PostMessageA(stale, WM_USER, 1, 2); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return GetWindowLongA(stale, GWL_STYLE); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return SetWindowLongA(stale, GWL_USERDATA, 1); }));
        EXPECT_TRUE(failsOnAStaleHandle([&] { return DestroyWindow(stale); }));
    }
    EXPECT_TRUE(log.messages.empty());
    MessageLog another;
    const HWND fresh = windows.top(another);
    for (HWND stale : {top, a, a1, b, owned})
        EXPECT_NE(fresh, stale);
}

TEST(Windows, UserClosingATopLevelWindowSendsWmClose)
{
    struct Case {
        const char* name;
        DWORD style;
        bool procedureRefuses;
        bool closeSent;
        bool destroyed;
    };
    const Case cases[] = {
        {"default procedure destroys", WS_OVERLAPPEDWINDOW, false, true, true},
        {"procedure keeps it", WS_OVERLAPPEDWINDOW, true, true, false},
        {"no close box", WS_OVERLAPPEDWINDOW & ~WS_SYSMENU, false, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        log.handler = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            return message == WM_CLOSE && each.procedureRefuses ? std::optional<LRESULT>(0) : std::nullopt;
        };
        const HWND top = windows.top(log, each.style | WS_VISIBLE);
        const QPointer<QWidget> widget = widgetOf(top);

        widget->close();

        EXPECT_EQ(log.of(WM_CLOSE).size(), each.closeSent ? 1U : 0U);
        EXPECT_EQ(!IsWindow(top), each.destroyed);
        // A window destroyed inside Qt's close event loses its widget once Qt is done with the event.
        ProcessPendingEvents();
        EXPECT_EQ(widget.isNull(), each.destroyed);
        if (!each.destroyed) {
            EXPECT_TRUE(IsWindowVisible(top));
        }
    }
}

TEST(Windows, TakingWsSysMenuAwayRemovesTheCloseBoxUntilItComesBack)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const auto style = static_cast<DWORD>(GetWindowLongA(top, GWL_STYLE));
    log.messages.clear();

    SetWindowLongA(top, GWL_STYLE, static_cast<LONG_PTR>(style & ~WS_SYSMENU));
    ProcessPendingEvents();
    EXPECT_FALSE(widgetOf(top)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(IsWindowVisible(top));
    widgetOf(top)->close();
    EXPECT_TRUE(IsWindow(top));

    SetWindowLongA(top, GWL_STYLE, static_cast<LONG_PTR>(style));
    ProcessPendingEvents();
    EXPECT_TRUE(widgetOf(top)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(IsWindowVisible(top));
    // The window was never hidden on its way: no WM_SHOWWINDOW, and WM_CLOSE only now.
    EXPECT_TRUE(log.of(WM_SHOWWINDOW).empty());
    EXPECT_TRUE(log.of(WM_CLOSE).empty());
    widgetOf(top)->close();
    EXPECT_EQ(log.of(WM_CLOSE).size(), 1U);
    EXPECT_FALSE(IsWindow(top));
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

TEST(Windows, GetWindowWalksSiblingsTopFirst)
{
    Windows windows;
    MessageLog log;
    const HWND parent = windows.top(log);
    const HWND a = windows.child(log, parent);
    const HWND b = windows.child(log, parent);
    const HWND c = windows.child(log, parent);
    const HWND owned = windows.top(log, WS_OVERLAPPEDWINDOW, parent);

    // Children come at the bottom of the z-order: the first made is on top.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), nullptr);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
    EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
    // Qt's stacking is the z-order.
    widgetOf(c)->raise();
    EXPECT_EQ(GetWindow(parent, GW_CHILD), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);

    // Top-level windows: the newest on top; owned windows are not children.
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), owned);
    EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), parent);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), parent);
    EXPECT_EQ(GetWindow(parent, GW_OWNER), nullptr);
    EXPECT_TRUE(IsChild(parent, c));
    EXPECT_FALSE(IsChild(parent, owned));
}

TEST(Windows, GetParentGivesParentsAndOwnersOfPopUps)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const HWND child = windows.child(log, top);
    const HWND popup = windows.top(log, WS_POPUP, child);
    const HWND overlapped = windows.top(log, WS_OVERLAPPEDWINDOW, top);

    EXPECT_EQ(GetParent(child), top);
    EXPECT_EQ(GetParent(popup), top);
    EXPECT_EQ(GetParent(overlapped), nullptr);
    EXPECT_EQ(GetWindow(overlapped, GW_OWNER), top);
    EXPECT_EQ(GetParent(top), nullptr);
    EXPECT_TRUE(IsWindow(GetDesktopWindow()));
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

TEST(Windows, QtGeometryEventsBecomeSizeAndMoveMessages)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND child = windows.child(log, top);
    log.messages.clear();

    widgetOf(child)->resize(50, 30);
    widgetOf(child)->resize(50, 30);
    widgetOf(child)->move(8, 9);

    EXPECT_EQ(log.of(WM_SIZE), (std::vector<Recorded>{{child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 30)}}));
    EXPECT_EQ(log.of(WM_MOVE), (std::vector<Recorded>{{child, WM_MOVE, 0, MAKELPARAM(8, 9)}}));

    // Qt holds back the events of a hidden widget; the layer tells on request.
    ShowWindow(child, SW_HIDE);
    widgetOf(child)->resize(20, 10);
    EXPECT_EQ(log.of(WM_SIZE).size(), 1U);
    reportGeometry(child);
    reportGeometry(child);
    EXPECT_EQ(log.of(WM_SIZE).back(), (Recorded{child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(20, 10)}));
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(log.of(WM_SIZE).size(), 2U);
}

TEST(Windows, MouseEventsBecomeButtonMessages)
{
    struct Case {
        const char* name;
        const char* className;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        UINT message;
        WPARAM keys;
        // Presses are hit-tested; the rest of a click belongs to the pressed window.
        bool hitTested;
    };
    const Case cases[] = {
        {"left down with Shift", kClassName, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
            Qt::ShiftModifier, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, true},
        {"right up", kClassName, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, Qt::NoModifier,
            WM_RBUTTONUP, 0, false},
        {"double click without CS_DBLCLKS", kClassName, QEvent::MouseButtonDblClick, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier, WM_LBUTTONDOWN, MK_LBUTTON, true},
        {"double click with CS_DBLCLKS", kDblClkClassName, QEvent::MouseButtonDblClick, Qt::LeftButton,
            Qt::LeftButton, Qt::ControlModifier, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, true},
        {"move with the middle button", kClassName, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton,
            Qt::NoModifier, WM_MOUSEMOVE, MK_MBUTTON, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        const HWND child = windows.child(log, top, 0, {0, 0, 60, 60}, WS_VISIBLE, each.className);
        log.messages.clear();
        QWidget* widget = widgetOf(child);
        QMouseEvent event(each.type, QPointF(3, 4), widget->mapToGlobal(QPointF(3, 4)), each.button,
            each.held, each.modifiers);

        QApplication::sendEvent(widget, &event);

        std::vector<Recorded> expected;
        if (each.hitTested) {
            const QPoint global = widget->mapToGlobal(QPoint(3, 4));
            const auto onScreen = MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y()));
            // The parent has its say about the cursor first.
            const auto cursorQuery = MAKELPARAM(static_cast<WORD>(HTCLIENT), static_cast<WORD>(each.message));
            expected = {{child, WM_NCHITTEST, 0, onScreen},
                {child, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), cursorQuery},
                {top, WM_SETCURSOR, reinterpret_cast<WPARAM>(child), cursorQuery}};
        }
        expected.push_back({child, each.message, each.keys, MAKELPARAM(3, 4)});
        EXPECT_EQ(log.messages, expected);
    }
}

TEST(Windows, KeysBecomeKeyAndCharacterMessages)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    log.messages.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);

    QApplication::sendEvent(widgetOf(top), &press);
    QApplication::sendEvent(widgetOf(top), &release);
    QApplication::sendEvent(widgetOf(top), &left);

    const LPARAM up = 1 | LPARAM{1} << 30 | LPARAM{1} << 31;
    EXPECT_EQ(log.messages,
        (std::vector<Recorded>{{top, WM_KEYDOWN, 'A', 1}, {top, WM_CHAR, 'a', 1}, {top, WM_KEYUP, 'A', up},
            {top, WM_KEYDOWN, 0x25, 1}}));
}

// A subclass that filters characters, as edits of the program do.
LRESULT noXProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && wParam == 'x')
        return 0;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

TEST(Windows, AQtControlHandlesWhatItsProcedureLeavesToTheDefault)
{
    Windows windows;
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &DefWindowProcA;
    wndClass.lpszClassName = "TsqLineEdit";
    registerWidgetClass(wndClass, [](const CREATESTRUCTA&) { return std::make_unique<QLineEdit>(); });
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const HWND edit = windows.keep(CreateWindowExA(
        0, "TsqLineEdit", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, top, nullptr, nullptr, nullptr));
    ASSERT_NE(edit, nullptr);
    auto* lineEdit = static_cast<QLineEdit*>(widgetOf(edit));
    SetWindowLongA(edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&noXProc));

    for (const char* typed : {"a", "x", "b"}) {
        const int key = Qt::Key_A + (typed[0] - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(lineEdit, &press);
    }

    EXPECT_EQ(lineEdit->text(), "ab");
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
