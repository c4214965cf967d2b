// What a DC draws on for one call: the pixels of its bitmap or of a window's
// surface, where its device origin lies in them, and its clip.
#pragma once

#include "win/gdi/dc_state.h"
#include "win/gdi/surface_provider.h"

#include <QRect>
#include <QRegion>
#include <optional>

namespace win::detail {

struct DrawTarget {
    PixelRows rows;
    // Device (0, 0) lies at this pixel of the rows: a CS_PARENTDC window's
    // origin in its parent's surface.
    QPoint offset;
    bool monochrome = false;
    // The device pixels the call may change or read.
    QRegion clip;
    // A window's surface: the window and who shows its changes.
    HWND surfaceOwner = nullptr;
    SurfaceProvider* surfaces = nullptr;

    uint32_t* at(int x, int y) const { return rows.row(y + offset.y()) + x + offset.x(); }
    bool contains(int x, int y) const { return clip.contains(QPoint(x, y)); }
    // Shows changed device pixels on the screen.
    void changed(const QRect& device) const;
};

// The surface within the DC's clip; none for a DC that draws on nothing.
std::optional<DrawTarget> drawTarget(DeviceContext& dc);
// The whole surface, whatever the clip: what a blit reads.
std::optional<DrawTarget> sourceTarget(DeviceContext& dc);
// The device pixels of the surface itself (no clip); empty when none.
QRect surfaceBounds(DeviceContext& dc);

} // namespace win::detail
