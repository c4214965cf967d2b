#include "validity_writer.h"

#include "file_io.h"
#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace sondrik {

std::optional<std::pair<int, int64_t>> findNaN(const Ntv2File& file, EventPump& pump)
{
    // Whole blocks of nodes are checked at once; only a block with a NaN is
    // searched node by node.
    constexpr int64_t kBlockNodes = 1 << 16;
    const ByteReader in = file.reader();
    const auto& grids = file.subGrids();
    for (size_t g = 0; g < grids.size(); ++g) {
        const SubGrid& grid = grids[g];
        const int64_t nodes = grid.nodeCount();
        for (int64_t block = 0; block < nodes; block += kBlockNodes) {
            pump.tick();
            const int64_t end = std::min(nodes, block + kBlockNodes);
            const uint64_t first = grid.nodeOffset + uint64_t(block) * kNodeSize;
            if (!file.anyNaN(first, uint64_t(end - block) * 4))
                continue;
            for (int64_t node = block; node < end; ++node) {
                const uint64_t offset = grid.nodeOffset + uint64_t(node) * kNodeSize;
                for (uint64_t v = 0; v < 4; ++v) {
                    if (std::isnan(in.f32(offset + 4 * v)))
                        return std::pair{int(g + 1), node};
                }
            }
        }
    }
    return std::nullopt;
}

namespace {

// Marks the pair of values of every node of a row whose flag is 0, run by run.
void markUnflagged(Ntv2File& file, const SubGrid& grid, int64_t row, const uint8_t* flags, NodePair pair)
{
    const int64_t columns = grid.columns;
    for (int64_t column = 0; column < columns;) {
        if (flags[column]) {
            ++column;
            continue;
        }
        const int64_t start = column;
        while (column < columns && !flags[column])
            ++column;
        file.setNaN(grid, row * columns + start, column - start, pair);
    }
}

} // namespace

void markOutsideCells(Ntv2File& file, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump)
{
    for (const SubGrid& grid : file.subGrids()) {
        const std::vector<uint8_t> inside = rasterizer.insideCells(grid, pump);
        const int64_t cellColumns = grid.columns - 1;
        const int64_t cellRows = grid.rows - 1;
        auto cellRow = [&](int64_t row) { return inside.data() + row * cellColumns; };
        // Per node of a row: 1 when it keeps its values.
        std::vector<uint8_t> keep(size_t(grid.columns), 0);

        if (polyTyp == PolyTyp::Accuracy) {
            // A cell's owning node is the node of the same row and column;
            // the last node of a row owns no cell and keeps its values.
            keep.back() = 1;
            for (int64_t row = 0; row < cellRows; ++row) {
                pump.tick();
                std::copy_n(cellRow(row), cellColumns, keep.begin());
                markUnflagged(file, grid, row, keep.data(), NodePair::Accuracies);
            }
            continue;
        }

        // A node keeps its shifts when it is a corner of any inside cell: one
        // of the cells of columns c - 1 and c in the rows r - 1 and r.
        std::vector<uint8_t> eitherRow(size_t(cellColumns), 0);
        for (int64_t row = 0; row < grid.rows; ++row) {
            pump.tick();
            const uint8_t* below = row > 0 ? cellRow(row - 1) : nullptr;
            const uint8_t* above = row < cellRows ? cellRow(row) : nullptr;
            for (int64_t c = 0; c < cellColumns; ++c)
                eitherRow[size_t(c)] = uint8_t((below ? below[c] : 0) | (above ? above[c] : 0));
            keep[0] = eitherRow[0];
            for (int64_t c = 1; c < cellColumns; ++c)
                keep[size_t(c)] = uint8_t(eitherRow[size_t(c - 1)] | eitherRow[size_t(c)]);
            keep[size_t(cellColumns)] = eitherRow[size_t(cellColumns - 1)];
            markUnflagged(file, grid, row, keep.data(), NodePair::Shifts);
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
