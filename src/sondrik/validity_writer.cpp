#include "validity_writer.h"

#include "file_io.h"
#include "number_text.h"

#include <cmath>

namespace sondrik {

std::optional<std::pair<int, int64_t>> findNaN(const Ntv2File& file, EventPump& pump)
{
    const ByteReader in = file.reader();
    const auto& grids = file.subGrids();
    for (size_t g = 0; g < grids.size(); ++g) {
        const SubGrid& grid = grids[g];
        const int64_t nodes = grid.nodeCount();
        for (int64_t node = 0; node < nodes; ++node) {
            if ((node & 0xFFFF) == 0)
                pump.tick();
            const uint64_t offset = grid.nodeOffset + uint64_t(node) * kNodeSize;
            for (uint64_t v = 0; v < 4; ++v) {
                if (std::isnan(in.f32(offset + 4 * v)))
                    return std::pair{int(g + 1), node};
            }
        }
    }
    return std::nullopt;
}

void markOutsideCells(Ntv2File& file, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump)
{
    for (const SubGrid& grid : file.subGrids()) {
        const std::vector<uint8_t> inside = rasterizer.insideCells(grid, pump);
        const int64_t cellColumns = grid.columns - 1;
        const int64_t cellRows = grid.rows - 1;
        auto isInside = [&](int64_t row, int64_t column) {
            return row >= 0 && row < cellRows && column >= 0 && column < cellColumns
                && inside[size_t(row * cellColumns + column)];
        };

        if (polyTyp == PolyTyp::Accuracy) {
            for (int64_t row = 0; row < cellRows; ++row) {
                pump.tick();
                for (int64_t column = 0; column < cellColumns; ++column) {
                    if (isInside(row, column))
                        continue;
                    const int64_t owner = row * grid.columns + column;
                    file.setNaN(grid, owner, NodeValue::LatAccuracy);
                    file.setNaN(grid, owner, NodeValue::LonAccuracy);
                }
            }
            continue;
        }

        // A node keeps its shifts when it is a corner of any inside cell.
        for (int64_t row = 0; row < grid.rows; ++row) {
            pump.tick();
            for (int64_t column = 0; column < grid.columns; ++column) {
                const bool corner = isInside(row - 1, column - 1) || isInside(row - 1, column)
                    || isInside(row, column - 1) || isInside(row, column);
                if (corner)
                    continue;
                const int64_t node = row * grid.columns + column;
                file.setNaN(grid, node, NodeValue::LatShift);
                file.setNaN(grid, node, NodeValue::LonShift);
            }
        }
    }
}

Status convertToPolyValid(const std::string& input, const std::string& output, const std::string& shapefile,
    int polyTyp, EventPump& pump)
{
    if (input.empty() || output.empty() || shapefile.empty())
        return makeError(MessageId::MissingPath);
    if (polyTyp != int(PolyTyp::Accuracy) && polyTyp != int(PolyTyp::Shift))
        return makeError(MessageId::BadPolyTyp, {integer(polyTyp)});
    // The output replaces a file; it must never be one of the inputs.
    const std::string outputCanonical = canonicalPath(output);
    for (const std::string* source : {&input, &shapefile}) {
        if (!outputCanonical.empty() && canonicalPath(*source) == outputCanonical)
            return makeError(MessageId::SameFile, {output});
    }

    auto file = Ntv2File::read(input);
    if (!file)
        return file.error();
    pump.tick();
    if (const auto nan = findNaN(file.value(), pump))
        return makeError(MessageId::InputHasNaN, {input, integer(nan->first), integer(nan->second)});
    auto polygons = readShapefilePolygons(shapefile);
    if (!polygons)
        return polygons.error();
    pump.tick();

    // The marks go into the input's bytes in memory, which become the output.
    const CellRasterizer rasterizer(polygons.value());
    markOutsideCells(file.value(), rasterizer, PolyTyp(polyTyp), pump);
    pump.tick();
    return replaceFileAtomically(output, file.value().bytes());
}

} // namespace sondrik
