// The scroll window: which part of its drawing area it shows for each thumb
// position, read from a picture whose pixels name their own place, and how
// resizing, exposing and PAINTNEW keep thumbs, offsets and bars in step.
#include "graphics/windows/gscrollwindow.h"
#include "gui/windows/toolbar.h"
#include "kit_canvas.h"
#include "kit_window_support.h"
#include "scroll_window_support.h"
#include "settle_painting.h"
#include "win/system/system_colors.h"
#include "win/window/window_scroll_bars.h"

#include <gtest/gtest.h>

namespace {

using namespace kittest;

constexpr gui::DIMENSION kArea{1000, 800};
// A window with both bars around a 400 x 300 canvas.
constexpr gui::DIMENSION kOuter{417, 317};

class ScrollWindowTest : public ::testing::Test {
protected:
    ScrollWindowTest()
    {
        host.setSize({1600, 1200});
        host.SHOW(win::SW_SHOW);
    }

    template<typename Window = CodedScrollWindow>
    std::unique_ptr<Window> make(gui::DIMENSION area = kArea, gui::DIMENSION outer = kOuter)
    {
        auto window = std::make_unique<Window>(&host, area.width, area.height);
        window->setSize(outer);
        window->SHOW(win::SW_SHOW);
        settle();
        return window;
    }
    void settle() { EXPECT_TRUE(testsupport::settlePainting(host.HANDLE())); }

    // The area pixel that the canvas pixel (x, y) shows, y upwards.
    static AreaPixel shown(const CodedScrollWindow& window, int x, int y)
    {
        const int height = window.CANVASAREA().size.height;
        return decoded(surfacePixel(window.HANDLE(), x, height - 1 - y));
    }
    static void scroll(CodedScrollWindow& window, win::UINT message, int position)
    {
        win::SendMessageA(
            window.HANDLE(), message, win::MAKEWPARAM(win::SB_THUMBPOSITION, win::WORD(position)), 0);
    }
    static int32_t offsetX(const CodedScrollWindow& window)
    {
        return window._OGRAPHICS->surfaces._NSCROLLOFFSX;
    }
    static int32_t offsetY(const CodedScrollWindow& window)
    {
        return window._OGRAPHICS->surfaces._NSCROLLOFFSY;
    }

    gui::TOPAPPWINDOW host;
};

TEST_F(ScrollWindowTest, ALargerAreaGetsBothBarsAndShowsItsBottomLeftPart)
{
    auto window = make();
    EXPECT_EQ(window->CANVASAREA().size, (gui::DIMENSION{400, 300}));
    ASSERT_TRUE(window->horizontalBar());
    ASSERT_TRUE(window->verticalBar());
    EXPECT_EQ(window->horizontalBar()->THUMBPOSITION(), 0);
    EXPECT_EQ(window->verticalBar()->THUMBPOSITION(), 100);
    EXPECT_EQ(offsetX(*window), 0);
    EXPECT_EQ(offsetY(*window), 0);
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(shown(*window, 0, 0), (AreaPixel{0, 0}));
    EXPECT_EQ(shown(*window, 399, 0), (AreaPixel{399, 0}));
    EXPECT_EQ(shown(*window, 0, 299), (AreaPixel{0, 299}));
}

TEST_F(ScrollWindowTest, ThumbsChooseThePartShownWithoutPainting)
{
    auto window = make();
    scroll(*window, win::WM_HSCROLL, 50);
    EXPECT_EQ(offsetX(*window), 300);
    EXPECT_EQ(window->horizontalBar()->THUMBPOSITION(), 50);
    EXPECT_EQ(shown(*window, 0, 0), (AreaPixel{300, 0}));
    EXPECT_EQ(shown(*window, 399, 0), (AreaPixel{699, 0}));

    // The same position again copies nothing.
    fillSurface(window->HANDLE(), testsupport::kBlack);
    scroll(*window, win::WM_HSCROLL, 50);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 0, 0), testsupport::kBlack);

    // The vertical thumb at the top shows the top of the area.
    scroll(*window, win::WM_VSCROLL, 0);
    EXPECT_EQ(offsetY(*window), 500);
    EXPECT_EQ(shown(*window, 0, 299), (AreaPixel{300, 799}));
    EXPECT_EQ(shown(*window, 399, 0), (AreaPixel{699, 500}));
    EXPECT_EQ(window->paints, 1);
}

TEST_F(ScrollWindowTest, OnlyTheWindowsOwnBarsMoveTheViewAndNotAtTheEndOfAnAction)
{
    struct Case {
        bool windowScroll;
        win::WORD code;
        int position;
        int32_t offset;
    };
    for (const Case& c : {Case{true, win::SB_THUMBTRACK, 50, 300}, Case{true, win::SB_ENDSCROLL, 50, 0},
             Case{false, win::SB_THUMBTRACK, 50, 0}, Case{true, win::SB_BOTTOM, 100, 600}}) {
        auto window = make();
        gui::SCROLLEVENT event(gui::EVENT(window->HANDLE(), win::WM_HSCROLL, win::MAKEWPARAM(c.code, 0), 0),
            c.windowScroll, c.position);
        window->HORIZONTALSCROLL(event);
        EXPECT_EQ(offsetX(*window), c.offset)
            << "code " << c.code << (c.windowScroll ? "" : " of another bar");
    }
}

TEST_F(ScrollWindowTest, AWiderCanvasBringsAThumbBeyondTheEndBackToIt)
{
    auto window = make();
    scroll(*window, win::WM_HSCROLL, 100);
    ASSERT_EQ(offsetX(*window), 600);

    // Still narrower than the area: the bar stays, the offset is too large.
    window->setSize({517, 317});
    settle();
    EXPECT_EQ(window->horizontalBar()->THUMBPOSITION(), 100);
    EXPECT_EQ(offsetX(*window), 500);
    EXPECT_EQ(shown(*window, 0, 0), (AreaPixel{500, 0}));
    EXPECT_EQ(shown(*window, 499, 0), (AreaPixel{999, 0}));
    EXPECT_EQ(window->paints, 1);
}

TEST_F(ScrollWindowTest, GrowingPastTheAreaRemovesThatBarAndItsOffset)
{
    auto window = make();
    scroll(*window, win::WM_HSCROLL, 50);
    scroll(*window, win::WM_VSCROLL, 0);

    window->setSize({1100, 317});
    settle();
    EXPECT_FALSE(window->horizontalBar());
    EXPECT_EQ(offsetX(*window), 0);
    EXPECT_EQ(window->CANVASAREA().size, (gui::DIMENSION{1083, 317}));
    // The vertical offset of 500 is beyond the new 800 - 317: the exposure
    // puts the thumb at the top and the offset there.
    ASSERT_TRUE(window->verticalBar());
    EXPECT_EQ(window->verticalBar()->THUMBPOSITION(), 0);
    EXPECT_EQ(offsetY(*window), 483);
    EXPECT_EQ(shown(*window, 0, 316), (AreaPixel{0, 799}));
    EXPECT_EQ(shown(*window, 999, 0), (AreaPixel{999, 483}));
}

TEST_F(ScrollWindowTest, AStaleBarOverACanvasAsWideAsTheAreaShowsItFromItsStart)
{
    // A window whose bars follow only when told, so that one outlives the
    // size that needed it.
    class StaleBars : public CodedScrollWindow {
    public:
        using CodedScrollWindow::CodedScrollWindow;
        void RESIZE(gui::EVENT& event) override { gui::CHILDAPPWINDOW::RESIZE(event); }
    };
    auto window = make<StaleBars>();
    window->TOGGLESCROLLBARS();
    scroll(*window, win::WM_HSCROLL, 100);
    ASSERT_GT(offsetX(*window), 0);

    window->setSize({1000 + 17, 317});
    ASSERT_EQ(window->CANVASAREA().size.width, 1000);
    ASSERT_TRUE(window->horizontalBar());
    gui::EXPOSEEVENT event = exposure(window->HANDLE(), window->CANVASAREA());
    window->EXPOSE(&event);
    EXPECT_EQ(offsetX(*window), 0);
    EXPECT_EQ(shown(*window, 0, 0).x, 0);
    EXPECT_EQ(shown(*window, 999, 0).x, 999);
}

TEST_F(ScrollWindowTest, PaintNewWithANewSizeStartsAgainAndWithTheSameSizeKeepsTheView)
{
    auto window = make();
    scroll(*window, win::WM_HSCROLL, 50);
    scroll(*window, win::WM_VSCROLL, 0);

    window->PAINTNEW(1200);
    EXPECT_EQ(window->areaWidth(), 1200);
    EXPECT_EQ(window->areaHeight(), 800);
    EXPECT_EQ(window->_OGRAPHICS->area._NWIDTH, 1200);
    EXPECT_EQ(window->_OGRAPHICS->surfaces._NREFRESHWIDTH, 1200);
    EXPECT_EQ(window->horizontalBar()->THUMBPOSITION(), 0);
    EXPECT_EQ(window->verticalBar()->THUMBPOSITION(), 100);
    EXPECT_EQ(offsetX(*window), 0);
    EXPECT_EQ(offsetY(*window), 0);
    EXPECT_EQ(window->paints, 2);
    EXPECT_EQ(shown(*window, 399, 299), (AreaPixel{399, 299}));

    // The same width: painted again, and the scrolled view copied over it.
    scroll(*window, win::WM_HSCROLL, 50);
    window->PAINTNEW(1200);
    EXPECT_EQ(window->paints, 3);
    EXPECT_EQ(offsetX(*window), 400);
    EXPECT_EQ(window->horizontalBar()->THUMBPOSITION(), 50);
    EXPECT_EQ(shown(*window, 0, 0), (AreaPixel{400, 0}));

    // Sizes that are no size change nothing.
    window->PAINTNEW(0, -5);
    EXPECT_EQ(window->areaWidth(), 1200);
    EXPECT_EQ(window->areaHeight(), 800);
}

// The toolbar's strip is no part of the visible canvas: an area that fits the
// canvas but not the part below the toolbar gets a vertical bar.
TEST_F(ScrollWindowTest, TheVisibleCanvasIsThePartBelowTheToolbar)
{
    constexpr gui::DIMENSION area{400, 310};
    auto window = make(area);
    EXPECT_FALSE(window->verticalBar());
    auto toolbar = std::make_unique<gui::TOOLBAR>();
    toolbar->APPENDITEM(0, 24501);
    window->setToolbar(std::move(toolbar));
    window->setSize({kOuter.width, kOuter.height + 1});
    settle();
    const int below = window->TOOLBAR()->CLIENTAREA().size.height;
    ASSERT_LT(below, area.height);
    ASSERT_TRUE(window->verticalBar());
    scroll(*window, win::WM_VSCROLL, 0);
    EXPECT_EQ(offsetY(*window), area.height - below);
    EXPECT_EQ(window->_OGRAPHICS->area._NTOPSPACE, 0);
}

TEST_F(ScrollWindowTest, ACanvasLargerThanTheAreaIsErasedBeforeThePictureNotOverIt)
{
    auto window = make(gui::DIMENSION{200, 100}, gui::DIMENSION{400, 300});
    EXPECT_FALSE(window->horizontalBar());
    EXPECT_FALSE(window->verticalBar());
    fillSurface(window->HANDLE(), testsupport::kBlack);
    window->PAINTNEW();
    EXPECT_EQ(shown(*window, 10, 10), (AreaPixel{10, 10}));
    EXPECT_EQ(shown(*window, 199, 99), (AreaPixel{199, 99}));
    // Beyond the area: the window's background.
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 300, 50), face);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 50, 50), face);
}

TEST_F(ScrollWindowTest, AnAreaTooLargeForItsBitmapLeavesTheWindowUnpainted)
{
    auto window = make(gui::DIMENSION{100000, 100000});
    EXPECT_EQ(window->_OGRAPHICS->surfaces._PREFRESHMEMDC, nullptr);
    EXPECT_EQ(window->paints, 0);
    EXPECT_FALSE(isInvalid(window->HANDLE()));
    // Scrolling has nothing to copy.
    scroll(*window, win::WM_HSCROLL, 50);
    scroll(*window, win::WM_VSCROLL, 10);
    EXPECT_EQ(offsetX(*window), (100000 - 400) / 2);
    window->PAINTNEW();
    EXPECT_EQ(window->paints, 0);
}

TEST_F(ScrollWindowTest, PaintMessagesDuringADragAreValidatedAndTheDragEndsWithOneCopy)
{
    auto window = make();
    scroll(*window, win::WM_HSCROLL, 50);
    win::SendMessageA(window->HANDLE(), win::WM_ENTERSIZEMOVE, 0, 0);
    win::SendMessageA(window->HANDLE(), win::WM_SIZING, 0, 0);
    fillSurface(window->HANDLE(), testsupport::kBlack);
    win::InvalidateRect(window->HANDLE(), nullptr, win::FALSE);
    win::UpdateWindow(window->HANDLE());
    // Handled and validated, nothing copied while the frame moves.
    EXPECT_FALSE(isInvalid(window->HANDLE()));
    EXPECT_EQ(surfacePixel(window->HANDLE(), 0, 0), testsupport::kBlack);

    win::SendMessageA(window->HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    settle();
    EXPECT_EQ(window->paints, 1);
    EXPECT_EQ(shown(*window, 0, 0), (AreaPixel{300, 0}));
}

} // namespace
