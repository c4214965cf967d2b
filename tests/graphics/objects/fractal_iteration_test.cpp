// The single-precision iteration of the fractal drawing. The step counts are
// facts of the formula (worked out by hand and by a separate float32 script),
// counted as the drawing counts them: a point that starts beyond the limit
// has 1, an inside point has the limit plus one.
#include "graphics/objects/fractal_iteration.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using graphics::FractalOutcome;
using graphics::fractalPlaneCoordinate;
using graphics::FractalRule;
using graphics::iterateFractalPoint;

namespace {

struct EscapeCase {
    float x, y; // the pixel's point
    float cx, cy;
    int steps;
};

class MandelbrotEscape : public ::testing::TestWithParam<EscapeCase> { };

TEST_P(MandelbrotEscape, CountsTheStepsOfTheDefaultFormula)
{
    const EscapeCase& c = GetParam();
    EXPECT_EQ(iterateFractalPoint(c.x, c.y, c.cx, c.cy, FractalRule{}).steps, c.steps)
        << c.x << ", " << c.y << " with c " << c.cx << ", " << c.cy;
}

const EscapeCase kMandelbrot[] = {
    {0, 0, 0, 0, 65},
    {-1, 0, -1, 0, 65},
    {-2, 0, -2, 0, 65},
    {0.25f, 0, 0.25f, 0, 65},
    {0, 1, 0, 1, 65},
    {0.3f, 0.5f, 0.3f, 0.5f, 65},
    {1, 0, 1, 0, 3},
    {0.5f, 0, 0.5f, 0, 5},
    {2, 0, 2, 0, 2},
    {3, 0, 3, 0, 1},
    {-0.75f, 0.1f, -0.75f, 0.1f, 33},
};
INSTANTIATE_TEST_SUITE_P(Points, MandelbrotEscape, ::testing::ValuesIn(kMandelbrot));

// Julia-type set of c = 0: the open unit disc stays, |z| > 1 escapes.
const EscapeCase kJuliaOfZero[] = {
    {0, 0, 0, 0, 65},
    {0.5f, 0, 0, 0, 65},
    {0, -0.9f, 0, 0, 65},
    {0.6f, 0.7f, 0, 0, 65},
    {-0.999f, 0, 0, 0, 65},
    {1.5f, 0, 0, 0, 2},
    {0, 1.5f, 0, 0, 2},
    {1.1f, 0, 0, 0, 4},
    {3, 0, 0, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(JuliaOfZero, MandelbrotEscape, ::testing::ValuesIn(kJuliaOfZero));

TEST(FractalIteration, ReturnsTheLastMeasure)
{
    // 1 -> 2 -> 5: the measure that ended it is 25.
    EXPECT_EQ(iterateFractalPoint(1, 0, 1, 0, FractalRule{}).measure, 25.0f);
    // Starting beyond the limit: the starting measure.
    EXPECT_EQ(iterateFractalPoint(3, 0, 3, 0, FractalRule{}).measure, 9.0f);
}

struct KindCase {
    int formula;
    float x, y;
    float measure; // the starting point's measure of this kind after one step of z*z
};

class FractalKind : public ::testing::TestWithParam<KindCase> { };

// One step of z*z from (x, y) gives the measure of the kind on the squared
// point; the start is always measured as X + Y.
TEST_P(FractalKind, MeasuresTheEscapeByItsKind)
{
    const KindCase& c = GetParam();
    FractalRule rule;
    rule.formula = c.formula;
    rule.escapeLimit = 6.0f;
    rule.iterations = 2;
    rule.iterations = 1;
    const FractalOutcome one = iterateFractalPoint(c.x, c.y, 0, 0, rule);
    EXPECT_EQ(one.steps, 2);
    EXPECT_NEAR(one.measure, c.measure, 1e-5f) << "kind " << c.formula;
}

// From (0.5, 0.5) one step gives (0, 0.5): X = 0, Y = 0.25 (kinds 13 and 14
// floor X at 0.000001). From (0.6, 0.2): (0.32, 0.24), X = 0.1024, Y = 0.0576.
const KindCase kKinds[] = {
    {0, 0.6f, 0.2f, 0.1024f + 0.0576f},
    {1, 0.6f, 0.2f, 0.1024f},
    {2, 0.6f, 0.2f, 0.0576f},
    {3, 0.6f, 0.2f, 0.32f + 0.0576f},
    {4, 0.6f, 0.2f, 0.1024f + 0.24f},
    {5, 0.6f, 0.2f, 0.32f + 0.24f},
    {6, 0.6f, 0.2f, 0.4f},
    {7, 0.6f, 0.2f, 0.1024f * 0.1024f + 0.0576f},
    {8, 0.6f, 0.2f, 0.1024f + 0.0576f * 0.0576f},
    {9, 0.6f, 0.2f, 0.1024f * 0.1024f + 0.0576f * 0.0576f},
    {10, 0.6f, 0.2f, 0.16f * 0.16f},
    {11, 0.6f, 0.2f, 0.32f + 0.0576f * 0.0576f},
    {12, 0.6f, 0.2f, 0.1024f * 0.1024f + 0.24f},
    {13, 0.5f, 0.5f, 6.0f + 0.25f},
    {14, 0.5f, 0.5f, std::sqrt(6.0f) + 0.25f},
};
INSTANTIATE_TEST_SUITE_P(Kinds, FractalKind, ::testing::ValuesIn(kKinds));

TEST(FractalIteration, TheFlooredSquareIsTheNextStepsSquare)
{
    // Kind 13 from (0.5, 1) with c = (0.75, 0) and no mixed term: the first
    // step gives x = 0.25 - 1 + 0.75 = 0, whose square is floored to
    // 0.000001; the second step starts from that floor, so x becomes
    // 0.750001 rather than 0.75.
    FractalRule rule;
    rule.formula = 13;
    rule.escapeLimit = 7.0f; // above the 6.0 of the floored first step
    rule.iterations = 2;
    rule.factor = 0.0f;
    const FractalOutcome o = iterateFractalPoint(0.5f, 1.0f, 0.75f, 0.0f, rule);
    ASSERT_EQ(o.steps, 3);
    const float x2 = 0.000001f + 0.75f;
    EXPECT_FLOAT_EQ(o.measure, std::fabs(std::log10(x2 * x2)));
    EXPECT_NE(o.measure, std::fabs(std::log10(0.75f * 0.75f)));
}

TEST(FractalIteration, TheFactorWeighsTheMixedTerm)
{
    FractalRule rule;
    rule.factor = 0.0f; // y stays cy
    rule.iterations = 1;
    EXPECT_FLOAT_EQ(iterateFractalPoint(0.5f, 0.5f, 0, 0.1f, rule).measure, 0.0f + 0.01f);
}

struct CoordinateCase {
    float low, high, index;
    int count;
    float expected;
};

TEST(FractalIteration, PixelsSpreadFromFirstToLastAndAloneLieOnTheLowEdge)
{
    const CoordinateCase cases[] = {
        {-1.5f, 0.5f, 0, 100, -1.5f},
        {-1.5f, 0.5f, 99, 100, 0.5f},
        {-1.0f, 1.0f, 1, 3, 0.0f},
        {-1.5f, 0.5f, 0, 1, -1.5f}, // one pixel: no division by zero
        {-1.5f, 0.5f, 0, 0, -1.5f},
    };
    for (const CoordinateCase& c : cases) {
        const float v = fractalPlaneCoordinate(c.low, c.high, c.index, c.count);
        EXPECT_FALSE(std::isnan(v));
        EXPECT_FLOAT_EQ(v, c.expected) << c.index << " of " << c.count;
    }
}

} // namespace
