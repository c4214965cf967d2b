// A fractal drawing that processes messages on a kit window: what runs in
// its pump may close the window, start a newer drawing, stop it or post
// WM_QUIT, and the drawing must end cleanly each time, free its registry
// row, and leave the quit for the application's loop.
#include "graphics/objects/fractal_object.h"
#include "graphics/objects/fractal_pump.h"
#include "graphics/objects/fractal_registry.h"
#include "graphics/windows/gmemory.h"
#include "graphics/windows/gprinter.h"
#include "graphics/windows/gtopappwindow.h"
#include "gui/printing/printing_device.h"
#include "kit_canvas.h"
#include "win/message/message_loop.h"
#include "win/message/post_message.h"
#include "windows/kit_window_support.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using graphics::g_fractalRegistry;
using graphics::GRAPHICS;
using graphics::GTOPAPPWINDOW;
using graphics::OBJECTFRACTAL;

namespace fractal_pump_test {

using namespace kittest;
using testsupport::kBlack;
using testsupport::kWhite;

constexpr int kWidth = 20;
constexpr int kHeight = 10;

// Every pixel black, on a window painted white.
rt::ArrayRef allBlack()
{
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[10] = 1;
    (*a)[13] = 1;
    return a;
}

class FractalPumpTest : public ::testing::Test {
protected:
    FractalPumpTest()
    {
        host.SHOW(win::SW_SHOW);
        first = makeWindow();
        second = makeWindow();
    }
    ~FractalPumpTest() override
    {
        // No quit may be left for the tests that follow.
        win::MSG msg;
        while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) { }
    }

    std::unique_ptr<TestWindow<GTOPAPPWINDOW>> makeWindow()
    {
        auto window = std::make_unique<TestWindow<GTOPAPPWINDOW>>(log, "W", &host);
        window->setSize({120, 80});
        window->paint = solid(kWhite);
        window->SHOW(win::SW_SHOW);
        const win::HWND hwnd = window->HANDLE();
        EXPECT_TRUE(pumpUntil([&] { return window->paints() >= 1 && !isInvalid(hwnd); }));
        window->_OGRAPHICS->SETWORLDSYSTEM(1.0, 1.0);
        window->_OGRAPHICS->SETWORLDORIGIN(0.0, 0.0);
        return window;
    }

    // Black pixels of the drawing area of `window`, read from its refresh bitmap.
    static int blackPixels(TestWindow<GTOPAPPWINDOW>& window, int x0 = 0, int y0 = 0)
    {
        int count = 0;
        for (int y = y0; y < y0 + kHeight; ++y)
            for (int x = x0; x < x0 + kWidth; ++x)
                count += window._OGRAPHICS->GETPOINTCOLOR(x, y) == kBlack;
        return count;
    }

    // Runs `inPump` at the first message processing of the drawing.
    static void atFirstPump(std::function<void()> inPump) { QTimer::singleShot(0, std::move(inPump)); }

    Log log;
    gui::TOPAPPWINDOW host;
    std::unique_ptr<TestWindow<GTOPAPPWINDOW>> first;
    std::unique_ptr<TestWindow<GTOPAPPWINDOW>> second;
};

TEST_F(FractalPumpTest, OnlyAScreenWindowProcessesMessages)
{
    const auto memory = graphics::GMEMORY::make(graphics::kNewMemoryBitmap, 10, 10, false);
    gui::PRINTINGDEVICE pdf(
        "PDF,PDF," + (std::filesystem::temp_directory_path() / "fractal_pump.pdf").string());
    graphics::GPRINTER printer("Fractal", &pdf);
    const struct {
        const char* device;
        GRAPHICS* g;
        bool pumps;
    } cases[] = {
        {"window", first->_OGRAPHICS.get(), true},
        {"memory", memory->drawingContext(), false},
        {"printer", printer.drawingContext(), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.g) << c.device;
        const OBJECTFRACTAL asked(*c.g, 0, 0, 10, 10, 0, nullptr, true);
        EXPECT_EQ(asked.pumpsMessages(), c.pumps) << c.device;
        const OBJECTFRACTAL notAsked(*c.g, 0, 0, 10, 10, 0, nullptr, false);
        EXPECT_FALSE(notAsked.pumpsMessages()) << c.device;
    }
}

TEST_F(FractalPumpTest, WithoutInterruptionEveryPixelIsPaintedAndTheRowFreed)
{
    first->_OGRAPHICS->PAINTFRACTAL(0, 0, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_EQ(blackPixels(*first), kWidth * kHeight);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
}

TEST_F(FractalPumpTest, AWindowClosedInThePumpEndsTheDrawingAtOnce)
{
    bool closed = false;
    atFirstPump([&] {
        first->DESTROY();
        closed = true;
    });
    first->_OGRAPHICS->PAINTFRACTAL(0, 0, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_TRUE(closed);
    EXPECT_EQ(first->drawingContext(), nullptr);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
}

TEST_F(FractalPumpTest, AStopFromThePumpPaintsThePixelInHandThenEnds)
{
    GRAPHICS& g = *first->_OGRAPHICS;
    OBJECTFRACTAL object(g, 0, 0, kWidth, kHeight, 0, allBlack(), true);
    size_t rowsDuring = 0;
    atFirstPump([&] {
        rowsDuring = g_fractalRegistry.rowsInUse();
        *object._LSTOP = true;
    });
    g._ODEVICE->DRAW(object);
    EXPECT_EQ(rowsDuring, 1u);
    EXPECT_EQ(blackPixels(*first), 1);
    EXPECT_EQ(g.GETPOINTCOLOR(0, 0), kBlack);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
}

struct NestedCase {
    const char* what;
    bool sameWindow;
    int outerPixels; // painted by the outer drawing
};

class FractalNestedDrawing : public FractalPumpTest, public ::testing::WithParamInterface<NestedCase> { };

TEST_P(FractalNestedDrawing, ANewerDrawingStopsOnlyTheOlderOneInItsWindow)
{
    const NestedCase& c = GetParam();
    TestWindow<GTOPAPPWINDOW>& inner = c.sameWindow ? *first : *second;
    size_t rowsDuring = 0;
    atFirstPump([&] {
        // Above the outer drawing's area, so that each can be counted.
        inner._OGRAPHICS->PAINTFRACTAL(0, 20, kWidth, kHeight, 0, allBlack(), true);
        rowsDuring = g_fractalRegistry.rowsInUse();
    });
    first->_OGRAPHICS->PAINTFRACTAL(0, 0, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_EQ(blackPixels(inner, 0, 20), kWidth * kHeight) << c.what; // the newer one completes
    EXPECT_EQ(blackPixels(*first), c.outerPixels) << c.what;
    EXPECT_EQ(rowsDuring, 1u) << c.what; // the outer one's row, once the inner one ended
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u) << c.what;
}

const NestedCase kNested[] = {
    {"same window: the older one ends after its pixel in hand", true, 1},
    {"another window: the older one goes on", false, kWidth* kHeight},
};
INSTANTIATE_TEST_SUITE_P(Windows, FractalNestedDrawing, ::testing::ValuesIn(kNested));

// WM_QUIT waiting in the queue, looked at without taking it.
bool quitWaiting(int* exitCode = nullptr)
{
    win::MSG msg;
    if (!win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE) || msg.message != win::WM_QUIT)
        return false;
    if (exitCode)
        *exitCode = int(msg.wParam);
    return true;
}

TEST_F(FractalPumpTest, WmQuitEndsTheDrawingAndIsPostedAgain)
{
    // Posted from the drawing's pump, and delivered there: the drawing ends
    // without painting the pixel in hand, and the quit is in the queue
    // afterwards with its exit code.
    atFirstPump([] {
        win::PostQuitMessage(7);
        QCoreApplication::sendPostedEvents();
    });
    first->_OGRAPHICS->PAINTFRACTAL(0, 0, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_EQ(blackPixels(*first), 0);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
    int code = 0;
    ASSERT_TRUE(pumpUntil([&] { return quitWaiting(&code); }));
    EXPECT_EQ(code, 7);

    // Already waiting when the drawing starts: the same.
    first->_OGRAPHICS->PAINTFRACTAL(0, 20, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_EQ(blackPixels(*first, 0, 20), 0);
    ASSERT_TRUE(pumpUntil([&] { return quitWaiting(&code); }));
    EXPECT_EQ(code, 7);
}

TEST_F(FractalPumpTest, APumpWithNothingWaitingReturnsNoQuit)
{
    EXPECT_FALSE(graphics::APPLICATIONEXECCLOSEONQUIT());
}

TEST_F(FractalPumpTest, AFullRegistryLeavesANewDrawingUnregisteredButDrawing)
{
    std::vector<std::shared_ptr<bool>> flags;
    for (size_t i = 0; i < graphics::FractalRegistry::kRows; ++i) {
        flags.push_back(std::make_shared<bool>(false));
        EXPECT_EQ(g_fractalRegistry.enter(second->HANDLE(), flags.back()), i + 1);
    }
    first->_OGRAPHICS->PAINTFRACTAL(0, 0, kWidth, kHeight, 0, allBlack(), true);
    EXPECT_EQ(blackPixels(*first), kWidth * kHeight);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), graphics::FractalRegistry::kRows);
    // A drawing in the second window stops every registered one there.
    g_fractalRegistry.stopDrawingsIn(second->HANDLE());
    for (const auto& flag : flags)
        EXPECT_TRUE(*flag);
    for (size_t i = 1; i <= graphics::FractalRegistry::kRows; ++i)
        g_fractalRegistry.leave(i);
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
    // A row whose drawing has gone counts as free.
    {
        auto gone = std::make_shared<bool>(false);
        g_fractalRegistry.enter(second->HANDLE(), gone);
    }
    EXPECT_EQ(g_fractalRegistry.rowsInUse(), 0u);
    g_fractalRegistry.leave(1);
}

} // namespace fractal_pump_test
