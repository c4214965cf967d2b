// The end-to-end run's other side: writes the shapefile the user then chooses
// in the program, and the outputs the geodetic library writes directly for
// the same files, which the program's outputs must equal.
//
// Usage: inputs_and_direct_run FOLDER NTV2
// Writes FOLDER/areas.shp (two areas, one of them west of Greenwich) and
// FOLDER/direct1.gsb (validity areas in the accuracy values) and
// FOLDER/direct2.gsb (in the shift values). Exit status 0 when all is written.
#include "shapefile_writer.h"
#include "sondrik.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::vector<testsupport::ShpPoint> ringAround(double west, double south, double east, double north)
{
    return {{west, south}, {west, north}, {east, north}, {east, south}, {west, south}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NTV2\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string grid = argv[2];
    testsupport::Shapefile areas;
    areas.shapeType = testsupport::shape::Polygon;
    areas.records = {{testsupport::shape::Polygon, {ringAround(-2.5, 47, -1, 48.5)}},
        {testsupport::shape::Polygon, {ringAround(4, 44, 6, 45.5)}}};
    const std::string shape = (folder / "areas.shp").string();
    testsupport::writeShapefile(shape, areas);

    setlanguage(2);
    for (const int16_t polyTyp : {int16_t(1), int16_t(2)}) {
        const std::string output = (folder / ("direct" + std::to_string(polyTyp) + ".gsb")).string();
        if (!convntvbin2polyvalid(grid.c_str(), output.c_str(), shape.c_str(), polyTyp)) {
            char* text = nullptr;
            geterrorcode(&text);
            std::fprintf(stderr, "the library wrote no %s: %s\n", output.c_str(), text ? text : "");
            return 1;
        }
    }
    return 0;
}
