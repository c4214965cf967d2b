// PAINTCONTROL: an outline around a control, drawn with the shape painting
// operations in device pixels of the drawing area.
#include "graphics/context/angles.h"
#include "graphics/context/graphics.h"
#include "graphics/context/whole.h"
#include "graphics/context/world_mapping_guard.h"

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

const double kSin45 = std::sin(kPi / 4);
const double kCos30 = std::cos(kPi / 6);

// The world system of device pixels of the drawing area.
WorldMapping devicePixels(const gui::POINT& areaOrigin)
{
    WorldMapping pixels;
    pixels._NOFFSETX = areaOrigin.x;
    pixels._NOFFSETY = areaOrigin.y;
    pixels._FFACTORX = 1.0;
    pixels._FFACTORY = 1.0;
    return pixels;
}

// A star of `points` tips on radius r around (cx, cy), the inner corners on
// r / 2 / cos 30°; the first tip straight above the centre, then clockwise.
PointArray star(double cx, double cy, double r, int points)
{
    const double inner = (r / 2.0) / kCos30;
    const double step = kPi / points;
    PointArray vertices;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? r : inner;
        vertices.push_back({cx + std::sin(i * step) * radius, cy + std::cos(i * step) * radius});
    }
    return vertices;
}

} // namespace

GRAPHICS& GRAPHICS::PAINTCONTROL(const gui::BOUNDINGBOX& control, int kind, int fill)
{
    if (GETDEVICETYPE() != kScreenDevice)
        return *this;
    const WorldMappingGuard kept(world);
    world = devicePixels(area._OORIGIN);
    const int32_t w = control.size.width;
    const int32_t h = control.size.height;
    const int32_t cx = control.origin.x + w / 2;
    const int32_t cy = control.origin.y + h / 2;
    switch (kind) {
    case 0: {
        const int32_t r = whole(std::min(w, h) / 2.0);
        PAINTRECTANGLEROUNDED(cx, cy, whole(w - r + r / kSin45), whole(h - r + r / kSin45), r, r, fill, 10);
        break;
    }
    case 1:
        PAINTELLIPSE(cx, cy, whole(w / 2.0 / kSin45), whole(h / 2.0 / kSin45), fill, 10);
        break;
    case 2: {
        const int32_t r = whole(std::max(w / 2.0, h / 2.0) / kSin45);
        PAINTELLIPSE(cx, cy, r, r, fill, 10);
        break;
    }
    case 3:
    case 4:
        PAINTPOLYGON(star(cx, cy, std::max(w, h) * kCos30, kind == 3 ? 6 : 12), fill);
        break;
    default:
        break;
    }
    return *this;
}

} // namespace graphics
