// The cells of the validity view: each sub-grid's cells whose centres the
// geodetic library accepts through the selected output file, filled in the
// sub-grid's colour, a nested sub-grid filled at once while no cell was
// rejected. Window events are processed through `pump` before every column
// and whenever `longestWithoutEvents` has passed within one; when the pump
// answers false the painting stops at once and draws nothing more.
#pragma once

#include "frame/globals.h"

#include <chrono>
#include <functional>
#include <vector>

namespace graphics {
class GRAPHICS;
}

namespace views {

// The sub-grid colours: (0, 255 - c, 255) with c = 20, 40, ..., 140 and
// again from 20 with the 8th sub-grid; outlines of cells larger than 4
// pixels 20 darker in green.
struct SubGridColours {
    int fillGreen = 0;
    int outlineGreen = 0;
};
SubGridColours subGridColours(std::size_t index); // index 0 for the first sub-grid

// Whether `row` lies wholly inside `outer` (touching edges count as inside).
bool liesInside(const frame::SubGridRecord& row, const frame::SubGridRecord& outer);

struct CellPainting {
    // Processes the window events; false when the painting must stop.
    std::function<bool()> pump;
    std::chrono::milliseconds longestWithoutEvents{50};
    // The clock the stretches without events are measured with.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

// Paints the cells of rows 2 and after of `rows` (row 1 is the overall
// extent) on `graphics`, whose world system is the view's; the library must
// have the output file selected. Returns false when the pump stopped it.
bool paintValidCells(graphics::GRAPHICS& graphics, const std::vector<frame::SubGridRecord>& rows,
    const CellPainting& painting);

} // namespace views
