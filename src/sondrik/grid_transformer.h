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

    enum class Outcome { Done, NotFinite, Outside, NoShift, NotValid, NoConvergence };
    // The result of a point, or why there is none and the point its failure
    // names. Plain values, so that a point that succeeds builds no Error.
    struct Answer {
        Outcome outcome;
        GeoPoint point;
    };

    // With `honourValidity`, a point also fails when the owning node of its
    // cell has NaN accuracies (a validity area entered into the accuracies).
    // Not const: the last cell found is kept for the next point. The
    // coordinates come one by one: a point passed whole goes through memory
    // on its way into vector registers, which costs more than the rest.
    Answer forwardPoint(double lon, double lat, bool honourValidity);
    Answer inversePoint(double lon, double lat, bool honourValidity);
    // The failure of an answer that is not Done.
    Error failure(const Answer& answer) const;

    Result<GeoPoint> forward(GeoPoint source, bool honourValidity)
    {
        return result(forwardPoint(source.lon, source.lat, honourValidity));
    }
    Result<GeoPoint> inverse(GeoPoint target, bool honourValidity)
    {
        return result(inversePoint(target.lon, target.lat, honourValidity));
    }

private:
    Result<GeoPoint> result(const Answer& answer) const
    {
        if (answer.outcome == Outcome::Done)
            return answer.point;
        return failure(answer);
    }
    // Inline into each caller: the call, not the work, is most of what a
    // point in a known cell costs here.
    [[gnu::always_inline]] Outcome cellAt(
        double latSec, double lonWestSec, bool honourValidity, const GridCell*& cell, CellPlace& place)
    {
        cell = m_locator.find(latSec, lonWestSec, place);
        if (!cell)
            return Outcome::Outside;
        if (!cell->shiftsFinite)
            return Outcome::NoShift;
        if (honourValidity && !cell->ownerHasAccuracy)
            return Outcome::NotValid;
        return Outcome::Done;
    }

    Ntv2File m_file;
    CellLocator m_locator;
};

} // namespace sondrik
