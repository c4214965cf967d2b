// The surfaces window DCs draw on: each WinWidget's picture of its client
// area. A CS_PARENTDC window draws on its parent's surface at its own offset.
// What blits read from window DCs are captured pictures (window_capture.h).
#pragma once

#include "win/gdi/state/surface_provider.h"

namespace win {
class WinWidget;
}

namespace win::detail {

// Installed in the GDI state by the composition root.
class WindowSurfaces : public SurfaceProvider {
public:
    std::optional<WindowSurface> surfaceOf(HWND window, bool parentDc, bool wholeWindow) override;
    std::optional<WindowSurface> capturedSurface(HWND window, bool parentDc, bool wholeWindow) override;
    QRegion clippedChildren(HWND window) override;
    void surfaceChanged(HWND owner, const QRect& pixels) override;
};

// The window's widget when it paints itself (a WinWidget, which has a
// surface); null for any other window.
WinWidget* surfaceWidget(HWND hwnd);

} // namespace win::detail
