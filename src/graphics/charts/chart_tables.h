// Chart data made without drawing: a function tabulated over an interval,
// and a copy of chart data with its x and y values passed through blocks
// (the decimal logarithm, say, for logarithmic axes). Neither uses any state
// of a drawing context, and both leave their inputs as they are.
#pragma once

#include "rt/usual.h"

namespace graphics {

// The most rows SETMATHGRAPHARRAY makes.
inline constexpr int kMaxFunctionSteps = 65535;

// Rows {x, f(x)} for `steps` values of x spread evenly from the smaller bound
// to the larger, the block evaluated once per row in row order. One step
// gives the one row at the smaller bound; a count of steps that is not a
// number, below 1 or above 65 535 gives an empty table and evaluates nothing.
// A block value that is not a number (an empty block's NIL too) counts as 0.
rt::ArrayRef SETMATHGRAPHARRAY(const rt::CodeBlock& function, double from, double to, const rt::Usual& steps);

// A deep copy of the rows with every x passed through `bx` and every y value
// through `by`, by the layout code (0 and 3 rows {x, y}; 1, 2 and 4 rows
// {x, {y1, ..., yk}}; any other code transforms no y). An empty block leaves
// its values; a code that is not a number counts as 0. The blocks get the
// caller's values; what they return is stored as a number (0 when it is
// none). Rows or values of another shape are copied as they are. NIL or
// empty data gives a new empty array.
rt::ArrayRef SETLOGARITHMIC(const rt::ArrayRef& data, const rt::CodeBlock& bx, const rt::CodeBlock& by,
    const rt::Usual& chartType = {});

} // namespace graphics
