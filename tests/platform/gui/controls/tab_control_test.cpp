// The library's tab control: it fills its owner's canvas (OA_FILL) when the
// owner's RESIZE lets it, its surface lies over the display area and holds
// the pages, one page shows at a time, and a user's click raises the owner's
// TABSELECT with the new page already shown.
#include "control_places.h"
#include "gui/controls/tab_control.h"
#include "gui/windows/app_window.h"
#include "rect_compare.h"
#include "win/controls/tab_control.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window with a tab control that fills it. Its RESIZE can be held back, as
// a window does while its frame is dragged.
class TabOwner : public gui::CHILDAPPWINDOW {
public:
    // The control is created at 1x1 at the origin. Its 400x300 place in the tests comes from
    // OA_FILL, applied when the owner's RESIZE runs, and holdBack can stop that.
    TabOwner()
        : CHILDAPPWINDOW(nullptr)
        , tabs(*this, 100, {0, 0}, {1, 1}, win::WS_CHILD)
    {
        tabs.SHOW();
        tabs.setOwnerAlignment(gui::OA_FILL);
    }
    // With holdBack set, the base RESIZE is skipped, so the fill layout does not run and the
    // control keeps its old place even though the owner's client area changed.
    void RESIZE(gui::EVENT& event) override
    {
        if (!holdBack)
            CHILDAPPWINDOW::RESIZE(event);
    }
    // The base handler runs first and the selection is read afterwards, so selected records the
    // name the control reports at event time. shownWhenTold checks the page for null before asking
    // ISVISIBLE, so a missing page counts as not shown.
    void TABSELECT(gui::EVENT& event) override
    {
        CHILDAPPWINDOW::TABSELECT(event);
        selected.push_back(tabs.SELECTEDTAB());
        shownWhenTold = tabs.SELECTEDTABPAGE() && tabs.SELECTEDTABPAGE()->ISVISIBLE();
    }

    // tabs is initialised after the base window, so its parent handle exists. The fields declared
    // after it are initialised after it.
    gui::TABCONTROL tabs;
    bool holdBack = false;
    std::vector<std::string> selected;
    bool shownWhenTold = false;
};

using testsupport::windowPlace;

// The client rectangle is in the window's own coordinates, so left and top are 0. It stays all
// zero if the call fails.
win::RECT clientOf(win::HWND hwnd)
{
    win::RECT client{};
    win::GetClientRect(hwnd, &client);
    return client;
}

// Grows the wanted client size by the frame that the window's current style needs (no menu, no
// extended style), so a 400x300 request leaves exactly 400x300 inside. The flags change only the
// size, not the position, z order or activation.
void setClientSize(const gui::WINDOW& window, int width, int height)
{
    win::RECT outer{0, 0, width, height};
    win::AdjustWindowRectEx(
        &outer, static_cast<win::DWORD>(win::GetWindowLongA(window.HANDLE(), win::GWL_STYLE)), win::FALSE, 0);
    win::SetWindowPos(window.HANDLE(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

class TabControl : public ::testing::Test {
protected:
    // The owner is sized before it is shown and before any page is added, so both pages join a
    // control that already fills 400x300. The first page appended is the selected one.
    void SetUp() override
    {
        setClientSize(owner, 400, 300);
        owner.SHOW();
        ASSERT_TRUE(owner.tabs.APPENDTAB("FIRST", "First", first));
        ASSERT_TRUE(owner.tabs.APPENDTAB("SECOND", "Second", second));
    }

    // The display area the layer gives for the control's client area.
    win::RECT display() const
    {
        // Starts from the control's client rectangle and lets TCM_ADJUSTRECT with FALSE shrink it
        // in place to the display area. For a 400x300 client that gives {2, kTabStripHeight + 2,
        // 398, 298}.
        win::RECT rect = clientOf(owner.tabs.HANDLE());
        win::SendMessageA(
            owner.tabs.HANDLE(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&rect));
        return rect;
    }
    win::HWND surface() const { return owner.tabs.__FORMSURFACE()->HANDLE(); }

    // Presses the left button at the centre of the tab's item rectangle directly on the QTabBar
    // inside the control's widget. This takes the user's path rather than SELECTTAB's. The
    // ASSERT_NE returns from this helper early if there is no tab bar.
    void clickTab(int index) const
    {
        win::RECT rect{};
        win::SendMessageA(owner.tabs.HANDLE(), win::TCM_GETITEMRECT, static_cast<win::WPARAM>(index),
            reinterpret_cast<win::LPARAM>(&rect));
        auto* strip = win::widgetOf(owner.tabs.HANDLE())->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        // Integer halves of the item rectangle, so a tab spanning x 0..81 is pressed at x 40.
        const QPointF where((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        QMouseEvent press(QEvent::MouseButtonPress, where, strip->mapToGlobal(where), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &press);
    }

    // The owner is declared before the pages, so the tab control exists when the pages are made
    // children of it. The pages are also destroyed before it.
    TabOwner owner;
    gui::CHILDAPPWINDOW first{&owner.tabs};
    gui::CHILDAPPWINDOW second{&owner.tabs};
};

TEST_F(TabControl, FillsItsOwnerAndLaysTheSelectedPageOverTheDisplayArea)
{
    EXPECT_EQ(windowPlace(owner.tabs.HANDLE()), (win::RECT{0, 0, 400, 300}));
    EXPECT_EQ(windowPlace(surface()), display());
    EXPECT_EQ(display(), (win::RECT{2, win::kTabStripHeight + 2, 398, 298}));
    EXPECT_EQ(owner.tabs.SELECTEDTAB(), "FIRST");
    EXPECT_EQ(owner.tabs.SELECTEDTABPAGE(), &first);
    EXPECT_TRUE(first.ISVISIBLE());
    EXPECT_FALSE(second.ISVISIBLE());
    // 396 is the display width (398 - 2), and 300 - kTabStripHeight - 4 is its height (298 minus
    // kTabStripHeight + 2). So the page covers the whole surface from its origin.
    EXPECT_EQ(windowPlace(first.HANDLE()), (win::RECT{0, 0, 396, 300 - win::kTabStripHeight - 4}));

    // Shrinking the owner lays out the control, the surface and the page again: the page is 300 -
    // 4 = 296 wide.
    setClientSize(owner, 300, 200);
    EXPECT_EQ(windowPlace(owner.tabs.HANDLE()), (win::RECT{0, 0, 300, 200}));
    EXPECT_EQ(windowPlace(surface()), display());
    EXPECT_EQ(windowPlace(first.HANDLE()), (win::RECT{0, 0, 296, 200 - win::kTabStripHeight - 4}));
}

TEST_F(TabControl, HeldBackResizeKeepsControlStillUntilItsSurfaceGetsWmSize)
{
    owner.holdBack = true;
    setClientSize(owner, 250, 180);
    // The owner is now 250x180, but with RESIZE held back the control and its page keep the
    // 400x300 layout.
    EXPECT_EQ(windowPlace(owner.tabs.HANDLE()), (win::RECT{0, 0, 400, 300}));
    EXPECT_EQ(windowPlace(first.HANDLE()).right, 396);

    // The end of a frame drag: WM_SIZE with no size at all to the surface.
    win::SendMessageA(surface(), win::WM_SIZE, 0, 0);
    // The zero-size WM_SIZE on the surface makes the control take the owner's current 250x180
    // although holdBack is still set. The page width follows as 250 - 4 = 246.
    EXPECT_EQ(windowPlace(owner.tabs.HANDLE()), (win::RECT{0, 0, 250, 180}));
    EXPECT_EQ(windowPlace(surface()), display());
    EXPECT_EQ(windowPlace(first.HANDLE()), (win::RECT{0, 0, 246, 180 - win::kTabStripHeight - 4}));
}

TEST_F(TabControl, ControlTooSmallForItsStripGivesSurfaceAndPageNoSize)
{
    // A 3-wide client leaves 3 - 4 = -1 for the page, yet the surface and page sizes expected are
    // exactly zero, not negative.
    setClientSize(owner, 3, 10);
    const win::RECT surfaceRect = windowPlace(surface());
    EXPECT_EQ(surfaceRect.right - surfaceRect.left, 0);
    EXPECT_EQ(surfaceRect.bottom - surfaceRect.top, 0);
    EXPECT_EQ(windowPlace(first.HANDLE()), (win::RECT{0, 0, 0, 0}));
}

TEST_F(TabControl, ProgramSelectsQuietlyAndUserClickRaisesTabSelectWithPageShown)
{
    EXPECT_TRUE(owner.tabs.SELECTTAB("second")); // names without regard to case
    // An unknown name returns false and leaves the selection on SECOND.
    EXPECT_FALSE(owner.tabs.SELECTTAB("THIRD"));
    EXPECT_EQ(owner.tabs.SELECTEDTABPAGE(), &second);
    EXPECT_TRUE(second.ISVISIBLE());
    EXPECT_FALSE(first.ISVISIBLE());
    EXPECT_EQ(windowPlace(second.HANDLE()), (win::RECT{0, 0, 396, 300 - win::kTabStripHeight - 4}));
    // Selecting from the program raised no TABSELECT: nothing was recorded.
    EXPECT_TRUE(owner.selected.empty());

    // One click on tab 0 raises TABSELECT once, with FIRST already visible at that moment and
    // SECOND hidden afterwards.
    clickTab(0);
    EXPECT_EQ(owner.selected, (std::vector<std::string>{"FIRST"}));
    EXPECT_TRUE(owner.shownWhenTold);
    EXPECT_FALSE(second.ISVISIBLE());
}

TEST_F(TabControl, PagesMustLieOnTheSurfaceAndNamesAreUnique)
{
    // A window whose parent is the owner, not the control, is refused as a page.
    gui::CHILDAPPWINDOW elsewhere(&owner);
    EXPECT_FALSE(owner.tabs.APPENDTAB("ELSEWHERE", "Elsewhere", elsewhere));
    gui::CHILDAPPWINDOW third(&owner.tabs);
    // Names compare without regard to case, so "first" duplicates FIRST and is refused. The item
    // count below shows that neither refused call added a tab.
    EXPECT_FALSE(owner.tabs.APPENDTAB("first", "Again", third));
    EXPECT_EQ(win::SendMessageA(owner.tabs.HANDLE(), win::TCM_GETITEMCOUNT, 0, 0), 2);

    // Deleting the selected tab selects the remaining page and shows it.
    EXPECT_TRUE(owner.tabs.DELETETAB("FIRST"));
    EXPECT_EQ(owner.tabs.SELECTEDTABPAGE(), &second);
    EXPECT_TRUE(second.ISVISIBLE());
    EXPECT_FALSE(first.ISVISIBLE());
}

TEST_F(TabControl, PageDestroyedByTheProgramIsNoLongerSelected)
{
    // Destroying the selected page's window clears the selection to null.
    first.DESTROY();
    EXPECT_EQ(owner.tabs.SELECTEDTABPAGE(), nullptr);
    // After DESTROY the surface is gone, and the remaining page's handle is null with it.
    owner.tabs.DESTROY();
    owner.tabs.DESTROY(); // safe twice
    EXPECT_EQ(owner.tabs.__FORMSURFACE(), nullptr);
    EXPECT_EQ(second.HANDLE(), nullptr); // its window went with the surface
}

} // namespace
