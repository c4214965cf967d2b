// The kit's split window: the panes keep still during a frame drag and are
// laid out once at its end, when the kit windows among them repaint; a
// released splitter repaints every pane that repaints itself, data windows
// too; only a GSPLITWINDOW owner hears of a released splitter.
#include "graphics/windows/gdatawindow.h"
#include "graphics/windows/gsplitwindow.h"
#include "graphics/windows/gtopappwindow.h"
#include "kit_window_support.h"
#include "settle_painting.h"
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_state.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace gsplitwindow_test {

using namespace kittest;
using namespace std::chrono_literals;
using graphics::GSPLITWINDOW;

// The messages a window's DISPATCH got: name, message, wParam, lParam.
struct Heard {
    std::string window;
    win::UINT message = 0;
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    bool operator==(const Heard&) const = default;
};

template<typename Base> class Listening : public Base {
public:
    template<typename... Args>
    explicit Listening(std::vector<Heard>& heard, std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...)
        , m_heard(&heard)
        , m_name(std::move(name))
    { }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        m_heard->push_back({m_name, event.MESSAGE(), event.WPARAM(), event.LPARAM()});
        return Base::DISPATCH(event);
    }

private:
    std::vector<Heard>* m_heard;
    std::string m_name;
};

// A plain library split window that notes what it hears.
using ListeningSplit = Listening<gui::SPLITWINDOW>;
using ListeningKitSplit = Listening<GSPLITWINDOW>;

int count(const std::vector<Heard>& heard, const std::string& window, win::UINT message)
{
    return static_cast<int>(std::count_if(heard.begin(), heard.end(),
        [&](const Heard& each) { return each.window == window && each.message == message; }));
}

std::vector<Heard> sizesTo(const std::vector<Heard>& heard, const std::string& window)
{
    std::vector<Heard> sizes;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(sizes),
        [&](const Heard& each) { return each.window == window && each.message == win::WM_SIZE; });
    return sizes;
}

// 150 x 98 pixels.
gui::DialogTemplate formTemplate()
{
    gui::DialogTemplate form;
    form.caption = "Form";
    form.cx = 100;
    form.cy = 60;
    return form;
}

// Whether the window waits for a paint; the data window's form surface counts
// with it.
bool waitsForRepaint(const gui::WINDOW& window)
{
    return isInvalid(window.HANDLE());
}

void validate(const gui::WINDOW& window)
{
    win::ValidateRect(window.HANDLE(), nullptr);
    for (win::HWND child = win::GetWindow(window.HANDLE(), win::GW_CHILD); child;
         child = win::GetWindow(child, win::GW_HWNDNEXT))
        win::ValidateRect(child, nullptr);
}

// A top-level kit split window, 2 x 1: a kit child window in pane 1 and a
// kit data window in pane 2 (or nothing, `emptySecond`).
struct KitSplit {
    explicit KitSplit(bool show = true, bool emptySecond = false)
        : split(heard, "split")
        , kit(log, "kit", &split)
        , data(log, "data", &split, gui::RESOURCEID(form))
    {
        split.setSize({300, 200});
        EXPECT_TRUE(split.SETPANECLIENT(&kit, 1));
        if (!emptySecond) {
            EXPECT_TRUE(split.SETPANECLIENT(&data, 2));
        }
        kit.SHOW();
        if (show) {
            split.SHOW();
        } else {
            // Visible, but never through SHOW.
            win::ShowWindow(split.HANDLE(), win::SW_SHOW);
            win::ShowWindow(data.HANDLE(), win::SW_SHOW);
        }
        EXPECT_TRUE(testsupport::settlePainting(split.HANDLE()));
        settled();
    }
    // Nothing waits for a paint, and the notes start afresh.
    void settled()
    {
        validate(kit);
        validate(data);
        heard.clear();
        log.clear();
    }
    win::HWND bar() const { return split.splitters().at(0)->HANDLE(); }
    void releaseSplitter(win::UINT down = win::WM_LBUTTONDOWN, win::UINT up = win::WM_LBUTTONUP) const
    {
        // Pressed and let go at the same place: no pane changes size.
        win::SendMessageA(bar(), down, 0, win::MAKELPARAM(1, 5));
        win::SendMessageA(bar(), up, 0, win::MAKELPARAM(1, 5));
    }
    void endFrameDrag()
    {
        win::RECT outer;
        win::GetWindowRect(split.HANDLE(), &outer);
        win::SendMessageA(
            split.HANDLE(), win::WM_SIZING, win::WMSZ_BOTTOMRIGHT, reinterpret_cast<win::LPARAM>(&outer));
        win::SendMessageA(split.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    }

    std::vector<Heard> heard;
    Log log;
    gui::DialogTemplate form = formTemplate();
    ListeningKitSplit split;
    TestWindow<graphics::GCHILDAPPWINDOW> kit;
    TestWindow<graphics::GDATAWINDOW> data;
};

TEST(KitSplitWindow, AReleasedSplitterRepaintsEveryPaneThatRepaintsItself)
{
    for (const win::UINT button : {win::WM_LBUTTONUP, win::WM_RBUTTONUP}) {
        SCOPED_TRACE(button);
        KitSplit s;
        s.releaseSplitter(button - 1, button);

        EXPECT_TRUE(waitsForRepaint(s.kit));
        EXPECT_TRUE(waitsForRepaint(s.data)) << "data windows too";
        const Heard moved{"split", win::WM_LBUTTONUP, 99, 99};
        EXPECT_EQ(std::count(s.heard.begin(), s.heard.end(), moved), 1);
        // Their paints end: no pane asks again.
        EXPECT_TRUE(testsupport::settlePainting(s.split.HANDLE()));
    }
}

TEST(KitSplitWindow, TheEndOfAFrameDragLaysOutOnceAndRepaintsTheKitPanesOnly)
{
    KitSplit s;
    s.endFrameDrag();

    EXPECT_EQ(
        sizesTo(s.heard, "split"), (std::vector<Heard>{{"split", win::WM_SIZE, win::SIZE_RESTORED, 0}}));
    EXPECT_TRUE(waitsForRepaint(s.kit));
    EXPECT_FALSE(waitsForRepaint(s.data));

    // A move of the frame brings no WM_SIZING: its end does nothing.
    s.settled();
    win::SendMessageA(s.split.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_TRUE(sizesTo(s.heard, "split").empty());
    EXPECT_FALSE(waitsForRepaint(s.kit));
}

TEST(KitSplitWindow, AMaximisedSplitWindowIsToldSoAtTheEndOfADrag)
{
    KitSplit s;
    win::ShowWindow(s.split.HANDLE(), win::SW_MAXIMIZE);
    ASSERT_TRUE(pumpUntil([&] { return s.split.ISZOOMED(); }));
    s.settled();
    s.endFrameDrag();
    EXPECT_EQ(
        sizesTo(s.heard, "split"), (std::vector<Heard>{{"split", win::WM_SIZE, win::SIZE_MAXIMIZED, 0}}));
}

TEST(KitSplitWindow, NothingRepaintsWhatItDoesNotCount)
{
    struct Case {
        const char* name;
        bool shown;
        bool emptySecond;
        std::function<void(KitSplit&)> act;
        bool kitRepaints;
    };
    const Case cases[]{
        {"never shown: a splitter released", false, false, [](KitSplit& s) { s.releaseSplitter(); }, false},
        {"never shown: a drag ended", false, false, [](KitSplit& s) { s.endFrameDrag(); }, false},
        {"an ordinary release with wParam 99", true, false,
            [](KitSplit& s) { win::SendMessageA(s.split.HANDLE(), win::WM_LBUTTONUP, 99, 0); }, false},
        {"an empty pane", true, true, [](KitSplit& s) { s.releaseSplitter(); }, true},
        // The panes counted at SHOW outnumber the layout's now.
        {"a layout made smaller after SHOW", true, false,
            [](KitSplit& s) {
                s.split.setLayout({1, 1});
                s.settled();
                s.releaseSplitter();
            },
            true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        KitSplit s(each.shown, each.emptySecond);
        each.act(s);
        EXPECT_EQ(waitsForRepaint(s.kit), each.kitRepaints);
        EXPECT_FALSE(waitsForRepaint(s.data));
    }
}

// Only a kit split window (or one derived from it) hears of a splitter's
// release; the kit's splitter under a plain split window sends nothing.
TEST(KitSplitWindow, OnlyAKitSplitWindowHearsOfAReleasedSplitter)
{
    std::vector<Heard> heard;
    gui::TOPAPPWINDOW top;
    ListeningSplit plain(heard, "plain", &top);
    ListeningKitSplit kit(heard, "kit", &top);
    graphics::KitSplitView underPlain(plain, true, 1, true);
    graphics::KitSplitView underKit(kit, true, 1, true);
    heard.clear();

    for (const graphics::KitSplitView* splitter : {&underPlain, &underKit})
        win::SendMessageA(splitter->HANDLE(), win::WM_MBUTTONUP, 0, 0);

    EXPECT_EQ(heard, (std::vector<Heard>{{"kit", win::WM_LBUTTONUP, 99, 99}}));
}

// A user's drag of the frame (sizes given to the window behind the layer's
// back, as a window manager does): the panes keep their place and paint
// nothing until the drag ends, then they are laid out once and each kit pane
// paints once, and no window is left waiting for a paint.
TEST(KitSplitWindow, AFrameDragPaintsOnceAtItsEnd)
{
    auto& tracker = win::detail::eventBridge().sizeMove();
    const auto quiet = tracker.quietPeriod();
    // Long enough that no step of the drag below ends it early.
    tracker.setQuietPeriod(1s);
    KitSplit s;
    s.split.setSize({300, 200});
    ASSERT_TRUE(testsupport::settlePainting(s.split.HANDLE()));
    s.settled();
    const gui::DIMENSION kitBefore = s.kit.SIZE();
    QWidget* frame = win::widgetOf(s.split.HANDLE());

    bool stillDuringDrag = true;
    int step = 0;
    for (const int width : {320, 340, 360}) {
        frame->resize(width, frame->height() + 10);
        ++step;
        ASSERT_TRUE(pumpUntil([&] { return count(s.heard, "split", win::WM_SIZING) == step; }));
        // The paint cycle runs meanwhile.
        QCoreApplication::processEvents();
        stillDuringDrag = stillDuringDrag && s.kit.SIZE() == kitBefore && s.kit.paints() == 0;
    }
    EXPECT_EQ(count(s.heard, "split", win::WM_EXITSIZEMOVE), 0) << "the drag went on";
    ASSERT_TRUE(pumpUntil([&] { return count(s.heard, "split", win::WM_EXITSIZEMOVE) > 0; }));
    ASSERT_TRUE(testsupport::settlePainting(s.split.HANDLE()));
    tracker.setQuietPeriod(quiet);

    EXPECT_TRUE(stillDuringDrag);
    EXPECT_EQ(s.split.LAYOUT(), (gui::DIMENSION{2, 1}));
    const win::LONG width = s.split.CANVASAREA().size.width;
    EXPECT_EQ(s.kit.SIZE().width + s.data.SIZE().width + gui::SPLITWINDOW::kSplitterThickness, width);
    EXPECT_EQ(s.kit.paints(), 1);
    EXPECT_EQ(count(s.heard, "split", win::WM_SIZING), 3);
}

} // namespace gsplitwindow_test
