// The MDI client: it fills its frame through DefFrameProcA, and a document
// window maximised inside it fills it and follows it until it is restored.
#include "win/window/mdi_client.h"
#include "window_test_support.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace wintest;

auto asTuple(const RECT& rect)
{
    return std::make_tuple(rect.left, rect.top, rect.right, rect.bottom);
}

// A document's rectangle in its client's coordinates.
RECT placeIn(HWND parent, HWND hwnd)
{
    RECT rect = windowRect(hwnd);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    MapWindowPoints(nullptr, parent, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

class MdiClient : public testing::Test {
protected:
    MdiClient()
    {
        frame = windows.top(log, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        const RECT area = clientRect(frame);
        CLIENTCREATESTRUCT create;
        client = windows.keep(CreateWindowExA(0, MDICLIENT_CLASS, "", WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE,
            0, 0, area.right, area.bottom, frame, nullptr, nullptr, &create));
        // The frame hands its size on, as a frame procedure does.
        log.handler
            = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (hwnd == frame)
                return DefFrameProcA(frame, client, message, wParam, lParam);
            return std::nullopt;
        };
        document = windows.child(log, client, 0, kNormal);
    }

    static constexpr RECT kNormal{10, 20, 110, 90};
    MessageLog log;
    Windows windows;
    HWND frame = nullptr;
    HWND client = nullptr;
    HWND document = nullptr;
};

TEST_F(MdiClient, FillsItsFrameWhicheverSizeTheFrameTakes)
{
    ASSERT_NE(client, nullptr);
    for (const SIZE size : {SIZE{400, 300}, SIZE{250, 180}}) {
        SetWindowPos(frame, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(asTuple(placeIn(frame, client)), asTuple(clientRect(frame))) << size.cx;
    }
}

TEST_F(MdiClient, MaximisedDocumentFillsTheClientFollowsItAndRestoresItsRectangle)
{
    log.messages.clear();
    ShowWindow(document, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(document));
    EXPECT_TRUE(GetWindowLongA(document, GWL_STYLE) & WS_MAXIMIZE);
    EXPECT_EQ(asTuple(placeIn(client, document)), asTuple(clientRect(client)));
    // One WM_SIZE that tells the new state and size.
    const RECT area = clientRect(client);
    const std::vector<Recorded> sizes = log.of(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_EQ(sizes[0].hwnd, document);
    EXPECT_EQ(sizes[0].wParam, SIZE_MAXIMIZED);
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(area.right, area.bottom));

    // A second maximise keeps the normal rectangle of the first.
    ShowWindow(document, SW_SHOWMAXIMIZED);
    SetWindowPos(frame, nullptr, 0, 0, 420, 330, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(asTuple(placeIn(client, document)), asTuple(clientRect(client)));
    EXPECT_EQ(clientRect(client).right, clientRect(frame).right);

    ShowWindow(document, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(document));
    EXPECT_EQ(asTuple(placeIn(client, document)), asTuple(kNormal));
    EXPECT_EQ(log.of(WM_SIZE).back().wParam, SIZE_RESTORED);
}

TEST_F(MdiClient, MaximisingComesToTheTopOfTheOtherDocuments)
{
    const HWND later = windows.child(log, client, 0, {30, 30, 80, 80});
    ASSERT_EQ(GetWindow(client, GW_CHILD), document); // a new child goes below
    ShowWindow(later, SW_SHOWMAXIMIZED);
    EXPECT_EQ(GetWindow(client, GW_CHILD), later);
}

TEST_F(MdiClient, AWindowOutsideAClientMaximisesNoDifferently)
{
    // A child of the frame itself is no document window.
    const HWND child = windows.child(log, frame, 0, kNormal);
    ShowWindow(child, SW_MAXIMIZE);
    EXPECT_FALSE(IsZoomed(child));
    EXPECT_EQ(asTuple(placeIn(frame, child)), asTuple(kNormal));
}

// The class procedure stays reachable when a window's procedure is replaced:
// the replacement hands on to it, and the documents still follow.
LRESULT countingClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(GetWindowLongA(hwnd, GWL_USERDATA));
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongA(hwnd, GCL_WNDPROC));
    return CallWindowProcA(classProc, hwnd, message, wParam, lParam);
}

TEST_F(MdiClient, ReplacedProcedureChainsToTheClassProcedure)
{
    int heard = 0;
    SetWindowLongA(client, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&heard));
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongA(client, GCL_WNDPROC));
    ASSERT_NE(classProc, nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(
                  SetWindowLongA(client, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&countingClientProc))),
        classProc);
    ShowWindow(document, SW_MAXIMIZE);

    SetWindowPos(frame, nullptr, 0, 0, 380, 260, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GT(heard, 0);
    EXPECT_EQ(asTuple(placeIn(client, document)), asTuple(clientRect(client)));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetClassLongA(client, GCL_WNDPROC)), classProc);
    // The count goes with this test; the client outlives it in the fixture.
    SetWindowLongA(client, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
    SetWindowLongA(client, GWL_USERDATA, 0);
}

} // namespace
