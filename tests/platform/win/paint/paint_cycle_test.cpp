// The paint cycle: update regions, WM_PAINT when Qt is idle (parents first),
// BeginPaint's clip and erasing, UpdateWindow, and the defaults.
#include "gdi_test_support.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "window_test_support.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace paint_cycle_test {

using namespace gditest;
using namespace wintest;
using Sequence = std::vector<std::pair<HWND, UINT>>;

inline constexpr const char* kBlueClass = "TsqBlueBackground";
inline constexpr const char* kRedrawClass = "TsqRedrawAll";

// Several tests call this. The static brush is made only once, and both classes share
// recordingProc and kExtraBytes.
void registerClasses()
{
    WNDCLASSA wndClass;
    wndClass.lpfnWndProc = &recordingProc;
    wndClass.cbWndExtra = kExtraBytes;
    wndClass.lpszClassName = kBlueClass;
    // A class brush lives as long as the program, as on Windows.
    static const HBRUSH blue = CreateSolidBrush(kBlue);
    wndClass.hbrBackground = blue;
    RegisterClassA(&wndClass);
    // The second class reuses the same struct, so the brush is cleared here and CS_HREDRAW |
    // CS_VREDRAW is set in its place.
    wndClass.hbrBackground = nullptr;
    wndClass.style = CS_HREDRAW | CS_VREDRAW;
    wndClass.lpszClassName = kRedrawClass;
    RegisterClassA(&wndClass);
}

// The return value is ignored, so callers use this only where an update region is expected; FALSE
// asks for no erase.
RECT updateRect(HWND hwnd)
{
    RECT rect;
    GetUpdateRect(hwnd, &rect, FALSE);
    return rect;
}

// Serves as the condition for pumpUntil: true once any WM_PAINT for this window is in the log.
bool painted(const MessageLog& log, HWND hwnd)
{
    for (const Recorded& each : log.of(WM_PAINT)) {
        if (each.hwnd == hwnd)
            return true;
    }
    return false;
}

// Lets Qt run a number of times without waiting: enough for anything queued
// to happen, with no clock involved.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TEST(Paint, ShownWindowsArePaintedWhenIdleParentsFirst)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    // The child's rectangle {5, 5, 45, 25} is 40 wide and 20 high, so its client update rectangle
    // after showing is {0, 0, 40, 20}.
    const HWND child = windows.child(log, top, 1, {5, 5, 45, 25});
    // Creation messages are dropped, so the sequence checked below starts at ShowWindow.
    log.messages.clear();
    ShowWindow(top, SW_SHOW);
    // Nothing is painted while the caller still runs.
    EXPECT_TRUE(log.of(WM_PAINT).empty());
    EXPECT_EQ(updateRect(child), (RECT{0, 0, 40, 20}));

    ASSERT_TRUE(pumpUntil([&] { return painted(log, child); }));

    // The procedures leave both to DefWindowProcA: BeginPaint erases inside WM_PAINT.
    EXPECT_EQ(log.sequence({WM_PAINT, WM_ERASEBKGND}),
        (Sequence{{top, WM_PAINT}, {top, WM_ERASEBKGND}, {child, WM_PAINT}, {child, WM_ERASEBKGND}}));
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
}

TEST(Paint, UpdateWindowPaintsAtOnceWithinTheUpdateRegion)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The first paint is awaited so the update region is empty before the test invalidates its own
    // area.
    ASSERT_TRUE(pumpUntil([&] { return painted(log, top); }));
    PAINTSTRUCT seen;
    // The handler fills far beyond the window. Only pixels inside rcPaint should turn red, which
    // shows that BeginPaint clips to the update region.
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        const HDC hdc = BeginPaint(hwnd, &seen);
        const HBRUSH red = CreateSolidBrush(kRed);
        const RECT all{0, 0, 1000, 1000};
        FillRect(hdc, &all, red);
        DeleteObject(red);
        EndPaint(hwnd, &seen);
        return 0;
    };
    log.messages.clear();
    const RECT area{10, 12, 20, 15};
    // Passing FALSE asks for no erase, so no WM_ERASEBKGND is expected and fErase stays FALSE.
    EXPECT_TRUE(InvalidateRect(top, &area, FALSE));
    EXPECT_TRUE(UpdateWindow(top));

    EXPECT_EQ(log.sequence({WM_PAINT, WM_ERASEBKGND}), (Sequence{{top, WM_PAINT}}));
    EXPECT_EQ(seen.rcPaint, area);
    EXPECT_FALSE(seen.fErase);
    // The area's right (20) and bottom (15) are exclusive: (19, 14) is red while (20, 14) and (10,
    // 15) stay white.
    EXPECT_EQ(surfaceAt(top, 10, 12), kRed);
    EXPECT_EQ(surfaceAt(top, 19, 14), kRed);
    EXPECT_EQ(surfaceAt(top, 20, 14), kWhite);
    EXPECT_EQ(surfaceAt(top, 10, 15), kWhite);
    // Valid now: nothing more to send.
    log.messages.clear();
    UpdateWindow(top);
    settle();
    EXPECT_TRUE(log.of(WM_PAINT).empty());
}

TEST(Paint, TheDefaultEraseUsesTheClassBackground)
{
    registerClasses();
    Windows windows;
    MessageLog log;
    const HWND top = windows.keep(CreateWindowExA(0, kBlueClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
        200, 100, nullptr, nullptr, nullptr, &log));
    ASSERT_TRUE(pumpUntil([&] { return painted(log, top); }));
    EXPECT_EQ(surfaceAt(top, 0, 0), kBlue);
    EXPECT_EQ(surfaceAt(top, 100, 40), kBlue);

    // A procedure that does not erase leaves fErase set for its WM_PAINT.
    BOOL erase = FALSE;
    // Returning 0 for WM_ERASEBKGND reports no erasing. InvalidateRect with TRUE below asks for
    // one, so BeginPaint reports it still owed.
    log.handler = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND)
            return 0;
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT paint;
        BeginPaint(hwnd, &paint);
        erase = paint.fErase;
        EndPaint(hwnd, &paint);
        return 0;
    };
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    EXPECT_TRUE(erase);
}

TEST(Paint, DefWindowProcValidatesAPaintAndErasesWithTheClassBrush)
{
    registerClasses();
    Windows windows;
    MessageLog log;
    const HWND top = windows.keep(CreateWindowExA(0, kBlueClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
        200, 100, nullptr, nullptr, nullptr, &log));
    ASSERT_TRUE(pumpUntil([&] { return painted(log, top); }));
    // FALSE, so validating does not depend on an erase being requested.
    InvalidateRect(top, nullptr, FALSE);
    // A WM_PAINT handed to DefWindowProcA by hand validates, as on Windows.
    DefWindowProcA(top, WM_PAINT, 0, 0);
    RECT rect;
    EXPECT_FALSE(GetUpdateRect(top, &rect, FALSE));

    // The window is painted red first, so blue afterwards can only come from the default erase
    // with the class brush; 1 means erased.
    const HDC hdc = GetDC(top);
    const HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 200, 100};
    FillRect(hdc, &all, red);
    DeleteObject(red);
    EXPECT_EQ(DefWindowProcA(top, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0), 1);
    ReleaseDC(top, hdc);
    EXPECT_EQ(surfaceAt(top, 50, 50), kBlue);
}

TEST(Paint, AWindowThatStaysInvalidIsPaintedOncePerInvalidation)
{
    Windows windows;
    MessageLog log;
    // WM_PAINT is answered without BeginPaint, so the window is never validated. It must still get
    // only one WM_PAINT until it is invalidated again.
    log.handler = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return message == WM_PAINT ? std::optional<LRESULT>(0) : std::nullopt;
    };
    const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_TRUE(pumpUntil([&] { return painted(log, top); }));
    settle();
    EXPECT_EQ(log.of(WM_PAINT).size(), 1u);
    // The region is still there after settling, so the single WM_PAINT above is not for want of
    // invalidity.
    EXPECT_TRUE(GetUpdateRect(top, nullptr, FALSE));
    InvalidateRect(top, nullptr, FALSE);
    ASSERT_TRUE(pumpUntil([&] { return log.of(WM_PAINT).size() == 2; }));
}

TEST(Paint, GrowingAWindowInvalidatesWhatIsNew)
{
    registerClasses();
    struct Case {
        const char* name;
        const char* className;
        RECT expected;
    };
    const Case cases[] = {
        {"the new strip", kClassName, {40, 0, 50, 20}},
        {"all of a CS_HREDRAW window", kRedrawClass, {0, 0, 50, 20}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // The child starts 40 wide and grows to 50, so only the strip from x 40 to 50 is new
        // unless its class redraws everything.
        const HWND child = windows.child(log, top, 1, {0, 0, 40, 20}, WS_VISIBLE, each.className);
        ASSERT_TRUE(pumpUntil([&] { return painted(log, child); }));
        // Validating first leaves only what the resize itself invalidates.
        ValidateRect(child, nullptr);
        widgetOf(child)->resize(50, 20);
        EXPECT_EQ(updateRect(child), each.expected);
    }
}

// A child moved by SetWindowPos leaves its old place to its parent to paint;
// one that draws on its parent's surface is painted again where it is now.
TEST(Paint, MovingAChildInvalidatesWhatItUncovered)
{
    registerClasses();
    // Zero-initialised, unlike the struct in registerClasses, so only the fields set here differ
    // from the defaults.
    WNDCLASSA onParent{};
    onParent.style = CS_PARENTDC;
    onParent.lpfnWndProc = &recordingProc;
    onParent.cbWndExtra = kExtraBytes;
    onParent.lpszClassName = "TsqOnParentsSurface";
    RegisterClassA(&onParent);
    struct Case {
        const char* name;
        const char* className;
        bool childRepainted;
    };
    const Case cases[] = {
        {"a child with its own surface", kClassName, false},
        {"a child on its parent's surface", "TsqOnParentsSurface", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Windows windows;
        MessageLog log;
        const HWND top = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        const HWND child = windows.child(log, top, 1, {10, 0, 40, 20}, WS_VISIBLE, each.className);
        ASSERT_TRUE(pumpUntil([&] { return painted(log, child); }));
        ValidateRect(top, nullptr);
        ValidateRect(child, nullptr);
        // Moving from x 10 to 14 uncovers the strip from 10 to 14 of the parent, the full 20 high.
        SetWindowPos(child, nullptr, 14, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_EQ(updateRect(top), (RECT{10, 0, 14, 20}));
        EXPECT_EQ(GetUpdateRect(child, nullptr, FALSE) != FALSE, each.childRepainted);
        // Placed where it already is: nothing to paint.
        ValidateRect(top, nullptr);
        ValidateRect(child, nullptr);
        // A second move to the same place must invalidate nothing.
        SetWindowPos(child, nullptr, 14, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    }
}

TEST(Paint, UpdateRegionsAddUpAndGoAway)
{
    Windows windows;
    MessageLog log;
    const HWND top = windows.top(log);
    const RECT a{0, 0, 10, 10};
    const RECT b{20, 5, 30, 8};
    InvalidateRect(top, &a, FALSE);
    InvalidateRect(top, &b, FALSE);
    // The update rectangle is the bounds of both: {0, 0, 30, 10}.
    EXPECT_EQ(updateRect(top), (RECT{0, 0, 30, 10}));
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The region is two separate rectangles, so (15, 5), which lies between them, is not in it.
    EXPECT_EQ(GetUpdateRgn(top, region, FALSE), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(region, 15, 5));
    // Validating a leaves exactly b.
    ValidateRect(top, &a);
    EXPECT_EQ(updateRect(top), b);
    // A null region validates everything.
    ValidateRgn(top, nullptr);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    // The region is reused as a single rectangle {1, 2, 3, 4}.
    SetRectRgn(region, 1, 2, 3, 4);
    InvalidateRgn(top, region, FALSE);
    EXPECT_EQ(updateRect(top), (RECT{1, 2, 3, 4}));
    // Beyond the client area nothing is invalid.
    const RECT outside{5000, 5000, 5010, 5010};
    // The rectangle is cut to the client area, so it adds nothing.
    ValidateRect(top, nullptr);
    InvalidateRect(top, &outside, FALSE);
    EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
    DeleteObject(region);
    // A handle that names no window is refused with FALSE.
    EXPECT_FALSE(InvalidateRect(reinterpret_cast<HWND>(uintptr_t{0x7FFFFFF}), nullptr, FALSE));
}

} // namespace paint_cycle_test
