// The colours of fractal pixels: base colours reduced to their strongest
// components, the ramps and their variants, the table and rainbow schemes,
// the pixels left out, and ratios that have no value.
#include "graphics/objects/fractal_colours.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using graphics::ColorRow;
using graphics::fractalBaseColour;
using graphics::FractalColouring;
using graphics::FractalOutcome;
using graphics::fractalRainbow;
using graphics::fractalRamp;
using graphics::FractalSettings;
using graphics::RgbComponents;
using graphics::rgbValue;

namespace fractal_colours_test {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0;

// Packs three components into one colour value through rgbValue, so that expected colours can be
// written as rgb(r, g, b) and compared with what the code returns.
uint32_t rgb(int r, int g, int b)
{
    return rgbValue({r, g, b});
}

// One case for fractalBaseColour: the colour given, the scheme and variant it is read under, and
// the components expected back.
struct BaseCase {
    uint32_t colour;
    int scheme, variant;
    RgbComponents expected;
};

TEST(FractalColours, BaseColoursKeepTheirStrongestComponents)
{
    // Under scheme 3 with variant 0, each colour comes out as pure components: black and mid grey
    // both give red, while white stays white. Variant 4 keeps the colour as it is. Scheme 4 with
    // variant 4 gives 255 minus each component, for example 255 - 200 = 55.
    const BaseCase cases[] = {
        {kBlack, 3, 0, {255, 0, 0}},
        {rgb(128, 128, 128), 3, 0, {255, 0, 0}},
        {kWhite, 3, 0, {255, 255, 255}},
        {rgb(200, 100, 50), 3, 0, {255, 0, 0}},
        {rgb(0, 200, 100), 3, 0, {0, 255, 0}},
        {rgb(0, 0, 200), 3, 0, {0, 0, 255}},
        // Green is tested against the red already replaced.
        {rgb(100, 100, 0), 3, 0, {255, 0, 0}},
        {kBlack, 4, 0, {0, 255, 255}},
        {rgb(200, 100, 50), 3, 4, {200, 100, 50}},
        {rgb(200, 100, 50), 4, 4, {55, 155, 205}},
    };
    // std::hex sticks to the stream, so std::dec is needed again before the scheme and variant are
    // printed.
    for (const BaseCase& c : cases)
        EXPECT_EQ(fractalBaseColour(c.colour, c.scheme, c.variant), c.expected)
            << std::hex << c.colour << " scheme " << std::dec << c.scheme << " variant " << c.variant;
}

// Builds a colouring whose line colour is black and whose background is white by default. It also
// gets a four-row table with rows that are easy to tell apart; the table-scheme cases count on
// there being exactly four rows.
FractalColouring colouring(const FractalSettings& s, uint32_t line = kBlack, uint32_t background = kWhite,
    const std::vector<ColorRow>& table = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}})
{
    return FractalColouring(s, line, background, table);
}

// An outcome of n steps with a fixed measure of 100; the escaped cases vary only the step count.
FractalOutcome escapedAfter(int n)
{
    return {n, 100.0f};
}

TEST(FractalColours, DefaultEscapedPixelsRunFromRedToWhite)
{
    FractalSettings s;
    FractalColouring c = colouring(s);
    for (int n = 1; n <= 64; ++n) {
        // With the default settings, the fraction n/64 is raised to the power 0.25. For n = 16
        // that gives 0.7071, and 255 x 0.7071 = 180.3 rounds to 180, so the pixel is rgb(255, 180,
        // 180).
        const int g = int(std::lround(255.0f * std::pow(float(n) / 64.0f, 0.25f)));
        EXPECT_EQ(c.colourOf(escapedAfter(n)), rgb(255, g, g)) << n;
    }
    EXPECT_EQ(c.colourOf(escapedAfter(64)), kWhite);
}

TEST(FractalColours, DefaultInsidePixelsAreTheWhiteBackground)
{
    FractalSettings s;
    FractalColouring c = colouring(s);
    // Inside pixels are given 65 steps, one more than the 64 iterations. Measures from 0 to 20 all
    // still give the background colour.
    for (float m : {0.0f, 1.0f, 3.9f, 4.0f, 20.0f})
        EXPECT_EQ(c.colourOf({65, m}), kWhite) << m;
}

struct RampCase {
    const char* what;
    int scheme, variant, ramp;
    int n; // of 64
    uint32_t expected;
};

class EscapedRamp : public ::testing::TestWithParam<RampCase> { };

TEST_P(EscapedRamp, FollowsSchemeVariantAndShape)
{
    const RampCase& r = GetParam();
    FractalSettings s;
    s.escapedScheme = r.scheme;
    s.escapedVariant = r.variant;
    s.escapedRamp = r.ramp;
    // This line colour reduces to red and this background reduces to blue; scheme 5 takes the
    // background as its base.
    FractalColouring c = colouring(s, rgb(200, 100, 50), rgb(0, 0, 200));
    EXPECT_EQ(c.colourOf(escapedAfter(r.n)), r.expected) << r.what;
}

// Ramp 3 is linear: 32/64 = 0.5, and 127.5 rounds to 128 towards white but to 127 towards black.
// Ramp 4 squares the fraction, 0.25^2 x 255 = 15.9 giving 16. Ramp 0 takes the eighth root,
// (1/64)^(1/8) = 0.5946, which gives 151.6 and so 152.
const RampCase kRamps[] = {
    {"line colour reduced, towards white, half way linear", 3, 0, 3, 32, rgb(255, 128, 128)},
    {"square of a quarter", 3, 0, 4, 16, rgb(255, 16, 16)},
    {"square root of a quarter", 3, 0, 2, 16, rgb(255, 128, 128)},
    {"eighth root of 1/64", 3, 0, 0, 1, rgb(255, 152, 152)},
    {"towards black reaches black", 3, 1, 3, 64, kBlack},
    {"towards black half way", 3, 1, 3, 32, rgb(127, 0, 0)},
    {"reversed: white at the start", 3, 2, 3, 0, kWhite},
    {"reversed: the base at the end", 3, 2, 3, 64, rgb(255, 0, 0)},
    {"unreduced line colour at the end", 3, 4, 3, 64, kWhite},
    {"unreduced line colour towards black at the start", 3, 5, 3, 0, rgb(200, 100, 50)},
    {"inverted reduced line colour", 4, 0, 3, 0, rgb(0, 255, 255)},
    {"background colour base", 5, 1, 3, 32, rgb(0, 0, 127)},
};
INSTANTIATE_TEST_SUITE_P(Ramps, EscapedRamp, ::testing::ValuesIn(kRamps));

// Scheme 0 gives no colour, so the pixel is left out. Scheme 1 gives black even with a white line
// colour, and scheme 2 gives the background colour.
TEST(FractalColours, FlatSchemesAndLeftOutPixels)
{
    FractalSettings s;
    s.escapedScheme = 0;
    s.insideScheme = 0;
    FractalColouring none = colouring(s);
    EXPECT_FALSE(none.colourOf(escapedAfter(10)));
    EXPECT_FALSE(none.colourOf({65, 1.0f}));

    s.escapedScheme = 1;
    s.insideScheme = 2;
    FractalColouring flat = colouring(s, kWhite, rgb(1, 2, 3));
    EXPECT_EQ(flat.colourOf(escapedAfter(10)), kBlack);
    EXPECT_EQ(flat.colourOf({65, 1.0f}), rgb(1, 2, 3));
    s.escapedScheme = 2;
    s.insideScheme = 1;
    FractalColouring swapped = colouring(s, kWhite, rgb(1, 2, 3));
    EXPECT_EQ(swapped.colourOf(escapedAfter(10)), rgb(1, 2, 3));
    EXPECT_EQ(swapped.colourOf({65, 1.0f}), kBlack);
}

TEST(FractalColours, TheDivisorLeavesOutPixelsWithFewSteps)
{
    FractalSettings s;
    s.escapedDivisor = 2; // entry 6 = 1: fewer than 32 of 64 steps stay unpainted
    FractalColouring c = colouring(s);
    EXPECT_FALSE(c.colourOf(escapedAfter(31)));
    EXPECT_TRUE(c.colourOf(escapedAfter(32)));
    s.escapedDivisor = 65; // entry 6 = entry 5: none left out
    FractalColouring all = colouring(s);
    EXPECT_TRUE(all.colourOf(escapedAfter(1)));
}

TEST(FractalColours, TableSchemeTakesRowsOneToN)
{
    FractalSettings s;
    s.escapedScheme = 6;
    s.insideScheme = 6;
    FractalColouring c = colouring(s);
    EXPECT_EQ(c.colourOf(escapedAfter(64)), rgb(10, 11, 12)); // row N
    EXPECT_EQ(c.colourOf(escapedAfter(1)), rgb(1, 2, 3)); // GINTEG 0 counts as row 1
    EXPECT_EQ(c.colourOf(escapedAfter(32)), rgb(4, 5, 6)); // 0.5 x 4 = row 2
    EXPECT_EQ(c.colourOf({65, 3.0f}), rgb(7, 8, 9)); // 0.75 x 4
    EXPECT_EQ(c.colourOf({65, 400.0f}), rgb(10, 11, 12)); // above the limit: row N
    // An infinite or NaN measure takes the last row, just like a measure above the limit.
    EXPECT_EQ(c.colourOf({65, INFINITY}), rgb(10, 11, 12));
    EXPECT_EQ(c.colourOf({65, NAN}), rgb(10, 11, 12));
}

TEST(FractalColours, EscapedRainbowBands)
{
    // nmax 60: unit 20.
    EXPECT_EQ(fractalRainbow(10, 20), rgb(0, 128, 255));
    // 30 / 20 = 1.5 units, half way through the second band.
    EXPECT_EQ(fractalRainbow(30, 20), rgb(0, 255, 127));
    EXPECT_EQ(fractalRainbow(60, 20), rgb(255, 0, 0));
    // 50 / 20 = 2.5 units, half way through the third band from green to red.
    EXPECT_EQ(fractalRainbow(50, 20), rgb(128, 127, 0));
    EXPECT_EQ(fractalRainbow(0, 20), rgb(0, 0, 255));
    // Beyond three units the colour stays at red.
    EXPECT_EQ(fractalRainbow(61, 20), rgb(255, 0, 0));
    FractalSettings s;
    s.iterations = 60;
    // A divisor one above the iterations leaves no pixel out, as 65 does for 64.
    s.escapedDivisor = 61;
    s.escapedScheme = 7;
    FractalColouring c = colouring(s);
    EXPECT_EQ(c.colourOf(escapedAfter(10)), rgb(0, 128, 255));
    EXPECT_EQ(c.colourOf(escapedAfter(60)), rgb(255, 0, 0));
}

TEST(FractalColours, InsideRainbowSetsItsUnitAtTheFirstPixelAndAfterZero)
{
    FractalSettings s;
    s.insideScheme = 7;
    FractalColouring c = colouring(s);
    // First inside pixel with m = 0: blue, and the unit is set again next time.
    EXPECT_EQ(c.colourOf({65, 0.0f}), rgb(0, 0, 255));
    // m / limit = 0.6: unit 0.2, v = 0.6 = 3 units: the top of the third band.
    EXPECT_EQ(c.colourOf({65, 2.4f}), rgb(255, 0, 0));
    // v = 0.1 = half a unit.
    EXPECT_EQ(c.colourOf({65, 0.4f}), rgb(0, 128, 255));
    // v = 4.0 > 3 units: its reciprocal 0.25 lies in the second band (1.25 units).
    EXPECT_EQ(c.colourOf({65, 16.0f}), rgb(0, 255, 191));
}

TEST(FractalColours, AnEscapeLimitOfZeroGivesTheInsideRatioOne)
{
    FractalSettings s;
    // The inside ratio is m divided by the limit; with a limit of zero, the code uses a ratio of
    // one instead of dividing.
    s.escapeLimit = 0.0f;
    s.insideRamp = 3;
    // Ramp at 1.0: white; table row N; rainbow of unit 1/3 at v = 1: red.
    const struct {
        int scheme;
        uint32_t expected;
    } cases[] = {{3, kWhite}, {6, rgb(10, 11, 12)}, {7, rgb(255, 0, 0)}};
    for (const auto& c : cases) {
        s.insideScheme = c.scheme;
        FractalColouring colours = colouring(s);
        EXPECT_EQ(colours.colourOf({65, 0.0f}), c.expected) << c.scheme;
    }
}

// Ramp 3 from red: a ratio of 2 is clamped to 1 and gives white, and a ratio of -1 is clamped to 0
// and leaves red.
TEST(FractalColours, ARampRatioIsKeptBetweenZeroAndOne)
{
    const RgbComponents red{255, 0, 0};
    EXPECT_EQ(fractalRamp(red, 2.0f, 3, 0), kWhite);
    EXPECT_EQ(fractalRamp(red, -1.0f, 3, 0), rgb(255, 0, 0));
}

} // namespace fractal_colours_test
