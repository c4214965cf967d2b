// RECT and QRect: exclusive right and bottom edges on one side, inclusive on the other.
#include "gdi_test_support.h"
#include "win/core/rect_conversion.h"

#include <gtest/gtest.h>

namespace rect_conversion_test {

using namespace win;
using namespace win::detail;

TEST(RectConversion, RightAndBottomAreExclusiveInARectAndInclusiveInAQRect)
{
    const QRect pixels = qrectOf(RECT{0, 0, 2, 3});
    EXPECT_EQ(pixels, QRect(0, 0, 2, 3));
    EXPECT_EQ(pixels.right(), 1);
    EXPECT_EQ(pixels.bottom(), 2);
    EXPECT_EQ(rectOf(pixels), (RECT{0, 0, 2, 3}));
    // Negative corners keep the rule.
    EXPECT_EQ(qrectOf(RECT{-4, -3, -1, 2}), QRect(-4, -3, 3, 5));
    EXPECT_EQ(rectOf(QRect(-4, -3, 3, 5)), (RECT{-4, -3, -1, 2}));
}

TEST(RectConversion, EdgesGivenTheWrongWayRoundAreOrderedAndEqualEdgesAreEmpty)
{
    EXPECT_EQ(qrectOf(RECT{5, 6, 1, 2}), QRect(1, 2, 4, 4));
    EXPECT_TRUE(qrectOf(RECT{3, 1, 3, 8}).isEmpty());
    EXPECT_TRUE(qrectOf(RECT{3, 1, 9, 1}).isEmpty());
    EXPECT_EQ(rectOf(QRect()), (RECT{0, 0, 0, 0}));
}

} // namespace rect_conversion_test
