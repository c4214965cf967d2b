// The pixel orders of the fractal drawing: the known sequences, and that
// every order visits every pixel of every area exactly once.
#include "graphics/objects/fractal_order.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using graphics::FractalPixel;
using graphics::FractalPixelOrder;

namespace {

// The engine sits behind a shared_ptr, so every copy of the returned function advances the same
// mt19937. Each call gives a uniform value in [0, 1), and the same seed always gives the same
// sequence, which keeps the random order repeatable.
std::function<double()> seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// Asks the order for sweep s (0..h-1) and step t (0..w-1) in that nesting and records the pixels
// in the order they are produced. When no generator is passed, it uses seed 7.
std::vector<FractalPixel> visits(int order, int w, int h, std::function<double()> random = seeded(7))
{
    FractalPixelOrder o(order, w, h, std::move(random));
    std::vector<FractalPixel> out;
    for (int s = 0; s < h; ++s)
        for (int t = 0; t < w; ++t)
            out.push_back(o.pixel(s, t));
    return out;
}

TEST(FractalOrder, AlternateRowsComeFromBothEnds)
{
    // The nine-row sequence is the ten-row one with its last row, 9, removed.
    const std::vector<int> ten{0, 8, 2, 6, 4, 5, 3, 7, 1, 9};
    const std::vector<int> nine{0, 8, 2, 6, 4, 5, 3, 7, 1};
    for (const auto& [h, rows] : {std::pair{10, ten}, std::pair{9, nine}}) {
        // With one column, each pixel's row alone tells the visits apart.
        const auto v = visits(2, 1, h);
        std::vector<int> got;
        for (const FractalPixel& p : v)
            got.push_back(p.row);
        EXPECT_EQ(got, rows) << "h = " << h;
    }
}

TEST(FractalOrder, TheSpiralWindsOutFromTheCentre)
{
    const std::vector<FractalPixel> threeByThree{
        {1, 1}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}};
    // On 3 x 3 the spiral starts at the centre cell 1 and ends in the corner (0, 2).
    EXPECT_EQ(visits(3, 3, 3), threeByThree);
    const std::vector<FractalPixel> tenStart{
        {5, 5}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {5, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 7}};
    const auto ten = visits(3, 10, 10);
    // An even side has no single centre, and index 5 of 0..9 is taken. Only the first ten visits
    // are checked.
    EXPECT_EQ(std::vector<FractalPixel>(ten.begin(), ten.begin() + 10), tenStart);
}

TEST(FractalOrder, RandomOrderAddsOnePixelToEveryColumnPerSweep)
{
    FractalPixelOrder o(4, 2, 2, seeded(3));
    ASSERT_EQ(o.order(), 4);
    const FractalPixel a = o.pixel(0, 0), b = o.pixel(0, 1);
    EXPECT_EQ(a.col, 0);
    EXPECT_EQ(b.col, 1);
    const FractalPixel c = o.pixel(1, 0), d = o.pixel(1, 1);
    // The second sweep must put a different row into each column than the first sweep did.
    EXPECT_NE(a.row, c.row);
    EXPECT_NE(b.row, d.row);
}

TEST(FractalOrder, RandomOrderAtTheTopOfTheGeneratorsRangeSearchesDownwards)
{
    // Always the last row first, then always searching down from it.
    const auto v = visits(4, 1, 4, [] { return 0.999999; });
    std::vector<int> rows;
    for (const FractalPixel& p : v)
        rows.push_back(p.row);
    // Cells 4, 3, 2, 1 of the column; cell 4 is row 4 mod 4 = 0.
    EXPECT_EQ(rows, (std::vector<int>{0, 3, 2, 1}));
}

TEST(FractalOrder, RandomOrderWithoutItsBufferFallsBackToRows)
{
    // Far too many pixels for memory: the buffer cannot be had.
    FractalPixelOrder huge(4, 1'000'000'000, 1'000'000'000, seeded(1));
    // order() reports 0 once the order has fallen back to rows. Sweep 3, step 5 then maps straight
    // to the pixel {5, 3}.
    EXPECT_EQ(huge.order(), 0);
    EXPECT_EQ(huge.pixel(3, 5), (FractalPixel{5, 3}));
}

TEST(FractalOrder, EveryOrderVisitsEveryPixelOnceOnEveryAreaUpTo40By40)
{
    for (int order = 0; order <= 4; ++order) {
        for (int w = 1; w <= 40; ++w) {
            for (int h = 1; h <= 40; ++h) {
                std::vector<int> seen(size_t(w * h), 0);
                bool inside = true;
                // w * 41 + h differs for every area up to 40 x 40, so each area gets its own fixed
                // seed.
                for (const FractalPixel& p : visits(order, w, h, seeded(unsigned(w * 41 + h)))) {
                    // A pixel outside the area is flagged and skipped, so it never indexes past
                    // the end of seen.
                    if (p.col < 0 || p.col >= w || p.row < 0 || p.row >= h) {
                        inside = false;
                        continue;
                    }
                    ++seen[size_t(p.row * w + p.col)];
                }
                ASSERT_TRUE(inside) << "order " << order << " " << w << " x " << h;
                // A count of exactly 1 means no pixel was missed and none was repeated. The
                // message gives the pixel as column, row.
                for (int i = 0; i < w * h; ++i)
                    ASSERT_EQ(seen[size_t(i)], 1)
                        << "order " << order << " " << w << " x " << h << " pixel " << i % w << ", " << i / w;
            }
        }
    }
}

} // namespace
