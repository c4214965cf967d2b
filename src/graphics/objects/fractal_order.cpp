#include "graphics/objects/fractal_order.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace graphics {

namespace {

// The largest buffer of the random order asked for: two gigapixels, far
// beyond any device. A larger area falls back to rows as a failed
// allocation does, without asking the allocator for absurd sizes.
constexpr int64_t kLargestRandomBuffer = int64_t(1) << 31;

} // namespace

FractalPixelOrder::FractalPixelOrder(
    int32_t order, int32_t width, int32_t height, std::function<double()> random)
    : m_order(order)
    , m_width(width)
    , m_height(height)
    , m_random(std::move(random))
{
    m_parity = height % 2;
    m_middle = (height - 1) >> 1;
    m_row = (height >> 1) - 1;
    m_col = width >> 1;
    if (m_order == 4) {
        const int64_t cells = int64_t(width) * int64_t(height);
        try {
            if (cells > kLargestRandomBuffer)
                m_order = 0;
            else if (width > 0 && height > 0)
                m_taken.assign(size_t(cells), 0);
        } catch (const std::bad_alloc&) {
            m_order = 0;
        } catch (const std::length_error&) {
            m_order = 0;
        }
        if (!m_random)
            m_order = 0;
    }
}

FractalPixel FractalPixelOrder::pixel(int32_t s, int32_t t)
{
    switch (m_order) {
    case 1:
        return {t, m_height - 1 - s};
    case 2: {
        const bool odd = (s % 2) != 0;
        const bool fromTop = s <= m_middle ? odd : !odd;
        return {t, fromTop ? m_height - 1 - s + m_parity : s};
    }
    case 3:
        for (;;) {
            const FractalPixel p = spiralStep();
            if (p.row >= 0 && p.row < m_height && p.col >= 0 && p.col < m_width)
                return p;
        }
    case 4:
        return {t, randomRow(t)};
    default:
        return {t, s};
    }
}

FractalPixel FractalPixelOrder::spiralStep()
{
    if (m_vertical)
        m_row += m_positive ? 1 : -1;
    else
        m_col += m_positive ? 1 : -1;
    const FractalPixel position{m_col, m_row};
    if (m_leg == 0) {
        m_leg = 1;
    } else if (m_count / m_leg > m_leg) {
        ++m_leg;
        m_legStep = 0;
        m_positive = !m_positive;
        m_vertical = true;
    }
    ++m_legStep;
    if (m_legStep == m_leg + 1)
        m_vertical = false;
    ++m_count;
    return position;
}

int32_t FractalPixelOrder::randomRow(int32_t col)
{
    // Cells of the column are numbered col * h + 1 to col * h + h.
    const int64_t h = m_height;
    const int64_t first = int64_t(col) * h + 1;
    const int64_t last = first + h - 1;
    double r = m_random();
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    const int64_t start = first + int64_t(r * double(h));
    int64_t cell = 0;
    for (int64_t c = start; c <= last && !cell; ++c)
        if (!m_taken[size_t(c - 1)])
            cell = c;
    for (int64_t c = start - 1; c >= first && !cell; --c)
        if (!m_taken[size_t(c - 1)])
            cell = c;
    if (!cell) // the column is full: more sweeps than rows were asked for
        return 0;
    m_taken[size_t(cell - 1)] = 1;
    return int32_t(cell % h);
}

} // namespace graphics
