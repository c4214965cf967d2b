// Writing polygonal validity areas into a copy of an NTv2 file.
#pragma once

#include "cell_rasterizer.h"
#include "event_pump.h"
#include "ntv2_file.h"

#include <optional>
#include <string>

namespace sondrik {

enum class PolyTyp {
    Accuracy = 1, // cells outside: the accuracies of their owning node become NaN
    Shift = 2, // nodes that are no corner of an inside cell: their shifts become NaN
};

// The first node value that is NaN, as {sub-grid number from 1, node index},
// or nothing. Marks are never stacked on a file that already has some.
std::optional<std::pair<int, int64_t>> findNaN(const Ntv2File& file, EventPump& pump);

// Marks the cells outside the polygons in the file's bytes in memory.
void markOutsideCells(Ntv2File& file, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump);

// The whole conversion: reads and checks both inputs, refuses files that
// already carry marks and an output that names an input, and replaces the
// output only when the new file is complete.
Status convertToPolyValid(const std::string& input, const std::string& output, const std::string& shapefile,
    int polyTyp, EventPump& pump);

} // namespace sondrik
