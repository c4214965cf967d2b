// The message object: where its boxes stack, what a repeated message does,
// the sounds, the error flag, hiding and closing, activation and the box
// titles after a language switch.
#include "dialogs/dlgmsg.h"
#include "frame/globals.h"
#include "gui/windows/app_window.h"
#include "shipped_languages.h"
#include "win/message/timers.h"
#include "win/system/sound.h"
#include "win/window.h"
#include "win/window/qt_bridge.h"
#include "win/window/window_geometry.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dialogs::DLGMSG;
using dialogs::WAITBOX;

// Texts of three heights, so that a box in the wrong place shows.
const std::string kErrorText = "E1<LF>E2<LF>E3<LF>E4<LF>E5";
const std::string kSuccessText = "S";
const std::string kNoticeText = "N1<LF>N2<LF>N3<LF>N4";

class MessageObject : public testsupport::ShippedLanguagesTest {
protected:
    void SetUp() override
    {
        ShippedLanguagesTest::SetUp();
        messages = std::make_unique<DLGMSG>();
        // The test sends the ticks it needs.
        for (const WAITBOX* box : boxes())
            win::KillTimer(box->HANDLE(), 1);
    }
    void TearDown() override
    {
        messages.reset();
        ShippedLanguagesTest::TearDown();
    }

    std::vector<WAITBOX*> boxes() const
    {
        return {messages->errorBox(), messages->successBox(), messages->noticeBox()};
    }
    static win::POINT topLeftOf(const WAITBOX& box)
    {
        win::RECT outer;
        win::GetWindowRect(box.HANDLE(), &outer);
        return {outer.left, outer.top};
    }
    // The boxes stacked from (10, 10) downwards in this order.
    static void expectStack(const std::vector<const WAITBOX*>& order, const std::string& what)
    {
        int top = 10;
        for (const WAITBOX* box : order) {
            EXPECT_TRUE(box->ISVISIBLE()) << what << ": " << box->CAPTION();
            const win::POINT at = topLeftOf(*box);
            EXPECT_EQ(at.x, 10) << what << ": " << box->CAPTION();
            EXPECT_EQ(at.y, top) << what << ": " << box->CAPTION();
            top += box->SIZE().height;
        }
    }
    static void tick(const WAITBOX& box)
    {
        win::SendMessageA(box.HANDLE(), win::WM_TIMER, 1, 0);
        win::ProcessPendingEvents();
    }
    std::vector<std::string> sounds() const
    {
        std::vector<std::string> names;
        for (const win::SoundEvent& event : recorder.events())
            names.push_back(event.name);
        return names;
    }

    win::test::SoundRecorder recorder;
    std::unique_ptr<DLGMSG> messages;
};

TEST_F(MessageObject, BoxesStartHiddenWithTheirTitlesAndCount)
{
    const std::vector<std::string> captions = {"Error -- 15", "Success -- 15", "Notice -- 15"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(boxes()[i]->ISVISIBLE());
        EXPECT_EQ(boxes()[i]->CAPTION(), captions[i]);
    }
    EXPECT_EQ(messages->GETFEHLER(), "xxx");
    EXPECT_FALSE(messages->STATUSFEHLER());
}

TEST_F(MessageObject, EachMessageStacksItsBoxFirstAndTheOthersInTheirOrder)
{
    enum Kind { Error, Success, Notice };
    struct Case {
        const char* what;
        std::vector<Kind> before; // shown first, in this order
        Kind message;
        std::vector<Kind> stack; // from the top
    };
    const std::vector<Case> cases = {
        {"an error alone", {}, Error, {Error}},
        {"an error over success and notice", {Notice, Success}, Error, {Error, Success, Notice}},
        {"a success over error and notice", {Error, Notice}, Success, {Success, Notice, Error}},
        {"a notice over error and success", {Error, Success}, Notice, {Notice, Success, Error}},
        {"a success over the error only", {Error}, Success, {Success, Error}},
    };
    for (const Case& c : cases) {
        for (WAITBOX* box : boxes())
            box->HIDE();
        const auto send = [this](Kind kind) {
            if (kind == Error)
                messages->MELDUNGFEHLER(kErrorText);
            else if (kind == Success)
                messages->MELDUNGERFOLG(kSuccessText);
            else
                messages->MELDUNGHINWEIS(kNoticeText);
        };
        for (const Kind kind : c.before)
            send(kind);
        send(c.message);
        std::vector<const WAITBOX*> order;
        for (const Kind kind : c.stack)
            order.push_back(boxes()[kind]);
        expectStack(order, c.what);
        for (WAITBOX* box : boxes()) {
            const bool stacked = std::find(order.begin(), order.end(), box) != order.end();
            EXPECT_EQ(box->ISVISIBLE(), stacked) << c.what << ": " << box->CAPTION();
        }
    }
}

TEST_F(MessageObject, EachMessagePlaysItsSoundOrTheOneGiven)
{
    messages->MELDUNGFEHLER("e");
    messages->MELDUNGERFOLG("s");
    messages->MELDUNGHINWEIS("n");
    messages->MELDUNGERFOLG("printed", "");
    messages->MELDUNGHINWEIS("n", "SystemAsterisk");
    const std::vector<std::string> expected
        = {"SystemHand", "SystemAsterisk", "SystemExclamation", "", "SystemAsterisk"};
    EXPECT_EQ(sounds(), expected);
}

TEST_F(MessageObject, TheSameTextAgainRestartsMovesUpAndSoundsWithoutANewLayout)
{
    WAITBOX& error = *messages->errorBox();
    messages->MELDUNGFEHLER(kErrorText);
    messages->MELDUNGERFOLG(kSuccessText);
    tick(error);
    tick(error);
    tick(error);
    ASSERT_EQ(error.CAPTION(), "Error -- 13");
    // Where a new layout would put the text back.
    win::MoveWindow(error.label()->HANDLE(), 0, 0, 5, 5, win::TRUE);

    messages->MELDUNGFEHLER(kErrorText);
    expectStack({&error, messages->successBox()}, "the error again");
    EXPECT_EQ(error.CAPTION(), "Error -- 15");
    EXPECT_EQ(error.label()->SIZE(), (gui::DIMENSION{5, 5}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"SystemHand", "SystemAsterisk", "SystemHand"}));

    // Another text is laid out anew.
    messages->MELDUNGFEHLER("Another");
    EXPECT_NE(error.label()->SIZE(), (gui::DIMENSION{5, 5}));
    EXPECT_EQ(messages->GETFEHLER(), "Another");
}

TEST_F(MessageObject, AHiddenBoxShowsTheSameTextAgain)
{
    WAITBOX& notice = *messages->noticeBox();
    messages->MELDUNGHINWEIS("Same");
    messages->HIDEHINWEIS();
    win::MoveWindow(notice.label()->HANDLE(), 0, 0, 5, 5, win::TRUE);
    messages->MELDUNGHINWEIS("Same");
    EXPECT_TRUE(notice.ISVISIBLE());
    EXPECT_NE(notice.label()->SIZE(), (gui::DIMENSION{5, 5}));
}

TEST_F(MessageObject, AnErrorThatNeedNotAlwaysShowWaitsForTheFlagToBeReset)
{
    messages->MELDUNGFEHLER("First");
    messages->HIDEFEHLER();
    EXPECT_TRUE(messages->STATUSFEHLER()) << "hiding keeps the flag";

    messages->MELDUNGFEHLER("Second", std::nullopt, false);
    EXPECT_FALSE(messages->errorBox()->ISVISIBLE());
    EXPECT_EQ(messages->GETFEHLER(), "First");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"SystemHand"}));

    EXPECT_FALSE(messages->STATUSFEHLER(false));
    messages->MELDUNGFEHLER("Third", std::nullopt, false);
    EXPECT_TRUE(messages->errorBox()->ISVISIBLE());
    EXPECT_EQ(messages->GETFEHLER(), "Third");
    EXPECT_TRUE(messages->STATUSFEHLER());
}

TEST_F(MessageObject, AHiddenBoxLeavesAGapUntilTheNextMessage)
{
    messages->MELDUNGHINWEIS(kNoticeText);
    messages->MELDUNGERFOLG(kSuccessText);
    messages->MELDUNGFEHLER(kErrorText);
    WAITBOX& notice = *messages->noticeBox();
    const win::POINT noticeAt = topLeftOf(notice);

    messages->HIDEERFOLG();
    EXPECT_FALSE(messages->successBox()->ISVISIBLE());
    EXPECT_EQ(topLeftOf(notice).y, noticeAt.y) << "the others stay where they are";

    messages->MELDUNGFEHLER(kErrorText);
    expectStack({messages->errorBox(), &notice}, "closed up");
    EXPECT_FALSE(messages->successBox()->ISVISIBLE());
}

TEST_F(MessageObject, TheCloseBoxHidesABoxAndTheNextMessageShowsItAgain)
{
    messages->MELDUNGERFOLG("Saved");
    WAITBOX& success = *messages->successBox();
    win::SendMessageA(success.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    EXPECT_FALSE(success.ISVISIBLE());
    ASSERT_EQ(messages->successBox(), &success);
    messages->MELDUNGERFOLG("Saved again");
    EXPECT_TRUE(success.ISVISIBLE());
}

TEST_F(MessageObject, ABoxHidesAtTheEndOfItsCountdown)
{
    messages->MELDUNGHINWEIS("Note");
    WAITBOX& notice = *messages->noticeBox();
    for (int n = 0; n < 15; ++n)
        tick(notice);
    EXPECT_TRUE(notice.ISVISIBLE());
    tick(notice);
    EXPECT_FALSE(notice.ISVISIBLE());
    EXPECT_EQ(notice.TIMER(), 0);
}

TEST_F(MessageObject, BoxesShowWithoutTakingTheActivation)
{
    gui::TOPAPPWINDOW work;
    work.SHOW();
    QWidget* workWidget = win::widgetOf(work.HANDLE())->window();
    workWidget->activateWindow();
    for (int n = 0; n < 20 && QApplication::activeWindow() != workWidget; ++n)
        win::ProcessPendingEvents();
    ASSERT_EQ(QApplication::activeWindow(), workWidget);

    messages->MELDUNGFEHLER("Error");
    messages->MELDUNGHINWEIS("Notice");
    // Long enough for a platform's activation to come and go.
    for (int n = 0; n < 20; ++n)
        win::ProcessPendingEvents();
    EXPECT_TRUE(messages->errorBox()->ISVISIBLE());
    EXPECT_TRUE(messages->noticeBox()->ISVISIBLE());
    EXPECT_EQ(QApplication::activeWindow(), workWidget);
}

TEST_F(MessageObject, TitlesFollowALanguageSwitch)
{
    messages->MELDUNGFEHLER("Error");
    tick(*messages->errorBox());
    tick(*messages->errorBox());
    ASSERT_EQ(messages->errorBox()->CAPTION(), "Error -- 14");

    // The next message reads the texts of the new language.
    frame::g_language = "ger";
    messages->MELDUNGHINWEIS("Hinweis");
    EXPECT_EQ(messages->noticeBox()->CAPTION(), "Hinweis -- 15");
    EXPECT_EQ(messages->successBox()->CAPTION(), "Erfolg -- 15");
    // A shown box keeps its count.
    EXPECT_EQ(messages->errorBox()->CAPTION(), "Fehler -- 14");

    // Told at once, the boxes need no message.
    frame::g_language = "eng";
    messages->SPRACHE();
    EXPECT_EQ(messages->errorBox()->CAPTION(), "Error -- 14");
    EXPECT_EQ(messages->noticeBox()->CAPTION(), "Notice -- 15");
}

TEST_F(MessageObject, DestroyEndsTheBoxesAndClearsTheGlobal)
{
    dialogs::g_msg = messages.get();
    const win::HWND error = messages->errorBox()->HANDLE();
    messages->DESTROY();
    EXPECT_EQ(dialogs::g_msg, nullptr);
    EXPECT_FALSE(win::IsWindow(error));
    EXPECT_EQ(messages->errorBox(), nullptr);
    messages->DESTROY();
    messages->MELDUNGFEHLER("No box any more");
    EXPECT_EQ(messages->GETFEHLER(), "xxx");
}

} // namespace
