// The cell of an NTv2 file that holds a point, with its corner values.
//
// The sub-grid of a point is the first top-level sub-grid that contains it,
// then repeatedly its first child that does (edges inclusive); the cell is
// row floor((lat - S) / Δlat), column floor((lon_west - E) / Δlon), clamped to
// the last cell on the north and west edges.
//
// The locator remembers the last cell it found. A point that falls into that
// cell again is answered without the sub-grid search when the whole cell
// belongs to its sub-grid: no child and no sub-grid searched earlier touches
// it, and every ancestor holds it. A point in another cell of that sub-grid
// is answered without the search when the same holds for the whole sub-grid,
// as it does for a file of one sub-grid.
#pragma once

#include "ntv2_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace sondrik {

// Where a point lies in its cell: fx towards the west, fy towards the north,
// both in [0, 1] (beyond 1 by rounding at most, in the last row or column,
// where a sub-grid's edge need not fall exactly on a whole cell).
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
    // The south pair of corner nodes (south-east, then south-west) and the
    // north pair as stored, in the host's byte order: in the file itself when
    // it has that order, else in a decoded copy the locator keeps. Shifts in
    // arc-seconds, the longitude shift positive west.
    const uint8_t* southPair = nullptr;
    const uint8_t* northPair = nullptr;

    float value(Corner corner, NodeValue which) const
    {
        const uint8_t* pair = corner == SouthEast || corner == SouthWest ? southPair : northPair;
        const size_t node = corner == SouthWest || corner == NorthWest ? 1 : 0;
        float result;
        std::memcpy(&result, pair + node * kNodeSize + size_t(which) * 4, sizeof result);
        return result;
    }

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
    // The coefficient of fx * fy in the interpolation: how far it is from
    // linear.
    double twist(NodeValue which) const
    {
        return double(value(SouthEast, which)) - value(SouthWest, which) - value(NorthEast, which)
            + value(NorthWest, which);
    }
};

// A cell of a sub-grid and a point's place in it.
struct CellIndex {
    int64_t row;
    int64_t column;
    CellPlace place;
};

// offset / increment, the place of a point in cells, as the product with the
// reciprocal: a division takes several times as long. Where the product lies
// so near a whole number that its rounding could put it on the other side,
// and where it is no usable number (from a denormal increment), the quotient
// decides, so that every point gets the cell the division gives it.
inline double cellsFromEdge(double offset, double increment, double reciprocal)
{
    const double product = offset * reciprocal;
    if (!(product < 0x1p52))
        return offset / increment;
    const double fraction = product - double(int64_t(product));
    const double guard = 1e-12 * (product + 1); // thousands of times the rounding of the product
    if (fraction < guard || fraction > 1 - guard)
        return offset / increment;
    return product;
}

// The cell of a point that lies in `grid`. Rows count from the south edge,
// columns from the east edge; a point on the north or west edge belongs to
// the last cell. Inside the sub-grid both coordinates are at least 0, so
// truncation is the floor.
inline CellIndex cellOf(const SubGrid& grid, double latSec, double lonWestSec)
{
    const double y = cellsFromEdge(latSec - grid.south, grid.latInc, grid.latIncReciprocal);
    const double x = cellsFromEdge(lonWestSec - grid.east, grid.lonInc, grid.lonIncReciprocal);
    const int64_t row = std::min<int64_t>(int64_t(y), grid.rows - 2);
    const int64_t column = std::min<int64_t>(int64_t(x), grid.columns - 2);
    return {row, column, {x - double(column), y - double(row)}};
}

class CellLocator {
public:
    explicit CellLocator(const Ntv2File& file);
    ~CellLocator();
    CellLocator(const CellLocator&) = delete;
    CellLocator& operator=(const CellLocator&) = delete;

    // The cell holding (latSec, lonWestSec), arc-seconds with longitude
    // positive west, and the point's place in it; nullptr outside every
    // sub-grid. The cell stays valid until the next call.
    // Whether every point that cellOf() puts into the cell last found
    // belongs to it, so that a point strictly inside it needs no search.
    bool keptCellIsWhole() const { return m_gridOwnsItsPoints || m_reuse == Reuse::Yes; }
    // Whether every point inside the sub-grid of the cell last found
    // belongs to that sub-grid: a property of the sub-grid alone.
    bool keptGridOwnsItsPoints() const { return m_gridOwnsItsPoints; }

    const GridCell* find(double latSec, double lonWestSec, CellPlace& place)
    {
        // Inline, since a run of points mostly ends here: in the kept cell,
        // or in another cell of a sub-grid that owns every point it holds.
        const SubGrid* grid = m_cell.grid;
        if (keptCellIsWhole() && grid->contains(latSec, lonWestSec)) {
            const CellIndex index = cellOf(*grid, latSec, lonWestSec);
            if (index.row == m_cell.row && index.column == m_cell.column) {
                place = index.place;
                return &m_cell;
            }
            if (m_gridOwnsItsPoints) {
                place = index.place;
                load(*grid, index.row, index.column);
                return &m_cell;
            }
        }
        return search(latSec, lonWestSec, place);
    }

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

    const GridCell* search(double latSec, double lonWestSec, CellPlace& place);
    const SubGrid* subGridAt(double latSec, double lonWestSec) const;
    void load(const SubGrid& grid, int64_t row, int64_t column);
    bool wholeCellBelongs(const SubGrid& grid, int64_t row, int64_t column);
    const Reach& reachOf(const SubGrid& grid);

    const Ntv2File& m_file;
    std::vector<std::unique_ptr<Reach>> m_reach; // per sub-grid, made when first needed
    GridCell m_cell;
    // The corner nodes of m_cell decoded, for a file not in the host's order.
    alignas(4) uint8_t m_decoded[4 * kNodeSize] = {};
    enum class Reuse { Unknown, Yes, No };
    Reuse m_reuse = Reuse::Unknown; // whether m_cell may answer without a search
    // Whether every point inside m_cell's sub-grid belongs to it, so that any
    // of its cells may answer without a search.
    bool m_gridOwnsItsPoints = false;
};

} // namespace sondrik
