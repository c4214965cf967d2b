// What the window layer needs of the concerns above it: the timers (message/),
// the update regions and window DCs (paint/, gdi/). The window layer cannot
// include them, so the composition root (layer_state.h) implements these hooks
// and hands them in.
#pragma once

#include "win/core/basic_types.h"

class QRegion;

namespace win::detail {

class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    // A window died: after its WM_NCDESTROY, or its widget was deleted behind
    // the layer's back (by delete, or with its Qt parent). Everything the
    // concerns above windows keep by its handle goes: its timers stop, its own
    // DC (CS_OWNDC) and its update region are dropped.
    virtual void windowFreed(HWND hwnd) = 0;
    // Part of a window's client area needs painting: its surface grew or the
    // window was shown.
    virtual void invalidate(HWND hwnd, const QRegion& region, bool erase) = 0;
    // DefWindowProcA's WM_PAINT: validates by painting nothing. A hook rather
    // than composing DefWindowProcA at the top: this is the only default that
    // needs a concern above windows, and DefWindowProcA stays whole here.
    virtual void paintByDefault(HWND hwnd) = 0;
};

// The hooks the composition root installed (see layer_state.h).
WindowHooks& windowHooks();

} // namespace win::detail
