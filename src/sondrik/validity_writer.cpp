#include "validity_writer.h"

#include "file_io.h"
#include "float_bits.h"
#include "ntv2_source.h"
#include "number_text.h"

#include <algorithm>
#include <cstring>

namespace sondrik {

std::vector<uint8_t> nodeMarks(
    const SubGrid& grid, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump)
{
    const std::vector<uint8_t> inside = rasterizer.insideCells(grid, pump);
    const int64_t columns = grid.columns;
    const int64_t cellColumns = columns - 1;
    const int64_t cellRows = grid.rows - 1;
    auto cellRow = [&](int64_t row) { return inside.data() + row * cellColumns; };
    std::vector<uint8_t> marks(size_t(grid.nodeCount()), 0);

    if (polyTyp == PolyTyp::Accuracy) {
        // A cell's owning node is the node of the same row and column; the
        // last row and column of nodes own no cells.
        for (int64_t row = 0; row < cellRows; ++row) {
            pump.tick();
            const uint8_t* cells = cellRow(row);
            uint8_t* nodes = marks.data() + row * columns;
            for (int64_t c = 0; c < cellColumns; ++c)
                nodes[c] = uint8_t(!cells[c]);
        }
        return marks;
    }

    // A node keeps its shifts when it is a corner of any inside cell: one of
    // the cells of columns c - 1 and c in the rows r - 1 and r.
    std::vector<uint8_t> eitherRow(size_t(cellColumns), 0);
    for (int64_t row = 0; row < grid.rows; ++row) {
        pump.tick();
        const uint8_t* below = row > 0 ? cellRow(row - 1) : nullptr;
        const uint8_t* above = row < cellRows ? cellRow(row) : nullptr;
        for (int64_t c = 0; c < cellColumns; ++c)
            eitherRow[size_t(c)] = uint8_t((below ? below[c] : 0) | (above ? above[c] : 0));
        uint8_t* nodes = marks.data() + row * columns;
        nodes[0] = uint8_t(!eitherRow[0]);
        for (int64_t c = 1; c < cellColumns; ++c)
            nodes[c] = uint8_t(!(eitherRow[size_t(c - 1)] | eitherRow[size_t(c)]));
        nodes[cellColumns] = uint8_t(!eitherRow[size_t(cellColumns - 1)]);
    }
    return marks;
}

void markNodes(std::span<uint8_t> nodes, const uint8_t* marks, PolyTyp polyTyp, ByteOrder order)
{
    const uint32_t nan = floatBits(order).quietNaN;
    const uint32_t twoNaNs[2] = {nan, nan};
    const NodeValue first = polyTyp == PolyTyp::Accuracy ? NodeValue::LatAccuracy : NodeValue::LatShift;
    uint8_t* pair = nodes.data() + size_t(first) * 4;
    const size_t count = nodes.size() / kNodeSize;
    for (size_t i = 0; i < count; ++i, pair += kNodeSize) {
        if (marks[i])
            std::memcpy(pair, twoNaNs, sizeof twoNaNs);
    }
}

std::optional<int64_t> firstNodeWithNaN(std::span<const uint8_t> nodes, ByteOrder order)
{
    const FloatBits bits = floatBits(order);
    const size_t words = nodes.size() / 4;
    auto isNaN = [&](size_t index) {
        uint32_t word;
        std::memcpy(&word, nodes.data() + 4 * index, 4);
        return uint32_t(bits.isNaN(word));
    };
    // Blocks of a fixed length, without an early exit, which the compiler
    // turns into vector instructions; only a block with a NaN is searched.
    constexpr size_t kBlock = 64;
    for (size_t first = 0; first < words; first += kBlock) {
        const size_t end = std::min(words, first + kBlock);
        uint32_t found = 0;
        if (end - first == kBlock) {
            for (size_t j = 0; j < kBlock; ++j)
                found |= isNaN(first + j);
        } else {
            for (size_t j = first; j < end; ++j)
                found |= isNaN(j);
        }
        for (size_t j = first; found && j < end; ++j) {
            if (isNaN(j))
                return int64_t(j / 4);
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, int64_t>> findNaN(const Ntv2File& file, EventPump& pump)
{
    const auto& grids = file.subGrids();
    for (size_t g = 0; g < grids.size(); ++g) {
        const std::span<const uint8_t> nodes = file.nodeBytes(grids[g]);
        for (uint64_t offset = 0; offset < nodes.size(); offset += kPieceBytes) {
            pump.tick();
            const auto piece = nodes.subspan(
                size_t(offset), size_t(std::min<uint64_t>(kPieceBytes, nodes.size() - offset)));
            if (const auto node = firstNodeWithNaN(piece, file.byteOrder()))
                return std::pair{int(g + 1), int64_t(offset / kNodeSize) + *node};
        }
    }
    return std::nullopt;
}

void markOutsideCells(Ntv2File& file, const CellRasterizer& rasterizer, PolyTyp polyTyp, EventPump& pump)
{
    for (const SubGrid& grid : file.subGrids()) {
        const std::vector<uint8_t> marks = nodeMarks(grid, rasterizer, polyTyp, pump);
        markNodes(file.nodeBytes(grid), marks.data(), polyTyp, file.byteOrder());
    }
}

namespace {

// The conversion of one input.
class Conversion {
public:
    Conversion(const Ntv2Source& source, EventPump& pump)
        : m_source(source)
        , m_file(source.file())
        , m_pump(pump)
        , m_buffer(kPieceBytes)
    { }

    // The first NaN of the input as the error that refuses it, or nothing
    // (also when the input cannot be read).
    std::optional<Error> existingMarks()
    {
        const auto& grids = m_file.subGrids();
        for (size_t g = 0; g < grids.size(); ++g) {
            const SubGrid& grid = grids[g];
            for (int64_t first = 0; first < grid.nodeCount(); first += kPieceNodes) {
                const std::span<uint8_t> piece = nodes(grid, first);
                if (!read(grid.nodeOffset + uint64_t(first) * kNodeSize, piece))
                    return std::nullopt;
                if (const auto node = firstNodeWithNaN(piece, m_file.byteOrder()))
                    return nanError(g, first + *node);
            }
        }
        return std::nullopt;
    }

    // Copies the input to `out` with the marks of `polyTyp` in its nodes.
    Status copyWithMarks(const CellRasterizer& rasterizer, PolyTyp polyTyp, const ByteSink& out)
    {
        uint64_t copied = 0;
        const auto& grids = m_file.subGrids();
        for (size_t g = 0; g < grids.size(); ++g) {
            const SubGrid& grid = grids[g];
            if (const Status status = copyUnchanged(copied, grid.nodeOffset, out); !status)
                return status;
            const std::vector<uint8_t> marks = nodeMarks(grid, rasterizer, polyTyp, m_pump);
            for (int64_t first = 0; first < grid.nodeCount(); first += kPieceNodes) {
                const std::span<uint8_t> piece = nodes(grid, first);
                if (const Status status = read(grid.nodeOffset + uint64_t(first) * kNodeSize, piece); !status)
                    return status;
                if (const auto node = firstNodeWithNaN(piece, m_file.byteOrder()))
                    return nanError(g, first + *node);
                markNodes(piece, marks.data() + first, polyTyp, m_file.byteOrder());
                if (!out(piece))
                    return makeError(MessageId::WriteFailed);
            }
            copied = grid.nodeOffset + uint64_t(grid.nodeCount()) * kNodeSize;
        }
        return copyUnchanged(copied, m_file.bytes().size(), out);
    }

private:
    std::span<uint8_t> nodes(const SubGrid& grid, int64_t first)
    {
        m_pump.tick();
        return {m_buffer.data(), size_t(std::min(kPieceNodes, grid.nodeCount() - first)) * kNodeSize};
    }

    Status read(uint64_t offset, std::span<uint8_t> into) { return m_source.read(offset, into); }

    // The bytes [from, to) as they are: headers and what follows the nodes.
    Status copyUnchanged(uint64_t from, uint64_t to, const ByteSink& out)
    {
        for (uint64_t offset = from; offset < to; offset += kPieceBytes) {
            m_pump.tick();
            const std::span<uint8_t> piece(m_buffer.data(), size_t(std::min(kPieceBytes, to - offset)));
            if (const Status status = read(offset, piece); !status)
                return status;
            if (!out(piece))
                return makeError(MessageId::WriteFailed);
        }
        return success();
    }

    Error nanError(size_t subGrid, int64_t node) const
    {
        return makeError(
            MessageId::InputHasNaN, {m_file.fileName(), integer(int64_t(subGrid + 1)), integer(node)});
    }

    const Ntv2Source& m_source;
    const Ntv2File& m_file;
    EventPump& m_pump;
    std::vector<uint8_t> m_buffer;
};

} // namespace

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

    auto source = Ntv2Source::open(input);
    if (!source)
        return source.error();
    pump.tick();
    Conversion conversion(source.value(), pump);

    // Marks already in the input are what is reported first, whatever else
    // is wrong; the copy below finds them too, so the input is searched for
    // them separately only when something else failed.
    bool nanSearched = false;
    auto preferExistingMarks = [&](const Error& error) -> Status {
        if (!nanSearched) {
            if (auto marks = conversion.existingMarks())
                return *marks;
        }
        return error;
    };
    auto polygons = readShapefilePolygons(shapefile);
    if (!polygons)
        return preferExistingMarks(polygons.error());
    pump.tick();

    const CellRasterizer rasterizer(polygons.value());
    const Status status = replaceFileAtomically(output, [&](const ByteSink& out) {
        const Status copied = conversion.copyWithMarks(rasterizer, PolyTyp(polyTyp), out);
        nanSearched = copied || copied.error().id == MessageId::InputHasNaN;
        return copied;
    });
    if (!status)
        return preferExistingMarks(status.error());
    return status;
}

} // namespace sondrik
