#include "cell_locator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace sondrik {

namespace {

// Far more than the rounding with which cellOf() places a point near a cell
// edge, relative to the size of the sub-grid's coordinates.
double placementMargin(const SubGrid& grid)
{
    return 1e-12
        * (1 + std::abs(grid.south) + std::abs(grid.north) + std::abs(grid.east) + std::abs(grid.west));
}

// Whether two boxes (arc-seconds, longitude positive west) share a point.
bool touches(const auto& a, const auto& b)
{
    return a.south <= b.north && b.south <= a.north && a.east <= b.west && b.east <= a.west;
}

// Whether box a lies in box b.
bool within(const auto& a, const auto& b)
{
    return a.south >= b.south && a.north <= b.north && a.east >= b.east && a.west <= b.west;
}

// The exponent bits of both shifts of a node (host byte order), each plus
// one unit: bit 31 or 63 of the sum is set exactly when that shift's
// exponent bits are all set, i.e. when it is infinite or NaN. No carry
// crosses from one word into the other, so the nodes can be tested at once.
uint64_t shiftsNotFinite(const uint8_t* node)
{
    constexpr uint64_t exponents = 0x7F8000007F800000u;
    constexpr uint64_t exponentUnits = 0x0080000000800000u;
    uint64_t bits;
    std::memcpy(&bits, node, sizeof bits);
    return (bits & exponents) + exponentUnits;
}

// Whether the eight shifts of a cell's two pairs of corner nodes are finite.
bool shiftsFinite(const uint8_t* southPair, const uint8_t* northPair)
{
    constexpr uint64_t carries = 0x8000000080000000u;
    const uint64_t sums = shiftsNotFinite(southPair) | shiftsNotFinite(southPair + kNodeSize)
        | shiftsNotFinite(northPair) | shiftsNotFinite(northPair + kNodeSize);
    return (sums & carries) == 0;
}

} // namespace

CellLocator::CellLocator(const Ntv2File& file)
    : m_file(file)
    , m_reach(file.subGrids().size())
{ }

CellLocator::~CellLocator() = default;

// Inline into search(), their one caller, which every new cell passes.
inline const SubGrid* CellLocator::subGridAt(double latSec, double lonWestSec) const
{
    const auto& grids = m_file.subGrids();
    const SubGrid* found = nullptr;
    for (int top : m_file.topLevel()) {
        if (grids[size_t(top)].contains(latSec, lonWestSec)) {
            found = &grids[size_t(top)];
            break;
        }
    }
    for (bool descended = found != nullptr; descended;) {
        descended = false;
        for (int child : found->children) {
            if (grids[size_t(child)].contains(latSec, lonWestSec)) {
                found = &grids[size_t(child)];
                descended = true;
                break;
            }
        }
    }
    return found;
}

void CellLocator::load(const SubGrid& grid, int64_t row, int64_t column)
{
    // The south-east and south-west corners are neighbouring nodes, and so
    // are the north-east and north-west ones.
    const uint64_t south = Ntv2File::valueOffset(grid, row * grid.columns + column, NodeValue::LatShift);
    const uint64_t north = south + uint64_t(grid.columns) * kNodeSize;
    constexpr uint64_t kPair = 2 * kNodeSize;
    const ByteOrder host = std::endian::native == std::endian::little ? ByteOrder::Little : ByteOrder::Big;
    if (m_file.byteOrder() == host) {
        m_cell.southPair = m_file.bytes().data() + south;
        m_cell.northPair = m_file.bytes().data() + north;
    } else {
        const ByteReader in = m_file.reader();
        for (uint64_t offset = 0; offset < kPair; offset += 4) {
            const float southValue = in.f32(south + offset);
            const float northValue = in.f32(north + offset);
            std::memcpy(m_decoded + offset, &southValue, 4);
            std::memcpy(m_decoded + kPair + offset, &northValue, 4);
        }
        m_cell.southPair = m_decoded;
        m_cell.northPair = m_decoded + kPair;
    }
    m_cell.grid = &grid;
    m_cell.row = row;
    m_cell.column = column;
    m_cell.shiftsFinite = shiftsFinite(m_cell.southPair, m_cell.northPair);
    m_cell.ownerHasAccuracy = !std::isnan(m_cell.value(GridCell::SouthEast, NodeValue::LatAccuracy))
        && !std::isnan(m_cell.value(GridCell::SouthEast, NodeValue::LonAccuracy));
    m_reuse = Reuse::Unknown;
}

const GridCell* CellLocator::search(double latSec, double lonWestSec, CellPlace& place)
{
    const SubGrid* grid = subGridAt(latSec, lonWestSec);
    if (!grid)
        return nullptr;
    if (grid != m_cell.grid)
        m_gridOwnsItsPoints = reachOf(*grid).everyCell;
    const CellIndex index = cellOf(*grid, latSec, lonWestSec);
    place = index.place;
    if (grid == m_cell.grid && index.row == m_cell.row && index.column == m_cell.column) {
        // The same cell again. Whether it may answer without a search from
        // now on is worked out once, so a point in a new cell does not pay.
        if (m_reuse == Reuse::Unknown)
            m_reuse = wholeCellBelongs(*grid, index.row, index.column) ? Reuse::Yes : Reuse::No;
        return &m_cell;
    }
    load(*grid, index.row, index.column);
    return &m_cell;
}

bool CellLocator::wholeCellBelongs(const SubGrid& grid, int64_t row, int64_t column)
{
    const Reach& reach = reachOf(grid);
    if (reach.everyCell)
        return true;
    // Every point that cellOf() puts into this cell lies in this box; the
    // last row and column reach to the sub-grid's north and west edges.
    const double margin = placementMargin(grid);
    const Box cell{grid.south + double(row) * grid.latInc - margin,
        (row == grid.rows - 2 ? grid.north : grid.south + double(row + 1) * grid.latInc) + margin,
        grid.east + double(column) * grid.lonInc - margin,
        (column == grid.columns - 2 ? grid.west : grid.east + double(column + 1) * grid.lonInc) + margin};
    return within(cell, reach.within)
        && std::none_of(reach.shadows.begin(), reach.shadows.end(),
            [&](const Box& shadow) { return touches(cell, shadow); });
}

const CellLocator::Reach& CellLocator::reachOf(const SubGrid& grid)
{
    const auto& grids = m_file.subGrids();
    const size_t index = size_t(&grid - grids.data());
    if (m_reach[index])
        return *m_reach[index];

    constexpr double infinity = std::numeric_limits<double>::infinity();
    auto reach = std::make_unique<Reach>();
    reach->within = {-infinity, infinity, -infinity, infinity};
    const double margin = placementMargin(grid);
    const Box own{grid.south - margin, grid.north + margin, grid.east - margin, grid.west + margin};
    auto shadowIfTouching = [&](int other) {
        const SubGrid& g = grids[size_t(other)];
        if (touches(g, own))
            reach->shadows.push_back({g.south, g.north, g.east, g.west});
    };
    // Any child that holds a point takes it; so does a sub-grid that the
    // search tries before this one or one of its ancestors.
    for (int child : grid.children)
        shadowIfTouching(child);
    for (int level = int(index);;) {
        const int parent = grids[size_t(level)].parentIndex;
        for (int earlier : parent >= 0 ? grids[size_t(parent)].children : m_file.topLevel()) {
            if (earlier == level)
                break;
            shadowIfTouching(earlier);
        }
        if (parent < 0)
            break;
        const SubGrid& p = grids[size_t(parent)];
        Box& within = reach->within;
        within = {std::max(within.south, p.south), std::min(within.north, p.north),
            std::max(within.east, p.east), std::min(within.west, p.west)};
        level = parent;
    }
    reach->everyCell = reach->shadows.empty() && within(own, reach->within);
    m_reach[index] = std::move(reach);
    return *m_reach[index];
}

} // namespace sondrik
