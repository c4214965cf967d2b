// The library's split window: panes and splitters laid out over the canvas,
// the splitters' shares kept when the canvas changes, the user's drag of a
// splitter (capture, shown place, sized panes, then MOUSEBUTTONUP), and the
// clients of the panes.
#include "gui/windows/app_window.h"
#include "gui/windows/split_window.h"
#include "win/window.h"
#include "win/window/mouse_capture.h"
#include "win/window/window_geometry.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using gui::SPLITWINDOW;

// The splitter thickness. The layout cases below use 4 pixels per splitter.
constexpr win::LONG kBar = SPLITWINDOW::kSplitterThickness;

// A window's rectangle in the split window's client area.
win::RECT placeIn(win::HWND hwnd, win::HWND parent)
{
    // GetWindowRect gives screen coordinates. Mapping the RECT as two POINTs converts both corners
    // into the parent's client coordinates.
    win::RECT rect{};
    win::GetWindowRect(hwnd, &rect);
    win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&rect), 2);
    return rect;
}

bool sameRect(const win::RECT& a, const win::RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string text(const win::RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + ")";
}

// Each coordinate is cast to WORD so a negative x such as -59 keeps its low 16 bits. That is how a
// position left of the bar is packed into lParam.
win::LPARAM at(int x, int y)
{
    return win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
}

// A splitter that notes what its MOUSEBUTTONUP found: the width of the
// owner's first pane then.
class NotingSplitView : public gui::__SPLITVIEW {
public:
    // The owner is kept so the handler can read pane 1's width once the base handler has finished.
    NotingSplitView(
        SPLITWINDOW& owner, bool columns, int index, bool draggable, std::vector<std::string>& notes)
        : __SPLITVIEW(owner, columns, index, draggable)
        , m_notes(&notes)
        , m_owner(&owner)
    { }
    void MOUSEBUTTONUP(gui::MOUSEEVENT& event) override
    {
        // The base handler runs first, so the note shows the panes as the release left them.
        __SPLITVIEW::MOUSEBUTTONUP(event);
        m_notes->push_back("up, pane 1 " + std::to_string(m_owner->paneArea(1).size.width) + " wide");
    }

private:
    std::vector<std::string>* m_notes;
    SPLITWINDOW* m_owner;
};

class NotingSplitWindow : public SPLITWINDOW {
public:
    using SPLITWINDOW::SPLITWINDOW;
    std::vector<std::string> notes;

protected:
    // The override makes every splitter of this window a NotingSplitView writing to the window's
    // one notes vector.
    std::unique_ptr<gui::__SPLITVIEW> makeSplitter(bool columns, int index, bool draggable) override
    {
        return std::make_unique<NotingSplitView>(*this, columns, index, draggable, notes);
    }
};

// A top-level window holding a split window of the canvas size given, with
// a client in every pane.
struct Split {
    // dragColumns is passed on as the splitters' draggable flag; a fixed splitter is made with
    // false. The layout is set before the size so the first layout already uses the grid. One
    // client is put in each pane, numbered 1 upward across and then down.
    explicit Split(gui::DIMENSION layout, gui::DIMENSION canvas, bool dragColumns = true)
        : split(&top, dragColumns, true, 1)
    {
        split.setLayout(layout);
        split.setSize(canvas);
        for (int n = 1; n <= layout.width * layout.height; ++n) {
            clients.push_back(std::make_unique<gui::CHILDAPPWINDOW>(&split));
            EXPECT_TRUE(split.SETPANECLIENT(clients.back().get(), n));
        }
        split.SHOW();
    }
    win::RECT pane(int n) const
    {
        return placeIn(clients[static_cast<size_t>(n - 1)]->HANDLE(), split.HANDLE());
    }
    // at throws on an index past the splitters that exist.
    gui::__SPLITVIEW& splitter(size_t k) const { return *split.splitters().at(k); }
    win::RECT bar(size_t k) const { return placeIn(splitter(k).HANDLE(), split.HANDLE()); }

    // top is declared before split so it is built first and destroyed last, since it is split's
    // parent. clients come after split, so they are destroyed before it.
    gui::TOPAPPWINDOW top;
    NotingSplitWindow split;
    std::vector<std::unique_ptr<gui::CHILDAPPWINDOW>> clients;
};

TEST(SplitWindow, PanesAndSplittersShareTheCanvas)
{
    struct Case {
        const char* name;
        gui::DIMENSION layout;
        gui::DIMENSION canvas;
        std::vector<win::RECT> panes; // 1, 2, ... across, then down
        std::vector<win::RECT> bars; // columns' first
    };
    // Splitters are subtracted first and the rest shared out. For 210 across three panes, 210 - 8
    // = 202. The bars start at round(202/3) = 67 and round(404/3) + 4 = 139, so the panes are 67,
    // 68 and 67 wide. In the 6-pixel case the two bars fill 0 to 8 and every pane is empty.
    const std::vector<Case> cases{
        {"two side by side", {2, 1}, {204, 100}, {{0, 0, 100, 100}, {104, 0, 204, 100}},
            {{100, 0, 104, 100}}},
        {"shares rounded to pixels", {3, 1}, {210, 50}, {{0, 0, 67, 50}, {71, 0, 139, 50}, {143, 0, 210, 50}},
            {{67, 0, 71, 50}, {139, 0, 143, 50}}},
        {"two by two, numbered across first", {2, 2}, {104, 54},
            {{0, 0, 50, 25}, {54, 0, 104, 25}, {0, 29, 50, 54}, {54, 29, 104, 54}},
            {{50, 0, 54, 54}, {0, 25, 104, 29}}},
        {"a canvas narrower than its splitters", {3, 1}, {6, 20},
            {{0, 0, 0, 20}, {4, 0, 4, 20}, {8, 0, 8, 20}}, {{0, 0, 4, 20}, {4, 0, 8, 20}}},
        {"one pane, no splitter", {1, 1}, {80, 60}, {{0, 0, 80, 60}}, {}},
    };
    for (const Case& each : cases) {
        // SCOPED_TRACE adds the case's name to any failure inside the loop.
        SCOPED_TRACE(each.name);
        Split s(each.layout, each.canvas);
        for (size_t n = 0; n < each.panes.size(); ++n)
            EXPECT_TRUE(sameRect(s.pane(static_cast<int>(n + 1)), each.panes[n]))
                << "pane " << n + 1 << " " << text(s.pane(static_cast<int>(n + 1)));
        ASSERT_EQ(s.split.splitters().size(), each.bars.size());
        for (size_t k = 0; k < each.bars.size(); ++k)
            EXPECT_TRUE(sameRect(s.bar(k), each.bars[k])) << "splitter " << k << " " << text(s.bar(k));
    }
}

TEST(SplitWindow, PaneAreaIsInTheLibrarysUpwardCoordinates)
{
    // 104 minus the 4-pixel bar leaves 100, 50 for each row.
    Split s({1, 2}, {40, 104});
    // Pane 1 is the upper one: in y-up coordinates it starts above pane 2 and the bar.
    EXPECT_EQ(s.split.paneArea(1), (gui::BOUNDINGBOX{{0, 54}, {40, 50}}));
    EXPECT_EQ(s.split.paneArea(2), (gui::BOUNDINGBOX{{0, 0}, {40, 50}}));
    EXPECT_EQ(s.split.paneArea(3), gui::BOUNDINGBOX{});
}

// Press on the bar, move, release: the bar follows the mouse while the panes
// keep still, the release sizes them, and MOUSEBUTTONUP sees them sized.
TEST(SplitWindow, DraggingASplitterSizesThePanesOnRelease)
{
    Split s({2, 1}, {204, 100});
    const win::HWND bar = s.splitter(0).HANDLE();

    // The press is at pixel 1 of the bar, which sits at 100 to 104, and the splitter takes the
    // capture.
    win::SendMessageA(bar, win::WM_LBUTTONDOWN, win::MK_LBUTTON, at(1, 40));
    EXPECT_EQ(win::GetCapture(), bar);
    // Moving 60 pixels left shows the bar at 40, but the panes keep their old sizes.
    win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(-59, 40));
    EXPECT_TRUE(sameRect(s.bar(0), {40, 0, 44, 100})) << text(s.bar(0));
    EXPECT_TRUE(sameRect(s.pane(1), {0, 0, 100, 100})) << "not sized before the release";
    // The mouse now lies 1 pixel into the bar at its new place.
    win::SendMessageA(bar, win::WM_LBUTTONUP, 0, at(1 - 10, 40));

    EXPECT_EQ(win::GetCapture(), nullptr);
    EXPECT_TRUE(sameRect(s.pane(1), {0, 0, 30, 100})) << text(s.pane(1));
    EXPECT_TRUE(sameRect(s.pane(2), {34, 0, 204, 100})) << text(s.pane(2));
    // The single note shows pane 1 already 30 wide when MOUSEBUTTONUP ran.
    EXPECT_EQ(s.split.notes, std::vector<std::string>{"up, pane 1 30 wide"});

    // The splitter keeps its share of the canvas: 30 of 200 pixels.
    s.split.setSize({404, 100});
    // 404 minus the bar leaves 400, and 400 × 30 / 200 = 60 puts the bar at 60.
    EXPECT_TRUE(sameRect(s.pane(1), {0, 0, 60, 100})) << text(s.pane(1));
    EXPECT_TRUE(sameRect(s.bar(0), {60, 0, 64, 100})) << text(s.bar(0));
}

TEST(SplitWindow, ASplitterStopsAtItsNeighbours)
{
    struct Case {
        const char* name;
        int mouseX; // in the middle splitter, pressed at its pixel 0
        win::LONG barLeft;
    };
    // Three panes of 60 in 188 pixels: bars at 60 and 124.
    const Case cases[]{{"far right", 500, 184}, {"far left", -500, 64}, {"between", 10, 134}};
    // The middle bar starts at 124 and the release moves it to 124 + mouseX. It is clamped between
    // 64, the end of the first bar, and 184, where it meets the canvas's right edge. So 10 gives
    // 134, while ±500 stop at the limits.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Split s({3, 1}, {188, 50});
        const win::HWND middle = s.splitter(1).HANDLE();
        win::SendMessageA(middle, win::WM_LBUTTONDOWN, win::MK_LBUTTON, at(0, 5));
        win::SendMessageA(middle, win::WM_LBUTTONUP, 0, at(each.mouseX, 5));
        EXPECT_EQ(s.bar(1).left, each.barLeft);
        // Pane 2 starts after the first bar whatever happens. At the left limit it shrinks to zero
        // width.
        EXPECT_EQ(s.pane(2).left, 64);
        EXPECT_EQ(s.pane(2).right, each.barLeft);
        EXPECT_EQ(s.pane(3).left, each.barLeft + kBar);
        EXPECT_EQ(s.bar(0).left, 60) << "the other splitter stays";
    }
}

TEST(SplitWindow, ReleasesRaiseMouseButtonUpWhetherOrNotTheSplitterMoved)
{
    struct Case {
        const char* name;
        bool draggable;
        win::UINT down;
        win::UINT up;
    };
    const Case cases[]{{"right button", true, win::WM_RBUTTONDOWN, win::WM_RBUTTONUP},
        {"left button on a fixed splitter", false, win::WM_LBUTTONDOWN, win::WM_LBUTTONUP}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A right-button press, or a left press on a splitter made with draggable false, takes no
        // capture.
        Split s({2, 1}, {204, 100}, each.draggable);
        const win::HWND bar = s.splitter(0).HANDLE();
        win::SendMessageA(bar, each.down, 0, at(1, 5));
        EXPECT_EQ(win::GetCapture(), nullptr);
        // This move would shift a dragging bar to 50, but neither case is dragging, so the bar
        // stays at 100.
        win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(-50, 5));
        win::SendMessageA(bar, each.up, 0, at(-50, 5));
        EXPECT_EQ(s.bar(0).left, 100);
        EXPECT_EQ(s.pane(1).right, 100);
        // The release still raises MOUSEBUTTONUP, which sees pane 1 unchanged at 100 wide.
        EXPECT_EQ(s.split.notes, std::vector<std::string>{"up, pane 1 100 wide"});
    }
}

// Another window that takes the mouse ends the drag where the bar shows.
TEST(SplitWindow, LosingTheCaptureEndsTheDragWhereTheSplitterIs)
{
    Split s({2, 1}, {204, 100});
    const win::HWND bar = s.splitter(0).HANDLE();
    win::SendMessageA(bar, win::WM_LBUTTONDOWN, win::MK_LBUTTON, at(0, 5));
    // The press at 0 and the move to 50 show the bar at 150.
    win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(50, 5));
    // Taking the capture away ends the drag. The panes are sized to where the bar shows: 0 to 150
    // and 154 onward.
    win::SetCapture(s.top.HANDLE());

    EXPECT_FALSE(s.splitter(0).dragging());
    EXPECT_EQ(s.pane(1).right, 150);
    EXPECT_EQ(s.pane(2).left, 154);
    // The capture is released so the later move reaches the splitter with no window holding the
    // mouse.
    win::ReleaseCapture();
    // A move after that no longer drags.
    win::SendMessageA(bar, win::WM_MOUSEMOVE, win::MK_LBUTTON, at(-100, 5));
    EXPECT_EQ(s.bar(0).left, 150);
}

TEST(SplitWindow, PaneClients)
{
    gui::TOPAPPWINDOW top;
    // Without setLayout the split window has two panes side by side.
    SPLITWINDOW split(&top);
    split.setSize({204, 100});
    gui::CHILDAPPWINDOW first(&split);
    gui::CHILDAPPWINDOW stranger(&top);
    auto going = std::make_unique<gui::CHILDAPPWINDOW>(&split);

    EXPECT_EQ(split.LAYOUT(), (gui::DIMENSION{2, 1}));
    // Panes are numbered from 1 to 2 here, so 0 and 3 are refused. A window whose parent is top
    // rather than the split window is refused too.
    EXPECT_FALSE(split.SETPANECLIENT(&first, 0));
    EXPECT_FALSE(split.SETPANECLIENT(&first, 3));
    EXPECT_FALSE(split.SETPANECLIENT(&stranger, 1)) << "not a child of the split window";
    EXPECT_EQ(split.GETPANECLIENT(1), nullptr);

    ASSERT_TRUE(split.SETPANECLIENT(&first, 1));
    // Setting a client in a second pane takes it out of the first. Pane 2 starts at 104, which is
    // half of 204 - 4 plus the bar.
    ASSERT_TRUE(split.SETPANECLIENT(&first, 2));
    EXPECT_EQ(split.GETPANECLIENT(1), nullptr) << "a client lies in one pane";
    EXPECT_EQ(split.GETPANECLIENT(2), &first);
    EXPECT_EQ(placeIn(first.HANDLE(), split.HANDLE()).left, 104);

    ASSERT_TRUE(split.SETPANECLIENT(going.get(), 1));
    // A destroyed client is dropped from its pane, so the pane is empty both after DESTROY and
    // once the object is gone.
    going->DESTROY();
    EXPECT_EQ(split.GETPANECLIENT(1), nullptr);
    going.reset();
    EXPECT_EQ(split.GETPANECLIENT(1), nullptr);
    split.setSize({300, 100}); // lays out without the client that went

    // A null client is accepted and empties the pane.
    ASSERT_TRUE(split.SETPANECLIENT(nullptr, 2));
    EXPECT_EQ(split.GETPANECLIENT(2), nullptr);
}

TEST(SplitWindow, ASmallerLayoutLetsTheClientsOfLostPanesGo)
{
    Split s({2, 2}, {104, 104});
    s.top.SHOW();
    for (const auto& client : s.clients)
        client->SHOW();
    // Going from 2 by 2 to 1 by 2 keeps panes 1 and 2 with their clients by number. Pane 2 is now
    // the lower one, at y 54 to 104: 100 shared as 50 and 50, plus the bar. The clients of panes 3
    // and 4 are hidden.
    s.split.setLayout({1, 2});

    EXPECT_EQ(s.split.GETPANECLIENT(1), s.clients[0].get());
    EXPECT_EQ(s.split.GETPANECLIENT(2), s.clients[1].get());
    EXPECT_EQ(s.split.GETPANECLIENT(3), nullptr);
    EXPECT_TRUE(s.clients[1]->ISVISIBLE());
    EXPECT_FALSE(s.clients[2]->ISVISIBLE());
    EXPECT_FALSE(s.clients[3]->ISVISIBLE());
    EXPECT_TRUE(sameRect(s.pane(2), {0, 54, 104, 104})) << text(s.pane(2));
    // The column splitter is kept, hidden.
    EXPECT_FALSE(s.splitter(0).ISVISIBLE());

    // Sizes outside the limits are clamped: a width of 0 becomes 1 and a height of 99 becomes
    // kMostPanes.
    s.split.setLayout({0, 99});
    EXPECT_EQ(s.split.LAYOUT(), (gui::DIMENSION{1, SPLITWINDOW::kMostPanes}));
}

TEST(SplitWindow, DestroyIsSafeTwiceAndTakesTheSplitters)
{
    Split s({2, 1}, {204, 100});
    const win::HWND bar = s.splitter(0).HANDLE();
    s.split.DESTROY();
    // The second DESTROY finds nothing left. The splitter windows are destroyed, the panes forget
    // their clients, and new clients are refused.
    s.split.DESTROY();
    EXPECT_FALSE(win::IsWindow(bar));
    EXPECT_EQ(s.split.GETPANECLIENT(1), nullptr);
    EXPECT_FALSE(s.split.SETPANECLIENT(s.clients[0].get(), 1));
}

} // namespace
