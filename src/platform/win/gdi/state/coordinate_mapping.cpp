#include "win/gdi/state/coordinate_mapping.h"

#include "win/core/rect_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace win::detail {

namespace {

// Rounded to the nearest integer, halves upwards, as GDI's fixed point does.
long long scaled(long long value, long long numerator, long long denominator)
{
    if (denominator == 0)
        return 0;
    if (numerator == denominator)
        return value;
    const double exact
        = static_cast<double>(value) * static_cast<double>(numerator) / static_cast<double>(denominator);
    return static_cast<long long>(
        std::floor(std::clamp(exact + 0.5, -4.0 * kCoordinateReach, 4.0 * kCoordinateReach)));
}

} // namespace

QPoint Mapping::scaledToDevice(int x, int y) const
{
    return {clampedCoordinate(scaled(static_cast<long long>(x) - windowOrg.x, viewportExt.cx, windowExt.cx)
                + viewportOrg.x),
        clampedCoordinate(
            scaled(static_cast<long long>(y) - windowOrg.y, viewportExt.cy, windowExt.cy) + viewportOrg.y)};
}

QPoint Mapping::toLogical(int x, int y) const
{
    return {clampedCoordinate(scaled(static_cast<long long>(x) - viewportOrg.x, windowExt.cx, viewportExt.cx)
                + windowOrg.x),
        clampedCoordinate(
            scaled(static_cast<long long>(y) - viewportOrg.y, windowExt.cy, viewportExt.cy) + windowOrg.y)};
}

QRect Mapping::boxToDevice(int left, int top, int right, int bottom) const
{
    const QPoint a = toDevice(left, top);
    const QPoint b = toDevice(right, bottom);
    return qrectOf(RECT{a.x(), a.y(), b.x(), b.y()});
}

RECT Mapping::boxToLogical(const QRect& device) const
{
    const RECT corners = rectOf(device);
    const QPoint a = toLogical(corners.left, corners.top);
    const QPoint b = toLogical(corners.right, corners.bottom);
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

int Mapping::lengthToDeviceX(int length) const
{
    return clampedCoordinate(std::llabs(scaled(length, viewportExt.cx, windowExt.cx)));
}

int Mapping::lengthToDeviceY(int length) const
{
    return clampedCoordinate(std::llabs(scaled(length, viewportExt.cy, windowExt.cy)));
}

int Mapping::lengthToLogicalX(int length) const
{
    return clampedCoordinate(
        std::llabs(scaled(length, std::llabs(windowExt.cx), std::llabs(viewportExt.cx))));
}

int Mapping::lengthToLogicalY(int length) const
{
    return clampedCoordinate(
        std::llabs(scaled(length, std::llabs(windowExt.cy), std::llabs(viewportExt.cy))));
}

int Mapping::signX() const
{
    return (viewportExt.cx < 0) != (windowExt.cx < 0) ? -1 : 1;
}

int Mapping::signY() const
{
    return (viewportExt.cy < 0) != (windowExt.cy < 0) ? -1 : 1;
}

void Mapping::makeIsotropic()
{
    if (windowExt.cx == 0 || windowExt.cy == 0 || viewportExt.cx == 0 || viewportExt.cy == 0)
        return;
    const double scaleX = std::abs(static_cast<double>(viewportExt.cx) / windowExt.cx);
    const double scaleY = std::abs(static_cast<double>(viewportExt.cy) / windowExt.cy);
    const auto shrink = [](LONG& extent, LONG window, double scale) {
        const LONG magnitude = static_cast<LONG>(std::lround(std::abs(window) * scale));
        extent = (extent < 0 ? -1 : 1) * std::max<LONG>(1, magnitude);
    };
    if (scaleX < scaleY)
        shrink(viewportExt.cy, windowExt.cy, scaleX);
    else if (scaleY < scaleX)
        shrink(viewportExt.cx, windowExt.cx, scaleY);
}

} // namespace win::detail
