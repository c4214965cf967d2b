// The shell's status bar: which message its area shows after a sequence of
// offers, whether an error beeps, the time-out, and replacing the owner's bar.
#include "gui/windows/app_window.h"
#include "shell/statusbar2.h"
#include "win/system/sound.h"
#include "win/window.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using frame::STATUSBAR2;

// An offered message. nullopt stands for a null text. The test names use kind 1 for a menu
// description, 2 for a control description, 3 for a permanent text and 4 for an error.
struct Offer {
    std::optional<std::string> text;
    int kind = 1;
};

class ShellStatusBar : public ::testing::Test {
protected:
    // The owner takes ownership of the bar, and bar keeps only a non-owning pointer to it.
    ShellStatusBar()
    {
        owner.setStatusBar(std::make_unique<STATUSBAR2>(owner));
        bar = owner.STATUSBAR();
        // As the shell sets it up.
        bar->DISPLAYMESSAGE();
        bar->setErrorMessageBeep(false);
        // Seven ticks. In AfterTheTimeOut, six ticks still show the error and the seventh clears
        // it.
        bar->setTimeOut(7);
    }
    void offer(const std::vector<Offer>& offers)
    {
        for (const Offer& each : offers)
            bar->SETMESSAGE(each.text, each.kind);
    }
    std::string shown() const { return bar->itemText(gui::MESSAGEAREA); }
    // Sends WM_TIMER with the bar's tick id synchronously, so the time-out passes without real
    // time.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            win::SendMessageA(bar->HANDLE(), win::WM_TIMER, gui::STATUSBAR::kTickTimerId, 0);
    }

    gui::TOPAPPWINDOW owner;
    gui::STATUSBAR* bar = nullptr;
};

TEST_F(ShellStatusBar, ShowsTheMostImportantTextOfASequence)
{
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        std::string shownText;
        int shownKind;
    };
    // A text of a lower kind never replaces a higher one. Empty or blank texts leave the shown
    // text, except in two cases: an empty kind 1 shows "" as kind 1, and an empty kind 3 brings
    // back the last menu description, so {"Opens",1},{"",3} shows "Opens" as kind 1. Kinds 0 and 5
    // and null texts are ignored.
    const Case cases[] = {
        {"nothing offered", {}, "", 0},
        {"an error over a control description", {{"Reads", 2}, {"Failed", 4}}, "Failed", 4},
        {"a control description after an error", {{"Reads", 2}, {"Failed", 4}, {"Writes", 2}}, "Failed", 4},
        {"an empty control description keeps the one shown", {{"Reads", 2}, {"", 2}}, "Reads", 2},
        {"a blank control description counts as empty", {{"Reads", 2}, {"   ", 2}}, "Reads", 2},
        {"an empty error text leaves the error", {{"Failed", 4}, {"", 4}}, "Failed", 4},
        {"an empty permanent text shows the menu description again", {{"Opens", 1}, {"", 3}}, "Opens", 1},
        {"an empty permanent text with nothing in the table", {{"", 1}, {"", 3}}, "", 0},
        {"an empty control description before any text", {{"", 2}}, "", 0},
        {"an empty text below the kind shown", {{"Ready", 3}, {"", 2}}, "Ready", 3},
        {"a null text", {{"Reads", 2}, {std::nullopt, 4}}, "Reads", 2},
        {"kind 0", {{"Reads", 2}, {"Failed", 0}}, "Reads", 2},
        {"kind 5", {{"Reads", 2}, {"Failed", 5}}, "Reads", 2},
        {"a menu description under a control description", {{"Reads", 2}, {"Opens", 1}}, "Reads", 2},
        {"a menu description after another", {{"Opens", 1}, {"Saves", 1}}, "Saves", 1},
        {"leaving the menu empties its description", {{"Opens", 1}, {"", 1}}, "", 1},
        {"a control description replaces a menu description", {{"Opens", 1}, {"Reads", 2}}, "Reads", 2},
        {"a control description after another", {{"Reads", 2}, {"Writes", 2}}, "Writes", 2},
        {"a control description under a permanent text", {{"Ready", 3}, {"Reads", 2}}, "Ready", 3},
        {"a permanent text over a control description", {{"Reads", 2}, {"Ready", 3}}, "Ready", 3},
        {"an error over a permanent text", {{"Ready", 3}, {"Failed", 4}}, "Failed", 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh bar for each case, so no earlier offer stays in its memory. Only DISPLAYMESSAGE
        // is repeated, not the beep or time-out setup.
        owner.setStatusBar(std::make_unique<STATUSBAR2>(owner));
        bar = owner.STATUSBAR();
        bar->DISPLAYMESSAGE();

        offer(each.offers);

        EXPECT_EQ(shown(), each.shownText);
        EXPECT_EQ(bar->shownKind(), each.shownKind);
    }
}

TEST_F(ShellStatusBar, EveryTextBecomesTheLastOfItsKindWhereverItShows)
{
    // Each kind's last text is kept even when it is not shown. "Writes" lies under the error, kind
    // 3 holds "", and kind 1, never offered, has none.
    offer({{"Reads", 2}, {"Failed", 4}, {"Writes", 2}, {"", 3}});
    EXPECT_EQ(bar->CONTROLTEXT(), "Writes");
    EXPECT_EQ(bar->lastText(3), "");
    EXPECT_EQ(bar->lastText(1), std::nullopt);
    // The control text assigned is a control description.
    bar->setControlText("Reads again");
    EXPECT_EQ(shown(), "Failed");
    EXPECT_EQ(bar->CONTROLTEXT(), "Reads again");
}

TEST_F(ShellStatusBar, AnErrorBeepsOnlyWhenTheBarIsToldTo)
{
    struct Case {
        const char* name;
        bool beep;
        std::vector<Offer> offers;
        std::size_t beeps;
    };
    const Case cases[] = {
        {"the shell's bar", false, {{"Failed", 4}}, 0},
        {"an error", true, {{"Failed", 4}}, 1},
        {"each error", true, {{"Failed", 4}, {"Again", 4}}, 2},
        {"each error, a permanent text between", true, {{"Failed", 4}, {"Ready", 3}, {"Again", 4}}, 2},
        {"a blank error", true, {{"   ", 4}}, 0},
        {"other kinds", true, {{"Opens", 1}, {"Reads", 2}, {"Ready", 3}}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Records only the sounds made during this case.
        win::test::SoundRecorder sounds;
        bar->setErrorMessageBeep(each.beep);

        offer(each.offers);

        // The count is checked first, so the loop below compares only the expected beeps.
        ASSERT_EQ(sounds.events().size(), each.beeps);
        for (const win::SoundEvent& sound : sounds.events()) {
            EXPECT_EQ(sound.kind, win::SoundEvent::Kind::Beep);
            EXPECT_EQ(sound.flags, 0xFFFFFFFFu);
        }
    }
}

TEST_F(ShellStatusBar, MessagesOtherThanMenuDescriptionsArmTheTimeOut)
{
    // A menu description does not arm the time-out. The next offer does, even though it leaves the
    // area as it was.
    offer({{"Opens", 1}});
    EXPECT_FALSE(bar->timeOutArmed());
    // An empty text that shows nothing arms it too.
    offer({{"", 2}});
    EXPECT_TRUE(bar->timeOutArmed());
}

TEST_F(ShellStatusBar, AfterTheTimeOutAMenuDescriptionShowsAgain)
{
    // Six ticks leave the error up, so the menu description is still held below it. The seventh
    // tick clears the area to kind 0, after which the description shows.
    offer({{"Failed", 4}});
    tick(6);
    offer({{"Opens", 1}});
    EXPECT_EQ(shown(), "Failed");

    tick(1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(bar->shownKind(), 0);
    offer({{"Opens", 1}});
    EXPECT_EQ(shown(), "Opens");
    EXPECT_EQ(bar->shownKind(), 1);
}

TEST_F(ShellStatusBar, ANewBarDestroysTheOwnersBarBeforeIt)
{
    // Merely building a second bar on the owner destroys the first bar's window, yet the owner
    // still points at the old bar until setStatusBar hands it the new one.
    const win::HWND first = bar->HANDLE();
    auto second = std::make_unique<STATUSBAR2>(owner);
    EXPECT_FALSE(win::IsWindow(first));
    EXPECT_EQ(owner.STATUSBAR(), bar) << "assigning it is the caller's step";

    owner.setStatusBar(std::move(second));
    EXPECT_TRUE(win::IsWindow(owner.STATUSBAR()->HANDLE()));
}

} // namespace
