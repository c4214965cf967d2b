#include "graphics/context/kit_functions.h"
#include "win/system/system_metrics.h"

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

using namespace graphics;

constexpr double kPi = 3.141592653589793;

TEST(KitFunctions, GraphicsVersion)
{
    EXPECT_DOUBLE_EQ(GETGRAPHICSVERSION(), 12.05);
}

TEST(KitFunctions, RuntimeVersionCodes)
{
    struct Case {
        std::string_view text;
        int code;
    };
    const Case cases[] = {
        {"Runtime 2.8 build 2838", 28},
        {"Version 2.0", 20},
        {"2.5", 25},
        {"2.6.1", 26},
        {"2.7", 27},
        {"Version 2.8 SP2.0", 20}, // "2.0" is tested first
        {"2.7 / 2.5", 25},
        {"3.1", 27}, // none of the five
        {"", 27},
    };
    for (const Case& c : cases) {
        g_runtimeVersion = 0;
        EXPECT_EQ(GETQDVERSION(c.text), c.code) << c.text;
        EXPECT_EQ(g_runtimeVersion, c.code) << c.text;
    }
}

TEST(KitFunctions, OurRuntimeIs28)
{
    g_runtimeVersion = 0;
    INITFUNCTION();
    EXPECT_EQ(g_runtimeVersion, 28);
    EXPECT_EQ(GETQDVERSION(), 28);
}

TEST(KitFunctions, MonitorSizeSpansAllMonitors)
{
    {
        const win::test::ScreenOverride one(1280, 1024);
        EXPECT_EQ(GETMONITORWIDTH(), 1280);
        EXPECT_EQ(GETMONITORHEIGHT(), 1024);
    }
    win::test::ScreenLayout two;
    two.primary = {0, 0, 1280, 1024};
    two.workArea = two.primary;
    two.virtualScreen = {-1920, 0, 1280, 1080};
    two.monitors = 2;
    const win::test::ScreenOverride sideBySide(two);
    EXPECT_EQ(GETMONITORWIDTH(), 3200);
    EXPECT_EQ(GETMONITORHEIGHT(), 1080);
}

TEST(KitFunctions, ControlSharesArea)
{
    struct Case {
        win::POINT origin;
        win::SIZE size;
        bool shares;
    };
    // The area runs from x 100 to 200 and y 50 to 150.
    const AreaBox area{100, 50, 200, 150};
    const Case cases[] = {
        {{120, 60}, {10, 10}, true}, // inside
        {{90, 40}, {200, 200}, true}, // around
        {{199, 149}, {5, 5}, true}, // one pixel in
        {{80, 60}, {20, 10}, false}, // ends where the area begins, left
        {{200, 60}, {20, 10}, false}, // begins where the area ends, right
        {{120, 40}, {10, 10}, false}, // touches the bottom
        {{120, 150}, {10, 10}, false}, // touches the top
        {{120, 60}, {0, 10}, false}, // no width
        {{120, 60}, {10, -5}, false}, // negative height
        {{0x7FFFFFF0, 60}, {0x7FFFFFF0, 10}, false}, // far right, no overflow
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(CONTROLSHARESAREA(c.origin, c.size, area), c.shares) << "case " << i;
    }
    // An area whose bottom is not below its top is empty.
    EXPECT_FALSE(CONTROLSHARESAREA({0, 0}, {500, 500}, AreaBox{100, 150, 200, 50}));
}

TEST(KitFunctions, IntegerPart)
{
    struct Case {
        double n;
        double whole;
    };
    const Case cases[] = {
        {3.999, 3},
        {2.7, 2},
        {-2.7, -2},
        {-0.5, 0},
        {0, 0},
        {-7, -7},
        {1e20, 1e20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GINTEG(c.n), c.whole) << c.n;
        EXPECT_FALSE(std::signbit(GINTEG(c.n)) && c.whole == 0) << c.n << " gives -0";
    }
}

TEST(KitFunctions, ArcTangentOfAPoint)
{
    struct Case {
        double y;
        double x;
        double angle;
    };
    const Case cases[] = {
        {0, -1, -kPi}, // the negative x axis: -pi, not pi
        {1, 0, kPi / 2},
        {-1, 0, -kPi / 2},
        {0, 0, 0},
        {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4},
        {-1, -1, -3 * kPi / 4},
        {-1, 1, -kPi / 4},
        {0, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GATAN2(c.y, c.x), c.angle) << "(" << c.x << ", " << c.y << ")";
}

TEST(KitFunctions, ArcSine)
{
    EXPECT_EQ(GASIN(1.0), kPi / 2);
    EXPECT_EQ(GASIN(-1.0), -kPi / 2);
    EXPECT_EQ(GASIN(0.0), 0.0);
    EXPECT_DOUBLE_EQ(GASIN(0.5), kPi / 6);
    EXPECT_DOUBLE_EQ(GASIN(-std::sqrt(0.5)), -kPi / 4);
    EXPECT_TRUE(std::isnan(GASIN(1.5)));
}

} // namespace
