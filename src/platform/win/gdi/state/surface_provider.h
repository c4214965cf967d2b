// What a window DC draws on. Windows lie above GDI: the paint layer finds their
// surfaces (paint/window_surfaces.h) and the composition root installs it in
// the GDI state.
#pragma once

#include "win/gdi/objects/drawing_object_data.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <memory>
#include <optional>

namespace win::detail {

struct WindowSurface {
    PixelRows rows;
    // Device (0, 0) lies at this pixel of the rows: a CS_PARENTDC window's
    // origin in its parent's surface, or the window's outer corner for a DC
    // of the whole window.
    QPoint offset;
    // The window whose surface it is, which shows changed pixels; none for a
    // captured picture.
    HWND owner = nullptr;
    // Holds a captured picture's pixels for as long as they are read.
    std::shared_ptr<const void> keeper;
};

class SurfaceProvider {
public:
    virtual ~SurfaceProvider() = default;

    // The surface a DC of the window draws on: the window's own or, with
    // `parentDc`, its parent's. None for a window without a surface of its own
    // (one backed by a Qt control) or a handle that names no window. With
    // `wholeWindow` (GetWindowDC) device (0, 0) is the corner of the window's
    // outer rectangle; its frame and caption have no pixels to draw on.
    virtual std::optional<WindowSurface> surfaceOf(HWND window, bool parentDc, bool wholeWindow) = 0;
    // What a blit reads from a DC of the window: a picture of the window as
    // the screen shows it, made from the layer's own pixels (never read from
    // the screen), the Qt widgets over its surface included, and with
    // `wholeWindow` the frame and caption the layer draws. None for a handle
    // that names no window.
    virtual std::optional<WindowSurface> capturedSurface(HWND window, bool parentDc, bool wholeWindow) = 0;
    // What a window with WS_CLIPCHILDREN leaves out of its own DCs: its
    // visible children, in device pixels. Empty for any other window.
    virtual QRegion clippedChildren(HWND window) = 0;
    // Shows changed pixels of the owner's surface on the screen soon.
    virtual void surfaceChanged(HWND owner, const QRect& pixels) = 0;
};

} // namespace win::detail
