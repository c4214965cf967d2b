// What validity areas a stored sub-grid carries, and how many of its cells
// are valid: counted while its nodes are read once, piece by piece.
#pragma once

#include "event_pump.h"
#include "ntv2_file.h"

#include <cstdint>
#include <functional>
#include <span>

namespace sondrik {

struct SubGridValidity {
    bool shiftMarks = false; // some shift value is NaN
    bool accuracyMarks = false; // some accuracy value is NaN
    // Cells whose four corners have finite shifts and whose owning node has
    // no NaN accuracy.
    int64_t validCells = 0;
};

// Reads exactly into.size() bytes of the file from `offset` on.
using NodeReader = std::function<Status(uint64_t offset, std::span<uint8_t> into)>;

Result<SubGridValidity> subGridValidity(
    const SubGrid& grid, ByteOrder order, const NodeReader& read, EventPump& pump);

} // namespace sondrik
