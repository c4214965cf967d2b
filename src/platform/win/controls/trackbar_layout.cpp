#include "win/controls/trackbar_layout.h"

#include "win/controls/trackbar.h"

#include <algorithm>
#include <cstdint>

namespace win::detail {

namespace {

constexpr LONG kMargin = 2;
constexpr LONG kTickGap = 1;
constexpr LONG kTickStrip = kTickGap + kTrackbarTickLength;
constexpr LONG kMostThumbHeight = 21;
constexpr LONG kChannelHalfHeight = 2;
constexpr LONG kChannelOverhang = 2;

// numerator / denominator rounded half away from zero; denominator > 0.
int64_t roundedQuotient(int64_t numerator, int64_t denominator)
{
    const int64_t half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator;
}

} // namespace

TrackbarLayout trackbarLayout(const RECT& client, DWORD style)
{
    TrackbarLayout layout;
    const bool ticks = !(style & TBS_NOTICKS);
    layout.ticksAbove = ticks && (style & (TBS_TOP | TBS_BOTH));
    layout.ticksBelow = ticks && (!(style & TBS_TOP) || (style & TBS_BOTH));
    layout.thumbTop = client.top + kMargin + (layout.ticksAbove ? kTickStrip : 0);
    const LONG bottom = client.bottom - kMargin - (layout.ticksBelow ? kTickStrip : 0);
    layout.thumbBottom = std::clamp(bottom, layout.thumbTop + 1, layout.thumbTop + kMostThumbHeight);
    layout.ticksAboveTop = layout.thumbTop - kTickStrip;
    layout.ticksBelowTop = layout.thumbBottom + kTickGap;
    layout.firstX = client.left + kMargin + kTrackbarThumbWidth / 2;
    layout.lastX = std::max(layout.firstX, client.right - 1 - kMargin - kTrackbarThumbWidth / 2);
    const LONG middle = (layout.thumbTop + layout.thumbBottom) / 2;
    layout.channel = {layout.firstX - kChannelOverhang, middle - kChannelHalfHeight,
        layout.lastX + kChannelOverhang + 1, middle + kChannelHalfHeight};
    return layout;
}

LONG thumbCentreOf(const TrackbarLayout& layout, LONG minimum, LONG maximum, LONG position)
{
    if (maximum <= minimum)
        return layout.firstX;
    const int64_t span = int64_t{maximum} - minimum;
    const int64_t along = std::clamp(int64_t{position} - minimum, int64_t{0}, span);
    return layout.firstX + static_cast<LONG>(roundedQuotient(along * (layout.lastX - layout.firstX), span));
}

LONG positionAtX(const TrackbarLayout& layout, LONG minimum, LONG maximum, LONG x)
{
    if (maximum <= minimum || layout.lastX == layout.firstX)
        return minimum;
    const int64_t pixels = std::clamp(x, layout.firstX, layout.lastX) - layout.firstX;
    const int64_t span = int64_t{maximum} - minimum;
    return static_cast<LONG>(int64_t{minimum} + roundedQuotient(pixels * span, layout.lastX - layout.firstX));
}

RECT thumbRectAt(const TrackbarLayout& layout, LONG centre)
{
    const LONG half = kTrackbarThumbWidth / 2;
    return {centre - half, layout.thumbTop, centre + half + 1, layout.thumbBottom};
}

} // namespace win::detail
