// Which cells of a sub-grid have their centre inside the polygons.
//
// A scanline fill along each row of cell centres: the edges that cross the
// row give, per record, the even-odd intervals of longitude that lie inside,
// and the cells whose centres fall into an interval are marked. The cost is
// rows x crossing edges + cells, independent of the polygons' total size.
#pragma once

#include "event_pump.h"
#include "ntv2_file.h"
#include "shapefile_polygons.h"

#include <cstdint>
#include <vector>

namespace sondrik {

class CellRasterizer {
public:
    explicit CellRasterizer(const std::vector<PolygonRecord>& polygons);

    // One byte per cell, index row * (columns - 1) + column: 1 inside, 0 outside.
    std::vector<uint8_t> insideCells(const SubGrid& grid, EventPump& pump) const;

private:
    // An edge with its lower end first; horizontal edges are left out, since
    // under the half-open rule they never cross a row.
    struct Edge {
        double yLow, yHigh;
        double xLow, xHigh;
        int32_t record;
        // Where the edge crosses latitude y. Computed from the lower end so
        // that an edge shared by two rings gives the same value for both.
        double crossing(double y) const { return xLow + (y - yLow) * (xHigh - xLow) / (yHigh - yLow); }
    };

    std::vector<Edge> m_edges; // sorted by yLow
};

} // namespace sondrik
