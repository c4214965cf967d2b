// The thin line's pixels against the rule they follow, worked out one step
// at a time: step i along the major axis, the minor coordinate the nearest
// whole value of the exact line, ties toward the smaller one.
#include "win/gdi/raster/rasterizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using win::detail::appendLine;
using win::detail::Trace;

struct Pixel {
    long long x, y, step;
    bool operator==(const Pixel&) const = default;
};

// The pixels of the line from `from` towards `to` within one pixel around
// `limit`, by the rule: exact arithmetic in whole numbers, one division a step.
std::vector<Pixel> byTheRule(QPoint from, QPoint to, const QRect& limit, long long start)
{
    const long long dx = std::llabs(static_cast<long long>(to.x()) - from.x());
    const long long dy = std::llabs(static_cast<long long>(to.y()) - from.y());
    const long long major = std::max(dx, dy);
    std::vector<Pixel> pixels;
    for (long long i = 0; i < major; ++i) {
        // from + i / major of the way, the minor coordinate rounded with
        // ties downwards: floor((2 * major * exact + major - 1) / (2 * major)).
        const auto along = [&](long long a, long long b, long long d) {
            const long long twice = 2 * major * a + (b < a ? -1 : 1) * 2 * i * d + major - 1;
            return static_cast<long long>(std::floor(static_cast<long double>(twice) / (2 * major)));
        };
        const long long x = dx >= dy ? from.x() + (to.x() < from.x() ? -i : i) : along(from.x(), to.x(), dx);
        const long long y = dx >= dy ? along(from.y(), to.y(), dy) : from.y() + (to.y() < from.y() ? -i : i);
        if (x >= limit.left() - 1 && x <= limit.right() + 1 && y >= limit.top() - 1
            && y <= limit.bottom() + 1)
            pixels.push_back({x, y, start + i});
    }
    return pixels;
}

std::vector<Pixel> traced(const Trace& trace, size_t from)
{
    std::vector<Pixel> pixels;
    for (size_t i = from; i < trace.pixels.size(); ++i)
        pixels.push_back({trace.pixels[i].x(), trace.pixels[i].y(), trace.steps[i]});
    return pixels;
}

TEST(ThinLines, FollowTheRoundingRuleInEveryDirection)
{
    const QRect limit(-20, -15, 60, 50);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-60, 90);
    Trace trace;
    for (int n = 0; n < 20000; ++n) {
        const QPoint from(coordinate(random), coordinate(random));
        const QPoint to(coordinate(random), coordinate(random));
        const size_t before = trace.pixels.size();
        const long long start = trace.length;
        appendLine(trace, from, to, limit);
        ASSERT_EQ(traced(trace, before), byTheRule(from, to, limit, start))
            << "from " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
        ASSERT_EQ(trace.length - start, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    }
}

TEST(ThinLines, FarEndsCostOnlyThePixelsNearTheLimit)
{
    const QRect limit(0, 0, 100, 100);
    const struct {
        QPoint from, to;
    } cases[] = {
        {{-1000000000, 50}, {1000000000, 51}},
        {{50, 1000000000}, {49, -1000000000}},
        {{-1000000000, -1000000000}, {1000000000, 1000000000}},
    };
    for (const auto& c : cases) {
        Trace trace;
        appendLine(trace, c.from, c.to, limit);
        EXPECT_LE(trace.pixels.size(), 110u);
        EXPECT_FALSE(trace.pixels.empty());
        for (const QPoint& p : trace.pixels) {
            EXPECT_GE(p.x(), -1);
            EXPECT_LE(p.x(), 100);
        }
    }
}

} // namespace
