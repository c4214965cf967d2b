#include "win/gdi/draw_target.h"

#include "win/gdi/gdi_state.h"

namespace win::detail {

namespace {

// Without a clip: the pixels and where the device lies in them.
std::optional<DrawTarget> plainTarget(DeviceContext& dc, QRect& bounds)
{
    DrawTarget target;
    switch (dc.kind) {
    case DcKind::Screen:
        return std::nullopt;
    case DcKind::Memory: {
        Bitmap* bitmap = dc.state.bitmap.object.get();
        if (!bitmap)
            return std::nullopt;
        target.rows = bitmap->rows();
        target.monochrome = bitmap->monochrome();
        bounds = QRect(0, 0, bitmap->width(), bitmap->height());
        break;
    }
    case DcKind::Window: {
        SurfaceProvider* surfaces = gdiState().surfaceProvider();
        const std::optional<WindowSurface> surface
            = surfaces ? surfaces->surfaceOf(dc.window, dc.parentDc) : std::nullopt;
        if (!surface)
            return std::nullopt;
        target.rows = surface->rows;
        target.offset = surface->offset;
        target.surfaceOwner = surface->owner;
        target.surfaces = surfaces;
        bounds = QRect(-surface->offset, QSize(surface->rows.width, surface->rows.height));
        break;
    }
    }
    if (!target.rows.valid())
        return std::nullopt;
    return target;
}

} // namespace

void DrawTarget::changed(const QRect& device) const
{
    if (surfaces && surfaceOwner)
        surfaces->surfaceChanged(surfaceOwner, device.translated(offset));
}

std::optional<DrawTarget> drawTarget(DeviceContext& dc)
{
    QRect bounds;
    std::optional<DrawTarget> target = plainTarget(dc, bounds);
    if (!target)
        return std::nullopt;
    QRegion clip(bounds);
    if (dc.kind == DcKind::Window && !dc.parentDc)
        clip -= target->surfaces->clippedChildren(dc.window);
    if (dc.paintRegion)
        clip &= *dc.paintRegion;
    if (dc.state.clip)
        clip &= *dc.state.clip;
    target->clip = clip;
    return target;
}

std::optional<DrawTarget> sourceTarget(DeviceContext& dc)
{
    QRect bounds;
    std::optional<DrawTarget> target = plainTarget(dc, bounds);
    if (target)
        target->clip = QRegion(bounds);
    return target;
}

QRect surfaceBounds(DeviceContext& dc)
{
    QRect bounds;
    return plainTarget(dc, bounds) ? bounds : QRect();
}

} // namespace win::detail
