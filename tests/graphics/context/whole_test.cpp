// The kit's one rounding of pixel coordinates: halves away from zero, as the
// C library's lround, and clamped far outside any device.
#include "graphics/context/whole.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using graphics::whole;

TEST(Whole, RoundsAsLroundDoes)
{
    const double cases[] = {0.0, -0.0, 0.49999999999999994, -0.49999999999999994, 0.5, -0.5, 1.5, -1.5, 2.5,
        -2.5, 2.4999999999999996, 1e9 - 0.5, -1e9 + 0.5, 123456.5, -123456.5, 7.0000000000000009, 3e-300};
    for (const double value : cases)
        EXPECT_EQ(whole(value), std::lround(value)) << value;
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> spread(-1e9, 1e9);
    std::uniform_real_distribution<double> near(-40.0, 40.0);
    for (int i = 0; i < 200000; ++i) {
        const double wide = spread(random);
        const double small = std::round(near(random) * 4) / 4 + (i % 3 - 1) * 1e-12;
        ASSERT_EQ(whole(wide), std::lround(wide)) << wide;
        ASSERT_EQ(whole(small), std::lround(small)) << small;
    }
}

TEST(Whole, ClampsWhatNoDeviceHolds)
{
    EXPECT_EQ(whole(1e300), 1000000000);
    EXPECT_EQ(whole(-1e300), -1000000000);
    EXPECT_EQ(whole(std::numeric_limits<double>::infinity()), 1000000000);
    EXPECT_EQ(whole(std::nan("")), 0);
}

} // namespace
