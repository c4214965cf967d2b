// The library's own reader of the polygons of an ESRI shapefile (.shp only;
// the index and the attributes are not needed to find every polygon).
#pragma once

#include "error.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sondrik {

struct PolygonPoint {
    double x; // longitude, degrees east
    double y; // latitude, degrees
};

// One Polygon, PolygonZ or PolygonM record: its rings (outer rings and holes
// alike) as consecutive runs of `points`; ring i runs from ringStarts[i] to
// ringStarts[i + 1] (or the end). Z and M values are dropped.
struct PolygonRecord {
    int32_t recordNumber = 0; // position in the file, from 1
    std::vector<PolygonPoint> points;
    std::vector<uint32_t> ringStarts;
};

// Every usable polygon record of the shapefile in `bytes`, in file order.
// `fileName` only names the file in error texts.
Result<std::vector<PolygonRecord>> parseShapefilePolygons(
    std::span<const uint8_t> bytes, const std::string& fileName);
Result<std::vector<PolygonRecord>> readShapefilePolygons(const std::string& path);

} // namespace sondrik
