#include "graphics/charts/array_copy.h"

#include <gtest/gtest.h>

namespace {

TEST(DeepCopy, NestedArraysAreCopiedAndCyclesEnd)
{
    const rt::ArrayRef inner = rt::Array::of({1, 2});
    const rt::ArrayRef outer = rt::Array::of({inner, inner, "a"});
    outer->push_back(outer);
    const rt::ArrayRef copy = graphics::deepCopy(outer);
    ASSERT_EQ(copy->size(), 4u);
    const rt::ArrayRef copiedInner = (*copy)[0].array();
    EXPECT_NE(copiedInner, inner);
    EXPECT_EQ((*copy)[1].array(), copiedInner) << "one array met twice is copied once";
    EXPECT_EQ((*copy)[3].array(), copy) << "the copy holds itself as the source did";
    (*copiedInner)[0] = 9;
    EXPECT_EQ((*inner)[0].number(), 1);
    // Break both cycles so that the arrays are freed.
    outer->clear();
    copy->clear();
    EXPECT_EQ(graphics::deepCopy(nullptr), nullptr);
}

TEST(DeepCopy, DeepNestingIsCopiedWithoutRecursion)
{
    rt::ArrayRef nested = rt::Array::of({0});
    for (int i = 0; i < 200000; ++i)
        nested = rt::Array::of({nested});
    const rt::ArrayRef copy = graphics::deepCopy(nested);
    int depth = 0;
    for (rt::ArrayRef a = copy; a && !a->empty() && (*a)[0].isArray(); a = (*a)[0].array())
        ++depth;
    EXPECT_EQ(depth, 200000);
}

} // namespace
