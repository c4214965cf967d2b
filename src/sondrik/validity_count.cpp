#include "validity_count.h"

#include "float_bits.h"
#include "ntv2_source.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace sondrik {

namespace {

// What a cell needs of a node, one bit each.
constexpr uint8_t kShiftsFinite = 1;
constexpr uint8_t kAccuraciesNotNaN = 2;

// The valid cells between two consecutive rows of node flags.
int64_t validCellsBetween(const std::vector<uint8_t>& south, const std::vector<uint8_t>& north)
{
    int64_t valid = 0;
    const size_t cells = south.size() - 1;
    for (size_t c = 0; c < cells; ++c) {
        const unsigned corners = south[c] & south[c + 1] & north[c] & north[c + 1];
        valid += (corners & kShiftsFinite) & ((south[c] & kAccuraciesNotNaN) >> 1);
    }
    return valid;
}

} // namespace

Result<SubGridValidity> subGridValidity(
    const SubGrid& grid, ByteOrder order, const NodeReader& read, EventPump& pump)
{
    const FloatBits bits = floatBits(order);
    const size_t columns = size_t(grid.columns);
    std::vector<uint8_t> buffer(size_t(std::min(kPieceNodes, grid.nodeCount())) * kNodeSize);
    // The flags of the row below and of the row being read.
    std::vector<uint8_t> south(columns), north(columns);
    size_t column = 0;
    bool firstRow = true;
    uint32_t shiftNaN = 0, accuracyNaN = 0;
    SubGridValidity validity;

    for (int64_t first = 0; first < grid.nodeCount(); first += kPieceNodes) {
        pump.tick();
        const size_t count = size_t(std::min(kPieceNodes, grid.nodeCount() - first));
        const std::span<uint8_t> piece(buffer.data(), count * kNodeSize);
        if (const Status status = read(grid.nodeOffset + uint64_t(first) * kNodeSize, piece); !status)
            return status.error();
        for (size_t node = 0; node < count;) {
            // The rest of the piece or of the row, whichever ends first.
            const size_t run = std::min(count - node, columns - column);
            const uint8_t* bytes = piece.data() + node * kNodeSize;
            uint8_t* flags = north.data() + column;
            for (size_t i = 0; i < run; ++i, bytes += kNodeSize) {
                uint32_t word[4];
                std::memcpy(word, bytes, sizeof word);
                const uint32_t shiftsFinite
                    = uint32_t(bits.isFinite(word[0])) & uint32_t(bits.isFinite(word[1]));
                const uint32_t shiftsNaN = uint32_t(bits.isNaN(word[0])) | uint32_t(bits.isNaN(word[1]));
                const uint32_t accuraciesNaN = uint32_t(bits.isNaN(word[2])) | uint32_t(bits.isNaN(word[3]));
                shiftNaN |= shiftsNaN;
                accuracyNaN |= accuraciesNaN;
                flags[i] = uint8_t(shiftsFinite * kShiftsFinite + (accuraciesNaN ^ 1u) * kAccuraciesNotNaN);
            }
            node += run;
            column += run;
            if (column == columns) {
                if (!firstRow)
                    validity.validCells += validCellsBetween(south, north);
                firstRow = false;
                std::swap(south, north);
                column = 0;
            }
        }
    }
    validity.shiftMarks = shiftNaN != 0;
    validity.accuracyMarks = accuracyNaN != 0;
    return validity;
}

} // namespace sondrik
