// What the data window asks of the geodetic library about an NTv2 file: its
// header texts and its sub-grid records. Each call gives its answer or the
// library's text of the failure, fetched right after the failing call.
#pragma once

#include "frame/globals.h"

#include <string>
#include <vector>

namespace insertion {

// A text the library gave, or, when `ok` is false, its error text.
struct LibraryText {
    bool ok = false;
    std::string text;
};

// The overview header (getntvheader).
LibraryText overviewHeader(const std::string& path);
// The headers of every sub-grid (getntvgridheader with sub-grid 0).
LibraryText subGridHeaders(const std::string& path);

struct GridRecords {
    frame::ExtentRow extent; // of all sub-grids
    std::vector<frame::SubGridRecord> subGrids; // in file order
};

// The sub-grid count and records (getntvgridcount, getntvgridarray); false,
// with the library's error text in `error`, when either call fails.
bool readGridRecords(const std::string& path, GridRecords& records, std::string& error);

// The rows of g_boxNTv2: the overall extent, then each sub-grid's extent.
std::vector<frame::ExtentRow> extentRows(const GridRecords& records);
// The rows of g_boxOut: the overall extent in the first four columns, then
// each sub-grid's record.
std::vector<frame::SubGridRecord> outputRows(const GridRecords& records);

// The library's text of its last failure.
std::string libraryError();

} // namespace insertion
