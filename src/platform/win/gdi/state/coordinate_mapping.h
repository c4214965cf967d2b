// A DC's mapping from logical coordinates to device pixels: the one place
// where coordinates are converted.
#pragma once

#include "win/core/basic_types.h"

#include <QPoint>
#include <QRect>
#include <algorithm>

namespace win::detail {

// Converted coordinates stay within this: far beyond any surface, with room
// for sums and differences of two.
inline constexpr long long kCoordinateReach = 1LL << 29;
inline int clampedCoordinate(long long value)
{
    return static_cast<int>(std::clamp(value, -kCoordinateReach, kCoordinateReach));
}

struct Mapping {
    int mode = 1; // MM_TEXT
    POINT windowOrg;
    POINT viewportOrg;
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};

    // Logical units are the device's pixels, unmoved: the mapping a DC
    // starts with, which many keep.
    bool keepsPixels() const
    {
        return windowOrg.x == viewportOrg.x && windowOrg.y == viewportOrg.y && windowExt.cx == viewportExt.cx
            && windowExt.cy == viewportExt.cy && windowExt.cx != 0 && windowExt.cy != 0;
    }
    QPoint toDevice(int x, int y) const
    {
        // Most DCs draw one logical unit to the pixel, many with y turned
        // upwards: no scaling then.
        if (unitStep(windowExt.cx, viewportExt.cx) && unitStep(windowExt.cy, viewportExt.cy))
            return {shifted(x, windowOrg.x, viewportOrg.x, viewportExt.cx == windowExt.cx),
                shifted(y, windowOrg.y, viewportOrg.y, viewportExt.cy == windowExt.cy)};
        return scaledToDevice(x, y);
    }
    QPoint toLogical(int x, int y) const;
    // Each corner by itself, then put in order; right and bottom stay
    // exclusive in device pixels.
    QRect boxToDevice(int left, int top, int right, int bottom) const;
    // The logical box of device pixels [left, right) x [top, bottom), in order
    // (left < right, top < bottom).
    RECT boxToLogical(const QRect& device) const;
    // A length along x or y in device pixels, never negative.
    int lengthToDeviceX(int length) const;
    int lengthToDeviceY(int length) const;
    // A length in device pixels as logical units, never negative.
    int lengthToLogicalX(int length) const;
    int lengthToLogicalY(int length) const;
    // The device's axes against the logical ones: -1 where turned over.
    int signX() const;
    int signY() const;

    // MM_ISOTROPIC: shrink one viewport extent so that both scales are equal.
    void makeIsotropic();

private:
    static bool unitStep(int window, int viewport)
    {
        return window != 0 && (viewport == window || viewport == -window);
    }
    static int shifted(int value, int from, int to, bool forwards)
    {
        const long long offset = static_cast<long long>(value) - from;
        return clampedCoordinate((forwards ? offset : -offset) + to);
    }
    QPoint scaledToDevice(int x, int y) const;
};

} // namespace win::detail
