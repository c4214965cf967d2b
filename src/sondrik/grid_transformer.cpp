#include "grid_transformer.h"

#include "number_text.h"

#include <cmath>
#include <optional>

namespace sondrik {

namespace {

// The iteration of the inverse stops when the forward transformation of the
// estimate lands this close to the target (degrees). Newton's method needs
// two steps for shifts of a few seconds of arc; ten is the limit.
constexpr double kInverseTolerance = 1e-12;
constexpr double kInverseToleranceSec = kInverseTolerance * 3600.0;
// Degrees per arc-second. Multiplying by it instead of dividing by 3600
// changes a shift of a few seconds by at most one unit in its last place,
// far below what the sum with the coordinate keeps, and takes the slow
// division off the path of every point.
constexpr double kDegreesPerSecond = 1.0 / 3600.0;
constexpr int kInverseIterations = 10;
// How far inside its cell (in cells) an estimate must lie for the inverse
// to know its cell without looking: far more than the rounding of a place.
constexpr double kInsideMargin = 1e-6;
// Below this determinant the cell (nearly) folds and its Jacobian is no
// guide; the plain fixed-point step is taken instead.
constexpr double kSmallestDeterminant = 1e-3;

// A position in the units of the file: arc-seconds, longitude positive west.
// The inverse iterates in them, so that a step costs no conversions.
struct SecondsPoint {
    double lat;
    double lonWest;
};

SecondsPoint inSeconds(const GeoPoint& point)
{
    return {point.lat * 3600.0, -point.lon * 3600.0};
}

GeoPoint inDegrees(const SecondsPoint& point)
{
    return {-point.lonWest * kDegreesPerSecond, point.lat * kDegreesPerSecond};
}

// The forward transformation of a point in seconds, in its cell.
SecondsPoint forwardInCell(const GridCell& cell, const CellPlace& at, const SecondsPoint& point)
{
    return {
        point.lat + cell.blend(NodeValue::LatShift, at), point.lonWest + cell.blend(NodeValue::LonShift, at)};
}

// A step of the inverse: Newton's, or the plain fixed-point step where the
// cell's Jacobian is no guide.
struct Step {
    SecondsPoint by;
    bool newton;
};

// The Newton step for a point with the residual `miss` (seconds): the
// solution of J step = miss, J the Jacobian of the bilinear interpolation at
// the point's place in its cell.
Step newtonStep(const GridCell& cell, const CellPlace& at, const SecondsPoint& miss)
{
    // fx grows by 1 / lonInc per second westwards, fy by 1 / latInc per
    // second northwards. The reciprocals spare four slow divisions; the step
    // they change by a rounding is checked by the next evaluation anyway.
    const double perLon = cell.grid->lonIncReciprocal;
    const double perLat = cell.grid->latIncReciprocal;
    const double latByLat = 1 + cell.alongY(NodeValue::LatShift, at) * perLat;
    const double latByLon = cell.alongX(NodeValue::LatShift, at) * perLon;
    const double lonByLat = cell.alongY(NodeValue::LonShift, at) * perLat;
    const double lonByLon = 1 + cell.alongX(NodeValue::LonShift, at) * perLon;
    const double determinant = latByLat * lonByLon - latByLon * lonByLat;
    if (!(determinant > kSmallestDeterminant) || !std::isfinite(determinant))
        return {miss, false};
    // The reciprocal is ready before the residual, which then needs no division.
    const double reciprocal = 1 / determinant;
    return {{(lonByLon * miss.lat - latByLon * miss.lonWest) * reciprocal,
                (latByLat * miss.lonWest - lonByLat * miss.lat) * reciprocal},
        true};
}

// The place in the same cell of a point moved back by `step` (seconds) from
// `at`, when it lies well inside that cell.
std::optional<CellPlace> placeAfter(const GridCell& cell, const CellPlace& at, const SecondsPoint& step)
{
    const double fx = at.fx - step.lonWest * cell.grid->lonIncReciprocal;
    const double fy = at.fy - step.lat * cell.grid->latIncReciprocal;
    if (!(fx > kInsideMargin && fx < 1 - kInsideMargin && fy > kInsideMargin && fy < 1 - kInsideMargin))
        return std::nullopt;
    return CellPlace{fx, fy};
}

// Whether the forward transformation of the estimate after a Newton step
// from `at` lands on the goal within the tolerance, in the same cell. In
// one cell the interpolation is bilinear, so a Newton step leaves exactly its
// twist times the product of the step's two parts (in cells) of the miss;
// half the tolerance leaves ample room for the rounding of the evaluation
// this saves, which would come to the same verdict.
bool settlesInCell(const GridCell& cell, const CellPlace& at, const SecondsPoint& step)
{
    if (!placeAfter(cell, at, step))
        return false;
    const double area = step.lonWest * cell.grid->lonIncReciprocal * (step.lat * cell.grid->latIncReciprocal);
    const double latLeft = cell.twist(NodeValue::LatShift) * area;
    const double lonLeft = cell.twist(NodeValue::LonShift) * area;
    constexpr double kHalfTolerance = kInverseToleranceSec / 2;
    return latLeft * latLeft + lonLeft * lonLeft <= kHalfTolerance * kHalfTolerance;
}

} // namespace

Error GridTransformer::failure(const Answer& answer) const
{
    const GeoPoint& point = answer.point;
    switch (answer.outcome) {
    case Outcome::NotFinite:
        return makeError(MessageId::PointNotFinite, {shortest(point.lon), shortest(point.lat)});
    case Outcome::Outside:
        return pointError(MessageId::PointOutsideGrid, point.lon, point.lat, m_file.fileName());
    case Outcome::NoShift:
        return pointError(MessageId::PointNoShift, point.lon, point.lat, m_file.fileName());
    case Outcome::NoConvergence:
        return pointError(MessageId::InverseNoConvergence, point.lon, point.lat, m_file.fileName());
    case Outcome::NotValid:
    case Outcome::Done: // not a failure; never asked for
        break;
    }
    return pointError(MessageId::PointNotValid, point.lon, point.lat, m_file.fileName());
}

GridTransformer::Answer GridTransformer::forwardPoint(double lon, double lat, bool honourValidity)
{
    const GeoPoint source{lon, lat};
    if (!std::isfinite(source.lon) || !std::isfinite(source.lat))
        return {Outcome::NotFinite, source};
    const GridCell* cell = nullptr;
    CellPlace at{};
    const SecondsPoint point = inSeconds(source);
    if (const Outcome outcome = cellAt(point.lat, point.lonWest, honourValidity, cell, at);
        outcome != Outcome::Done)
        return {outcome, source};
    return {Outcome::Done,
        {source.lon - cell->blend(NodeValue::LonShift, at) * kDegreesPerSecond,
            source.lat + cell->blend(NodeValue::LatShift, at) * kDegreesPerSecond}};
}

GridTransformer::Answer GridTransformer::inversePoint(double lon, double lat, bool honourValidity)
{
    const GeoPoint target{lon, lat};
    if (!std::isfinite(target.lon) || !std::isfinite(target.lat))
        return {Outcome::NotFinite, target};
    // Start from the target moved back by the shift found at the target, then
    // take Newton steps until the forward transformation of the estimate
    // lands on the target. The estimates nearly always stay in one cell,
    // which the locator then answers from what it keeps.
    const SecondsPoint goal = inSeconds(target);
    const GridCell* cell = nullptr;
    CellPlace at{};
    if (const Outcome outcome = cellAt(goal.lat, goal.lonWest, false, cell, at); outcome != Outcome::Done)
        return {outcome, target};
    const SecondsPoint shift{cell->blend(NodeValue::LatShift, at), cell->blend(NodeValue::LonShift, at)};
    SecondsPoint estimate{goal.lat - shift.lat, goal.lonWest - shift.lonWest};
    // In a sub-grid that owns every point it holds, the first estimate's
    // place follows from the target's when it stays well inside the cell.
    // Only a property of the sub-grid decides, not what the locator kept
    // from earlier points, so every point gets the same answer in any run.
    std::optional<CellPlace> placed;
    if (m_locator.keptGridOwnsItsPoints())
        placed = placeAfter(*cell, at, shift);
    Outcome outcome = Outcome::Done;
    for (int i = 0; i <= kInverseIterations; ++i) {
        if (placed) {
            at = *placed;
            placed.reset();
        } else {
            outcome = cellAt(estimate.lat, estimate.lonWest, false, cell, at);
            if (outcome != Outcome::Done)
                break; // stepped off the grid (or onto nodes without shifts)
        }
        const SecondsPoint landed = forwardInCell(*cell, at, estimate);
        const SecondsPoint miss{landed.lat - goal.lat, landed.lonWest - goal.lonWest};
        if (miss.lat * miss.lat + miss.lonWest * miss.lonWest
            <= kInverseToleranceSec * kInverseToleranceSec) {
            // Converged; the result must itself lie where the file is valid.
            if (honourValidity && !cell->ownerHasAccuracy)
                return {Outcome::NotValid, inDegrees(estimate)};
            return {Outcome::Done, inDegrees(estimate)};
        }
        if (i == kInverseIterations)
            return {Outcome::NoConvergence, target};
        const Step step = newtonStep(*cell, at, miss);
        estimate.lat -= step.by.lat;
        estimate.lonWest -= step.by.lonWest;
        // The evaluation of the new estimate would find it converged in
        // this cell: the answer is known without it.
        if (step.newton && m_locator.keptCellIsWhole() && settlesInCell(*cell, at, step.by)) {
            if (honourValidity && !cell->ownerHasAccuracy)
                return {Outcome::NotValid, inDegrees(estimate)};
            return {Outcome::Done, inDegrees(estimate)};
        }
    }
    return {outcome, inDegrees(estimate)};
}

} // namespace sondrik
