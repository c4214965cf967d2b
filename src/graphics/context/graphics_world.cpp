// World coordinates and the placement of boxes by alignment code.
#include "graphics/context/angles.h"
#include "graphics/context/graphics.h"
#include "graphics/context/kit_functions.h"
#include "graphics/context/whole.h"

#include <cmath>

namespace graphics {

namespace {

// The amounts GETORIGINPOINT subtracts for an alignment code.
struct Shift {
    double dx = 0;
    double dy = 0;
};

Shift alignmentShift(double w, double h, AlignCode align)
{
    switch (align) {
    case 1:
        return {0, h / 2};
    case 2:
        return {0, h};
    case 3:
        return {w / 2, h};
    case 4:
        return {w, h};
    case 5:
        return {w, h / 2};
    case 6:
        return {w, 0};
    case 7:
        return {w / 2, 0};
    case 10:
        return {w / 2, h / 2};
    default:
        return {}; // 0, 8, 9 and every other code: the point is the lower-left corner
    }
}

} // namespace

GRAPHICS& GRAPHICS::SETWORLDSYSTEM(double factorX, double factorY)
{
    world._FFACTORX = factorX;
    world._FFACTORY = factorY;
    return *this;
}

GRAPHICS& GRAPHICS::SETWORLDORIGIN(double x, double y)
{
    world._NORIGINX = whole(x);
    world._NORIGINY = whole(y);
    world._NOFFSETX = area._OORIGIN.x + world._NORIGINX;
    world._NOFFSETY = area._OORIGIN.y + world._NORIGINY;
    return *this;
}

GRAPHICS& GRAPHICS::SETWORLDSYSNORM(std::optional<bool> centre)
{
    const double width = area._ODIM.width;
    const double height = area._ODIM.height;
    SETWORLDSYSTEM(width / 1000.0, height / 1000.0);
    // Not centred, world (0, 0) lies one pixel in from the area's corner.
    if (centre.value_or(false))
        SETWORLDORIGIN(width / 2.0, height / 2.0);
    else
        SETWORLDORIGIN(1, 1);
    return *this;
}

double GRAPHICS::GETPHYSCOORDX(double x) const
{
    return x * world._FFACTORX + world._NORIGINX;
}

double GRAPHICS::GETPHYSCOORDY(double y) const
{
    return y * world._FFACTORY + world._NORIGINY;
}

double GRAPHICS::GETWORLDCOORDX(double n) const
{
    return (n - world._NORIGINX) / world._FFACTORX;
}

double GRAPHICS::GETWORLDCOORDY(double n) const
{
    return (n - world._NORIGINY) / world._FFACTORY;
}

double GRAPHICS::GETWORLDPOINTX(double points) const
{
    return (points / world._FFACTORX) * (area._NPIXPROINCHX / 72.0);
}

double GRAPHICS::GETWORLDPOINTY(double points) const
{
    return (points / world._FFACTORY) * (area._NPIXPROINCHY / 72.0);
}

int32_t GRAPHICS::deviceWidth(double w) const
{
    return whole(w * world._FFACTORX);
}

int32_t GRAPHICS::deviceHeight(double h) const
{
    return whole(h * world._FFACTORY);
}

const GRAPHICS& GRAPHICS::GETORIGINPOINT(double& x, double& y, double w, double h, AlignCode align) const
{
    const Shift shift = alignmentShift(w, h, align);
    x -= shift.dx;
    y -= shift.dy;
    return *this;
}

const GRAPHICS& GRAPHICS::GETORIGINPOINT(int32_t& x, int32_t& y, double w, double h, AlignCode align) const
{
    double fx = x;
    double fy = y;
    GETORIGINPOINT(fx, fy, w, h, align);
    x = whole(fx);
    y = whole(fy);
    return *this;
}

const GRAPHICS& GRAPHICS::GETORIGINPOINTANGLE(
    int32_t& x, int32_t& y, double w, double h, AlignCode align) const
{
    const Shift shift = alignmentShift(w, h, align);
    const double angle = effectiveTextAngle() / kDegreesPerRadian;
    x -= whole(shift.dx * std::cos(angle) + shift.dy * std::sin(angle));
    y -= whole(shift.dy * std::cos(angle) - shift.dx * std::sin(angle));
    return *this;
}

double GRAPHICS::effectiveTextAngle() const
{
    const double a0 = font._FFONTANGLE;
    if (a0 < 0)
        return -a0;
    if (std::fmod(a0, 90.0) == 0.0)
        return a0;
    // As if the angle were given in a system in which the area is square.
    const double alpha = GATAN2(area._ODIM.width, area._ODIM.height);
    const double turned = (a0 + 90.0) / kDegreesPerRadian;
    const double beta
        = GATAN2(std::sin(turned) * std::sin(alpha), std::cos(turned) * std::cos(alpha)) * kDegreesPerRadian;
    return beta - 90.0 < 0 ? beta + 270.0 : beta - 90.0;
}

} // namespace graphics
