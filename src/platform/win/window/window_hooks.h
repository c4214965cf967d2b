// What the window layer needs of the concerns above it: the timers (message/),
// the update regions (paint/) and the dialog manager (dialogs/). The window layer cannot include them, so the
// composition root (layer_state.h) implements these hooks and hands them in.
#pragma once

#include "win/core/basic_types.h"

class QRegion;

namespace win::detail {

class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    // A destroyed window is forgotten, after its WM_NCDESTROY: its timers stop.
    virtual void windowFreed(HWND hwnd) = 0;
    // Part of a window's client area needs painting: its surface grew or the
    // window was shown.
    virtual void invalidate(HWND hwnd, const QRegion& region, bool erase) = 0;
    // DefWindowProcA's WM_PAINT: validates by painting nothing. A hook rather
    // than composing DefWindowProcA at the top: this is the only default that
    // needs a concern above windows, and DefWindowProcA stays whole here.
    virtual void paintByDefault(HWND hwnd) = 0;
    // A key goes down in the window with the keyboard focus (WM_KEYDOWN or
    // WM_SYSKEYDOWN with the virtual key and the flags): true when a concern
    // above windows took it (the dialog manager), and the window never sees it.
    virtual bool keyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags) = 0;
    // The window got the keyboard focus, after its WM_SETFOCUS.
    virtual void focusGained(HWND focus) = 0;
};

// The hooks the composition root installed (see layer_state.h).
WindowHooks& windowHooks();

} // namespace win::detail
