#include "views/validity_cells.h"

#include "graphics/context/graphics.h"
#include "sondrik.h"

#include <cmath>
#include <cstdint>

namespace views {

namespace {

// Coordinate system and datums of the cell test: degrees, from the selected
// file's source datum to its target datum.
constexpr int16_t kDegrees = 6;
constexpr int16_t kSourceDatum = 208;
constexpr int16_t kTargetDatum = 209;
// How many cells pass between two looks at the clock.
constexpr int kCellsBetweenClockLooks = 64;
// A cell at most this many pixels wide or high shows no grid lines.
constexpr double kPlainCellPixels = 4.0;
// The alignment of a cell's rectangle: centred on the cell's centre.
constexpr int kCentred = 10;

bool cellIsValid(double x, double y)
{
    double xOut = 0;
    double yOut = 0;
    return coordtrans4(x, y, kDegrees, kSourceDatum, &xOut, &yOut, kDegrees, kTargetDatum, 0) != 0;
}

// Cells along a side: the side's length in increments, rounded.
long cellCount(double from, double to, double increment)
{
    return static_cast<long>(std::floor(std::abs(to - from) / increment + 0.5));
}

} // namespace

SubGridColours subGridColours(std::size_t index)
{
    const int c = 20 * static_cast<int>(index % 7 + 1);
    return {255 - c, 235 - c};
}

bool liesInside(const frame::SubGridRecord& row, const frame::SubGridRecord& outer)
{
    return row.south >= outer.south && row.north <= outer.north && row.west >= outer.west
        && row.east <= outer.east;
}

bool paintValidCells(
    graphics::GRAPHICS& graphics, const std::vector<frame::SubGridRecord>& rows, const CellPainting& painting)
{
    std::chrono::steady_clock::time_point lastPump = painting.now();
    const auto pump = [&] {
        lastPump = painting.now();
        return painting.pump();
    };
    bool rejected = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const frame::SubGridRecord& row = rows[i];
        const SubGridColours colours = subGridColours(i - 1);
        graphics.SETFILLCOLOR(gui::COLOR(0, colours.fillGreen, 255));
        // An increment of 0 (or less, or none) has no cells to paint.
        if (!(row.lonInc > 0) || !(row.latInc > 0))
            continue;
        const bool plain = graphics.world._FFACTORX <= kPlainCellPixels / row.lonInc
            || graphics.world._FFACTORY <= kPlainCellPixels / row.latInc;
        graphics.SETLINECOLOR(gui::COLOR(0, plain ? colours.fillGreen : colours.outlineGreen, 255));

        bool nested = false;
        for (std::size_t j = 1; !rejected && !nested && j < i; ++j)
            nested = liesInside(row, rows[j]);
        if (nested) {
            graphics.PAINTRECTANGLE(row.west, row.south, row.east - row.west, row.north - row.south, 1, 0);
            continue;
        }

        const long columns = cellCount(row.west, row.east, row.lonInc);
        const long cellRows = cellCount(row.south, row.north, row.latInc);
        int untilClockLook = kCellsBetweenClockLooks;
        for (long col = 1; col <= columns; ++col) {
            if (!pump())
                return false;
            const double x = row.west + col * row.lonInc - 0.5 * row.lonInc;
            // Cells without grid lines look the same filled one by one or as
            // one rectangle per run of valid cells in the column, which is
            // far quicker on a fine grid.
            long runStart = 0; // the first row of the run of valid cells; 0: none
            const auto endRun = [&](long next) {
                if (runStart == 0)
                    return;
                const double bottom = row.south + (runStart - 1) * row.latInc;
                const double height = (next - runStart) * row.latInc;
                graphics.PAINTRECTANGLE(x, bottom + 0.5 * height, row.lonInc, height, 1, kCentred);
                runStart = 0;
            };
            for (long r = 1; r <= cellRows; ++r) {
                if (--untilClockLook == 0) {
                    untilClockLook = kCellsBetweenClockLooks;
                    if (painting.now() - lastPump >= painting.longestWithoutEvents) {
                        endRun(r);
                        if (!pump())
                            return false;
                    }
                }
                const double y = row.south + r * row.latInc - 0.5 * row.latInc;
                if (!cellIsValid(x, y)) {
                    rejected = true;
                    endRun(r);
                } else if (!plain) {
                    graphics.PAINTRECTANGLE(x, y, row.lonInc, row.latInc, 1, kCentred);
                } else if (runStart == 0) {
                    runStart = r;
                }
            }
            endRun(cellRows + 1);
        }
    }
    return true;
}

} // namespace views
