#include "win/gdi/state/draw_target.h"

#include "win/gdi/state/gdi_state.h"

#include <utility>

namespace win::detail {

namespace {

// Without a clip: the pixels and where the device lies in them. A window DC
// draws on the window's surface; read, it gives the window's captured
// picture.
enum class Use { draw, read };

std::optional<DrawTarget> plainTarget(DeviceContext& dc, QRect& bounds, Use use = Use::draw)
{
    DrawTarget target;
    switch (dc.kind) {
    case DcKind::Screen:
    case DcKind::Recording:
        return std::nullopt;
    case DcKind::Memory: {
        Bitmap* bitmap = dc.state.bitmap.object.get();
        if (!bitmap)
            return std::nullopt;
        // The caller may have written an 8-bit section's indexes since.
        if (bitmap->indexed()) {
            bitmap->readIndexes();
            target.indexed = bitmap;
        }
        target.rows = bitmap->rows();
        target.monochrome = bitmap->monochrome();
        bounds = QRect(0, 0, bitmap->width(), bitmap->height());
        break;
    }
    case DcKind::Window: {
        SurfaceProvider* surfaces = gdiState().surfaceProvider();
        std::optional<WindowSurface> surface;
        if (surfaces) {
            surface = use == Use::draw ? surfaces->surfaceOf(dc.window, dc.parentDc, dc.wholeWindow)
                                       : surfaces->capturedSurface(dc.window, dc.parentDc, dc.wholeWindow);
        }
        if (!surface)
            return std::nullopt;
        target.rows = surface->rows;
        target.offset = surface->offset;
        target.surfaceOwner = surface->owner;
        target.surfaces = surfaces;
        target.keeper = std::move(surface->keeper);
        bounds = QRect(-surface->offset, QSize(surface->rows.width, surface->rows.height));
        break;
    }
    }
    if (!target.rows.valid())
        return std::nullopt;
    return target;
}

} // namespace

void DrawTarget::setClip(QRegion clip)
{
    m_clip = std::move(clip);
    m_clipBox = m_clip.boundingRect();
    m_clipIsBox = m_clip.rectCount() <= 1;
}

// Out of line, so that asking for a kept target (drawTarget()) saves no
// registers and builds no frame.
[[gnu::noinline]] const DrawTarget* remadeTarget(DeviceContext& dc)
{
    KeptTarget& kept = dc.kept;
    QRect bounds;
    kept.target = plainTarget(dc, bounds);
    kept.made = true;
    kept.bitmap = dc.state.bitmap.object;
    kept.clip = dc.state.clip;
    if (!kept.target)
        return nullptr;
    QRegion clip(bounds);
    if (dc.kind == DcKind::Window && !dc.parentDc)
        clip -= kept.target->surfaces->clippedChildren(dc.window);
    if (dc.paintRegion)
        clip &= *dc.paintRegion;
    if (dc.state.clip)
        clip &= *dc.state.clip;
    kept.target->setClip(std::move(clip));
    return &*kept.target;
}

std::optional<DrawTarget> sourceTarget(DeviceContext& dc)
{
    QRect bounds;
    std::optional<DrawTarget> target = plainTarget(dc, bounds, Use::read);
    if (target)
        target->setClip(QRegion(bounds));
    return target;
}

QRect surfaceBounds(DeviceContext& dc)
{
    if (dc.recording)
        return dc.recording->bounds();
    QRect bounds;
    return plainTarget(dc, bounds) ? bounds : QRect();
}

} // namespace win::detail
