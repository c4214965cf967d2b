// RedrawWindow: which windows and parts it invalidates or validates, erasing,
// and painting at once.
#include "gdi_test_support.h"
#include "win/window/window_geometry.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <optional>

namespace redraw_test {

using namespace wintest;
using Sequence = std::vector<std::pair<HWND, UINT>>;

RECT updateRect(HWND hwnd)
{
    RECT rect;
    GetUpdateRect(hwnd, &rect, FALSE);
    return rect;
}

// A hidden parent (client 292 x 169) with a child at 5, 6, 75, 46; both valid.
struct Family {
    explicit Family(DWORD parentStyle = WS_OVERLAPPEDWINDOW)
        : parent(windows.top(log, parentStyle))
        , child(windows.child(log, parent, 1, {5, 6, 75, 46}))
    {
        ValidateRect(parent, nullptr);
        ValidateRect(child, nullptr);
        log.messages.clear();
    }

    Windows windows;
    MessageLog log;
    HWND parent;
    HWND child;
};

TEST(RedrawWindow, CoversTheAreaAndTheChildrenTheFlagsSay)
{
    const DWORD clips = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    const RECT all{0, 0, 292, 169};
    const RECT corner{0, 0, 20, 20};
    struct Case {
        const char* name;
        DWORD parentStyle;
        bool invalidFirst;
        std::optional<RECT> rect;
        std::optional<RECT> region;
        UINT flags;
        RECT parentUpdate;
        RECT childUpdate;
    };
    const Case cases[] = {
        {"children by default", WS_OVERLAPPEDWINDOW, false, corner, {}, RDW_INVALIDATE, corner,
            {0, 0, 15, 14}},
        {"clipped children left out", clips, false, corner, {}, RDW_INVALIDATE, corner, {}},
        {"all children", clips, false, corner, {}, RDW_INVALIDATE | RDW_ALLCHILDREN, corner, {0, 0, 15, 14}},
        {"no children", WS_OVERLAPPEDWINDOW, false, corner, {}, RDW_INVALIDATE | RDW_NOCHILDREN, corner, {}},
        {"region before rectangle", WS_OVERLAPPEDWINDOW, false, corner, RECT{50, 40, 100, 100},
            RDW_INVALIDATE, {50, 40, 100, 100}, {45, 34, 70, 40}},
        {"whole client area", WS_OVERLAPPEDWINDOW, false, {}, {}, RDW_INVALIDATE | RDW_FRAME, all,
            {0, 0, 70, 40}},
        {"validate", WS_OVERLAPPEDWINDOW, true, RECT{0, 0, 292, 100}, {}, RDW_VALIDATE, {0, 100, 292, 169},
            {}},
        {"validate, children clipped", clips, true, RECT{0, 0, 292, 100}, {}, RDW_VALIDATE,
            {0, 100, 292, 169}, {0, 0, 70, 40}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Family family(each.parentStyle);
        if (each.invalidFirst) {
            InvalidateRect(family.parent, nullptr, FALSE);
            InvalidateRect(family.child, nullptr, FALSE);
        }
        const HRGN region = each.region ? CreateRectRgnIndirect(&*each.region) : nullptr;
        EXPECT_TRUE(RedrawWindow(family.parent, each.rect ? &*each.rect : nullptr, region, each.flags));
        EXPECT_EQ(updateRect(family.parent), each.parentUpdate);
        EXPECT_EQ(updateRect(family.child), each.childUpdate);
        // Nothing is sent without RDW_UPDATENOW or RDW_ERASENOW.
        EXPECT_TRUE(family.log.messages.empty());
        if (region)
            DeleteObject(region);
    }
}

TEST(RedrawWindow, EraseFlagsDecideWhetherTheBackgroundIsErased)
{
    struct Case {
        const char* name;
        std::vector<UINT> calls;
        bool erases;
    };
    const Case cases[] = {
        {"erase", {RDW_INVALIDATE | RDW_ERASE}, true},
        {"no erase", {RDW_INVALIDATE}, false},
        {"pending erase dropped", {RDW_INVALIDATE | RDW_ERASE, RDW_INVALIDATE | RDW_NOERASE}, false},
        {"dropped while validating", {RDW_INVALIDATE | RDW_ERASE, RDW_VALIDATE | RDW_NOERASE}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Family family;
        const RECT area{0, 0, 10, 10};
        for (UINT flags : each.calls)
            RedrawWindow(family.parent, &area, nullptr, flags | RDW_NOCHILDREN);
        InvalidateRect(family.parent, &area, FALSE); // keeps the window invalid after validating
        GetUpdateRect(family.parent, nullptr, TRUE);
        EXPECT_EQ(family.log.of(WM_ERASEBKGND).size(), each.erases ? 1U : 0U);
    }
}

TEST(RedrawWindow, UpdateNowPaintsParentsFirstAndEraseNowOnlyErases)
{
    Family family;
    EXPECT_TRUE(RedrawWindow(family.parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW));
    EXPECT_EQ(family.log.sequence({WM_PAINT, WM_ERASEBKGND}),
        (Sequence{{family.parent, WM_ERASEBKGND}, {family.child, WM_ERASEBKGND}}));
    EXPECT_EQ(updateRect(family.child), (RECT{0, 0, 70, 40}));

    family.log.messages.clear();
    EXPECT_TRUE(RedrawWindow(family.parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW));
    EXPECT_EQ(family.log.sequence({WM_PAINT, WM_ERASEBKGND}),
        (Sequence{{family.parent, WM_PAINT}, {family.parent, WM_ERASEBKGND}, {family.child, WM_PAINT},
            {family.child, WM_ERASEBKGND}}));
    EXPECT_FALSE(GetUpdateRect(family.parent, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(family.child, nullptr, FALSE));
}

TEST(RedrawWindow, TheDesktopReachesTopLevelWindowsOnlyWithAllChildren)
{
    Family family(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ValidateRect(family.parent, nullptr);
    ValidateRect(family.child, nullptr);
    POINT origin{0, 0};
    ClientToScreen(family.parent, &origin);
    const RECT screen{origin.x + 1, origin.y + 2, origin.x + 11, origin.y + 12};

    EXPECT_TRUE(RedrawWindow(nullptr, &screen, nullptr, RDW_INVALIDATE));
    EXPECT_FALSE(GetUpdateRect(family.parent, nullptr, FALSE));
    EXPECT_TRUE(RedrawWindow(nullptr, &screen, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN));
    EXPECT_EQ(updateRect(family.parent), (RECT{1, 2, 11, 12}));
    EXPECT_EQ(updateRect(family.child), (RECT{0, 0, 6, 6}));
    ValidateRect(family.parent, nullptr);
    ValidateRect(family.child, nullptr);
}

TEST(RedrawWindow, BadHandlesFail)
{
    Family family;
    DestroyWindow(family.child);
    EXPECT_FALSE(RedrawWindow(family.child, nullptr, nullptr, RDW_INVALIDATE));
    const HRGN notARegion = reinterpret_cast<HRGN>(static_cast<uintptr_t>(0x7777));
    EXPECT_FALSE(RedrawWindow(family.parent, nullptr, notARegion, RDW_INVALIDATE));
}

} // namespace redraw_test
