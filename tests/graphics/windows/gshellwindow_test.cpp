// The kit's shell window: its picture on the MDI client, which copies it from
// the refresh bitmap and never erases itself; its frame drags, restores and
// maximises passed on to the kit windows inside it; and the client's
// procedure when no kit shell stands behind it.
#include "graphics/context/colour_table.h"
#include "graphics/windows/gshellwindow.h"
#include "gui/windows/shell_window.h"
#include "gui/windows/toolbar.h"
#include "kit_canvas.h"
#include "kit_window_support.h"
#include "settle_painting.h"
#include "win/system/system_colors.h"
#include "win/window/event_bridge.h"
#include "win/window/qt_bridge.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace kittest;
using namespace std::chrono_literals;
using graphics::GCHILDAPPWINDOW;
using graphics::GSHELLWINDOW;
using testsupport::kBlack;

constexpr win::COLORREF kGreen = 0x00C800;

// The test picture: 8 x 8 cells, each coloured from its place, so that a
// pixel of the client tells which canvas pixel it shows (y upwards).
constexpr int kCell = 8;

win::COLORREF codedColour(int x, int y)
{
    return win::RGB(static_cast<win::BYTE>(4 * (x / kCell)), static_cast<win::BYTE>(4 * (y / kCell)), 0x80);
}

void paintCoded(graphics::GRAPHICS& g)
{
    const gui::DIMENSION area = g.area._ODIM;
    for (int y = 0; y < area.height; y += kCell) {
        for (int x = 0; x < area.width; x += kCell) {
            g.SETBACKGROUNDCOLOR(gui::COLOR(codedColour(x, y)));
            g.PAINTERASEAREA(x, y, kCell, kCell);
        }
    }
}

// The canvas pixel (x, y upwards) as the client shows it.
win::COLORREF clientPixel(const gui::SHELLWINDOW& shell, int x, int y)
{
    return surfacePixel(shell.mdiClientHandle(), x, shell.CANVASAREA().size.height - 1 - y);
}

// The middles of cells all over the canvas show their own cells. (A cell's
// right column and its bottom row stay out of it: GDI's rectangles without
// a pen leave them.)
void expectCodedPicture(const gui::SHELLWINDOW& shell)
{
    const gui::DIMENSION canvas = shell.CANVASAREA().size;
    const int columns = canvas.width / kCell;
    const int rows = canvas.height / kCell;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{columns - 1, 1}, std::pair{12, rows - 1},
             std::pair{columns / 2, rows / 2}}) {
        const int x = column * kCell + kCell / 2;
        const int y = row * kCell + kCell / 2;
        EXPECT_EQ(clientPixel(shell, x, y), codedColour(x, y)) << x << ", " << y;
    }
}

// A kit window that also logs the messages of frame sizing, and whether a
// WM_SIZING carried its own window rectangle.
template<typename Kit> class Listening : public TestWindow<Kit> {
public:
    template<typename... Args>
    Listening(Log& log, std::string name, Args&&... args)
        : TestWindow<Kit>(log, name, std::forward<Args>(args)...)
        , m_log(&log)
        , m_name(std::move(name))
    { }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        switch (event.MESSAGE()) {
        case win::WM_SIZING: {
            win::RECT own{};
            win::GetWindowRect(event.HWND(), &own);
            const auto* given = reinterpret_cast<const win::RECT*>(event.LPARAM());
            const bool same = given && given->left == own.left && given->top == own.top
                && given->right == own.right && given->bottom == own.bottom;
            m_log->push_back(
                m_name + ":WM_SIZING " + std::to_string(event.WPARAM()) + (same ? "" : " elsewhere"));
            break;
        }
        case win::WM_EXITSIZEMOVE:
            m_log->push_back(m_name + ":WM_EXITSIZEMOVE");
            break;
        case win::WM_ERASEBKGND:
            m_log->push_back(m_name + ":WM_ERASEBKGND");
            break;
        default:
            break;
        }
        return TestWindow<Kit>::DISPATCH(event);
    }

private:
    Log* m_log;
    std::string m_name;
};

using Shell = Listening<GSHELLWINDOW>;
using Document = Listening<GCHILDAPPWINDOW>;

// A document window that is no kit window: it is never told of the shell's
// sizing.
class PlainDocument : public gui::CHILDAPPWINDOW {
public:
    PlainDocument(gui::WINDOW& shell, Log& log)
        : CHILDAPPWINDOW(&shell)
        , m_log(&log)
    { }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (event.MESSAGE() == win::WM_SIZING || event.MESSAGE() == win::WM_EXITSIZEMOVE)
            m_log->push_back("plain:" + std::to_string(event.MESSAGE()));
        return CHILDAPPWINDOW::DISPATCH(event);
    }

private:
    Log* m_log;
};

int entries(const Log& log, const std::string& entry)
{
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// A shell with a maximised kit document, a kit document of normal size and
// a plain maximised one.
class KitShellTest : public ::testing::Test {
protected:
    KitShellTest()
    {
        shell.setSize({480, 360});
        shell.paint = paintCoded;
        shell.SHOW();
        maximised.paint = solid(kGreen);
        normal.paint = solid(win::RGB(0, 0, 200));
        normal.setSize({120, 100});
        maximised.SHOW();
        normal.SHOW();
        plain.SHOW();
        win::ShowWindow(maximised.HANDLE(), win::SW_MAXIMIZE);
        win::ShowWindow(plain.HANDLE(), win::SW_MAXIMIZE);
    }
    void settle()
    {
        ASSERT_TRUE(testsupport::settlePainting(shell.HANDLE()));
        log.clear();
    }
    void sendSizing(gui::WINDOW& window)
    {
        win::RECT frame{};
        win::GetWindowRect(window.HANDLE(), &frame);
        win::SendMessageA(
            window.HANDLE(), win::WM_SIZING, win::WMSZ_BOTTOMRIGHT, reinterpret_cast<win::LPARAM>(&frame));
    }
    win::HWND client() const { return shell.mdiClientHandle(); }
    // The client clips its visible children out of its drawings: a test
    // that looks at the shell's picture hides them.
    void hideDocuments()
    {
        for (gui::WINDOW* document : shell.GETALLCHILDREN())
            document->HIDE();
    }

    Log log;
    Shell shell{log, "S"};
    Document maximised{log, "max", &shell};
    Document normal{log, "normal", &shell};
    PlainDocument plain{shell, log};
};

TEST_F(KitShellTest, InitPutsTheProcedureOnTheClientAndTheBackgroundColourSeven)
{
    EXPECT_EQ(reinterpret_cast<win::WNDPROC>(win::GetWindowLongA(client(), win::GWL_WNDPROC)),
        &GSHELLWINDOW::SHELLWINPROC);
    EXPECT_EQ(shell._OGRAPHICS->colours._NBACKGRCOLOR, graphics::CHANGENUM2RGB(7));
    EXPECT_EQ(shell._NDEVICETYP, 0);
    EXPECT_FALSE(shell._LRESIZEAKTIV);
    EXPECT_EQ(shell._NLASTWIDTH, -1);
    EXPECT_EQ(shell.GETALLCHILDREN(), (std::vector<gui::WINDOW*>{&maximised, &normal, &plain}));
}

TEST_F(KitShellTest, FrameSizingIsPassedOnToTheMaximisedKitDocumentOnly)
{
    settle();
    sendSizing(shell);
    EXPECT_EQ(log, (Log{"S:WM_SIZING 8", "max:WM_SIZING 8"}));
    EXPECT_TRUE(shell._LRESIZEAKTIV);
    EXPECT_TRUE(maximised._LSIZING);
    EXPECT_FALSE(normal._LSIZING);

    log.clear();
    win::SendMessageA(shell.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(log, (Log{"S:WM_EXITSIZEMOVE", "max:WM_EXITSIZEMOVE"}));
    EXPECT_FALSE(shell._LRESIZEAKTIV);
    EXPECT_FALSE(maximised._LSIZING);
    // Each repaints once the drag is over: the shell on the client too.
    EXPECT_TRUE(isInvalid(shell.HANDLE()));
    EXPECT_TRUE(isInvalid(client()));
    EXPECT_TRUE(isInvalid(maximised.HANDLE()));
    EXPECT_FALSE(isInvalid(normal.HANDLE()));
}

using AnsweringShell = graphics::KitWindow<AnsweringWindow<gui::SHELLWINDOW>, graphics::ShellWindowCore>;

TEST(KitShellCommands, RestoreAndMaximiseMakeEveryKitDocumentRepaint)
{
    Log log;
    AnsweringShell shell;
    shell.SHOW();
    Document maximised(log, "max", &shell);
    Document normal(log, "normal", &shell);
    PlainDocument plain(shell, log);
    for (gui::WINDOW* document : shell.GETALLCHILDREN())
        document->SHOW();
    win::ShowWindow(maximised.HANDLE(), win::SW_MAXIMIZE);
    struct Case {
        win::WPARAM command;
        bool repaints;
    };
    for (const Case& c : {Case{0xF120, true}, Case{0xF030, true}, Case{0xF020, false}, Case{0xF032, false}}) {
        for (const win::HWND hwnd : {shell.HANDLE(), maximised.HANDLE(), normal.HANDLE()})
            win::ValidateRect(hwnd, nullptr);
        log.clear();
        // The base's answer stands.
        EXPECT_EQ(win::SendMessageA(shell.HANDLE(), win::WM_SYSCOMMAND, c.command, 0), kBaseAnswer);
        const Log told = c.repaints
            ? Log{"max:WM_SIZING 8", "max:WM_EXITSIZEMOVE", "normal:WM_SIZING 8", "normal:WM_EXITSIZEMOVE"}
            : Log{};
        EXPECT_EQ(log, told) << std::hex << c.command;
        EXPECT_EQ(isInvalid(shell.HANDLE()), c.repaints) << std::hex << c.command;
        EXPECT_EQ(isInvalid(maximised.HANDLE()), c.repaints) << std::hex << c.command;
        EXPECT_EQ(isInvalid(normal.HANDLE()), c.repaints) << std::hex << c.command;
        EXPECT_FALSE(normal._LSIZING);
    }
}

TEST_F(KitShellTest, ClientPaintsNothingDuringADragButIsValidatedThenCopiesOnce)
{
    hideDocuments();
    settle();
    expectCodedPicture(shell);
    EXPECT_EQ(shell.paints(), 0);
    sendSizing(shell);
    fillSurface(client(), kBlack);
    win::InvalidateRect(client(), nullptr, win::TRUE);
    log.clear();

    win::UpdateWindow(client());
    // Not painted, but valid: no paint message waits. The erasing went to
    // the frame, which erased with its class's brush.
    EXPECT_FALSE(isInvalid(client()));
    EXPECT_EQ(log, (Log{"S:WM_ERASEBKGND"}));
    EXPECT_EQ(surfacePixel(client(), 5, 5), win::GetSysColor(win::COLOR_BTNFACE));

    win::SendMessageA(shell.HANDLE(), win::WM_EXITSIZEMOVE, 0, 0);
    ASSERT_TRUE(isInvalid(client()));
    log.clear();
    win::UpdateWindow(client());
    // The same size: the whole canvas copied, nothing painted, nothing erased.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(isInvalid(client()));
    expectCodedPicture(shell);

    // A new size: the next paint of the client repaints in full.
    shell.setSize({400, 300});
    win::InvalidateRect(client(), nullptr, win::TRUE);
    win::UpdateWindow(client());
    EXPECT_EQ(log, (Log{"S:PAINTNEW", "S:PAINT"}));
    EXPECT_EQ(shell._NLASTWIDTH, shell.CANVASAREA().size.width);
    expectCodedPicture(shell);
}

TEST_F(KitShellTest, InternRefreshBeforeTheFirstExposureRepaintsInFullThenCopies)
{
    // Nothing has painted yet: the loop has not run.
    hideDocuments();
    ASSERT_EQ(shell._NLASTWIDTH, -1);
    shell.INTERNREFRESH();
    EXPECT_EQ(log, (Log{"S:PAINTNEW", "S:PAINT"}));
    EXPECT_EQ(shell._NLASTWIDTH, shell.CANVASAREA().size.width);
    EXPECT_EQ(shell._NLASTHEIGHT, shell.CANVASAREA().size.height);

    fillSurface(client(), kBlack);
    shell.INTERNREFRESH();
    EXPECT_EQ(shell.paints(), 1);
    expectCodedPicture(shell);
}

// A kit control on the frame itself, above the client in z-order.
class FrameControl : public gui::WINDOW, public graphics::KitControl {
public:
    FrameControl(gui::WINDOW& frame, Log& log, bool onTop)
        : WINDOW(&frame)
        , m_log(&log)
    {
        attach(win::CreateWindowExA(0, windowClassNameForLibrary(), "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                   20, 20, frame.HANDLE(), nullptr, nullptr, nullptr),
            false);
        if (onTop)
            win::BringWindowToTop(HANDLE());
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        if (graphics::isRepaintRequest(event.MESSAGE(), event.WPARAM()))
            m_log->push_back("bar:GWM_REPAINT");
        return WINDOW::DISPATCH(event);
    }
    void PAINTNEW() override { }

private:
    Log* m_log;
};

TEST(KitShellRepaint, OnlyAVisibleShellThatIsNotMinimisedPaintsAndWalksItsChildren)
{
    struct Case {
        const char* name;
        int showCommand;
        bool onTop;
        Log expected;
    };
    const Case cases[] = {
        {"shown", win::SW_SHOW, true, {"S:PAINTNEW", "S:PAINT", "bar:GWM_REPAINT"}},
        // The client has no object: the walk ends there.
        {"below the client", win::SW_SHOW, false, {"S:PAINTNEW", "S:PAINT"}},
        {"minimised", win::SW_MINIMIZE, true, {"S:PAINTNEW"}},
        {"hidden", win::SW_HIDE, true, {"S:PAINTNEW"}},
    };
    for (const Case& c : cases) {
        Log log;
        Shell shell(log, "S");
        shell.setSize({300, 200});
        FrameControl bar(shell, log, c.onTop);
        shell.SHOW();
        win::ShowWindow(shell.HANDLE(), c.showCommand);
        log.clear();
        shell.PAINTNEW();
        EXPECT_EQ(log, c.expected) << c.name;
        // The drawing area is brought up to date all the same.
        EXPECT_EQ(shell._OGRAPHICS->area._ODIM, shell.CANVASAREA().size) << c.name;
        EXPECT_NE(shell._OGRAPHICS->surfaces._PREFRESHMEMDC, nullptr) << c.name;
    }
}

// A shell with a toolbar: its client, and so its picture, lies below the
// toolbar, and the drawing area has no strip of its own.
TEST(KitShellRepaint, AToolbarLiesAboveTheClientAndThePicture)
{
    Log log;
    Shell shell(log, "S");
    shell.setSize({300, 200});
    auto toolbar = std::make_unique<gui::TOOLBAR>();
    toolbar->APPENDITEM(0, 24501);
    toolbar->setFlat(true);
    shell.setToolbar(std::move(toolbar));
    shell.SHOW();
    const gui::TOOLBAR& bar = *shell.TOOLBAR();
    shell.PAINTNEW();
    win::RECT client{};
    win::GetWindowRect(shell.mdiClientHandle(), &client);
    win::RECT strip{};
    win::GetWindowRect(bar.HANDLE(), &strip);
    EXPECT_GT(strip.bottom, strip.top);
    EXPECT_EQ(client.top, strip.bottom);
    EXPECT_EQ(shell._OGRAPHICS->area._ODIM, bar.CLIENTAREA().size);
    EXPECT_EQ(shell._OGRAPHICS->area._NTOPSPACE, 0);
    // A new size keeps the client below the toolbar.
    shell.setSize({360, 240});
    win::GetWindowRect(shell.mdiClientHandle(), &client);
    win::GetWindowRect(bar.HANDLE(), &strip);
    EXPECT_EQ(client.top, strip.bottom);
    EXPECT_EQ(client.bottom - client.top, bar.CLIENTAREA().size.height);
}

// Counts the paint events of a widget and of the widgets inside it.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QWidget* inner : widget->findChildren<QWidget*>())
            inner->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A flat toolbar shows the window behind its buttons, so a new picture of
// the shell repaints it; a raised one has a face of its own and is left
// alone.
TEST(KitShellRepaint, ANewPictureRepaintsAFlatToolbarOnly)
{
    for (const bool flat : {true, false}) {
        SCOPED_TRACE(flat ? "flat" : "raised");
        Log log;
        Shell shell(log, "S");
        shell.setSize({300, 200});
        auto toolbar = std::make_unique<gui::TOOLBAR>();
        toolbar->APPENDITEM(0, 24501);
        toolbar->setFlat(flat);
        shell.setToolbar(std::move(toolbar));
        shell.SHOW();
        ASSERT_TRUE(testsupport::settlePainting(shell.HANDLE()));
        PaintCount count(win::widgetOf(shell.TOOLBAR()->HANDLE()));
        // Qt paints the new toolbar on its own, after the layer's paints:
        // wait until a while passes without a paint.
        for (int round = 0; round < 20; ++round) {
            count.paints = 0;
            testsupport::pumpUntil([] { return false; }, 150ms);
            if (count.paints == 0)
                break;
        }
        ASSERT_EQ(count.paints, 0);
        shell.PAINTNEW();
        testsupport::pumpUntil([&] { return count.paints > 0; }, 500ms);
        EXPECT_EQ(count.paints > 0, flat);
    }
}

// What the client answers when no kit shell with a drawing context stands
// behind it: its class's default.
void expectClassDefault(win::HWND client)
{
    fillSurface(client, kBlack);
    const win::HDC hdc = win::GetDC(client);
    EXPECT_NE(win::SendMessageA(client, win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(hdc), 0), 0);
    win::ReleaseDC(client, hdc);
    EXPECT_EQ(surfacePixel(client, 5, 5), win::GetSysColor(win::COLOR_APPWORKSPACE));
    win::InvalidateRect(client, nullptr, win::FALSE);
    win::SendMessageA(client, win::WM_PAINT, 0, 0);
    EXPECT_FALSE(isInvalid(client));
}

TEST(KitShellProcedure, WithoutAKitShellOrDrawingContextTheClientPaintsAsItsClass)
{
    EXPECT_EQ(GSHELLWINDOW::SHELLWINPROC(nullptr, win::WM_PAINT, 0, 0), 0);

    // A frame that is no kit shell (as while one is still being made).
    gui::SHELLWINDOW plainShell;
    plainShell.SHOW();
    win::SetWindowLongA(plainShell.mdiClientHandle(), win::GWL_WNDPROC,
        reinterpret_cast<win::LONG_PTR>(&GSHELLWINDOW::SHELLWINPROC));
    expectClassDefault(plainShell.mdiClientHandle());

    // A kit shell whose drawing context is gone (as while it is torn down).
    Log log;
    Shell shell(log, "S");
    shell.SHOW();
    shell._OGRAPHICS.reset();
    expectClassDefault(shell.mdiClientHandle());
    EXPECT_EQ(shell.paints(), 0);
}

TEST_F(KitShellTest, ClientOfALiveShellNeverErasesItself)
{
    hideDocuments();
    settle();
    fillSurface(client(), kBlack);
    const win::HDC hdc = win::GetDC(client());
    EXPECT_EQ(win::SendMessageA(client(), win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(hdc), 0), 0);
    win::ReleaseDC(client(), hdc);
    EXPECT_EQ(surfacePixel(client(), 5, 5), kBlack);
    EXPECT_TRUE(log.empty());
}

TEST_F(KitShellTest, ADraggedFrameRepaintsOnceAfterTheDragAndNotDuringIt)
{
    // Every message of the client, below the kit's procedure.
    static Log* clientLog = nullptr;
    clientLog = &log;
    const auto recording = [](win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
        if (message == win::WM_PAINT && clientLog)
            clientLog->push_back("client:WM_PAINT");
        return GSHELLWINDOW::SHELLWINPROC(hwnd, message, wParam, lParam);
    };
    win::SetWindowLongA(
        client(), win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(static_cast<win::WNDPROC>(recording)));
    win::detail::SizeMoveTracker& tracker = win::detail::eventBridge().sizeMove();
    const std::chrono::milliseconds quiet = tracker.quietPeriod();
    tracker.setQuietPeriod(50ms);
    settle();

    // As the user drags the frame: new sizes one after the other.
    QWidget* frame = win::widgetOf(shell.HANDLE())->window();
    for (int step = 1; step <= 4; ++step)
        frame->resize(frame->width() + 10 * step, frame->height() + 6 * step);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return entries(log, "S:WM_EXITSIZEMOVE") == 1; }));
    ASSERT_TRUE(testsupport::settlePainting(shell.HANDLE()));
    tracker.setQuietPeriod(quiet);
    clientLog = nullptr;

    // The log up to the end of the drag, and after it.
    const auto end = std::find(log.begin(), log.end(), "S:WM_EXITSIZEMOVE");
    const Log duringDrag(log.begin(), end);
    const Log after(end, log.end());
    const int sizings = entries(duringDrag, "S:WM_SIZING 8");
    EXPECT_GE(sizings, 1);
    EXPECT_EQ(entries(duringDrag, "max:WM_SIZING 8"), sizings);
    for (const std::string& entry : duringDrag) {
        EXPECT_EQ(entry.find(":PAINT"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("normal:"), std::string::npos) << entry;
        EXPECT_EQ(entry.find("plain:"), std::string::npos) << entry;
    }
    EXPECT_EQ(entries(after, "max:WM_EXITSIZEMOVE"), 1);
    EXPECT_EQ(entries(after, "normal:WM_EXITSIZEMOVE"), 0);
    EXPECT_EQ(entries(after, "S:PAINT"), 1);
    EXPECT_EQ(entries(after, "max:PAINT"), 1);
    EXPECT_EQ(entries(after, "normal:PAINT"), 0);
    EXPECT_EQ(entries(after, "client:WM_PAINT"), 1);
    // The maximised document has its picture at its new size.
    const gui::DIMENSION grown = shell.CANVASAREA().size;
    EXPECT_EQ(maximised.SIZE(), grown);
    EXPECT_EQ(surfacePixel(maximised.HANDLE(), grown.width - 2, grown.height - 2), kGreen);

    // Nothing is left to paint: the loop stays quiet.
    const size_t settled = log.size();
    for (int i = 0; i < 20; ++i)
        win::ProcessPendingEvents();
    EXPECT_EQ(log.size(), settled);
}

} // namespace
