// The parameter array of the fractal drawing: defaults written back in
// single precision, valid entries kept as given, the array grown or kept,
// and the constant entries that choose between the two kinds of picture.
#include "graphics/objects/fractal_parameters.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using graphics::fractalParameterArray;
using graphics::FractalSettings;
using graphics::settleFractalParameters;

namespace {

rt::ArrayRef settled(rt::ArrayRef params, FractalSettings* settings = nullptr)
{
    rt::ArrayRef array = fractalParameterArray(params);
    const FractalSettings s = settleFractalParameters(*array);
    if (settings)
        *settings = s;
    return array;
}

TEST(FractalParameters, NoArrayGivesTwentyTwoDefaultsInSinglePrecision)
{
    FractalSettings s;
    const rt::ArrayRef a = settled(nullptr, &s);
    ASSERT_EQ(a->size(), 22u);
    // Entries 1 to 4 and 7, 8 hold the single-precision numbers, not the decimals.
    EXPECT_EQ((*a)[0].number(), double(1.1f));
    EXPECT_NE((*a)[0].number(), 1.1);
    EXPECT_EQ((*a)[1].number(), double(-1.1f));
    EXPECT_EQ((*a)[2].number(), 0.5);
    EXPECT_EQ((*a)[3].number(), -1.5);
    EXPECT_EQ((*a)[4].number(), 64);
    EXPECT_EQ((*a)[5].number(), 64);
    EXPECT_EQ((*a)[6].number(), 4.0);
    EXPECT_EQ((*a)[7].number(), 2.0);
    // With entries 9 and 10 nil there is no constant, and the settings choose the Mandelbrot
    // picture.
    EXPECT_TRUE((*a)[8].isNil());
    EXPECT_TRUE((*a)[9].isNil());
    const double rest[] = {3, 0, 1, 5, 0, 1, 0, 0, 0, 5, 0, 0};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ((*a)[10 + i].number(), rest[i]) << "entry " << 11 + i;
    EXPECT_TRUE(s.mandelbrot);
    // The divisor is entry 6 plus one: 64 + 1 = 65, as also checked with 100 and 1 below.
    EXPECT_EQ(s.escapedDivisor, 65);
}

TEST(FractalParameters, ShortArraysGrowInPlaceAndLongOnesKeepTheirTail)
{
    rt::ArrayRef shortArray = rt::Array::make(10);
    (*shortArray)[4] = 100;
    const rt::ArrayRef same = settled(shortArray);
    // The short array is not replaced. It is resized to 22, its given entry 5 stays 100, and the
    // added entries get their defaults.
    EXPECT_EQ(same.get(), shortArray.get());
    ASSERT_EQ(shortArray->size(), 22u);
    EXPECT_EQ((*shortArray)[4].number(), 100);
    EXPECT_EQ((*shortArray)[10].number(), 3);
    EXPECT_EQ((*shortArray)[21].number(), 0);

    rt::ArrayRef longArray = rt::Array::make(30);
    (*longArray)[22] = "kept";
    settled(longArray);
    // Arrays longer than 22 keep their size, and the entries past 22 are never touched.
    ASSERT_EQ(longArray->size(), 30u);
    EXPECT_EQ((*longArray)[22].text(), "kept");
    for (size_t i = 23; i < 30; ++i)
        EXPECT_TRUE((*longArray)[i].isNil());
}

// One entry of an otherwise nil 22-entry array: the value written in and the value expected after
// settling. Equality is on rt::Usual, so the type must match as well as the value.
struct EntryCase {
    const char* what;
    size_t index; // from 0
    rt::Usual given;
    rt::Usual after;
};

class FractalParameterEntry : public ::testing::TestWithParam<EntryCase> { };

TEST_P(FractalParameterEntry, IsKeptOrReplacedByItsDefault)
{
    const EntryCase& c = GetParam();
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[c.index] = c.given;
    settled(a);
    EXPECT_EQ((*a)[c.index], c.after) << c.what;
}

// Non-numbers, NaN, infinities, values beyond single precision and out-of-range numbers take the
// entry's default, and valid ones stay unchanged. For steps, 256 is kept while 300 and 1 become
// 64. For the order, 4 is kept and 5 becomes 0. For the formula, 14 is kept and 15 becomes 0.
const EntryCase kEntryCases[] = {
    {"top in range stays as given", 0, 2.9, 2.9},
    {"top out of range", 0, 3.5, double(1.1f)},
    {"top as a string", 0, "1", double(1.1f)},
    {"top as a logic", 0, true, double(1.1f)},
    {"bottom NaN", 1, std::nan(""), double(-1.1f)},
    {"right infinite", 2, HUGE_VAL, 0.5},
    {"left beyond single precision", 3, -1e300, -1.5},
    {"a constant beyond single precision", 6, 1e40, 4.0},
    {"steps 300", 4, 300, 64},
    {"steps 1", 4, 1, 64},
    {"steps at the bound", 4, 256, 256},
    {"a float in an integer entry", 10, 3.0, 3.0},
    {"scheme 8", 10, 8, 3},
    {"scheme NaN", 10, std::nan(""), 3},
    {"scheme infinite", 13, -HUGE_VAL, 5},
    {"limit 0.0 is valid", 6, 0.0, 0.0},
    {"limit negative", 6, -0.5, 4.0},
    {"factor -6", 7, -6.0, -6.0},
    {"factor 6.5", 7, 6.5, 2.0},
    {"order 4", 16, 4, 4},
    {"order 5", 16, 5, 0},
    {"segments 1", 19, 1, 5},
    {"frame 2", 20, 2, 0},
    {"formula 14", 21, 14, 14},
    {"formula 15", 21, 15, 0},
};

INSTANTIATE_TEST_SUITE_P(Entries, FractalParameterEntry, ::testing::ValuesIn(kEntryCases));

TEST(FractalParameters, EntrySixIsCheckedAgainstEntryFiveAsSettled)
{
    FractalSettings s;
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[4] = 300; // replaced by 64
    (*a)[5] = 100; // then out of range
    settled(a, &s);
    EXPECT_EQ((*a)[5].number(), 64);
    EXPECT_EQ(s.escapedDivisor, 65);

    // With entry 5 at 100, entry 6 = 100 is within bound, so it is kept and the divisor becomes
    // 101.
    a = rt::Array::make(22);
    (*a)[4] = 100;
    settled(a, &s);
    EXPECT_EQ((*a)[5].number(), 100);
    EXPECT_EQ(s.escapedDivisor, 101);

    a = rt::Array::make(22);
    (*a)[5] = 1;
    settled(a, &s);
    EXPECT_EQ((*a)[5].number(), 1);
    EXPECT_EQ(s.escapedDivisor, 2);
}

TEST(FractalParameters, TopBelowBottomStaysInTheArray)
{
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[0] = -1.0;
    (*a)[1] = 1.0;
    FractalSettings s;
    settled(a, &s);
    // Top below bottom is neither swapped nor replaced. The settings carry top as the float -1.
    EXPECT_EQ((*a)[0].number(), -1.0);
    EXPECT_EQ((*a)[1].number(), 1.0);
    EXPECT_EQ(s.top, -1.0f);
}

// Entries 9 and 10 as given, the picture kind and the float constant they give, and what each
// entry holds afterwards.
struct ConstantCase {
    const char* what;
    rt::Usual real, imaginary;
    bool mandelbrot;
    float cx, cy;
    rt::Usual realAfter, imaginaryAfter;
};

class FractalConstant : public ::testing::TestWithParam<ConstantCase> { };

TEST_P(FractalConstant, ChoosesThePictureAndIsWrittenBack)
{
    const ConstantCase& c = GetParam();
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[8] = c.real;
    (*a)[9] = c.imaginary;
    FractalSettings s;
    settled(a, &s);
    EXPECT_EQ(s.mandelbrot, c.mandelbrot) << c.what;
    EXPECT_EQ(s.constantReal, c.cx) << c.what;
    EXPECT_EQ(s.constantImaginary, c.cy) << c.what;
    EXPECT_EQ((*a)[8], c.realAfter) << c.what;
    EXPECT_EQ((*a)[9], c.imaginaryAfter) << c.what;
}

// A valid part makes a Julia picture, with a missing part taken as 0. A real out of range is
// written back as 0.0 yet still leaves that call drawing Mandelbrot when the imaginary part is not
// valid. An imaginary out of range becomes 0.0 unless the real is nil. Strings stay as they are
// and count as absent.
const ConstantCase kConstantCases[] = {
    {"both nil", {}, {}, true, 0, 0, {}, {}},
    {"real 0.3 alone", 0.3, {}, false, 0.3f, 0, 0.3, {}},
    {"real out of range, imaginary nil", 5.0, {}, true, 0, 0, 0.0, {}},
    {"real a string, imaginary valid", "x", -0.5, false, 0, -0.5f, {}, -0.5},
    {"real nil, imaginary out of range", {}, 3.0, true, 0, 0, {}, {}},
    {"real out of range, imaginary out of range", 5.0, 3.0, true, 0, 0, 0.0, 0.0},
    {"real valid, imaginary out of range", 0.25, 3.0, false, 0.25f, 0, 0.25, 0.0},
    {"real valid, imaginary a string", 0.25, "y", false, 0.25f, 0, 0.25, {}},
};

INSTANTIATE_TEST_SUITE_P(Constants, FractalConstant, ::testing::ValuesIn(kConstantCases));

TEST(FractalParameters, AnOutOfRangeConstantDrawsMandelbrotThenJuliaOfZero)
{
    rt::ArrayRef a = rt::Array::make(22);
    (*a)[8] = 5.0;
    FractalSettings first, second;
    settled(a, &first);
    // The first settling wrote 0.0 into entry 9, so the second one finds a valid real 0 and draws
    // Julia with c = 0.
    settled(a, &second);
    EXPECT_TRUE(first.mandelbrot);
    EXPECT_FALSE(second.mandelbrot);
    EXPECT_EQ(second.constantReal, 0.0f);
    EXPECT_EQ(second.constantImaginary, 0.0f);
}

} // namespace
