// The user's drags of a top-level window's frame. Qt tells of a new size or
// place, not of a drag's start and end, so the layer makes them up: a change
// that the layer did not make itself starts a drag (WM_ENTERSIZEMOVE), each
// new size is proposed first (WM_SIZING with the outer rectangle on the
// screen, before WM_SIZE; the procedure may change it), and a quiet period
// without further changes ends the drag (WM_EXITSIZEMOVE). Moving the frame
// makes no WM_SIZING. Minimising, maximising and restoring are no drags:
// they come as WM_SYSCOMMAND.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/window_table.h"

#include <chrono>

namespace win::detail {

class EventBridge;

class SizeMoveTracker {
public:
    SizeMoveTracker(EventBridge& bridge, WindowTable& windows);

    // For a top-level window's Move or Resize event, before WM_MOVE or
    // WM_SIZE goes out.
    void onGeometryEvent(HWND hwnd, bool resized);

    // Tests shorten the wait for WM_EXITSIZEMOVE.
    std::chrono::milliseconds quietPeriod() const { return m_quiet; }
    void setQuietPeriod(std::chrono::milliseconds period) { m_quiet = period; }

private:
    void propose(HWND hwnd);
    void finish(HWND hwnd);

    EventBridge& m_bridge; // owns this
    WindowTable& m_windows;
    std::chrono::milliseconds m_quiet{250};
};

// While it lives, the window's changes of place and size are the layer's
// own; afterwards the window's normal geometry is the one the layer placed.
class LayerPlacement {
public:
    explicit LayerPlacement(HWND hwnd);
    ~LayerPlacement();
    LayerPlacement(const LayerPlacement&) = delete;
    LayerPlacement& operator=(const LayerPlacement&) = delete;

private:
    HWND m_hwnd;
    bool m_wasPlacing = false;
};

} // namespace win::detail
