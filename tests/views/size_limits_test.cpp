// The views' least size: applied on every resize, height before width, and
// never asked again for a size the window manager gave back instead.
#include "views/size_limits.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using views::SizeLimits;
using views::WindowPlace;

constexpr int kLeastWidth = 260;
constexpr int kScreenHeight = 768;

struct Case {
    const char* what;
    WindowPlace now;
    std::optional<WindowPlace> asked;
};

TEST(SizeLimits, TooLowSpringsBackFirstThenTooNarrow)
{
    const Case cases[] = {
        {"large enough", {{50, 50}, {500, 500}}, std::nullopt},
        {"exactly the least size", {{50, 50}, {kLeastWidth, 300}}, std::nullopt},
        {"too low", {{50, 50}, {500, 120}}, WindowPlace{{50, 50}, {500, 300}}},
        {"too low, its top would leave the screen", {{50, 600}, {500, 120}},
            WindowPlace{{50, kScreenHeight - 300}, {500, 300}}},
        {"too narrow", {{50, 50}, {100, 400}}, WindowPlace{{50, 50}, {kLeastWidth, 400}}},
        {"too low and too narrow: the height first", {{50, 50}, {100, 100}},
            WindowPlace{{50, 50}, {100, 300}}},
    };
    for (const Case& each : cases) {
        SizeLimits limits;
        EXPECT_EQ(limits.correction(each.now, kLeastWidth, kScreenHeight), each.asked) << each.what;
    }
}

TEST(SizeLimits, TheWidthFollowsInTheResizeThatTheHeightCorrectionCauses)
{
    SizeLimits limits;
    ASSERT_TRUE(limits.correction({{50, 50}, {100, 100}}, kLeastWidth, kScreenHeight));
    EXPECT_EQ(limits.correction({{50, 50}, {100, 300}}, kLeastWidth, kScreenHeight),
        (WindowPlace{{50, 50}, {kLeastWidth, 300}}));
    EXPECT_EQ(limits.correction({{50, 50}, {kLeastWidth, 300}}, kLeastWidth, kScreenHeight), std::nullopt);
}

// A window manager that answers every resize with a size of its own: the
// corrections it provokes, counted until it stops asking or 100 rounds.
int correctionsAgainst(SizeLimits& limits, WindowPlace tile, bool takesTheSizeFirst)
{
    int corrections = 0;
    WindowPlace now = tile;
    for (int round = 0; round < 100; ++round) {
        const std::optional<WindowPlace> asked = limits.correction(now, kLeastWidth, kScreenHeight);
        if (!asked)
            return corrections;
        ++corrections;
        if (takesTheSizeFirst) {
            // It takes the size, then puts its tile back.
            if (limits.correction(*asked, kLeastWidth, kScreenHeight))
                ++corrections;
        }
        now = tile;
    }
    return corrections;
}

TEST(SizeLimits, AWindowManagerRefusingTheCorrectionEndsTheResizing)
{
    for (const bool takesFirst : {false, true}) {
        for (const WindowPlace tile : {WindowPlace{{0, 0}, {640, 200}}, WindowPlace{{0, 0}, {100, 200}},
                 WindowPlace{{0, 0}, {100, 500}}}) {
            SizeLimits limits;
            const int corrections = correctionsAgainst(limits, tile, takesFirst);
            EXPECT_GE(corrections, 1);
            EXPECT_LE(corrections, 2) << tile.size.width << " x " << tile.size.height
                                      << (takesFirst ? ", taken first" : ", refused");
        }
    }
}

TEST(SizeLimits, TheUsersNextSizeIsCorrectedAgain)
{
    SizeLimits limits;
    const WindowPlace tile{{0, 0}, {640, 200}};
    ASSERT_TRUE(limits.correction(tile, kLeastWidth, kScreenHeight));
    ASSERT_FALSE(limits.correction(tile, kLeastWidth, kScreenHeight)) << "refused: left alone";
    EXPECT_EQ(limits.correction({{0, 0}, {640, 250}}, kLeastWidth, kScreenHeight),
        (WindowPlace{{0, 0}, {640, 300}}));
}

} // namespace
