// A checked, in-memory NTv2 grid-shift file.
//
// The file is kept as its bytes; node values are decoded on access in the
// file's own byte order, so a loaded file costs little more than its size.
#pragma once

#include "byte_buffer.h"
#include "byte_reader.h"
#include "error.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sondrik {

inline constexpr size_t kRecordSize = 16;
inline constexpr size_t kHeaderRecords = 11; // both the overview and every sub-grid header
inline constexpr size_t kHeaderSize = kRecordSize * kHeaderRecords;
inline constexpr size_t kNodeSize = 16; // four float32: lat shift, lon shift, lat accuracy, lon accuracy

// Records of the sub-grid header, in file order.
enum class SubGridRecord {
    Name,
    Parent,
    Created,
    Updated,
    SLat,
    NLat,
    ELong,
    WLong,
    LatInc,
    LongInc,
    GsCount
};

enum class NodeValue { LatShift, LonShift, LatAccuracy, LonAccuracy };
// The two values of a node that are marked together.
enum class NodePair { Shifts, Accuracies };

// One sub-grid. Angles are arc-seconds as stored: longitudes positive west.
// Rows run south to north, columns east to west; node k = row * columns + column.
struct SubGrid {
    std::string name;
    std::string parent;
    double south = 0, north = 0, east = 0, west = 0, latInc = 0, lonInc = 0;
    double latIncReciprocal = 0, lonIncReciprocal = 0; // 1 / latInc, 1 / lonInc
    int32_t columns = 0;
    int32_t rows = 0;
    uint64_t headerOffset = 0;
    uint64_t nodeOffset = 0;
    int parentIndex = -1; // -1 for a top-level sub-grid
    std::vector<int> children; // in file order

    int64_t nodeCount() const { return int64_t(columns) * rows; }
    int64_t cellCount() const { return int64_t(columns - 1) * (rows - 1); }
    bool contains(double latSec, double lonWestSec) const
    {
        return latSec >= south && latSec <= north && lonWestSec >= east && lonWestSec <= west;
    }
    // Cell centres, the points at which a cell is judged: latitude in degrees,
    // longitude in degrees east.
    double cellCentreLat(int64_t row) const { return (south + (double(row) + 0.5) * latInc) / 3600.0; }
    double cellCentreLon(int64_t column) const { return -(east + (double(column) + 0.5) * lonInc) / 3600.0; }
};

class Ntv2File {
public:
    // Checks `bytes` as an NTv2 file; `fileName` names it in error texts.
    static Result<Ntv2File> parse(ByteBuffer bytes, std::string fileName);
    static Result<Ntv2File> parse(std::span<const uint8_t> bytes, std::string fileName);
    static Result<Ntv2File> read(const std::string& path);

    const std::string& fileName() const { return m_fileName; }
    ByteOrder byteOrder() const { return m_order; }
    std::span<const uint8_t> bytes() const { return m_bytes.span(); }
    ByteReader reader() const { return ByteReader(m_bytes.span(), m_order); }
    const std::vector<SubGrid>& subGrids() const { return m_subGrids; }
    const std::vector<int>& topLevel() const { return m_topLevel; }

    static uint64_t valueOffset(const SubGrid& grid, int64_t node, NodeValue which)
    {
        return grid.nodeOffset + uint64_t(node) * kNodeSize + uint64_t(which) * 4;
    }
    float value(const SubGrid& grid, int64_t node, NodeValue which) const
    {
        return reader().f32(valueOffset(grid, node, which));
    }

    // Marks a pair of values of `count` nodes from `firstNode` on (in one row)
    // as invalid: quiet NaNs in the file's byte order.
    void setNaN(const SubGrid& grid, int64_t firstNode, int64_t count, NodePair pair);

    // Whether any of the `count` float32 values from `offset` on is NaN.
    bool anyNaN(uint64_t offset, uint64_t count) const;

    // Whether the four corner nodes of cell (row, column) all have finite
    // shifts, and whether its owning node (the south-east corner) has finite
    // accuracies: the two conditions under which the cell is valid.
    bool cornersHaveShifts(const SubGrid& grid, int64_t row, int64_t column) const;
    bool ownerHasAccuracy(const SubGrid& grid, int64_t row, int64_t column) const;

    // The 8-byte label of the record at `offset`, and its value read as text,
    // both with unprintable bytes replaced; the value trimmed.
    std::string label(uint64_t recordOffset) const;
    std::string textValue(uint64_t recordOffset) const;

private:
    Ntv2File() = default;

    ByteBuffer m_bytes;
    std::string m_fileName;
    ByteOrder m_order = ByteOrder::Little;
    std::vector<SubGrid> m_subGrids;
    std::vector<int> m_topLevel;
};

} // namespace sondrik
