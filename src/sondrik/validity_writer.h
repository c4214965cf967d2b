// Writing polygonal validity areas into a copy of an NTv2 file.
#pragma once

#include "cell_rasterizer.h"
#include "event_pump.h"
#include "ntv2_file.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace sondrik {

enum class PolyTyp {
    Accuracy = 1, // cells outside: the accuracies of their owning node become NaN
    Shift = 2, // nodes that are no corner of an inside cell: their shifts become NaN
};

// Per node of a sub-grid, 1 where the marks of `polyTyp` make its values
// NaN: for Accuracy the owning nodes of the cells outside the polygons, for
// Shift the nodes that are no corner of an inside cell.
std::vector<uint8_t> nodeMarks(
    const SubGrid& grid, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump);

// Writes the marks of `polyTyp` into consecutive nodes as a file of byte
// order `order` stores them: node i of `nodes` is marked when marks[i] is 1.
void markNodes(std::span<uint8_t> nodes, const uint8_t* marks, PolyTyp polyTyp, ByteOrder order);

// The first of consecutive stored nodes that holds a NaN value of any kind.
std::optional<int64_t> firstNodeWithNaN(std::span<const uint8_t> nodes, ByteOrder order);

// The same on a file in memory: the first node value that is NaN, as
// {sub-grid number from 1, node index}, or nothing; and the marks of the
// cells outside the polygons written into the file's bytes.
std::optional<std::pair<int, int64_t>> findNaN(const Ntv2File& file, EventPump& pump);
void markOutsideCells(Ntv2File& file, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump);

// The whole conversion: reads and checks both inputs, refuses files that
// already carry marks and an output that names an input, and replaces the
// output only when the new file is complete. A regular input is copied
// piece by piece, each piece checked and marked on its way to the output;
// anything else (a pipe) is read whole first.
Status convertToPolyValid(const std::string& input, const std::string& output, const std::string& shapefile,
    int polyTyp, EventPump& pump);

} // namespace sondrik
