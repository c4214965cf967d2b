#include "rt/usual.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(RtUsual, ValuesKeepTheirType)
{
    EXPECT_TRUE(rt::Usual().isNil());
    EXPECT_EQ(rt::Usual(3).number(), 3.0);
    EXPECT_EQ(rt::Usual(2.5).number(), 2.5);
    EXPECT_TRUE(rt::Usual(true).logic());
    EXPECT_EQ(rt::Usual("abc").text(), "abc");
    EXPECT_EQ(rt::Usual(rt::Date(1, 2, 2024)).date(), rt::Date(1, 2, 2024));
    // Asking for another type gives its empty value.
    EXPECT_EQ(rt::Usual("abc").number(), 0.0);
    EXPECT_EQ(rt::Usual(1).text(), "");
    EXPECT_EQ(rt::Usual(1).array(), nullptr);
}

TEST(RtUsual, ArraysAndObjectsAreSharedReferences)
{
    const rt::ArrayRef inner = rt::Array::of({1, "x"});
    rt::Usual slot = inner;
    rt::Usual other = slot;
    (*other.array())[0] = 2;
    EXPECT_EQ((*inner)[0].number(), 2.0);
    EXPECT_EQ(slot, other);
    EXPECT_NE(slot, rt::Usual(rt::Array::of({2, "x"})));

    struct Colour {
        int rgb = 0;
    };
    const auto colour = std::make_shared<Colour>();
    const rt::Usual object = rt::ObjectRef(colour);
    EXPECT_EQ(object.object().as<Colour>(), colour);
    EXPECT_EQ(object.object().as<int>(), nullptr);
    EXPECT_EQ(object, rt::Usual(rt::ObjectRef(colour)));
}

// A million levels overflow the stack of both builds when each level's
// destructor calls the next one's.
TEST(RtArray, DeepNestingIsFreedWithoutOverflowingTheStack)
{
    rt::ArrayRef top = rt::Array::of({"bottom"});
    for (int level = 0; level < 1'000'000; ++level)
        top = rt::Array::of({top});
    top.reset();
}

TEST(RtArray, FreeingAnArrayLeavesTheNestedArraysOthersStillHold)
{
    const rt::ArrayRef shared = rt::Array::of({"kept", rt::Array::of({1})});
    rt::ArrayRef top = rt::Array::of({rt::Array::of({shared}), shared});
    top.reset();
    ASSERT_EQ(shared->size(), 2u);
    EXPECT_EQ((*shared)[0].text(), "kept");
    ASSERT_TRUE((*shared)[1].isArray());
    EXPECT_EQ((*(*shared)[1].array())[0].number(), 1.0);
}

} // namespace
