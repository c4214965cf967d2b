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
    // Lent without a share: the same array, and no array for other values.
    EXPECT_EQ(slot.arrayIf(), inner.get());
    EXPECT_EQ(inner.use_count(), 3);
    for (const rt::Usual& none : {rt::Usual(), rt::Usual(1), rt::Usual("x"), rt::Usual(rt::ArrayRef())})
        EXPECT_EQ(none.arrayIf(), nullptr);

    struct Colour {
        int rgb = 0;
    };
    const auto colour = std::make_shared<Colour>();
    const rt::Usual object = rt::ObjectRef(colour);
    EXPECT_EQ(object.object().as<Colour>(), colour);
    EXPECT_EQ(object.object().as<int>(), nullptr);
    EXPECT_EQ(object, rt::Usual(rt::ObjectRef(colour)));
}

TEST(RtUsual, CodeBlocksAreEvaluatedAndSharedByReference)
{
    int calls = 0;
    const rt::CodeBlock square([&calls](const std::vector<rt::Usual>& arguments) {
        ++calls;
        const double x = arguments.empty() ? 0 : arguments[0].number();
        return rt::Usual(x * x);
    });
    const rt::Usual slot = square;
    EXPECT_TRUE(slot.isBlock());
    EXPECT_FALSE(slot.isObject());
    EXPECT_EQ(slot.block().Eval({3}).number(), 9.0);
    EXPECT_EQ(slot.block().Eval().number(), 0.0);
    EXPECT_EQ(calls, 2);
    // A copy is the same block; another block with the same code is not.
    EXPECT_EQ(slot, rt::Usual(slot.block()));
    EXPECT_NE(slot, rt::Usual(rt::CodeBlock([](const std::vector<rt::Usual>&) { return rt::Usual(); })));
    // Asking another value for its block, or an empty block for its value,
    // gives nothing.
    EXPECT_FALSE(rt::Usual(1).block());
    EXPECT_TRUE(rt::CodeBlock().Eval({1}).isNil());
    EXPECT_FALSE(rt::CodeBlock(rt::CodeBlock::Function()));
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
