// A small NTv2 writer for tests and example files, independent of the
// library's own writer so that each can check the other.
//
// Layout: records of 16 bytes (8-byte label, 8-byte value); an overview
// header of 11 records; per sub-grid a header of 11 records and GS_COUNT node
// records; an END record. Angles are arc-seconds with longitudes positive
// WEST. Nodes run row by row from the south row; within a row, column 0 is
// the EAST column.
#pragma once

#include "byte_sink.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Shifts and accuracies in arc-seconds; the longitude shift is positive west.
struct Ntv2Node {
    float latShift = 0;
    float lonShift = 0;
    float latAccuracy = 0;
    float lonAccuracy = 0;
};

struct Ntv2SubGrid {
    std::string name;
    std::string parent = "NONE";
    std::string created = "20260101";
    std::string updated = "20260101";
    // Arc-seconds; eastSec and westSec are positive west, so eastSec < westSec.
    double southSec = 0;
    double northSec = 0;
    double eastSec = 0;
    double westSec = 0;
    double latIncSec = 0;
    double lonIncSec = 0;
    std::vector<Ntv2Node> nodes; // rows() * columns(), index row * columns() + column
    std::optional<int32_t> gsCount; // written instead of nodes.size() to make damaged files

    int columns() const;
    int rows() const;
};

struct Ntv2File {
    Endian endian = Endian::Little;
    std::string gsType = "SECONDS";
    std::string version = "NTv2.0";
    std::string systemF = "ETRS89";
    std::string systemT = "TESSDAT";
    double majorF = 6378137.0;
    double minorF = 6356752.314;
    double majorT = 6378388.0;
    double minorT = 6356911.946;
    std::vector<Ntv2SubGrid> subGrids;
    // Written instead of the true values (11, 11, subGrids.size()) to make damaged files.
    std::optional<int32_t> numOrec;
    std::optional<int32_t> numSrec;
    std::optional<int32_t> numFile;
    bool endRecord = true;
};

// Builds a sub-grid from degrees with east-positive longitudes, as users think
// of them. `node` receives the file's row (0 = south) and column (0 = east).
Ntv2SubGrid makeSubGrid(std::string name, std::string parent, double southDeg, double northDeg,
    double westDeg, double eastDeg, double latIncDeg, double lonIncDeg,
    const std::function<Ntv2Node(int row, int col)>& node);

std::vector<uint8_t> encodeNtv2(const Ntv2File& file);
void writeNtv2(const std::filesystem::path& path, const Ntv2File& file);

// Byte offsets into an encoded file, for tests that damage it on purpose.
// A record's value starts kNtv2Label bytes after the record.
constexpr size_t kNtv2Record = 16;
constexpr size_t kNtv2Label = 8;
constexpr size_t kNtv2HeaderRecords = 11;

enum class Ntv2OverviewRecord : size_t {
    NumOrec,
    NumSrec,
    NumFile,
    GsType,
    Version,
    SystemF,
    SystemT,
    MajorF,
    MinorF,
    MajorT,
    MinorT
};
enum class Ntv2SubGridRecord : size_t {
    SubName,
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

constexpr size_t overviewRecordOffset(Ntv2OverviewRecord record)
{
    return static_cast<size_t>(record) * kNtv2Record;
}
size_t subGridHeaderOffset(const Ntv2File& file, size_t subGrid);
size_t subGridRecordOffset(const Ntv2File& file, size_t subGrid, Ntv2SubGridRecord record);
size_t nodeOffset(const Ntv2File& file, size_t subGrid, size_t node);
size_t endRecordOffset(const Ntv2File& file);

} // namespace testsupport
