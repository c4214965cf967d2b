#include "grid_transformer.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace sondrik {

namespace {

// The iteration of the inverse stops when a step moves less than this
// (degrees); ten steps are plenty for shifts of a few seconds of arc.
constexpr double kInverseTolerance = 1e-12;
constexpr int kInverseIterations = 10;

GeoPoint shifted(GeoPoint point, double latSec, double lonWestSec, double sign)
{
    return {point.lon - sign * lonWestSec / 3600.0, point.lat + sign * latSec / 3600.0};
}

} // namespace

const SubGrid* GridTransformer::subGridAt(double latSec, double lonWestSec) const
{
    const auto& grids = m_file.subGrids();
    const SubGrid* found = nullptr;
    for (int top : m_file.topLevel()) {
        if (grids[size_t(top)].contains(latSec, lonWestSec)) {
            found = &grids[size_t(top)];
            break;
        }
    }
    for (bool descended = found != nullptr; descended;) {
        descended = false;
        for (int child : found->children) {
            if (grids[size_t(child)].contains(latSec, lonWestSec)) {
                found = &grids[size_t(child)];
                descended = true;
                break;
            }
        }
    }
    return found;
}

GridTransformer::Lookup GridTransformer::shiftAt(GeoPoint point, bool honourValidity, Shift& shift) const
{
    const double latSec = point.lat * 3600.0;
    const double lonWestSec = -point.lon * 3600.0;
    const SubGrid* grid = subGridAt(latSec, lonWestSec);
    if (!grid)
        return Lookup::Outside;

    // Rows count from the south edge, columns from the east edge; a point on
    // the north or west edge belongs to the last cell.
    const double y = (latSec - grid->south) / grid->latInc;
    const double x = (lonWestSec - grid->east) / grid->lonInc;
    const int64_t row = std::clamp<int64_t>(int64_t(std::floor(y)), 0, grid->rows - 2);
    const int64_t column = std::clamp<int64_t>(int64_t(std::floor(x)), 0, grid->columns - 2);
    if (!m_file.cornersHaveShifts(*grid, row, column))
        return Lookup::NoShift;
    if (honourValidity && !m_file.ownerHasAccuracy(*grid, row, column))
        return Lookup::NotValid;

    const double fy = y - double(row);
    const double fx = x - double(column);
    const int64_t south = row * grid->columns + column;
    const int64_t north = south + grid->columns;
    auto blend = [&](NodeValue which) {
        const double se = m_file.value(*grid, south, which);
        const double sw = m_file.value(*grid, south + 1, which);
        const double ne = m_file.value(*grid, north, which);
        const double nw = m_file.value(*grid, north + 1, which);
        return (1 - fy) * ((1 - fx) * se + fx * sw) + fy * ((1 - fx) * ne + fx * nw);
    };
    shift = {blend(NodeValue::LatShift), blend(NodeValue::LonShift)};
    return Lookup::Found;
}

Error GridTransformer::failure(Lookup lookup, GeoPoint point) const
{
    const MessageId id = lookup == Lookup::Outside ? MessageId::PointOutsideGrid
        : lookup == Lookup::NoShift                ? MessageId::PointNoShift
                                                   : MessageId::PointNotValid;
    return makeError(id, {shortest(point.lon), shortest(point.lat), m_file.fileName()});
}

Result<GeoPoint> GridTransformer::forward(GeoPoint source, bool honourValidity) const
{
    if (!std::isfinite(source.lon) || !std::isfinite(source.lat))
        return makeError(MessageId::PointNotFinite, {shortest(source.lon), shortest(source.lat)});
    Shift shift;
    if (const Lookup lookup = shiftAt(source, honourValidity, shift); lookup != Lookup::Found)
        return failure(lookup, source);
    return shifted(source, shift.lat, shift.lonWest, +1);
}

Result<GeoPoint> GridTransformer::inverse(GeoPoint target, bool honourValidity) const
{
    if (!std::isfinite(target.lon) || !std::isfinite(target.lat))
        return makeError(MessageId::PointNotFinite, {shortest(target.lon), shortest(target.lat)});
    // Start from the target moved back by the shift found at the target, then
    // refine until the forward shift of the estimate lands on the target.
    Shift shift;
    if (const Lookup lookup = shiftAt(target, false, shift); lookup != Lookup::Found)
        return failure(lookup, target);
    GeoPoint estimate = shifted(target, shift.lat, shift.lonWest, -1);
    bool converged = false;
    for (int i = 0; i < kInverseIterations && !converged; ++i) {
        if (shiftAt(estimate, false, shift) != Lookup::Found)
            break; // stepped off the grid: the check of the result below refuses it
        const GeoPoint landed = shifted(estimate, shift.lat, shift.lonWest, +1);
        const double dLon = landed.lon - target.lon;
        const double dLat = landed.lat - target.lat;
        estimate.lon -= dLon;
        estimate.lat -= dLat;
        converged = dLon * dLon + dLat * dLat <= kInverseTolerance * kInverseTolerance;
    }
    if (!converged && shiftAt(estimate, false, shift) == Lookup::Found)
        return makeError(
            MessageId::InverseNoConvergence, {shortest(target.lon), shortest(target.lat), m_file.fileName()});
    // The result must itself lie where the file is valid.
    if (const Lookup lookup = shiftAt(estimate, honourValidity, shift); lookup != Lookup::Found)
        return failure(lookup, estimate);
    return estimate;
}

} // namespace sondrik
