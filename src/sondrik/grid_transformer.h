// Datum transformation through one NTv2 file: bilinear interpolation of the
// shifts of the four corners of the cell that holds the point (NTv2, EPSG
// method 9615), and its inverse by Newton's method on that interpolation.
#pragma once

#include "cell_locator.h"
#include "error.h"
#include "ntv2_file.h"

namespace sondrik {

struct GeoPoint {
    double lon; // degrees, positive east
    double lat; // degrees
};

class GridTransformer {
public:
    explicit GridTransformer(Ntv2File file)
        : m_file(std::move(file))
        , m_locator(m_file)
    { }
    // The locator refers to the file inside.
    GridTransformer(const GridTransformer&) = delete;
    GridTransformer& operator=(const GridTransformer&) = delete;

    const Ntv2File& file() const { return m_file; }

    // With `honourValidity`, a point also fails when the owning node of its
    // cell has NaN accuracies (a validity area entered into the accuracies).
    // Not const: the last cell found is kept for the next point.
    Result<GeoPoint> forward(GeoPoint source, bool honourValidity)
    {
        return forward(source.lon, source.lat, honourValidity);
    }
    Result<GeoPoint> inverse(GeoPoint target, bool honourValidity)
    {
        return inverse(target.lon, target.lat, honourValidity);
    }

private:
    enum class Lookup { Found, Outside, NoShift, NotValid };

    // The coordinates one by one: a point passed whole goes through memory
    // on its way into vector registers, which costs more than the rest.
    Result<GeoPoint> forward(double lon, double lat, bool honourValidity);
    Result<GeoPoint> inverse(double lon, double lat, bool honourValidity);
    Lookup cellAt(
        double latSec, double lonWestSec, bool honourValidity, const GridCell*& cell, CellPlace& place)
    {
        cell = m_locator.find(latSec, lonWestSec, place);
        if (!cell)
            return Lookup::Outside;
        if (!cell->shiftsFinite)
            return Lookup::NoShift;
        if (honourValidity && !cell->ownerHasAccuracy)
            return Lookup::NotValid;
        return Lookup::Found;
    }
    Error failure(Lookup lookup, GeoPoint point) const;

    Ntv2File m_file;
    CellLocator m_locator;
};

} // namespace sondrik
