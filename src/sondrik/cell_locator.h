// The cell of an NTv2 file that holds a point, with its corner values.
//
// The sub-grid of a point is the first top-level sub-grid that contains it,
// then repeatedly its first child that does (edges inclusive); the cell is
// row floor((lat - S) / Δlat), column floor((lon_west - E) / Δlon), clamped to
// the last cell on the north and west edges.
//
// The locator remembers the last cell it found. A point that falls into that
// cell again is answered without the sub-grid search when the whole cell
// belongs to its sub-grid, which is known when the cell is found: no child and
// no sub-grid searched earlier touches it, and every ancestor holds it.
#pragma once

#include "ntv2_file.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sondrik {

// Where a point lies in its cell: fx towards the west, fy towards the north,
// both in [0, 1].
struct CellPlace {
    double fx;
    double fy;
};

// A cell and its four corner nodes.
struct GridCell {
    enum Corner { SouthEast, SouthWest, NorthEast, NorthWest };

    const SubGrid* grid = nullptr;
    int64_t row = 0;
    int64_t column = 0;
    bool shiftsFinite = false; // all four corners have finite shifts
    bool ownerHasAccuracy = false; // the owning (south-east) node has no NaN accuracy
    // The corners' four values each, in the host's byte order; shifts in
    // arc-seconds, the longitude shift positive west. Kept as the floats of
    // the file, so that finding a cell copies two runs of two nodes.
    float nodes[4][4] = {};

    double value(Corner corner, NodeValue which) const { return nodes[corner][size_t(which)]; }

    // Bilinear interpolation of a value at a place in the cell.
    double blend(NodeValue which, const CellPlace& at) const
    {
        return (1 - at.fy) * ((1 - at.fx) * value(SouthEast, which) + at.fx * value(SouthWest, which))
            + at.fy * ((1 - at.fx) * value(NorthEast, which) + at.fx * value(NorthWest, which));
    }
    // Its derivatives along fx and fy.
    double alongX(NodeValue which, const CellPlace& at) const
    {
        return (1 - at.fy) * (value(SouthWest, which) - value(SouthEast, which))
            + at.fy * (value(NorthWest, which) - value(NorthEast, which));
    }
    double alongY(NodeValue which, const CellPlace& at) const
    {
        return (1 - at.fx) * (value(NorthEast, which) - value(SouthEast, which))
            + at.fx * (value(NorthWest, which) - value(SouthWest, which));
    }
};

class CellLocator {
public:
    explicit CellLocator(const Ntv2File& file);
    ~CellLocator();
    CellLocator(const CellLocator&) = delete;
    CellLocator& operator=(const CellLocator&) = delete;

    // The cell holding (latSec, lonWestSec), arc-seconds with longitude
    // positive west, and the point's place in it; nullptr outside every
    // sub-grid. The cell stays valid until the next call.
    const GridCell* find(double latSec, double lonWestSec, CellPlace& place);

private:
    // Arc-seconds, longitude positive west: east < west.
    struct Box {
        double south, north, east, west;
    };
    // What decides whether a cell of a sub-grid belongs to it as a whole.
    struct Reach {
        Box within; // the intersection of its ancestors
        std::vector<Box> shadows; // children and earlier-searched sub-grids that touch it
        bool everyCell = false; // no shadows, and the ancestors hold the whole sub-grid
    };

    const SubGrid* subGridAt(double latSec, double lonWestSec) const;
    void load(const SubGrid& grid, int64_t row, int64_t column);
    bool wholeCellBelongs(const SubGrid& grid, int64_t row, int64_t column);
    const Reach& reachOf(const SubGrid& grid);

    const Ntv2File& m_file;
    std::vector<std::unique_ptr<Reach>> m_reach; // per sub-grid, made when first needed
    GridCell m_cell;
    bool m_cellReusable = false;
};

} // namespace sondrik
