// The automatic zoom of the fractal drawing: where the window of a drawing
// comes from, the scoring of detail along the pixel rows, and the next zoom
// window around the row segment with the most detail.
#pragma once

#include "graphics/context/graphics_state.h"
#include "graphics/objects/fractal_parameters.h"

#include <cstdint>
#include <optional>

namespace graphics {

struct FractalWindow {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    friend constexpr bool operator==(const FractalWindow&, const FractalWindow&) = default;
};

// Zoom modes 1 and 3 score detail and store a new zoom window.
inline bool fractalZoomScores(int32_t zoomMode)
{
    return zoomMode == 1 || zoomMode == 3;
}

// The window of entries 1 to 4 put in order, or, by the zoom mode, the
// stored zoom window (modes 2 and 3) or the last drawing's window (mode 4)
// when one is stored (its top is not 0.0), taken as it is.
FractalWindow fractalDrawingWindow(const FractalSettings& settings, const PlaneWindow& stored);

// The detail along the pixel rows, scored segment by segment.
class FractalDetailScore {
public:
    FractalDetailScore(int32_t measure, int32_t segments, int32_t width);

    // One visited pixel right after its iteration; `positive` is the
    // spiral's direction flag (true for the other orders).
    void score(int32_t col, int32_t row, int32_t steps, int32_t iterations, bool positive);

    int32_t segmentWidth() const { return m_segment; }
    float centreColumn() const { return m_centreCol; }
    float centreRow() const { return m_centreRow; }

private:
    int32_t m_measure;
    int32_t m_segment;
    int32_t m_width;
    int64_t m_score = 0;
    int64_t m_best = 0;
    int32_t m_lastRow = -1;
    int32_t m_previous = 0;
    float m_centreCol = 0.0f;
    float m_centreRow = 0.0f;
};

// The frame of the new zoom window in pixels of the area (corner 0, 0).
struct FractalFrame {
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    int32_t top = 0;
    friend constexpr bool operator==(const FractalFrame&, const FractalFrame&) = default;
};

// Stores the next zoom window in `plane` (or clears it: top 0.0) from the
// scored centre and returns the frame to draw when `frame` asks for one and
// a window was stored. An area of no width or height stores no window.
std::optional<FractalFrame> fractalZoomStep(const FractalDetailScore& detail, const FractalWindow& window,
    int32_t width, int32_t height, bool frame, PlaneWindow& plane);

} // namespace graphics
