#include "graphics/objects/fractal_iteration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace graphics {

namespace {

// The smallest square the logarithmic measures take, so that log10 stays finite.
constexpr float kLeastSquare = 0.000001f;

template<int Kind> float measureOf(float X, float Y)
{
    if constexpr (Kind == 0)
        return X + Y;
    else if constexpr (Kind == 1)
        return X;
    else if constexpr (Kind == 2)
        return Y;
    else if constexpr (Kind == 3)
        return std::sqrt(X) + Y;
    else if constexpr (Kind == 4)
        return X + std::sqrt(Y);
    else if constexpr (Kind == 5)
        return std::sqrt(X) + std::sqrt(Y);
    else if constexpr (Kind == 6)
        return std::sqrt(X + Y);
    else if constexpr (Kind == 7)
        return X * X + Y;
    else if constexpr (Kind == 8)
        return X + Y * Y;
    else if constexpr (Kind == 9)
        return X * X + Y * Y;
    else if constexpr (Kind == 10)
        return (X + Y) * (X + Y);
    else if constexpr (Kind == 11)
        return std::sqrt(X) + Y * Y;
    else if constexpr (Kind == 12)
        return X * X + std::sqrt(Y);
    else if constexpr (Kind == 13)
        return std::fabs(std::log10(X)) + Y;
    else
        return std::sqrt(std::fabs(std::log10(X))) + Y;
}

// One loop per kind, so that the measure is not chosen again at every step.
template<int Kind> FractalOutcome iterate(float x, float y, float cx, float cy, const FractalRule& rule)
{
    float X = x * x;
    float Y = y * y;
    float m = X + Y;
    int32_t n = 1;
    const float k = rule.factor;
    const float limit = rule.escapeLimit;
    const int32_t nmax = rule.iterations;
    while (n <= nmax && m <= limit) {
        const float nextX = X - Y + cx;
        y = k * x * y + cy;
        x = nextX;
        X = x * x;
        if constexpr (Kind == 13 || Kind == 14)
            X = std::max(X, kLeastSquare);
        Y = y * y;
        m = measureOf<Kind>(X, Y);
        ++n;
    }
    return {n, m};
}

using Iterate = FractalOutcome (*)(float, float, float, float, const FractalRule&);

template<int... Kinds> constexpr auto iterations(std::integer_sequence<int, Kinds...>)
{
    return std::array<Iterate, sizeof...(Kinds)>{&iterate<Kinds>...};
}

constexpr auto kIterations = iterations(std::make_integer_sequence<int, 15>());

} // namespace

FractalOutcome iterateFractalPoint(float x, float y, float cx, float cy, const FractalRule& rule)
{
    const int kind = std::clamp(rule.formula, 0, int(kIterations.size()) - 1);
    return kIterations[size_t(kind)](x, y, cx, cy, rule);
}

} // namespace graphics
