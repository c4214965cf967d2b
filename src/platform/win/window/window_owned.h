// What a window owns: the GUI library hands a window the object that stands
// for it, so that the object lives exactly as long as the window and a bit
// longer. When the window is destroyed (DestroyWindow, or with its owner or
// parent), what it owned is not released at once: it waits until control is
// back in the application's own message loop (see ApplicationLoopScope in
// message_loop.h), so that an object is never freed while one of its methods
// is still on the stack, and goes when the application ends at the latest.
#pragma once

#include "win/core/basic_types.h"

#include <deque>
#include <memory>

namespace win {

class WindowOwned {
public:
    virtual ~WindowOwned() = default;
};

// Hands `object` to the window, replacing (and releasing later) what it
// owned before. FALSE when `hwnd` names no window; the object is then
// released later as well.
BOOL SetWindowOwned(HWND hwnd, std::unique_ptr<WindowOwned> object);

} // namespace win

namespace win::detail {

// What destroyed windows owned, waiting for its release.
class DeferredReleases {
public:
    void add(std::unique_ptr<WindowOwned> object);
    // Releases what waits, in the order it came, and what releasing adds.
    // Does nothing when called again while it releases.
    void releaseAll();
    bool empty() const { return m_waiting.empty(); }

private:
    std::deque<std::unique_ptr<WindowOwned>> m_waiting;
    bool m_releasing = false;
};

// Part of the layer's state (see layer_state.h).
DeferredReleases& deferredReleases();

} // namespace win::detail
