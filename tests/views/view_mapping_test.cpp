// The mapping of a view's extent onto its drawing area and the pointer's
// read-out in degrees.
#include "views/view_mapping.h"

#include <gtest/gtest.h>

namespace {

using views::GeoExtent;

TEST(ViewMapping, MarginsOfOneAndAHalfPercentOnEverySide)
{
    const GeoExtent earth = views::withMargins({-90, 90, 180, -180});
    EXPECT_DOUBLE_EQ(earth.south, -92.7);
    EXPECT_DOUBLE_EQ(earth.north, 92.7);
    EXPECT_DOUBLE_EQ(earth.west, -185.4);
    EXPECT_DOUBLE_EQ(earth.east, 185.4);
}

TEST(ViewMapping, TheExtentFillsTheAreaAboveTheBar)
{
    const auto mapping = views::mapExtent({40, 50, 10, 0}, 600, 422, 22);
    ASSERT_TRUE(mapping);
    EXPECT_DOUBLE_EQ(mapping->factorX, 60.0);
    EXPECT_DOUBLE_EQ(mapping->factorY, 40.0);
    EXPECT_EQ(mapping->height, 400);
    // The lower-left corner of the area is the extent's south-west corner.
    EXPECT_EQ(views::readoutText(*mapping, {0, 22}), "0.00 / 40.00");
    EXPECT_EQ(views::readoutText(*mapping, {450, 122}), "7.50 / 42.50");
    // The bar lies south of the extent.
    EXPECT_EQ(views::readoutText(*mapping, {0, 0}), "0.00 / 39.45");
}

TEST(ViewMapping, AnExtentOfNoWidthOrHeightOrNoAreaIsNotMapped)
{
    EXPECT_FALSE(views::mapExtent({40, 40, 10, 0}, 600, 422, 22));
    EXPECT_FALSE(views::mapExtent({40, 50, 5, 5}, 600, 422, 22));
    EXPECT_FALSE(views::mapExtent({40, 50, 10, 0}, 600, 22, 22));
    EXPECT_FALSE(views::mapExtent({40, 50, 10, 0}, 0, 422, 22));
}

TEST(ViewMapping, TheReadOutHasTwoDecimalsAndNoLeadingBlanks)
{
    const auto mapping = views::mapExtent(views::withMargins({-90, 90, 180, -180}), 741, 393, 22);
    ASSERT_TRUE(mapping);
    EXPECT_EQ(views::readoutText(*mapping, {0, 22}), "-185.40 / -92.70");
}

} // namespace
