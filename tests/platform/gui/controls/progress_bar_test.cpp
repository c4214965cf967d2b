// The progress bar's additions: a count shown as a percentage of the one
// maximum of the program, and the one window-less timer whose ticks TIMEOK
// hands out once each. The state is the program's, so each test starts by
// finishing whatever timer an earlier test left.
#include "gui/controls/progress_bar.h"
#include "gui/windows/app_window.h"
#include "pump_until.h"
#include "win/controls/progress_bar.h"
#include "win/message/timers.h"
#include "win/window.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

class ProgressBar : public ::testing::Test {
protected:
    // bar is declared after owner, so owner exists when bar is built on it.
    ProgressBar()
    {
        owner.setSize({300, 100});
        bar.FINISH();
    }

    gui::TOPAPPWINDOW owner;
    gui::PROGRESSBAR bar{owner, 10, gui::POINT{10, 10}, gui::DIMENSION{200, 20}};
};

TEST_F(ProgressBar, ACountShowsAsItsPercentageOfTheMaximum)
{
    bar.START();
    EXPECT_EQ(bar.RANGE(), (gui::RANGE{0, 100}));
    EXPECT_EQ(bar.POSITION(), 0);

    // With a maximum of 200, a count of 50 gives 50 / 200 = 25 percent.
    bar.SETMAX(200.0);
    bar.UPDATE(50);
    EXPECT_EQ(bar.POSITION(), 25);
    // Moved behind the bar's back: an unchanged percentage leaves it alone.
    win::SendMessageA(bar.HANDLE(), win::PBM_SETPOS, 7, 0);
    bar.UPDATE(50);
    EXPECT_EQ(bar.POSITION(), 7);
    // 52 / 200 = 26 percent differs from the last percentage, so the position is set again,
    // overwriting the 7.
    bar.UPDATE(52);
    EXPECT_EQ(bar.POSITION(), 26);
    bar.UPDATE(51);
    EXPECT_EQ(bar.POSITION(), 25) << "25.5 percent is cut to 25";

    bar.SETMAX();
    EXPECT_EQ(gui::progressShared().maximum, 100.0) << "no maximum given: 100";
    // With the default maximum of 100, a count is its own percentage: 30 gives 30.
    bar.UPDATE(30);
    EXPECT_EQ(bar.POSITION(), 30);
}

TEST_F(ProgressBar, PercentagesStayBetween0And100AndAMaximumOf0ShowsNothing)
{
    struct Case {
        const char* what;
        double maximum;
        double count;
        int position;
    };
    const Case cases[] = {
        {"a maximum of 0", 0.0, 5.0, 0},
        {"a maximum of 0 and a count of 0", 0.0, 0.0, 0},
        {"past the maximum", 10.0, 25.0, 100},
        {"below 0", 10.0, -3.0, 0},
        {"a negative maximum", -10.0, 5.0, 0},
        {"a count that is not a number", 10.0, std::numeric_limits<double>::quiet_NaN(), 0},
        {"an endless count", 10.0, std::numeric_limits<double>::infinity(), 100},
        {"a whole maximum", 3.0, 3.0, 100},
    };
    // Each case starts at position 50, so a result of 0 or 100 comes from UPDATE, not from an
    // earlier case. For example, 25 / 10 gives 250 percent, which is held at 100, and -3 / 10
    // gives -30 percent, which is held at 0.
    for (const Case& each : cases) {
        bar.START();
        bar.setPosition(50);
        bar.SETMAX(each.maximum);
        bar.UPDATE(each.count);
        EXPECT_EQ(bar.POSITION(), each.position) << each.what;
    }
}

TEST_F(ProgressBar, TimeOkAnswersOncePerTickAndFinishStopsTheTimer)
{
    // The fixture's FINISH already set the position to 100 and cleared the shared tick.
    EXPECT_FALSE(bar.TIMEOK()) << "FINISH takes the tick";
    EXPECT_EQ(bar.POSITION(), 100);
    EXPECT_EQ(gui::progressShared().timer, 0u);

    bar.SETMAX(100.0, 10);
    const win::UINT_PTR timer = gui::progressShared().timer;
    ASSERT_NE(timer, 0u);
    // Pumps messages until the shared timer sets the tick flag. The first TIMEOK then takes the
    // flag and clears it.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return gui::progressShared().tick; }));
    EXPECT_TRUE(bar.TIMEOK());
    EXPECT_FALSE(bar.TIMEOK()) << "no tick came between the two";

    bar.SETMAX(50.0, 1000);
    EXPECT_EQ(gui::progressShared().timer, timer) << "a running timer goes on";
    EXPECT_EQ(gui::progressShared().maximum, 50.0);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return gui::progressShared().tick; }))
        << "still at its first interval";

    bar.FINISH();
    EXPECT_EQ(gui::progressShared().timer, 0u);
    // KillTimer on an id that is already gone returns FALSE.
    EXPECT_EQ(win::KillTimer(nullptr, timer), win::FALSE) << "FINISH killed it";
}

TEST_F(ProgressBar, TwoBarsShareOneTickAndOneTimer)
{
    gui::PROGRESSBAR other(owner, 11, gui::POINT{10, 40}, gui::DIMENSION{200, 20});
    bar.SETMAX(100.0, 10);
    other.SETMAX(100.0, 10);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return gui::progressShared().tick; }));
    // The tick belongs to the program, not to a bar, so whichever bar asks first takes it.
    EXPECT_TRUE(other.TIMEOK());
    EXPECT_FALSE(bar.TIMEOK()) << "the other bar took the tick";
    other.FINISH();
}

TEST_F(ProgressBar, DestroyStopsTheTimerAndANewBarStartsAnother)
{
    win::UINT_PTR timer = 0;
    {
        gui::PROGRESSBAR first(owner, 11, gui::POINT{10, 40}, gui::DIMENSION{200, 20});
        first.SETMAX(100.0, 10);
        timer = gui::progressShared().timer;
        first.DESTROY();
        EXPECT_EQ(gui::progressShared().timer, 0u);
        EXPECT_EQ(win::KillTimer(nullptr, timer), win::FALSE);

        bar.SETMAX(100.0, 10);
        timer = gui::progressShared().timer;
        EXPECT_NE(timer, 0u);
    }
    // first was already destroyed, so its destructor leaves bar's newer timer running.
    EXPECT_EQ(gui::progressShared().timer, timer) << "a bar already destroyed stops no other bar's timer";

    {
        // going never set a timer, yet its destructor destroys it and stops the shared one.
        gui::PROGRESSBAR going(owner, 12, gui::POINT{10, 70}, gui::DIMENSION{200, 20});
    }
    EXPECT_EQ(gui::progressShared().timer, 0u) << "a bar that goes away is destroyed, timer and all";
}

TEST_F(ProgressBar, TimerIdsKeepAllTheirBits)
{
    // Window-less timers number on; run through ids until they need more
    // than 16 bits.
    win::UINT_PTR id = 0;
    // Makes and kills window-less timers until one gets an id above 16 bits. The bar's own timer
    // then comes after it, and the check below shows its stored id is not cut to 16 bits.
    while (id <= 0xFFFF) {
        id = win::SetTimer(nullptr, 0, 1000, nullptr);
        ASSERT_NE(id, 0u);
        win::KillTimer(nullptr, id);
    }
    bar.SETMAX(100.0, 1000);
    const win::UINT_PTR timer = gui::progressShared().timer;
    EXPECT_GT(timer, 0xFFFFu);
    bar.FINISH();
    EXPECT_EQ(gui::progressShared().timer, 0u);
    EXPECT_EQ(win::KillTimer(nullptr, timer), win::FALSE) << "the timer itself was stopped";
}

} // namespace
