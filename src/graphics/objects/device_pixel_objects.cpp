#include "graphics/objects/device_pixel_objects.h"

#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"

#include <algorithm>

namespace graphics {

namespace {

// How many of the first `count` points the buffer holds.
int pointsHeld(const DevicePointBuffer& buffer, int64_t count)
{
    return int(std::clamp<int64_t>(count, 0, int64_t(buffer.points.size())));
}

// How many of the first `parts` parts the buffer holds whole: the count
// block stops at its end, a negative count or a part that runs past the
// points.
int partsHeld(const DevicePointBuffer& buffer, int64_t parts)
{
    const int64_t asked = std::clamp<int64_t>(parts, 0, int64_t(buffer.counts.size()));
    int64_t points = 0;
    int64_t held = 0;
    for (; held < asked; ++held) {
        const int32_t count = buffer.counts[size_t(held)];
        points += count;
        if (count < 0 || points > int64_t(buffer.points.size()))
            break;
    }
    return int(held);
}

} // namespace

void OBJECTPOLYGONDEV::DRAW()
{
    const GRAPHICS& g = graphics();
    const int count = pointsHeld(*m_buffer, m_points);
    // FillCode 160 is a solid fill here, on a transparent background.
    const FillChoice fill = fillChoice(m_fill, false);
    forEachPass(*this, [&](win::HDC hdc) {
        const ShapePass state(hdc, g, fill);
        win::Polygon(hdc, m_buffer->points.data(), count);
    });
}

void OBJECTPOLYGONGROUPDEV::DRAW()
{
    const GRAPHICS& g = graphics();
    const int parts = partsHeld(*m_buffer, m_parts);
    const FillChoice fill = fillChoice(m_fill, false);
    forEachPass(*this, [&](win::HDC hdc) {
        const ShapePass state(hdc, g, fill);
        win::PolyPolygon(hdc, m_buffer->points.data(), m_buffer->counts.data(), parts);
    });
}

void OBJECTLINEDEV::DRAW()
{
    const GRAPHICS& g = graphics();
    const int count = pointsHeld(*m_buffer, m_points);
    forEachPass(*this, [&](win::HDC hdc) {
        const LinePass state(hdc, g);
        win::Polyline(hdc, m_buffer->points.data(), count);
    });
}

void OBJECTLINEGROUPDEV::DRAW()
{
    const GRAPHICS& g = graphics();
    const int parts = partsHeld(*m_buffer, m_parts);
    // The counts are the same block as for the polygons; read as unsigned,
    // as PolyPolyline takes them, they are the same numbers, none negative.
    const auto* counts = reinterpret_cast<const win::DWORD*>(m_buffer->counts.data());
    forEachPass(*this, [&](win::HDC hdc) {
        const LinePass state(hdc, g);
        win::PolyPolyline(hdc, m_buffer->points.data(), counts, win::DWORD(parts));
    });
}

} // namespace graphics
