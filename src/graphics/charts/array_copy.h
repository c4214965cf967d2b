// A deep copy of a runtime array: every nested array is copied too, so that
// writing into the copy never reaches the caller's rows.
#pragma once

#include "rt/usual.h"

namespace graphics {

// The copy of `source` with all nested arrays copied; objects and code
// blocks stay shared, as the runtime shares them. An array met twice (twice
// in one row, or holding itself) is copied once and the copy keeps the same
// sharing, so a cycle ends instead of copying without bound. Null for null.
rt::ArrayRef deepCopy(const rt::ArrayRef& source);

} // namespace graphics
