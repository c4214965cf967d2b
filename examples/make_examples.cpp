// Writes the example grid and shapefile that ship in UserData/. Nothing
// depends on the clock or the machine, so every run writes the same bytes.
#include "ntv2_writer.h"
#include "shapefile_writer.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace testsupport;

namespace {

constexpr const char* kGridFile = "tessaric_example.gsb";
constexpr const char* kShapeFile = "tessaric_example.shp";

// Smooth synthetic shifts and accuracies in arc-seconds at a node given in
// seconds (longitude positive west, as the file stores it). Shared nodes of
// parent and child come from the same exact seconds and so get equal values.
Ntv2Node exampleNode(double latSec, double lonWestSec)
{
    const double x = -lonWestSec / 3600.0 - 8.5; // degrees east of the grid's middle
    const double y = latSec / 3600.0 - 48.0; // degrees north of it
    return Ntv2Node{
        static_cast<float>(2.0 + 0.6 * x - 0.4 * y + 0.15 * x * y + 0.1 * y * y),
        static_cast<float>(-3.0 + 0.3 * x + 0.5 * y - 0.1 * x * x),
        static_cast<float>(0.03 + 0.006 * x + 0.004 * y),
        static_cast<float>(0.03 - 0.005 * x + 0.005 * y),
    };
}

// A sub-grid from whole arc-seconds, so that node positions are exact.
Ntv2SubGrid exampleSubGrid(std::string name, std::string parent, double southSec, double northSec,
    double eastSec, double westSec, double incSec)
{
    Ntv2SubGrid grid;
    grid.name = std::move(name);
    grid.parent = std::move(parent);
    grid.created = "20260101";
    grid.updated = "20260101";
    grid.southSec = southSec;
    grid.northSec = northSec;
    grid.eastSec = eastSec;
    grid.westSec = westSec;
    grid.latIncSec = incSec;
    grid.lonIncSec = incSec;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int col = 0; col < grid.columns(); ++col)
            grid.nodes.push_back(exampleNode(southSec + row * incSec, eastSec + col * incSec));
    }
    return grid;
}

Ntv2File exampleGrid()
{
    Ntv2File file;
    file.endian = Endian::Little;
    file.version = "NTv2.0";
    file.systemF = "ETRS89";
    file.systemT = "TSQEXMPL";
    // Lat 47-49 N, lon 7-10 E every 5'; inside it lat 47.5-48 N, lon 8-8.5 E every 1'.
    file.subGrids.push_back(
        exampleSubGrid("TSQMAIN", "NONE", 47 * 3600.0, 49 * 3600.0, -10 * 3600.0, -7 * 3600.0, 300));
    file.subGrids.push_back(
        exampleSubGrid("TSQFINE", "TSQMAIN", 47.5 * 3600.0, 48 * 3600.0, -8.5 * 3600.0, -8 * 3600.0, 60));
    for (const Ntv2SubGrid& grid : file.subGrids) {
        for (const Ntv2Node& node : grid.nodes) {
            if (!std::isfinite(node.latShift) || !std::isfinite(node.lonShift) || !(node.latAccuracy > 0)
                || !(node.lonAccuracy > 0))
                throw std::logic_error("example node out of range in " + grid.name);
        }
    }
    return file;
}

// Twice the signed area: positive for counter-clockwise rings.
double signedArea2(const std::vector<ShpPoint>& ring)
{
    double sum = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i].x * ring[i + 1].y - ring[i + 1].x * ring[i].y;
    return sum;
}

// Closes the ring and checks the ESRI orientation: outer rings clockwise, holes counter-clockwise.
std::vector<ShpPoint> ring(std::vector<ShpPoint> points, bool hole)
{
    points.push_back(points.front());
    if ((signedArea2(points) > 0) != hole)
        throw std::logic_error("example ring has the wrong orientation");
    return points;
}

Shapefile exampleAreas()
{
    Shapefile file;
    file.shapeType = shape::Polygon;
    // A hexagon over the west of the grid with a hole inside the fine sub-grid.
    file.records.push_back({shape::Polygon,
        {ring({{7.4, 47.6}, {7.6, 48.6}, {8.6, 48.8}, {9.2, 48.2}, {8.9, 47.3}, {7.9, 47.2}}, false),
            ring({{8.1, 47.6}, {8.4, 47.6}, {8.4, 47.9}, {8.1, 47.9}}, true)}});
    // Two separate areas in the east, both reaching beyond the grid's east edge.
    file.records.push_back({shape::Polygon,
        {ring({{9.4, 47.1}, {9.4, 47.7}, {10.3, 47.7}, {10.3, 47.1}}, false),
            ring({{9.5, 48.4}, {9.6, 49.2}, {10.2, 49.1}, {9.9, 48.3}}, false)}});
    file.fields = {{"NAME", 32}};
    file.rows = {{"Example area with a hole"}, {"Example area in two parts"}};
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tsq_make_examples <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        writeNtv2(folder / kGridFile, exampleGrid());
        writeShapefile(folder / kShapeFile, exampleAreas());
    } catch (const std::exception& error) {
        std::cerr << "tsq_make_examples: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
