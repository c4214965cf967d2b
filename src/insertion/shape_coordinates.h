// Whether a shapefile can hold geographic coordinates, and which projected
// coordinate system its .prj file names. A shapefile in a projected system
// (metres of a national grid) never overlaps an NTv2 grid; the data window
// says so when the file is loaded rather than leave the user with a refused
// run.
#pragma once

#include "frame/globals.h"

#include <optional>
#include <string>
#include <string_view>

namespace insertion {

// Whether the box lies within ±180 degrees of longitude and ±90 of latitude.
bool inGeographicRange(const frame::ExtentRow& box);

// The name of a projected system in a well-known text that begins with
// PROJCS[ or PROJCRS[ (either case, leading blanks and a byte-order mark
// skipped): its first quoted string. None for any other text.
std::optional<std::string> projectedSystemName(std::string_view wkt);

// The projected system that the .prj file beside the shapefile names (its
// stem with ".prj" or ".PRJ"); none without such a file or such a system.
std::optional<std::string> projectedSystemOf(const std::string& shapefilePath);

} // namespace insertion
