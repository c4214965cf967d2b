// The kit's top and child windows: full repaint and child refresh, exposure
// from the refresh bitmap, the pause while the frame is dragged, the kit
// timer, and DISPATCH's results.
#include "graphics/windows/gtopappwindow.h"
#include "gui/windows/control.h"
#include "gui/windows/toolbar.h"
#include "kit_canvas.h"
#include "kit_window_support.h"
#include "win/message/timers.h"

#include <gtest/gtest.h>

namespace {

using namespace kittest;
using graphics::GCHILDAPPWINDOW;
using graphics::GTOPAPPWINDOW;
using testsupport::kBlack;
using testsupport::kRed;

constexpr gui::DIMENSION kSize{240, 160};

// Each window lies in a visible host, so that a child window is visible too.
class KitWindowTest : public ::testing::Test {
protected:
    // The host is shown before any window is made, so the children created in it are visible.
    KitWindowTest() { host.SHOW(win::SW_SHOW); }

    // Each window logs as "W" into the shared log, paints solid red and is shown at once; paints()
    // counts the "W:PAINT" entries since the log was last cleared.
    template<typename Kit> std::unique_ptr<TestWindow<Kit>> make(gui::DIMENSION size = kSize)
    {
        auto window = std::make_unique<TestWindow<Kit>>(log, "W", &host);
        window->setSize(size);
        window->paint = solid(kRed);
        window->SHOW(win::SW_SHOW);
        return window;
    }
    // Calls EXPOSE directly with the whole canvas, without the message loop.
    template<typename Kit> void exposeAll(TestWindow<Kit>& window)
    {
        gui::EXPOSEEVENT event = exposure(window.HANDLE(), window.CANVASAREA());
        window.EXPOSE(&event);
    }

    Log log;
    gui::TOPAPPWINDOW host;
};

template<typename Kit> class KitTwinTest : public KitWindowTest { };
using Twins = ::testing::Types<GTOPAPPWINDOW, GCHILDAPPWINDOW>;
TYPED_TEST_SUITE(KitTwinTest, Twins);

TYPED_TEST(KitTwinTest, FirstExposurePaintsInFullLaterOnesCopyOnlyTheirArea)
{
    auto window = this->template make<TypeParam>();
    this->exposeAll(*window);
    // The first exposure finds no picture, so it builds one with PAINTNEW and PAINT and stores the
    // canvas size.
    EXPECT_EQ(this->log, (Log{"W:PAINTNEW", "W:PAINT"}));
    const gui::DIMENSION canvas = window->CANVASAREA().size;
    EXPECT_EQ(window->_NLASTWIDTH, canvas.width);
    EXPECT_EQ(window->_NLASTHEIGHT, canvas.height);

    // Something else painted over the window; then its left half is exposed.
    fillSurface(window->HANDLE(), kBlack);
    // The area is in canvas coordinates, but it spans the full height, so the direction of y does
    // not matter here.
    gui::EXPOSEEVENT event = exposure(window->HANDLE(), {{0, 0}, {canvas.width / 2, canvas.height}});
    window->EXPOSE(&event);

    // No second PAINT: the left half comes from the stored picture, so column width / 2 - 1 is red
    // again while column width / 2 stays black.
    EXPECT_EQ(window->paints(), 1);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 5, 5), kRed);
    EXPECT_EQ(surfacePixel(window->HANDLE(), canvas.width / 2 - 1, canvas.height - 1), kRed);
    EXPECT_EQ(surfacePixel(window->HANDLE(), canvas.width / 2, 5), kBlack);
}

TYPED_TEST(KitTwinTest, FullRepaintPaintsThenMakesTheChildrenRepaint)
{
    auto window = this->template make<TypeParam>();
    Log& log = this->log;
    // A new child goes below its elder siblings, as on Windows.
    FakeKitControl first(*window, log, "first", {{10, 10}, {20, 20}});
    TestWindow<GCHILDAPPWINDOW> nested(log, "nested", window.get());
    nested.setSize({40, 40});
    nested.SHOW(win::SW_SHOW);
    PlainChild plain(*window, log, "plain", {{90, 10}, {20, 20}});
    FakeKitControl hidden(*window, log, "hidden", {{120, 10}, {20, 20}}, false);
    const win::HWND noObject = childWithoutObject(*window);
    FakeKitControl last(*window, log, "last", {{150, 10}, {20, 20}});
    std::vector<win::HWND> order;
    for (win::HWND h = win::GetWindow(window->HANDLE(), win::GW_CHILD); h;
         h = win::GetWindow(h, win::GW_HWNDNEXT))
        order.push_back(h);
    ASSERT_EQ(order,
        (std::vector<win::HWND>{
            first.HANDLE(), nested.HANDLE(), plain.HANDLE(), hidden.HANDLE(), noObject, last.HANDLE()}));
    // Both start valid, so an update on `plain` afterwards can only come from PAINTNEW, and none
    // on `nested` shows the repaint request did not invalidate it.
    win::ValidateRect(plain.HANDLE(), nullptr);
    win::ValidateRect(nested.HANDLE(), nullptr);
    log.clear();

    window->PAINTNEW();

    // The kit children repaint at once, in z-order; a kit window among them
    // gets the message and paints nothing. The walk stops at the window
    // without an object.
    EXPECT_EQ(log, (Log{"W:PAINTNEW", "W:PAINT", "first:GWM_REPAINT", "nested:GWM_REPAINT"}));
    // The non-kit child gets no message but an update, so it repaints through the loop; `hidden`
    // lies before the stop yet is left out because it is not visible.
    EXPECT_TRUE(isInvalid(plain.HANDLE()));
    EXPECT_FALSE(isInvalid(nested.HANDLE()));
}

TEST_F(KitWindowTest, PaintCycleRepaintsOnceThenCopiesUncoveredParts)
{
    auto window = make<GTOPAPPWINDOW>();
    const win::HWND hwnd = window->HANDLE();
    FakeKitControl control(*window, log, "control", {{10, 10}, {20, 20}});
    // The first paint comes through the loop: PAINTNEW, PAINT, then the control's repaint request,
    // with no update left on the window.
    ASSERT_TRUE(pumpUntil([&] { return window->paints() == 1 && !isInvalid(hwnd); }));
    EXPECT_EQ(log, (Log{"W:PAINTNEW", "W:PAINT", "control:GWM_REPAINT"}));
    const win::LONG height = window->CANVASAREA().size.height;

    // The top-left corner is uncovered: copied, and the control far from it
    // is left alone.
    log.clear();
    fillSurface(hwnd, kBlack);
    // Client coordinates run y downwards, so this is the top-left corner; the control at canvas
    // (10, 10) covers rows height - 30 to height - 11, well clear of it.
    const win::RECT corner{0, 0, 50, 50};
    win::InvalidateRect(hwnd, &corner, win::TRUE);
    ASSERT_TRUE(pumpUntil([&] { return !isInvalid(hwnd); }));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(surfacePixel(hwnd, 5, 5), kRed);
    // Only the invalidated area is copied back; x = 60 lies outside it.
    EXPECT_EQ(surfacePixel(hwnd, 60, 5), kBlack);

    // Then the part under the control.
    const win::RECT bottom{0, height - 40, 50, height};
    win::InvalidateRect(hwnd, &bottom, win::TRUE);
    ASSERT_TRUE(pumpUntil([&] { return !isInvalid(hwnd); }));
    EXPECT_EQ(log, (Log{"control:GWM_REPAINT"}));
    EXPECT_EQ(surfacePixel(hwnd, 45, height - 5), kRed);
    EXPECT_EQ(window->paints(), 0);
}

TEST_F(KitWindowTest, HiddenWindowDoesNotPaint)
{
    auto window = make<GCHILDAPPWINDOW>();
    window->HIDE();
    window->PAINTNEW();
    // A hidden window still runs PAINTNEW but no PAINT.
    EXPECT_EQ(log, (Log{"W:PAINTNEW"}));
    // The drawing area was brought up to date all the same.
    EXPECT_NE(window->_OGRAPHICS->surfaces._PREFRESHMEMDC, nullptr);
    EXPECT_EQ(window->_OGRAPHICS->area._ODIM, kSize);
}

TEST_F(KitWindowTest, AnOwnToolbarWithButtonsTakesItsStripOffTheTop)
{
    auto window = make<GCHILDAPPWINDOW>({400, 300});
    const gui::DIMENSION canvas = window->CANVASAREA().size;
    auto toolbar = std::make_unique<gui::TOOLBAR>();
    toolbar->setButtonSize({16, 16});
    window->setToolbar(std::move(toolbar));
    window->PAINTNEW();
    EXPECT_EQ(window->_OGRAPHICS->area._NTOPSPACE, 0) << "an empty toolbar";
    EXPECT_EQ(window->_OGRAPHICS->area._ODIM, canvas);

    window->TOOLBAR()->APPENDITEM(0, 24501);
    // The strip's height follows from the button size; the test asserts 28 before relying on it.
    ASSERT_EQ(window->TOOLBAR()->SIZE().height, 28);
    window->PAINTNEW();
    EXPECT_EQ(window->_OGRAPHICS->area._NTOPSPACE, 28);
    // The drawing area keeps the full width and loses the strip's height.
    EXPECT_EQ(window->_OGRAPHICS->area._ODIM, (gui::DIMENSION{canvas.width, canvas.height - 28}));
}

TEST_F(KitWindowTest, CanvasOfTenPixelsOrLessIsNotPainted)
{
    struct Case {
        gui::DIMENSION size;
        int paints;
    };
    // The limit holds for each dimension alone: 10 in either one skips the paint, 11 x 11 paints.
    // The log is cleared per case because every window logs as "W".
    for (const Case& c : {Case{{10, 400}, 0}, Case{{400, 10}, 0}, Case{{11, 11}, 1}}) {
        log.clear();
        auto window = make<GCHILDAPPWINDOW>(c.size);
        window->EXPOSE(nullptr);
        EXPECT_EQ(window->paints(), c.paints) << c.size.width << " x " << c.size.height;
        // The size is remembered either way.
        EXPECT_EQ(window->_NLASTWIDTH, c.size.width);
    }
}

TEST_F(KitWindowTest, ExposureRestoresOverlappingTextsFromTheRefreshBitmap)
{
    auto window = make<GTOPAPPWINDOW>();
    // Positions are canvas ones: `touched` covers columns 20 to 79 and rows height - 40 to height
    // - 21 from the top, which the exposed 30 x 30 at the bottom-left overlaps; `apart` lies well
    // away.
    gui::FIXEDTEXT touched(*window, 1, gui::POINT{20, 20}, gui::DIMENSION{60, 20}, "A");
    gui::FIXEDTEXT apart(*window, 2, gui::POINT{150, 100}, gui::DIMENSION{60, 20}, "B");
    ASSERT_NE(touched.HANDLE(), nullptr);
    exposeAll(*window);
    fillSurface(window->HANDLE(), kBlack);
    win::ValidateRect(touched.HANDLE(), nullptr);
    win::ValidateRect(apart.HANDLE(), nullptr);

    gui::EXPOSEEVENT event = exposure(window->HANDLE(), {{0, 0}, {30, 30}});
    window->EXPOSE(&event);

    // The whole box of the text that overlaps, beyond the exposed area.
    const win::LONG height = window->CANVASAREA().size.height;
    // x = 75 is outside the exposed area but inside the text's box, so the whole box was copied
    // back and the text invalidated to draw itself over it.
    EXPECT_EQ(surfacePixel(window->HANDLE(), 75, height - 35), kRed);
    EXPECT_TRUE(isInvalid(touched.HANDLE()));
    EXPECT_EQ(surfacePixel(window->HANDLE(), 155, height - 105), kBlack);
    EXPECT_FALSE(isInvalid(apart.HANDLE()));
    // The only PAINT is that of exposeAll.
    EXPECT_EQ(window->paints(), 1);
}

TEST_F(KitWindowTest, NothingIsPaintedWhileTheFrameIsSizedAndOnceAfter)
{
    auto window = make<GCHILDAPPWINDOW>();
    window->EXPOSE(nullptr);
    win::RECT frame{};
    // The rectangle stays empty; the message alone marks the window as being sized.
    win::SendMessageA(window->HANDLE(), win::WM_SIZING, 8, reinterpret_cast<win::LPARAM>(&frame));
    EXPECT_TRUE(window->_LSIZING);

    window->setSize({300, 200});
    fillSurface(window->HANDLE(), kBlack);
    window->EXPOSE(nullptr);
    // While sized, an exposure neither paints nor copies: the black stays.
    EXPECT_EQ(window->paints(), 1);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 5, 5), kBlack);

    win::ValidateRect(window->HANDLE(), nullptr);
    // Ending the move after sizing asks for a repaint, and the next exposure paints at the new
    // width of 300.
    win::SendMessageA(window->HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_TRUE(isInvalid(window->HANDLE()));
    EXPECT_FALSE(window->_LSIZING);
    window->EXPOSE(nullptr);
    EXPECT_EQ(window->paints(), 2);
    EXPECT_EQ(window->_NLASTWIDTH, 300);
    EXPECT_EQ(surfacePixel(window->HANDLE(), 5, 5), kRed);

    // A move without sizing repaints nothing.
    win::ValidateRect(window->HANDLE(), nullptr);
    win::SendMessageA(window->HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_FALSE(isInvalid(window->HANDLE()));
}

TEST_F(KitWindowTest, TimerTicksCallTimerEventWithTheInterval)
{
    auto window = make<GCHILDAPPWINDOW>();
    const win::HWND hwnd = window->HANDLE();
    // No kit timer: a tick of identifier 1 is the application's own.
    win::SendMessageA(hwnd, win::WM_TIMER, graphics::GTIMER_ID, 0);
    EXPECT_TRUE(window->ticks.empty());

    window->SETTIMER(10);
    // The kit timer runs through the loop; each tick passes the interval set, 10.
    ASSERT_TRUE(pumpUntil([&] { return window->ticks.size() >= 2; }));
    EXPECT_EQ(window->ticks[0], 10u);
    const size_t ticks = window->ticks.size();
    // A tick of another identifier is not the kit's and adds nothing.
    win::SendMessageA(hwnd, win::WM_TIMER, 2, 0);
    EXPECT_EQ(window->ticks.size(), ticks);

    // Zero stops the timer and clears the stored interval.
    window->SETTIMER(0);
    EXPECT_EQ(window->_NTIMERMS, 0u);
    EXPECT_FALSE(win::KillTimer(hwnd, graphics::GTIMER_ID)); // already stopped
}

using AnsweringKitWindow = graphics::KitWindow<AnsweringWindow<gui::CHILDAPPWINDOW>, graphics::AppWindowCore>;

TEST_F(KitWindowTest, DispatchKeepsTheBaseResultAndRepaintsAfterRestoreOrMaximise)
{
    // The base answers every listed message with kBaseAnswer, so each result shows that DISPATCH
    // returns the base's answer even where it acts itself.
    AnsweringKitWindow window(&host);
    window.SHOW(win::SW_SHOW);
    struct Case {
        win::UINT message;
        win::WPARAM wParam;
        bool repaints;
    };
    // Of the system commands only 0xF120 and 0xF030 repaint; 0xF032 differs from 0xF030 only in
    // its low bits and does not, so the values are compared whole. WM_EXITSIZEMOVE repaints only
    // because the WM_SIZING case ran just before it.
    const Case cases[] = {
        {win::WM_SYSCOMMAND, 0xF120, true}, {win::WM_SYSCOMMAND, 0xF030, true},
        {win::WM_SYSCOMMAND, 0xF020, false}, {win::WM_SYSCOMMAND, 0xF032, false},
        {win::WM_TIMER, graphics::GTIMER_ID, false}, {win::WM_NCACTIVATE, 1, false},
        {win::WM_ERASEBKGND, 0, false}, {win::WM_SIZING, 8, false},
        {win::WM_EXITSIZEMOVE, 0, true}, // after the WM_SIZING above
    };
    for (const Case& c : cases) {
        // Validated before each message, so isInvalid reflects that message alone.
        win::ValidateRect(window.HANDLE(), nullptr);
        EXPECT_EQ(win::SendMessageA(window.HANDLE(), c.message, c.wParam, 0), kBaseAnswer) << c.message;
        EXPECT_EQ(isInvalid(window.HANDLE()), c.repaints) << c.message << " " << c.wParam;
    }
}

TEST_F(KitWindowTest, DestroyReleasesTheDrawingContextAndIsSafeTwice)
{
    auto window = make<GTOPAPPWINDOW>();
    // The timer still runs when the window is destroyed.
    window->SETTIMER(50);
    window->DESTROY();
    // DESTROY drops the graphics object and the handle, so a second call and the PAINTNEW after it
    // find nothing to act on.
    EXPECT_EQ(window->_OGRAPHICS, nullptr);
    EXPECT_EQ(window->drawingContext(), nullptr);
    EXPECT_EQ(window->HANDLE(), nullptr);
    window->DESTROY();
    window->PAINTNEW(); // paints nothing without a drawing context
    EXPECT_EQ(window->paints(), 0);
}

} // namespace
