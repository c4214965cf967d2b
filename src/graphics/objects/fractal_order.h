// The order in which a fractal drawing visits its pixels: rows from the
// bottom up (0), from the top down (1), alternately from both ends (2), a
// square spiral from the centre (3), or one random free pixel per column in
// each sweep (4). Row 0 is the bottom row.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace graphics {

struct FractalPixel {
    int32_t col = 0;
    int32_t row = 0;
    friend constexpr bool operator==(const FractalPixel&, const FractalPixel&) = default;
};

class FractalPixelOrder {
public:
    // `random` gives numbers from 0 up to 1 for order 4. When the buffer of
    // order 4 cannot be had (or would exceed two gigapixels), the order
    // falls back to rows from the bottom up.
    FractalPixelOrder(int32_t order, int32_t width, int32_t height, std::function<double()> random);

    // The order in use (4 may have fallen back to 0).
    int32_t order() const { return m_order; }

    // The pixel of outer step s (0 to h - 1) and inner step t (0 to w - 1).
    // The spiral passes over its positions outside the area here.
    FractalPixel pixel(int32_t s, int32_t t);

    // The spiral's direction flag; always true for the other orders.
    bool positive() const { return m_positive; }

private:
    FractalPixel spiralStep();
    int32_t randomRow(int32_t col);

    int32_t m_order;
    int32_t m_width;
    int32_t m_height;
    std::function<double()> m_random;

    // Order 2.
    int32_t m_parity = 0;
    int32_t m_middle = 0;

    // Order 3.
    int32_t m_row = 0;
    int32_t m_col = 0;
    int64_t m_count = 0;
    int64_t m_leg = 0;
    int64_t m_legStep = 0;
    bool m_positive = true;
    bool m_vertical = true;

    // Order 4: one byte per pixel, column after column; 1 = taken.
    std::vector<uint8_t> m_taken;
};

} // namespace graphics
