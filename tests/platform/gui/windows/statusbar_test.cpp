// The library's status bar: its items on the control's parts, its place in
// the owner, the clock, the messages with their time-out, and the hints that
// reach it from a data window's tooltips.
#include "gui/windows/app_window.h"
#include "gui/windows/control.h"
#include "gui/windows/form_window.h"
#include "gui/windows/statusbar.h"
#include "rt/dates.h"
#include "win/controls/standard_controls.h"
#include "win/controls/status_bar.h"
#include "win/controls/tooltips.h"
#include "win/gdi.h"
#include "win/message/timers.h"
#include "win/system/sound.h"
#include "win/system/system_metrics.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Width given to the SB_DATE item. The tests find it again as the distance from the message part's
// right edge to the date part's right edge, so the width passed to ADDITEM becomes the part's own
// width.
constexpr int kDateWidth = 65;

// Puts a RECT's four edges into an array, so EXPECT_EQ compares them as one value and reports all
// four together when they differ.
std::array<win::LONG, 4> edgesOf(const win::RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// 23:05:09 today, local time.
std::time_t fiveOverEleven()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Only the time of day is replaced. The date and tm_isdst from localtime_r stay, so mktime
    // gives 23:05:09 local time today whatever hour the test runs at.
    local.tm_hour = 23;
    local.tm_min = 5;
    local.tm_sec = 9;
    return std::mktime(&local);
}

// Each test gets a top-level window of 500 x 300 at (10, 10) that holds a fresh STATUSBAR. bar is
// a pointer to the bar the owner holds and does not own it.
class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest()
    {
        // Gives the owner a fixed size, without a repaint (FALSE), before the bar is attached.
        win::MoveWindow(owner.HANDLE(), 10, 10, 500, 300, win::FALSE);
        owner.setStatusBar(std::make_unique<gui::STATUSBAR>(owner));
        // bar keeps pointing at this first bar. A test that replaces the bar must read
        // owner.STATUSBAR() again, as ANewBarReplacesTheOldOneAndGoesWithItsOwner does.
        bar = owner.STATUSBAR();
    }

    // The shell's bar: message area, date, clock.
    void buildAsTheShellDoes()
    {
        bar->DISPLAYMESSAGE();
        // The date item gets a fixed width and no drawing style (0). The message area has no width
        // of its own here.
        bar->ADDITEM({"SB_DATE", kDateWidth, 0});
        bar->SETTEXT("28.08.2024", "SB_DATE");
        bar->DISPLAYTIME();
    }
    // Asks the control itself, with SB_GETRECT, for the rectangle of the part that partOf gives
    // for the item. The EXPECT records a failure when the control reports no rectangle.
    win::RECT partRect(std::string_view item) const
    {
        win::RECT rect{};
        EXPECT_TRUE(win::SendMessageA(bar->HANDLE(), win::SB_GETRECT,
            static_cast<win::WPARAM>(bar->partOf(item)), reinterpret_cast<win::LPARAM>(&rect)));
        return rect;
    }
    // Reads the text the control holds, not the library's copy of it. The buffer is zero-filled,
    // so a part without text comes back as "".
    std::string partText(std::string_view item) const
    {
        char text[64] = {};
        win::SendMessageA(bar->HANDLE(), win::SB_GETTEXTA, static_cast<win::WPARAM>(bar->partOf(item)),
            reinterpret_cast<win::LPARAM>(text));
        return text;
    }
    // Whether the item's text fits between its part's frame and indents.
    bool textFits(std::string_view item) const
    {
        const win::HDC hdc = win::GetDC(bar->HANDLE());
        win::SelectObject(
            hdc, reinterpret_cast<win::HFONT>(win::SendMessageA(bar->HANDLE(), win::WM_GETFONT, 0, 0)));
        const std::string text = partText(item);
        win::SIZE extent{};
        win::GetTextExtentPoint32A(hdc, text.c_str(), static_cast<int>(text.size()), &extent);
        win::ReleaseDC(bar->HANDLE(), hdc);
        const win::RECT part = partRect(item);
        return extent.cx <= part.right - part.left - 2 * (1 + 2) && extent.cy <= part.bottom - part.top - 2;
    }
    win::RECT clientOf(win::HWND hwnd) const
    {
        win::RECT client;
        win::GetClientRect(hwnd, &client);
        return client;
    }
    // The bar's rectangle in the owner's client area.
    win::RECT placeOfBar() const
    {
        win::RECT outer;
        win::GetWindowRect(bar->HANDLE(), &outer);
        win::POINT topLeft{outer.left, outer.top};
        win::ScreenToClient(owner.HANDLE(), &topLeft);
        return {
            topLeft.x, topLeft.y, topLeft.x + outer.right - outer.left, topLeft.y + outer.bottom - outer.top};
    }
    // Sends WM_TIMER with the bar's tick id directly. SendMessageA runs the handler before it
    // returns, so a test steps the clock and the time-out without waiting real seconds.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            win::SendMessageA(bar->HANDLE(), win::WM_TIMER, gui::STATUSBAR::kTickTimerId, 0);
    }
    // The library's record of the message area. partText(gui::MESSAGEAREA) reads what the control
    // shows instead.
    std::string shown() const { return bar->itemText(gui::MESSAGEAREA); }

    gui::TOPAPPWINDOW owner;
    gui::STATUSBAR* bar = nullptr;
};

TEST_F(StatusBarTest, TheMessageAreaTakesWhatTheDateAndTheClockLeave)
{
    buildAsTheShellDoes();

    const win::RECT client = clientOf(bar->HANDLE());
    const win::RECT message = partRect(gui::MESSAGEAREA);
    // The lower-case name finds the item added as "SB_DATE", so partOf matches names regardless of
    // case.
    const win::RECT date = partRect("sb_date");
    const win::RECT clock = partRect(gui::TIMEAREA);
    EXPECT_EQ(message.left, 0);
    // The date part begins where the message part ends, so its width equals the difference of
    // their right edges.
    EXPECT_EQ(date.right - message.right, kDateWidth);
    EXPECT_EQ(clock.right, client.right);
    EXPECT_LT(date.right, clock.left);
    EXPECT_EQ(partText("SB_DATE"), "28.08.2024");
    EXPECT_TRUE(textFits("SB_DATE"));
    // The clock source is replaced after DISPLAYTIME, so it only shows after the next tick reads
    // it.
    bar->setClock([] { return fiveOverEleven(); });
    tick();
    EXPECT_EQ(partText(gui::TIMEAREA), "23:05:09");
    EXPECT_TRUE(textFits(gui::TIMEAREA));
}

TEST_F(StatusBarTest, TheMessageAreaComesFirstAndTheClockLastWhateverTheOrder)
{
    bar->DISPLAYTIME();
    bar->ADDITEM({"SB_DATE", kDateWidth, win::SBT_POPOUT});
    bar->DISPLAYMESSAGE();
    bar->ADDITEM({"SB_MORE", 40, 0});

    EXPECT_EQ(bar->partOf(gui::MESSAGEAREA), 0);
    EXPECT_EQ(bar->partOf("SB_DATE"), 1);
    EXPECT_EQ(bar->partOf("SB_MORE"), 2);
    EXPECT_EQ(bar->partOf(gui::TIMEAREA), 3);
    EXPECT_EQ(bar->partOf("SB_NONE"), -1);
    // The high word of SB_GETTEXTLENGTH's answer is the part's drawing type. This shows that the
    // third field of ADDITEM reaches the control.
    const auto type = win::HIWORD(
        static_cast<win::DWORD>(win::SendMessageA(bar->HANDLE(), win::SB_GETTEXTLENGTHA, 1, 0)));
    EXPECT_EQ(type, win::SBT_POPOUT);
    // An item of a name the bar has takes the new width.
    bar->ADDITEM({"sb_more", 50, 0});
    EXPECT_EQ(partRect("SB_MORE").right - partRect("SB_DATE").right, 50);
    EXPECT_EQ(bar->partOf(gui::TIMEAREA), 3);
}

TEST_F(StatusBarTest, TheBarFollowsItsOwnerAndLeavesItsCanvasWhole)
{
    buildAsTheShellDoes();
    // A height taken from the system metric, so the layout check does not depend on one theme's
    // metrics.
    const int strip = win::GetSystemMetrics(win::SM_CYMENU);

    win::MoveWindow(owner.HANDLE(), 10, 10, 640, 420, win::TRUE);

    const win::RECT client = clientOf(owner.HANDLE());
    // After the owner grows to 640 x 420, the bar lies along the bottom of the new client area: it
    // is as wide as the area and strip pixels high.
    EXPECT_EQ(edgesOf(placeOfBar()), edgesOf({0, client.bottom - strip, client.right, client.bottom}));
    EXPECT_EQ(partRect(gui::TIMEAREA).right, client.right);
    // The canvas is still the whole client area: the bar does not shrink it.
    EXPECT_EQ(owner.CANVASAREA(), (gui::BOUNDINGBOX{{0, 0}, {client.right, client.bottom}}));

    // A child filling the canvas but for a strip SM_CYMENU high at the
    // bottom ends where the bar begins.
    gui::CHILDAPPWINDOW child(&owner);
    const gui::BOUNDINGBOX canvas = owner.CANVASAREA();
    child.setSize({canvas.size.width, canvas.size.height - strip});
    // Origins are y-up, measured from the canvas bottom, so an origin y of strip lifts the child's
    // lower edge by the bar's height.
    child.setOrigin({0, strip});
    win::RECT childOuter;
    win::GetWindowRect(child.HANDLE(), &childOuter);
    win::POINT childBottom{0, childOuter.bottom};
    win::ScreenToClient(owner.HANDLE(), &childBottom);
    EXPECT_EQ(childBottom.y, placeOfBar().top);
}

TEST_F(StatusBarTest, ANewBarReplacesTheOldOneAndGoesWithItsOwner)
{
    const win::HWND first = bar->HANDLE();
    owner.setStatusBar(std::make_unique<gui::STATUSBAR>(owner));
    // Replacing the bar destroys the old bar's window.
    EXPECT_FALSE(win::IsWindow(first));
    const win::HWND second = owner.STATUSBAR()->HANDLE();
    EXPECT_TRUE(win::IsWindow(second));

    owner.DESTROY();
    EXPECT_FALSE(win::IsWindow(second));
    // Destroying the owner ends the bar's window, but the bar object stays with the owner and
    // reports a null HANDLE.
    EXPECT_EQ(owner.STATUSBAR()->HANDLE(), nullptr);
}

TEST_F(StatusBarTest, TheClockReadsTheTimeOnEveryTick)
{
    std::time_t now = fiveOverEleven();
    // now is captured by reference, so changing it changes what the next tick reads.
    bar->setClock([&now] { return now; });
    bar->DISPLAYTIME();
    // DISPLAYTIME shows the time at once, without waiting for a tick.
    EXPECT_EQ(partText(gui::TIMEAREA), "23:05:09");
    now += 2;
    tick();
    EXPECT_EQ(bar->itemText(gui::TIMEAREA), "23:05:11");
    EXPECT_EQ(partText(gui::TIMEAREA), "23:05:11");
    // The tick is a timer of one second on the bar's window.
    EXPECT_TRUE(win::KillTimer(bar->HANDLE(), gui::STATUSBAR::kTickTimerId));
}

TEST_F(StatusBarTest, MessagesNeedTheMessageAreaAKindAndAText)
{
    // Before DISPLAYMESSAGE the message is dropped, and its text is not remembered either.
    bar->SETMESSAGE("too early", 2);
    EXPECT_EQ(bar->lastText(2), std::nullopt);

    bar->DISPLAYMESSAGE();
    // A missing text and kinds 0 and 5 are all refused: nothing shows and no kind is recorded.
    bar->SETMESSAGE(std::nullopt, 2);
    bar->SETMESSAGE("kind 0", 0);
    bar->SETMESSAGE("kind 5", 5);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(bar->shownKind(), 0);

    // Here every message shows at once, and each kind keeps its last text.
    bar->SETMESSAGE("Error", 4);
    // The menu description replaces the kind-4 error at once, so a later message wins whatever its
    // kind.
    bar->showMenuDescription("Opens a file");
    EXPECT_EQ(shown(), "Opens a file");
    EXPECT_EQ(bar->shownKind(), 1);
    // setControlText is the kind-2 message. CONTROLTEXT returns the same text.
    bar->setControlText("Reads the grid");
    EXPECT_EQ(shown(), "Reads the grid");
    EXPECT_EQ(bar->shownKind(), 2);
    EXPECT_EQ(bar->CONTROLTEXT(), "Reads the grid");
    EXPECT_EQ(bar->lastText(1), "Opens a file");
    EXPECT_EQ(bar->lastText(4), "Error");
    EXPECT_EQ(bar->lastText(3), std::nullopt);
    EXPECT_EQ(partText(gui::MESSAGEAREA), "Reads the grid");
}

TEST_F(StatusBarTest, AnErrorTextBeepsWhenTheBarIsToldTo)
{
    bar->DISPLAYMESSAGE();
    struct Case {
        bool beep;
        const char* text;
        int kind;
        bool beeps;
    };
    // Each row gives the beep setting, the text, the kind, and whether exactly one sound is
    // expected. Only an enabled beep with a non-blank text of kind 4 beeps; blanks, kind 3 and a
    // disabled beep stay silent.
    const Case cases[] = {
        {true, "Failed", 4, true},
        {true, "   ", 4, false},
        {true, "", 4, false},
        {true, "Failed", 3, false},
        {false, "Failed", 4, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.text) + " kind " + std::to_string(each.kind));
        // A fresh recorder for each case, so one case's sounds never count in the next.
        win::test::SoundRecorder sounds;
        bar->setErrorMessageBeep(each.beep);
        bar->SETMESSAGE(each.text, each.kind);
        if (!each.beeps) {
            EXPECT_TRUE(sounds.events().empty());
            continue;
        }
        ASSERT_EQ(sounds.events().size(), 1u);
        EXPECT_EQ(sounds.events()[0].kind, win::SoundEvent::Kind::Beep);
        // The recorded flags must equal this exact value.
        EXPECT_EQ(sounds.events()[0].flags, 0xFFFFFFFFu);
    }
}

TEST_F(StatusBarTest, AMessageGoesWhenTheTimeOutRunsOut)
{
    bar->DISPLAYMESSAGE();
    // The time-out is counted in ticks. With 3, a message shown just before tick 1 goes on tick 3.
    bar->setTimeOut(3);
    bar->SETMESSAGE("Reads the grid", 2);
    EXPECT_TRUE(bar->timeOutArmed());
    tick(2);
    EXPECT_EQ(shown(), "Reads the grid");
    // A message shown starts the count anew.
    bar->SETMESSAGE("Writes the grid", 3);
    tick(2);
    EXPECT_EQ(shown(), "Writes the grid");
    // Third tick since "Writes the grid": the area empties, the shown kind drops to 0 and the
    // count is disarmed. The kind's last text survives.
    tick();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(bar->shownKind(), 0);
    EXPECT_FALSE(bar->timeOutArmed());
    EXPECT_EQ(bar->lastText(3), "Writes the grid");
}

TEST_F(StatusBarTest, MenuDescriptionsAndABarWithoutTimeOutStay)
{
    bar->DISPLAYMESSAGE();
    bar->setTimeOut(2);
    bar->showMenuDescription("Opens a file");
    // A menu description never arms the time-out.
    EXPECT_FALSE(bar->timeOutArmed());
    tick(5);
    EXPECT_EQ(shown(), "Opens a file");

    // A time-out of 0 arms nothing, so even an error stays.
    bar->setTimeOut(0);
    bar->SETMESSAGE("Failed", 4);
    EXPECT_FALSE(bar->timeOutArmed());
    tick(5);
    EXPECT_EQ(shown(), "Failed");
}

// The hint feed: a data window hears that a control's tooltip would show and
// gives the control's description to its owner's status bar.
const gui::DialogTemplate& hintForm()
{
    // Static, so the template outlives every form made from it. Its one push button has id 101,
    // and its last field is the description the test expects in the bar.
    static const gui::DialogTemplate form{"dlgHints_qd", "Hints", 0, 200, 80, "MS Shell Dlg", 8,
        {gui::DialogItem{"BUTTON", "Read", 101, 10, 10, 50, 14, win::BS_PUSHBUTTON, 0, "oCCButLesen",
            "Reads the grid file"}}};
    return form;
}

// A data window that, besides its normal handling, copies a control's hint description to the
// owner's status bar when that control's tooltip shows.
class HintingForm : public gui::DATAWINDOW {
public:
    explicit HintingForm(gui::WINDOW& shell)
        : DATAWINDOW(&shell, gui::RESOURCEID(hintForm()))
        , read(*this, gui::RESOURCEID(101))
    {
        VIEWFORM();
        SHOW();
    }
    win::LRESULT DISPATCH(gui::EVENT& event) override
    {
        // The base handles the message first, so the form's own notification handling is unchanged
        // and its result is returned as it was.
        const win::LRESULT result = DATAWINDOW::DISPATCH(event);
        if (event.MESSAGE() == win::WM_NOTIFY) {
            const auto* header = reinterpret_cast<const win::NMHDR*>(event.LPARAM());
            // Maps the sender's handle back to the library object. dynamic_cast leaves null for
            // anything that is not a CONTROL, and the condition below then skips it.
            auto* control = dynamic_cast<gui::CONTROL*>(GetObjectByHandle(header->hwndFrom));
            // Sets text only for TTN_SHOW from a control with a hyper label, and only when the
            // owner has a status bar. setControlText shows it as kind 2.
            if (header->code == win::TTN_SHOW && control && control->HYPERLABEL() && OWNER()->STATUSBAR())
                OWNER()->STATUSBAR()->setControlText(control->HYPERLABEL()->DESCRIPTION);
        }
        return result;
    }
    gui::PUSHBUTTON read;
};

TEST_F(StatusBarTest, AControlsDescriptionReachesTheBarThroughItsTooltip)
{
    bar->DISPLAYMESSAGE();
    HintingForm form(owner);
    // The call passes FALSE, yet the test still expects the description to reach the bar.
    win::EnableToolTipA(form.read.HANDLE(), win::FALSE);

    QWidget* widget = win::widgetOf(form.read.HANDLE());
    // A Qt tooltip help event at (3, 3) in the button, with its global point. sendEvent delivers
    // it at once, so the expectation below holds only if it arrives in HintingForm::DISPATCH as
    // TTN_SHOW.
    QHelpEvent event(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(widget, &event);

    EXPECT_EQ(shown(), "Reads the grid file");
    EXPECT_EQ(bar->shownKind(), 2);
}

} // namespace
