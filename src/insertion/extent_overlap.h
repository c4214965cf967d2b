// Whether two extents {south, north, east, west} (longitudes positive east,
// so west < east also west of Greenwich) overlap: every comparison strict,
// so extents that only touch along an edge do not.
#pragma once

#include "frame/globals.h"

namespace insertion {

inline bool extentsOverlap(const frame::ExtentRow& a, const frame::ExtentRow& b)
{
    return a.west < b.east && b.west < a.east && a.south < b.north && b.south < a.north;
}

} // namespace insertion
