// The note window: its caption and countdown, closing, the minimum time of
// a text, and the layout of text and picture in the note font.
#include "dialogs/dlgmsg.h"
#include "dialogs/note_bitmaps.h"
#include "dialogs/waitbox.h"
#include "win/message/sleep.h"
#include "win/message/timers.h"
#include "win/window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dialogs::NotePicture;
using dialogs::WAITBOX;
using dialogs::WaitBoxSettings;

// A box as the message object makes them.
WaitBoxSettings messageBoxSettings()
{
    return dialogs::DLGMSG::boxSettings();
}

NotePicture errorBitmap()
{
    return std::unique_ptr<gui::BITMAP>(std::make_unique<dialogs::BMPFEHLER>());
}

// The box's timer stands still; the test sends its ticks.
void stopRealTicks(const WAITBOX& box)
{
    win::KillTimer(box.HANDLE(), 1);
}

void tick(const WAITBOX& box)
{
    win::SendMessageA(box.HANDLE(), win::WM_TIMER, 1, 0);
    // A close the countdown asks for comes through the message loop.
    win::ProcessPendingEvents();
}

TEST(WaitBox, CaptionAtCreation)
{
    struct Case {
        const char* caption;
        int countdown;
        const char* shown;
        int timer;
    };
    const Case cases[] = {
        {"Error", 15, "Error -- 15", 15},
        {"", 15, "15", 15},
        {"Error", 0, "Error", 0},
        {"Error", -3, "Error", 0},
    };
    for (const Case& c : cases) {
        WaitBoxSettings settings;
        settings.countdown = c.countdown;
        const WAITBOX box(nullptr, c.caption, std::nullopt, {}, settings);
        EXPECT_EQ(box.CAPTION(), c.shown) << c.caption << " " << c.countdown;
        EXPECT_EQ(box.TIMER(), c.timer) << c.caption << " " << c.countdown;
        EXPECT_FALSE(box.ISVISIBLE());
    }
}

TEST(WaitBox, CountsDownInTheCaptionAndHidesAtTheSixteenthTick)
{
    WAITBOX box(nullptr, "Error", std::string("Text"), errorBitmap(), messageBoxSettings());
    stopRealTicks(box);
    win::ShowWindow(box.HANDLE(), win::SW_SHOWNA);
    box.RESETTIMER();
    EXPECT_EQ(box.CAPTION(), "Error -- 15");

    std::vector<std::string> captions;
    std::vector<std::string> expected;
    for (int n = 1; n <= 15; ++n) {
        tick(box);
        captions.push_back(box.CAPTION());
        // The full count stays until the second tick.
        expected.push_back("Error -- " + std::to_string(n == 1 ? 15 : 16 - n));
        EXPECT_TRUE(box.ISVISIBLE()) << n;
    }
    EXPECT_EQ(captions, expected);

    tick(box);
    EXPECT_FALSE(box.ISVISIBLE());
    EXPECT_EQ(box.TIMER(), 0);
    // Later ticks ask again; the hidden box stays as it is.
    tick(box);
    tick(box);
    EXPECT_FALSE(box.ISVISIBLE());
    EXPECT_TRUE(win::IsWindow(box.HANDLE()));
    EXPECT_EQ(box.TIMER(), 0);
    EXPECT_EQ(box.CAPTION(), "Error -- 1");

    // A restart counts anew.
    box.RESETTIMER();
    EXPECT_EQ(box.CAPTION(), "Error -- 15");
    EXPECT_EQ(box.TIMER(), 16);
}

TEST(WaitBox, ABoxThatDoesNotHideEndsWithItsCountdown)
{
    WaitBoxSettings settings;
    settings.countdown = 2;
    WAITBOX box(nullptr, "Note", std::string("Text"), {}, settings);
    stopRealTicks(box);
    const win::HWND hwnd = box.HANDLE();
    // Without a restart the count starts at 0: the second tick ends it.
    tick(box);
    EXPECT_TRUE(win::IsWindow(hwnd));
    EXPECT_EQ(box.CAPTION(), "Note -- 1");
    tick(box);
    EXPECT_FALSE(win::IsWindow(hwnd));
    EXPECT_EQ(box.HANDLE(), nullptr);
    box.SETTEXT("Nothing to lay out any more");
}

TEST(WaitBox, TheCloseBoxHidesABoxThatHidesOnClose)
{
    WAITBOX box(nullptr, "Error", std::string("Text"), errorBitmap(), messageBoxSettings());
    win::ShowWindow(box.HANDLE(), win::SW_SHOWNA);
    // As the caption's close box or the system menu asks.
    win::SendMessageA(box.HANDLE(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    EXPECT_FALSE(box.ISVISIBLE());
    EXPECT_TRUE(win::IsWindow(box.HANDLE()));
}

TEST(WaitBox, ANewTextWaitsForTheRestOfTheMinimumTime)
{
    WaitBoxSettings settings = messageBoxSettings();
    settings.minimumTime = 5;
    WAITBOX box(nullptr, "Note", std::string("First"), {}, settings);
    stopRealTicks(box);
    const win::test::FakeClock clock;

    struct Step {
        const char* what;
        int ticks; // sent before the text
        bool restart;
        win::DWORD waited; // milliseconds
    };
    const Step steps[] = {
        {"at once: at least one second counts as gone", 0, false, 4000},
        {"after three ticks", 3, false, 2000},
        {"after a restart", 0, true, 4000},
        {"once the minimum time has gone", 6, false, 0},
    };
    for (const Step& step : steps) {
        for (int n = 0; n < step.ticks; ++n)
            tick(box);
        if (step.restart)
            box.RESETTIMER();
        const win::DWORD before = clock.now();
        box.SETTEXT(step.what);
        EXPECT_EQ(clock.now() - before, step.waited) << step.what;
        EXPECT_EQ(box.label()->CAPTION(), std::string(step.what) + " \n") << step.what;
    }

    // Only a box that hides on close keeps a minimum time, and only one below
    // its countdown.
    for (const bool hides : {false, true}) {
        WaitBoxSettings other = settings;
        other.hideOnClose = hides;
        other.minimumTime = hides ? 15 : 5;
        WAITBOX unlimited(nullptr, "Note", std::nullopt, {}, other);
        const win::DWORD before = clock.now();
        unlimited.SETTEXT("No wait");
        EXPECT_EQ(clock.now(), before) << hides;
    }
}

// Where a control lies in its box's client area (y upwards).
gui::BOUNDINGBOX placeOf(const gui::CONTROL& control)
{
    return control.WINDOWAREA();
}

TEST(WaitBox, AShortMessageIs394By64WithItsTextCentredBesideTheBitmap)
{
    WAITBOX box(nullptr, "Error", std::string("Done."), errorBitmap(), messageBoxSettings());
    EXPECT_EQ(box.CANVASAREA().size, (gui::DIMENSION{394, 64}));

    const gui::DIMENSION text = box.SIZETEXT("Done. ");
    const gui::BOUNDINGBOX label = placeOf(*box.label());
    EXPECT_EQ(label.size, text);
    EXPECT_EQ(label.left(), 10);
    // The same room above and below the line.
    EXPECT_LE(std::abs((64 - label.top()) - label.bottom()), 1);
    EXPECT_EQ(box.label()->CAPTION(), "Done. \n");

    // The bitmap fills the height, centred on the line: with an odd line
    // height the halves leave it a pixel low.
    const int offset = (64 - (text.height + 20)) / 2;
    const gui::BOUNDINGBOX picture = placeOf(*box.pictureControl());
    EXPECT_EQ(picture, (gui::BOUNDINGBOX{{320, 10 + offset + text.height / 2 - 32}, {64, 64}}));
    EXPECT_LE(std::abs(picture.bottom()), 1);
}

TEST(WaitBox, ALongerTextMakesTheBoxTallerWithTheBitmapOnItsMiddle)
{
    WAITBOX box(
        nullptr, "Error", std::string("1<LF>2<LF>3<LF>4<LF>5<LF>6"), errorBitmap(), messageBoxSettings());
    const int lineHeight = box.SIZETEXT("1 ").height;
    const int textHeight = 6 * lineHeight;
    ASSERT_GT(textHeight + 20, 64);
    EXPECT_EQ(box.CANVASAREA().size, (gui::DIMENSION{394, textHeight + 20}));
    EXPECT_EQ(placeOf(*box.label()).origin, (gui::POINT{10, 10}));
    EXPECT_EQ(placeOf(*box.pictureControl()).origin, (gui::POINT{320, 10 + textHeight / 2 - 32}));
}

TEST(WaitBox, AnOverWideWordIsShortenedInItsMiddleToTheWrapWidth)
{
    const std::string word(80, 'W');
    WAITBOX box(nullptr, "Error", "Before " + word + " after", errorBitmap(), messageBoxSettings());
    const std::string shown = box.label()->CAPTION();
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = shown.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(shown.substr(start, end - start));
    ASSERT_EQ(lines.size(), 3u) << shown;
    EXPECT_EQ(lines[0], "Before ");
    EXPECT_EQ(lines[2], "after ");
    const std::string& shortened = lines[1];
    const size_t gap = shortened.find("...");
    ASSERT_NE(gap, std::string::npos) << shortened;
    // As many characters on either side of the gap, give or take the one
    // of an odd half.
    const size_t head = gap;
    const size_t tail = shortened.size() - gap - 3;
    EXPECT_LE(head > tail ? head - tail : tail - head, 1u);
    EXPECT_EQ(shortened.find_first_not_of("W."), std::string::npos);
    EXPECT_LE(box.SIZETEXT(shortened).width, 300);
    // One more character on each side would not have fitted.
    EXPECT_GT(box.SIZETEXT("W" + shortened + "W").width, 300);
    EXPECT_EQ(box.CANVASAREA().size.width, 394);
}

TEST(WaitBox, APictureOnTheLeftAndATextAreaAsWideAsTheText)
{
    WaitBoxSettings settings;
    WAITBOX box(nullptr, "Note", std::string("Short"), NotePicture(1), settings);
    const gui::DIMENSION icon = placeOf(*box.pictureControl()).size;
    EXPECT_EQ(icon, (gui::DIMENSION{32, 32}));
    const gui::DIMENSION text = box.SIZETEXT("Short ");
    EXPECT_EQ(box.CANVASAREA().size.width, text.width + 20 + 32 + 10);
    EXPECT_EQ(placeOf(*box.label()).left(), 10 + 32 + 10);
    EXPECT_EQ(placeOf(*box.pictureControl()).left(), 10);
}

TEST(WaitBox, ANewTextKeepsTheWindowsVisibility)
{
    WAITBOX box(nullptr, "Note", std::nullopt, {}, messageBoxSettings());
    box.SETTEXT("Hidden");
    EXPECT_FALSE(box.ISVISIBLE());
    win::ShowWindow(box.HANDLE(), win::SW_SHOWNA);
    box.SETTEXT("Visible");
    EXPECT_TRUE(box.ISVISIBLE());
}

} // namespace
