// The kit's tab window: a transparent data page fitted one pixel left of the
// display area and one pixel shorter, kit pages repainted on selection only
// for an older runtime, a plain data page fitted only when maximised, a frame
// drag held back and caught up once at its end (its paint messages
// validated), and the messages it leaves alone.
#include "control_places.h"
#include "demo/tab_demo.h"
#include "graphics/context/kit_functions.h"
#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/gtabwindow.h"
#include "graphics/windows/gtopappwindow.h"
#include "gui/windows/form_window.h"
#include "kit_window_support.h"
#include "rect_compare.h"
#include "settle_painting.h"
#include "win/controls/tab_control.h"
#include "win/paint/window_capture.h"
#include "win/system/system_colors.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTabBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using namespace kittest;
using graphics::GDATAWINDOW;
using graphics::GTABWINDOW;

gui::DialogTemplate pageForm()
{
    gui::DialogTemplate form;
    form.cx = 100;
    form.cy = 60;
    return form;
}

// A page that also logs the end of a size or move and its sizes.
template<typename Kit> class Page : public TestWindow<Kit> {
public:
    using TestWindow<Kit>::TestWindow;
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.HWND() == this->HANDLE() && event.MESSAGE() == win::WM_EXITSIZEMOVE)
            exitSizeMoves++;
        return TestWindow<Kit>::DISPATCH(event);
    }
    int exitSizeMoves = 0;
};

// A top-level tab window (frame drags reach top-level windows only) that
// lets the tests reach its tab control and sizing flag.
class TabWindow : public GTABWINDOW {
public:
    TabWindow()
        : GTABWINDOW(nullptr)
    { }
    gui::TABCONTROL& tabs() { return *_OTABCONTROL; }
    bool sizing() const { return _LSIZING; }
    void EXPOSE(gui::EXPOSEEVENT* event) override
    {
        ++exposures;
        GTABWINDOW::EXPOSE(event);
    }
    int exposures = 0;
};

using testsupport::windowPlace;

win::RECT clientOf(win::HWND hwnd)
{
    win::RECT client{};
    win::GetClientRect(hwnd, &client);
    return client;
}

// WM_SIZE messages that reach a window, caught by subclassing it.
class SizeRecorder {
public:
    explicit SizeRecorder(win::HWND hwnd)
        : m_hwnd(hwnd)
    {
        s_current = this;
        m_previous = reinterpret_cast<win::WNDPROC>(
            win::SetWindowLongA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&procedure)));
    }
    ~SizeRecorder()
    {
        if (win::IsWindow(m_hwnd))
            win::SetWindowLongA(m_hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_previous));
        s_current = nullptr;
    }
    SizeRecorder(const SizeRecorder&) = delete;
    SizeRecorder& operator=(const SizeRecorder&) = delete;

    struct Size {
        win::WPARAM wParam;
        win::LPARAM lParam;
        bool operator==(const Size&) const = default;
    };
    std::vector<Size> sizes;

private:
    static win::LRESULT procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
    {
        if (message == win::WM_SIZE)
            s_current->sizes.push_back({wParam, lParam});
        return win::CallWindowProcA(s_current->m_previous, hwnd, message, wParam, lParam);
    }
    static inline SizeRecorder* s_current = nullptr;
    win::HWND m_hwnd;
    win::WNDPROC m_previous = nullptr;
};

class TabWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClientSize(400, 300);
        window.SHOW();
    }

    void setClientSize(int width, int height)
    {
        win::RECT outer{0, 0, width, height};
        win::AdjustWindowRectEx(&outer,
            static_cast<win::DWORD>(win::GetWindowLongA(window.HANDLE(), win::GWL_STYLE)), win::FALSE, 0);
        win::SetWindowPos(window.HANDLE(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
            win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }

    // The display area in the page surface's coordinates.
    win::RECT display()
    {
        win::RECT area = clientOf(window.tabs().HANDLE());
        win::SendMessageA(
            window.tabs().HANDLE(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&area));
        return {0, 0, area.right - area.left, area.bottom - area.top};
    }
    win::RECT fitted()
    {
        const win::RECT area = display();
        return {-1, 0, area.right - 1, std::max<win::LONG>(area.bottom - 1, 0)};
    }
    win::HWND surface() { return window.tabs().__FORMSURFACE()->HANDLE(); }

    // The user's click on tab `index`.
    void clickTab(int index)
    {
        win::RECT rect{};
        win::SendMessageA(window.tabs().HANDLE(), win::TCM_GETITEMRECT, static_cast<win::WPARAM>(index),
            reinterpret_cast<win::LPARAM>(&rect));
        auto* strip = win::widgetOf(window.tabs().HANDLE())->findChild<QTabBar*>();
        ASSERT_NE(strip, nullptr);
        const QPointF where((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        QMouseEvent press(QEvent::MouseButtonPress, where, strip->mapToGlobal(where), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &press);
    }

    // Lets the paint cycle reach every window.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    Log log;
    TabWindow window;
    gui::DialogTemplate form = pageForm();
};

TEST_F(TabWindowTest, SelectedDataPageLiesOnePixelLeftAndOneShorterAndHearsEndOfSizeMove)
{
    gui::CHILDAPPWINDOW first(&window.tabs());
    Page<GDATAWINDOW> data(log, "D", &window.tabs(), gui::RESOURCEID(form));
    ASSERT_TRUE(window.tabs().APPENDTAB("FIRST", "First", first));
    ASSERT_TRUE(window.tabs().APPENDTAB("DATA", "Data", data));

    clickTab(1);
    EXPECT_EQ(window.tabs().SELECTEDTABPAGE(), &data);
    EXPECT_EQ(windowPlace(data.HANDLE()), fitted());
    EXPECT_EQ(fitted(), (win::RECT{-1, 0, 395, 300 - win::kTabStripHeight - 5}));
    EXPECT_EQ(data.exitSizeMoves, 1);
    EXPECT_TRUE(data.ISVISIBLE());
    EXPECT_FALSE(first.ISVISIBLE());
}

TEST_F(TabWindowTest, SelectedKitPagePaintsAnewOnlyForAnOlderRuntime)
{
    struct Case {
        win::WORD version;
        bool paintsNew;
    };
    for (const Case& c : {Case{25, true}, Case{26, true}, Case{27, false}, Case{28, false}}) {
        SCOPED_TRACE(c.version);
        const RuntimeVersion version(c.version);
        Page<graphics::GCHILDAPPWINDOW> kit(log, "K", &window.tabs());
        gui::CHILDAPPWINDOW other(&window.tabs());
        ASSERT_TRUE(window.tabs().APPENDTAB("OTHER", "Other", other));
        ASSERT_TRUE(window.tabs().APPENDTAB("KIT", "Kit", kit));
        log.clear();
        clickTab(1);
        EXPECT_EQ(window.tabs().SELECTEDTABPAGE(), &kit);
        EXPECT_EQ(std::ranges::count(log, std::string("K:PAINTNEW")), c.paintsNew ? 1 : 0);
        // A kit page is no transparent data page: the library's place.
        EXPECT_EQ(windowPlace(kit.HANDLE()), display());
        window.tabs().DELETETAB("OTHER");
        window.tabs().DELETETAB("KIT");
    }
}

TEST_F(TabWindowTest, PlainDataPageIsFittedOnlyWhenTheWindowIsMaximised)
{
    gui::DATAWINDOW plain(&window.tabs(), gui::RESOURCEID(form));
    ASSERT_TRUE(window.tabs().APPENDTAB("PLAIN", "Plain", plain));
    setClientSize(350, 250);
    EXPECT_EQ(windowPlace(plain.HANDLE()), display()); // left to the library

    win::ShowWindow(window.HANDLE(), win::SW_MAXIMIZE);
    ASSERT_TRUE(window.ISZOOMED());
    EXPECT_EQ(windowPlace(window.tabs().HANDLE()), clientOf(window.HANDLE()));
    EXPECT_EQ(windowPlace(plain.HANDLE()), fitted());

    win::ShowWindow(window.HANDLE(), win::SW_RESTORE);
    ASSERT_FALSE(window.ISZOOMED());
    setClientSize(330, 230);
    EXPECT_EQ(windowPlace(plain.HANDLE()), display());
}

TEST_F(TabWindowTest, FrameDragHoldsBackAndEndsWithOneSurfaceSizeAndOneRepaint)
{
    Page<graphics::GCHILDAPPWINDOW> kit(log, "K", &window.tabs());
    ASSERT_TRUE(window.tabs().APPENDTAB("KIT", "Kit", kit));
    settle();
    const SizeRecorder surfaceSizes(surface());
    log.clear();

    win::RECT frame{};
    win::SendMessageA(window.HANDLE(), win::WM_SIZING, 8, reinterpret_cast<win::LPARAM>(&frame));
    ASSERT_TRUE(window.sizing());
    for (const int width : {420, 440, 460}) {
        // The grown part waits for a paint message; during the drag it does
        // nothing, but is validated, so it does not come back at once.
        setClientSize(width, 320);
        EXPECT_TRUE(isInvalid(window.HANDLE()));
        const int before = window.exposures;
        win::UpdateWindow(window.HANDLE());
        EXPECT_EQ(window.exposures, before + 1);
        EXPECT_FALSE(isInvalid(window.HANDLE()));
        EXPECT_FALSE(isInvalid(kit.HANDLE())); // nor is the page asked to repaint
        settle();
    }
    EXPECT_EQ(windowPlace(window.tabs().HANDLE()), (win::RECT{0, 0, 400, 300})); // held still
    EXPECT_TRUE(surfaceSizes.sizes.empty());
    EXPECT_EQ(kit.paints(), 0);

    win::SendMessageA(window.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_FALSE(window.sizing());
    ASSERT_FALSE(surfaceSizes.sizes.empty());
    EXPECT_EQ(surfaceSizes.sizes.front(), (SizeRecorder::Size{win::SIZE_RESTORED, 0}));
    EXPECT_EQ(windowPlace(window.tabs().HANDLE()), (win::RECT{0, 0, 460, 320}));
    EXPECT_EQ(windowPlace(kit.HANDLE()), display());
    settle();
    EXPECT_EQ(kit.paints(), 1);
    settle();
    EXPECT_EQ(kit.paints(), 1); // no paint loop afterwards
}

TEST_F(TabWindowTest, EndOfDragWhileMaximisedSizesTheSurfaceAsMaximisedAndFitsDataPage)
{
    Page<GDATAWINDOW> data(log, "D", &window.tabs(), gui::RESOURCEID(form));
    ASSERT_TRUE(window.tabs().APPENDTAB("DATA", "Data", data));
    win::ShowWindow(window.HANDLE(), win::SW_MAXIMIZE);
    ASSERT_TRUE(window.ISZOOMED());
    const SizeRecorder surfaceSizes(surface());
    data.exitSizeMoves = 0;

    // WM_EXITSIZEMOVE alone, without a drag, does nothing.
    win::SendMessageA(window.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_TRUE(surfaceSizes.sizes.empty());
    EXPECT_EQ(data.exitSizeMoves, 0);

    win::RECT frame{};
    win::SendMessageA(window.HANDLE(), win::WM_SIZING, 8, reinterpret_cast<win::LPARAM>(&frame));
    win::SendMessageA(window.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    ASSERT_FALSE(surfaceSizes.sizes.empty());
    EXPECT_EQ(surfaceSizes.sizes.front(), (SizeRecorder::Size{win::SIZE_MAXIMIZED, 0}));
    EXPECT_EQ(data.exitSizeMoves, 1);
    EXPECT_EQ(windowPlace(data.HANDLE()), fitted());
}

TEST_F(TabWindowTest, ActivationAndSystemCommandsByPage)
{
    Page<graphics::GCHILDAPPWINDOW> kit(log, "K", &window.tabs());
    ASSERT_TRUE(window.tabs().APPENDTAB("KIT", "Kit", kit));
    settle();

    // Becoming inactive does nothing; becoming active paints what waits.
    win::InvalidateRect(window.HANDLE(), nullptr, win::FALSE);
    win::SendMessageA(window.HANDLE(), win::WM_NCACTIVATE, 0, 0);
    EXPECT_TRUE(isInvalid(window.HANDLE()));
    win::SendMessageA(window.HANDLE(), win::WM_NCACTIVATE, 1, 0);
    EXPECT_FALSE(isInvalid(window.HANDLE()));

    // Restore and maximise repaint a kit page; other commands do not.
    struct Case {
        win::WPARAM command;
        bool repaints;
    };
    for (const Case& c : {Case{win::SC_RESTORE, true}, Case{0xF040, false}}) {
        settle();
        win::ValidateRect(kit.HANDLE(), nullptr);
        win::SendMessageA(window.HANDLE(), win::WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(isInvalid(kit.HANDLE()), c.repaints) << c.command;
    }
}

TEST_F(TabWindowTest, TooSmallWindowGivesTheDataPageNoNegativeHeight)
{
    Page<GDATAWINDOW> data(log, "D", &window.tabs(), gui::RESOURCEID(form));
    ASSERT_TRUE(window.tabs().APPENDTAB("DATA", "Data", data));
    setClientSize(120, 10);
    window.GDATAWINTAB();
    const win::RECT place = windowPlace(data.HANDLE());
    EXPECT_EQ(place.bottom - place.top, 0);
    EXPECT_EQ(place.left, -1);
}

TEST_F(TabWindowTest, DestroyTakesTheTabControlAndIsSafeTwice)
{
    gui::CHILDAPPWINDOW first(&window.tabs());
    ASSERT_TRUE(window.tabs().APPENDTAB("FIRST", "First", first));
    window.DESTROY();
    window.DESTROY();
    EXPECT_EQ(window.HANDLE(), nullptr);
    EXPECT_EQ(first.HANDLE(), nullptr);
    // With no tab control, nothing is fitted.
    window.GDATAWINTAB();
}

// The picture the user sees: the coded pages tell which of their pixels
// lies at each pixel of the tab window.
TEST(TabWindowPicture, DataPageLeavesTheRightColumnAndBottomRowOfTheDisplayAreaToTheSurface)
{
    kitdemo::TabDemo window;
    win::RECT outer{0, 0, 320, 220};
    win::AdjustWindowRectEx(
        &outer, static_cast<win::DWORD>(win::GetWindowLongA(window.HANDLE(), win::GWL_STYLE)), win::FALSE, 0);
    win::SetWindowPos(window.HANDLE(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    window.SHOW();
    ASSERT_TRUE(testsupport::settlePainting(window.HANDLE()));

    win::RECT display{0, 0, 320, 220};
    win::SendMessageA(
        window.tabs().HANDLE(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&display));
    ASSERT_EQ(display, (win::RECT{2, win::kTabStripHeight + 2, 318, 218}));
    const auto pixel = [&window](int x, int y) {
        const QImage picture = win::detail::captureClient(window.HANDLE());
        return static_cast<win::COLORREF>(
            qRed(picture.pixel(x, y)) | qGreen(picture.pixel(x, y)) << 8 | qBlue(picture.pixel(x, y)) << 16);
    };
    const int height = display.bottom - display.top;
    // The kit page lies over the whole display area: its pixel (0, 0) at the
    // area's lower-left corner, its top-right pixel at the area's.
    EXPECT_EQ(pixel(display.left, display.bottom - 1), kitdemo::codeOf(0, 0));
    EXPECT_EQ(pixel(display.right - 1, display.top), kitdemo::codeOf(315, height - 1));

    window.tabs().SELECTTAB("DATA");
    window.GDATAWINTAB();
    ASSERT_TRUE(testsupport::settlePainting(window.HANDLE()));
    // One pixel left: the area's left column shows page column 1; one pixel
    // shorter: the row above the area's bottom row shows page row 0, the top
    // row page row height - 2.
    EXPECT_EQ(pixel(display.left, display.bottom - 2), kitdemo::codeOf(1, 0));
    EXPECT_EQ(pixel(display.left, display.top), kitdemo::codeOf(1, height - 2));
    EXPECT_EQ(pixel(display.right - 2, display.top), kitdemo::codeOf(315, height - 2));
    // The area's right column and bottom row are the surface's face colour.
    const win::COLORREF face = win::GetSysColor(win::COLOR_BTNFACE);
    EXPECT_EQ(pixel(display.right - 1, display.top + 5), face);
    EXPECT_EQ(pixel(display.left + 5, display.bottom - 1), face);
}

} // namespace
