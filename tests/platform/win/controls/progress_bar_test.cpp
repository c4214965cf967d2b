// The progress bar: the position stays inside the range whatever the
// messages ask, and an empty range is an empty bar, never Qt's busy one.
#include "controls_test_support.h"
#include "win/controls/progress_bar.h"

#include <QProgressBar>

namespace {

using namespace controlstest;

class ProgressBar : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        bar = control(PROGRESS_CLASSA, "", 0, {10, 10, 210, 30}, 6);
        ASSERT_NE(bar, nullptr);
    }

    int position() const { return static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)); }
    PBRANGE range() const
    {
        PBRANGE got;
        SendMessageA(bar, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&got));
        return got;
    }
    QProgressBar& widget() const { return *qobject_cast<QProgressBar*>(widgetOf(bar)); }

    HWND bar = nullptr;
};

TEST_F(ProgressBar, StartsFromZeroToAHundredWithoutText)
{
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(range().iLow, 0);
    EXPECT_EQ(range().iHigh, 100);
    EXPECT_FALSE(widget().isTextVisible());
}

TEST_F(ProgressBar, ThePositionStaysInsideTheRange)
{
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int position; // afterwards
        LRESULT answer;
    };
    const Case cases[] = {
        {"set inside", PBM_SETPOS, 40, 0, 40, 0},
        {"set past the maximum", PBM_SETPOS, 140, 0, 100, 40},
        {"set below the minimum", PBM_SETPOS, static_cast<WPARAM>(-5), 0, 0, 100},
        {"a step back from 0", PBM_DELTAPOS, static_cast<WPARAM>(-3), 0, 0, 0},
        {"a step forward", PBM_DELTAPOS, 30, 0, 30, 0},
        {"a range that cuts the position", PBM_SETRANGE32, 0, 20, 20, 0},
        {"a 16-bit range answers the one before", PBM_SETRANGE, 0, MAKELPARAM(50, 60000), 50,
            MAKELONG(0, 20)},
        {"a step of the default 10", PBM_STEPIT, 0, 0, 60, 50},
        {"an empty range", PBM_SETRANGE32, 0, 0, 0, 0},
        {"set in an empty range", PBM_SETPOS, 70, 0, 0, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(SendMessageA(bar, each.message, each.wParam, each.lParam), each.answer) << each.what;
        EXPECT_EQ(position(), each.position) << each.what;
        EXPECT_GE(widget().value(), widget().minimum()) << each.what;
        EXPECT_LT(widget().minimum(), widget().maximum()) << each.what << ": never the busy indicator";
    }
    EXPECT_EQ(widget().value(), 0) << "an empty range shows an empty bar";
}

TEST_F(ProgressBar, StepsPastTheMaximumStartAgainFromTheMinimum)
{
    SendMessageA(bar, PBM_SETRANGE32, 10, 50);
    EXPECT_EQ(SendMessageA(bar, PBM_SETSTEP, 15, 0), 10);
    SendMessageA(bar, PBM_SETPOS, 40, 0);
    EXPECT_EQ(SendMessageA(bar, PBM_STEPIT, 0, 0), 40);
    EXPECT_EQ(position(), 15);
    EXPECT_EQ(widget().value(), 15);
    EXPECT_EQ(widget().maximum(), 50);
}

} // namespace
