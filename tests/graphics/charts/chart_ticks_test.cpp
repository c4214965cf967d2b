// Tick lists of an axis read without the definition's checks: a step or a
// scale that gives no usable tick distance, or one that would give more ticks
// than a checked definition allows, gives no ticks instead of a loop.
#include "graphics/charts/chart_ticks.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using graphics::ChartAxis;
using graphics::chartTicks;

ChartAxis axisOf(double lo, double hi, double startValue, double endValue)
{
    ChartAxis axis;
    axis.lo = lo;
    axis.hi = hi;
    axis.startValue = startValue;
    axis.endValue = endValue;
    axis.scale = endValue == startValue ? 0.0 : (hi - lo) / (endValue - startValue);
    return axis;
}

TEST(ChartTicks, NoTickDistanceGivesNoTicks)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        ChartAxis axis;
        double step;
    };
    const Case cases[] = {
        {"equal data values", axisOf(-100, 100, 5, 5), 1},
        {"equal offsets", axisOf(30, 30, 0, 10), 1},
        {"a step of 0", axisOf(-100, 100, -100, 100), 0},
        {"a step that is not a number", axisOf(-100, 100, -100, 100), nan},
        {"an endless step", axisOf(-100, 100, -100, 100), inf},
        {"a step for a million ticks", axisOf(-100, 100, -100, 100), 0.0002},
        {"an endless axis", axisOf(-inf, inf, -100, 100), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool fromStart : {false, true}) {
            const auto ticks = chartTicks(c.axis, 0, c.step, fromStart);
            EXPECT_TRUE(ticks.positions.empty());
            EXPECT_TRUE(ticks.values.empty());
        }
    }
}

TEST(ChartTicks, AThousandIntervalsAreTheMost)
{
    const auto ticks = chartTicks(axisOf(-100, 100, -100, 100), 0, 0.2, true);
    EXPECT_EQ(ticks.positions.size(), 1001u);
    EXPECT_DOUBLE_EQ(ticks.positions.front(), -100);
    EXPECT_NEAR(ticks.positions.back(), 100, 1e-9);
}

} // namespace
