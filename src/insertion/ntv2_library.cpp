#include "insertion/ntv2_library.h"

#include "sondrik.h"

#include <cstdint>

namespace insertion {

namespace {

constexpr int kRecordValues = 6;

LibraryText answer(int32_t result, const char* text)
{
    if (!result)
        return {false, libraryError()};
    return {true, text ? text : ""};
}

} // namespace

std::string libraryError()
{
    char* text = nullptr;
    geterrorcode(&text);
    return text ? text : "";
}

LibraryText overviewHeader(const std::string& path)
{
    char* text = nullptr;
    const int32_t result = getntvheader(path.c_str(), 0, &text);
    return answer(result, text);
}

LibraryText subGridHeaders(const std::string& path)
{
    char* text = nullptr;
    const int32_t result = getntvgridheader(path.c_str(), 0, 0, &text);
    return answer(result, text);
}

bool readGridRecords(const std::string& path, GridRecords& records, std::string& error)
{
    int16_t count = 0;
    if (!getntvgridcount(path.c_str(), 0, &count)) {
        error = libraryError();
        return false;
    }
    std::vector<double> buffer(static_cast<std::size_t>(count > 0 ? count : 0) * kRecordValues);
    double extent[4] = {};
    int16_t delivered = 0;
    if (!getntvgridarray(path.c_str(), 0, 0, buffer.data(), extent, 0, count, &delivered)) {
        error = libraryError();
        return false;
    }
    records.extent = {extent[0], extent[1], extent[2], extent[3]};
    records.subGrids.clear();
    for (int16_t i = 0; i < delivered && i < count; ++i) {
        const double* each = &buffer[static_cast<std::size_t>(i) * kRecordValues];
        records.subGrids.push_back({each[0], each[1], each[2], each[3], each[4], each[5]});
    }
    return true;
}

std::vector<frame::ExtentRow> extentRows(const GridRecords& records)
{
    std::vector<frame::ExtentRow> rows{records.extent};
    for (const frame::SubGridRecord& each : records.subGrids)
        rows.push_back({each.south, each.north, each.east, each.west});
    return rows;
}

std::vector<frame::SubGridRecord> outputRows(const GridRecords& records)
{
    const frame::ExtentRow& all = records.extent;
    std::vector<frame::SubGridRecord> rows{{all.south, all.north, all.east, all.west, 0, 0}};
    rows.insert(rows.end(), records.subGrids.begin(), records.subGrids.end());
    return rows;
}

} // namespace insertion
