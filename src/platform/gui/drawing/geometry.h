// The GUI class library's geometry values, in its window coordinates: x to
// the right, y upwards from the lower edge of the screen or the owner's
// canvas.
#pragma once

#include "win/core/basic_types.h"

namespace gui {

struct POINT {
    win::LONG x = 0;
    win::LONG y = 0;
    constexpr bool operator==(const POINT&) const = default;
};

struct DIMENSION {
    win::LONG width = 0;
    win::LONG height = 0;
    constexpr bool operator==(const DIMENSION&) const = default;
};

// An origin (the lower-left corner) and a size.
struct BOUNDINGBOX {
    POINT origin;
    DIMENSION size;

    constexpr win::LONG left() const { return origin.x; }
    constexpr win::LONG bottom() const { return origin.y; }
    constexpr win::LONG right() const { return origin.x + size.width; }
    constexpr win::LONG top() const { return origin.y + size.height; }
    constexpr bool operator==(const BOUNDINGBOX&) const = default;
};

// The window layer counts y downwards from an area's upper edge, the library
// upwards from its lower edge. In an area `areaHeight` tall (a client area,
// the screen), a span `extent` tall that starts `y` from one edge starts
// flippedY(y, extent, areaHeight) from the other: one function turns either way.
constexpr win::LONG flippedY(win::LONG y, win::LONG extent, win::LONG areaHeight)
{
    return areaHeight - y - extent;
}

// The y-up box of a y-down rectangle in an area `areaHeight` tall.
constexpr BOUNDINGBOX boxOf(const win::RECT& rect, win::LONG areaHeight)
{
    const win::LONG height = rect.bottom - rect.top;
    return {{rect.left, flippedY(rect.top, height, areaHeight)}, {rect.right - rect.left, height}};
}

} // namespace gui
