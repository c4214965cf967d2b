// Datum transformation through one NTv2 file: bilinear interpolation of the
// shifts of the four corners of the cell that holds the point (NTv2, EPSG
// method 9615), and its inverse by fixed-point iteration.
#pragma once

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
    { }

    const Ntv2File& file() const { return m_file; }

    // With `honourValidity`, a point also fails when the owning node of its
    // cell has NaN accuracies (a validity area entered into the accuracies).
    Result<GeoPoint> forward(GeoPoint source, bool honourValidity) const;
    Result<GeoPoint> inverse(GeoPoint target, bool honourValidity) const;

private:
    struct Shift {
        double lat; // arc-seconds
        double lonWest; // arc-seconds, positive west
    };
    enum class Lookup { Found, Outside, NoShift, NotValid };

    // The sub-grid a point belongs to: the first top-level sub-grid that
    // contains it, then repeatedly its first child that does; edges inclusive.
    const SubGrid* subGridAt(double latSec, double lonWestSec) const;
    Lookup shiftAt(GeoPoint point, bool honourValidity, Shift& shift) const;
    Error failure(Lookup lookup, GeoPoint point) const;

    Ntv2File m_file;
};

} // namespace sondrik
