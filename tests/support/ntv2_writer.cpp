#include "ntv2_writer.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace testsupport {

namespace {

class RecordSink {
public:
    explicit RecordSink(Endian order)
        : m_order(order)
    { }

    void integer(std::string_view label, int32_t value)
    {
        m_sink.text(label, kNtv2Label, ' ');
        m_sink.i32(value, m_order);
        m_sink.zeros(4);
    }
    void text(std::string_view label, std::string_view value)
    {
        m_sink.text(label, kNtv2Label, ' ');
        m_sink.text(value, 8, ' ');
    }
    void real(std::string_view label, double value)
    {
        m_sink.text(label, kNtv2Label, ' ');
        m_sink.f64(value, m_order);
    }
    void node(const Ntv2Node& node)
    {
        m_sink.f32(node.latShift, m_order);
        m_sink.f32(node.lonShift, m_order);
        m_sink.f32(node.latAccuracy, m_order);
        m_sink.f32(node.lonAccuracy, m_order);
    }
    void end()
    {
        m_sink.text("END", kNtv2Label, ' ');
        m_sink.zeros(8);
    }
    std::vector<uint8_t> take() { return m_sink.take(); }

private:
    ByteSink m_sink;
    Endian m_order;
};

// Offset of the first byte after the overview header and the first `count` sub-grids.
size_t offsetAfter(const Ntv2File& file, size_t count)
{
    size_t offset = kNtv2HeaderRecords * kNtv2Record;
    for (size_t i = 0; i < count; ++i)
        offset += (kNtv2HeaderRecords + file.subGrids[i].nodes.size()) * kNtv2Record;
    return offset;
}

int nodeCount(double low, double high, double increment)
{
    return static_cast<int>(std::lround((high - low) / increment)) + 1;
}

} // namespace

int Ntv2SubGrid::columns() const
{
    return nodeCount(eastSec, westSec, lonIncSec);
}

int Ntv2SubGrid::rows() const
{
    return nodeCount(southSec, northSec, latIncSec);
}

Ntv2SubGrid makeSubGrid(std::string name, std::string parent, double southDeg, double northDeg,
    double westDeg, double eastDeg, double latIncDeg, double lonIncDeg,
    const std::function<Ntv2Node(int row, int col)>& node)
{
    Ntv2SubGrid grid;
    grid.name = std::move(name);
    grid.parent = std::move(parent);
    grid.southSec = southDeg * 3600.0;
    grid.northSec = northDeg * 3600.0;
    grid.eastSec = -eastDeg * 3600.0;
    grid.westSec = -westDeg * 3600.0;
    grid.latIncSec = latIncDeg * 3600.0;
    grid.lonIncSec = lonIncDeg * 3600.0;
    const int rows = grid.rows();
    const int columns = grid.columns();
    grid.nodes.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col)
            grid.nodes.push_back(node(row, col));
    }
    return grid;
}

std::vector<uint8_t> encodeNtv2(const Ntv2File& file)
{
    RecordSink out(file.endian);
    out.integer("NUM_OREC", file.numOrec.value_or(static_cast<int32_t>(kNtv2HeaderRecords)));
    out.integer("NUM_SREC", file.numSrec.value_or(static_cast<int32_t>(kNtv2HeaderRecords)));
    out.integer("NUM_FILE", file.numFile.value_or(static_cast<int32_t>(file.subGrids.size())));
    out.text("GS_TYPE", file.gsType);
    out.text("VERSION", file.version);
    out.text("SYSTEM_F", file.systemF);
    out.text("SYSTEM_T", file.systemT);
    out.real("MAJOR_F", file.majorF);
    out.real("MINOR_F", file.minorF);
    out.real("MAJOR_T", file.majorT);
    out.real("MINOR_T", file.minorT);
    for (const Ntv2SubGrid& grid : file.subGrids) {
        out.text("SUB_NAME", grid.name);
        out.text("PARENT", grid.parent);
        out.text("CREATED", grid.created);
        out.text("UPDATED", grid.updated);
        out.real("S_LAT", grid.southSec);
        out.real("N_LAT", grid.northSec);
        out.real("E_LONG", grid.eastSec);
        out.real("W_LONG", grid.westSec);
        out.real("LAT_INC", grid.latIncSec);
        out.real("LONG_INC", grid.lonIncSec);
        out.integer("GS_COUNT", grid.gsCount.value_or(static_cast<int32_t>(grid.nodes.size())));
        for (const Ntv2Node& node : grid.nodes)
            out.node(node);
    }
    if (file.endRecord)
        out.end();
    return out.take();
}

void writeNtv2(const std::filesystem::path& path, const Ntv2File& file)
{
    writeFile(path, encodeNtv2(file));
}

size_t subGridHeaderOffset(const Ntv2File& file, size_t subGrid)
{
    if (subGrid >= file.subGrids.size())
        throw std::out_of_range("no sub-grid " + std::to_string(subGrid));
    return offsetAfter(file, subGrid);
}

size_t subGridRecordOffset(const Ntv2File& file, size_t subGrid, Ntv2SubGridRecord record)
{
    return subGridHeaderOffset(file, subGrid) + static_cast<size_t>(record) * kNtv2Record;
}

size_t nodeOffset(const Ntv2File& file, size_t subGrid, size_t node)
{
    return subGridHeaderOffset(file, subGrid) + (kNtv2HeaderRecords + node) * kNtv2Record;
}

size_t endRecordOffset(const Ntv2File& file)
{
    return offsetAfter(file, file.subGrids.size());
}

} // namespace testsupport
