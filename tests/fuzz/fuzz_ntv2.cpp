// Feeds arbitrary bytes to the NTv2 reader and, when they pass its checks,
// through everything that reads a loaded file: the header texts, the
// validity marks and the transformation.
#include "grid_transformer.h"
#include "header_text.h"
#include "ntv2_file.h"
#include "validity_writer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace sondrik;
    auto file = Ntv2File::parse(std::span<const uint8_t>(data, size), "fuzz.gsb");
    if (!file)
        return 0;
    // Keep each run short: large grids add nothing the reader has not checked.
    int64_t nodes = 0;
    for (const SubGrid& grid : file.value().subGrids())
        nodes += grid.nodeCount();
    if (nodes > 200000)
        return 0;

    EventPump pump;
    (void)overviewHeaderText(file.value(), Language::English);
    (void)subGridHeaderText(file.value(), 0, Language::German, pump);

    const SubGrid& first = file.value().subGrids().front();
    const double south = first.south / 3600, north = first.north / 3600;
    const double east = -first.east / 3600, west = -first.west / 3600;
    PolygonRecord triangle;
    triangle.points = {{west, south}, {(west + east) / 2, north}, {east, south}};
    triangle.ringStarts = {0};
    const CellRasterizer rasterizer({triangle});
    for (PolyTyp polyTyp : {PolyTyp::Accuracy, PolyTyp::Shift}) {
        auto copy = Ntv2File::parse(file.value().bytes(), "copy.gsb");
        markOutsideCells(copy.value(), rasterizer, polyTyp, pump);
    }

    GridTransformer transformer(file.release());
    const GeoPoint points[] = {{(west + east) / 2, (south + north) / 2}, {west, south}, {east, north}};
    for (const GeoPoint& point : points) {
        (void)transformer.forward(point, true);
        (void)transformer.inverse(point, false);
    }
    return 0;
}
