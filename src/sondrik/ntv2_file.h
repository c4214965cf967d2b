// A checked, in-memory NTv2 grid-shift file.
//
// The file is kept as its bytes; node values are decoded on access in the
// file's own byte order, so a loaded file costs little more than its size.
#pragma once

#include "byte_buffer.h"
#include "byte_reader.h"
#include "error.h"
#include "file_io.h"

#include <cstdint>
#include <functional>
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
    // Checks a regular file from its headers alone, reading none of its
    // nodes: for copying the file piece by piece. The nodes of the result
    // read as zeros.
    static Result<Ntv2File> readHeaders(const InputFile& input);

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

    // The stored nodes of a sub-grid, kNodeSize bytes each, in the file's
    // byte order; writable for marking them.
    std::span<const uint8_t> nodeBytes(const SubGrid& grid) const
    {
        return bytes().subspan(size_t(grid.nodeOffset), size_t(grid.nodeCount()) * kNodeSize);
    }
    std::span<uint8_t> nodeBytes(const SubGrid& grid)
    {
        return m_bytes.span().subspan(size_t(grid.nodeOffset), size_t(grid.nodeCount()) * kNodeSize);
    }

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
    // Makes the bytes [offset, offset + length) of the file present, as far
    // as the file reaches.
    using Fetch = std::function<Status(uint64_t offset, uint64_t length)>;
    static Result<Ntv2File> parse(ByteBuffer bytes, std::string fileName, const Fetch& fetch);

    ByteBuffer m_bytes;
    std::string m_fileName;
    ByteOrder m_order = ByteOrder::Little;
    std::vector<SubGrid> m_subGrids;
    std::vector<int> m_topLevel;
};

} // namespace sondrik
