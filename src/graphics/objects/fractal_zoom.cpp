/*
 * Picks the plane window a drawing uses and the next zoom window. FractalDetailScore is fed every
 * pixel in drawing order and keeps the centre of the row segment with the most change.
 * fractalZoomStep centres a window one segment wide there, stores it in the plane's _R4 fields and
 * returns its pixel frame.
 */
#include "graphics/objects/fractal_zoom.h"

#include "graphics/context/whole.h"
#include "graphics/objects/fractal_iteration.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace graphics {

namespace {

// The least height by which a zoom must shrink the window.
constexpr float kLeastShrink = 0.00001f;

} // namespace

FractalWindow fractalDrawingWindow(const FractalSettings& s, const PlaneWindow& stored)
{
    FractalWindow w{s.top, s.bottom, s.left, s.right};
    if (w.top < w.bottom)
        std::swap(w.top, w.bottom);
    if (w.right < w.left)
        std::swap(w.right, w.left);
    // A stored top of 0.0 means no zoom window is stored; fractalZoomStep writes 0.0 there when it
    // finds none.
    if ((s.zoomMode == 2 || s.zoomMode == 3) && stored._R4TOP != 0.0f)
        w = {stored._R4TOP, stored._R4BOTTOM, stored._R4LEFT, stored._R4RIGHT};
    else if (s.zoomMode == 4 && stored._R4TOPV != 0.0f)
        w = {stored._R4TOPV, stored._R4BOTTOMV, stored._R4LEFTV, stored._R4RIGHTV};
    return w;
}

FractalDetailScore::FractalDetailScore(int32_t measure, int32_t segments, int32_t width)
    : m_measure(measure)
    , m_segment(segments > 0 ? width / segments : 0)
    , m_width(width)
{ }

void FractalDetailScore::score(int32_t col, int32_t row, int32_t steps, int32_t iterations, bool positive)
{
    // A new row restarts the score, and a segment boundary closes a segment and keeps its score if
    // it beats the best. With width 100 and 5 segments, boundaries fall at columns 0, 20, 40, 60,
    // 80 and 99.
    if (row != m_lastRow) {
        m_score = 0;
        m_lastRow = row;
    } else if (col == m_width - 1 || col == 0 || (m_segment == 0 ? col : col % m_segment) == 0) {
        if (m_score > m_best) {
            const int32_t half = m_segment >> 1;
            // The centre lies half a segment behind the boundary in the direction of travel; on a
            // positive pass, column 0 takes the segment at the row's end.
            if (positive)
                m_centreCol = static_cast<float>(col == 0 ? m_width - 1 - half : col - half);
            else
                m_centreCol = static_cast<float>(col + half);
            m_centreRow = static_cast<float>(row);
            m_best = m_score;
        }
        m_score = 0;
    }
    // A pixel that never escaped has iterations + 1 steps and scores nothing.
    if (steps != m_previous && steps <= iterations) {
        if (m_measure == 1)
            m_score += steps;
        else if (m_measure == 2)
            m_score += std::abs(int64_t(m_previous) - int64_t(steps));
        else
            m_score += 1;
        m_previous = steps;
    }
}

std::optional<FractalFrame> fractalZoomStep(const FractalDetailScore& detail, const FractalWindow& window,
    int32_t width, int32_t height, bool frame, PlaneWindow& plane)
{
    if (width <= 0 || height <= 0) {
        plane._R4TOP = 0.0f;
        return std::nullopt;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    int32_t seg = detail.segmentWidth();
    float centreCol = detail.centreColumn();
    float centreRow = detail.centreRow();
    // A centre column of 0.0 means no segment scored; the zoom then takes half the width around
    // the middle.
    if (centreCol == 0.0f) {
        seg = width >> 1;
        centreCol = w / 2.0f;
        centreRow = h / 2.0f;
    }
    const int32_t segH = whole(static_cast<float>(seg) * (h / w));
    // One pixel of width or height lies on the left or bottom edge.
    const float cx = fractalPlaneCoordinate(window.left, window.right, centreCol, width);
    const float cy = fractalPlaneCoordinate(window.bottom, window.top, centreRow, height);
    const float hw = (window.right - window.left) * (static_cast<float>(seg) / w) / 2.0f;
    const float hh = (window.top - window.bottom) * (static_cast<float>(segH) / h) / 2.0f;
    // A zoom that shrinks the height by less than kLeastShrink stores no window.
    if ((window.top - window.bottom) - 2.0f * hh < kLeastShrink) {
        plane._R4TOP = 0.0f;
        return std::nullopt;
    }
    plane._R4TOP = cy + hh;
    plane._R4BOTTOM = cy - hh;
    plane._R4RIGHT = cx + hw;
    plane._R4LEFT = cx - hw;
    if (!frame || plane._R4TOP == 0.0f)
        return std::nullopt;
    FractalFrame f;
    f.left = whole(centreCol - static_cast<float>(seg) / 2.0f);
    f.bottom = whole(centreRow - static_cast<float>(segH) / 2.0f);
    f.right = f.left + seg;
    f.top = f.bottom + segH;
    f.left = std::max(f.left, 0);
    f.right = std::min(f.right, width - 1);
    f.bottom = std::max(f.bottom, 0);
    f.top = std::min(f.top, height - 1);
    return f;
}

} // namespace graphics
