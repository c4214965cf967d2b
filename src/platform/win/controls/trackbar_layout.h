// Inside the layer: where the parts of a horizontal trackbar lie in its
// client area, and how positions map to the thumb's place and back.
#pragma once

#include "win/core/basic_types.h"

namespace win::detail {

inline constexpr LONG kTrackbarThumbWidth = 11;
inline constexpr LONG kTrackbarTickLength = 3;

struct TrackbarLayout {
    RECT channel{};
    // The thumb's centre at the minimum and at the maximum.
    LONG firstX = 0;
    LONG lastX = 0;
    LONG thumbTop = 0;
    LONG thumbBottom = 0; // exclusive
    // The first row of the ticks on each side; none without ticks there.
    bool ticksAbove = false;
    bool ticksBelow = false;
    LONG ticksAboveTop = 0;
    LONG ticksBelowTop = 0;
};

// A margin of 2 pixels all round (the focus frame lies there), the ticks'
// strips (a pixel's gap and kTrackbarTickLength) on the sides the style asks
// for, the thumb in the rest, at most 21 pixels high, and the channel, 4
// pixels high, across the thumb's middle, reaching 2 pixels past the thumb's
// centres at the ends.
TrackbarLayout trackbarLayout(const RECT& client, DWORD style);
// The thumb's centre at `position` of the range [minimum, maximum], rounded
// to the nearest pixel; firstX for an empty range.
LONG thumbCentreOf(const TrackbarLayout& layout, LONG minimum, LONG maximum, LONG position);
// The position whose thumb centre lies nearest to `x`, inside the range.
LONG positionAtX(const TrackbarLayout& layout, LONG minimum, LONG maximum, LONG x);
// The thumb around a centre.
RECT thumbRectAt(const TrackbarLayout& layout, LONG centre);

} // namespace win::detail
