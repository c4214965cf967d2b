// What the window layer needs of the concerns above it: the timers (message/),
// the update regions and window DCs (paint/, gdi/), the dialog manager
// (dialogs/), and menus and accelerator tables (menus/). The window layer
// cannot include them, so the composition root (layer_state.h) implements
// these hooks and hands them in.
#pragma once

#include "win/core/basic_types.h"

class QRegion;

namespace win::detail {

// The modifier keys held with a key.
struct HeldModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

class WindowHooks {
public:
    virtual ~WindowHooks() = default;

    // A window died: after its WM_NCDESTROY, or its widget was deleted behind
    // the layer's back (by delete, or with its Qt parent). Everything the
    // concerns above windows keep by its handle goes: its timers stop, its own
    // DC (CS_OWNDC) and its update region are dropped, its menu is destroyed
    // and its accelerator table is let go.
    virtual void windowFreed(HWND hwnd) = 0;
    // Part of a window's client area needs painting: its surface grew or the
    // window was shown.
    virtual void invalidate(HWND hwnd, const QRegion& region, bool erase) = 0;
    // DefWindowProcA's WM_PAINT: validates by painting nothing. A hook rather
    // than composing DefWindowProcA at the top: this is the only default that
    // needs a concern above windows, and DefWindowProcA stays whole here.
    virtual void paintByDefault(HWND hwnd) = 0;
    // CreateWindowExA's menu of a new top-level window, before WM_NCCREATE:
    // it becomes the window's menu as with SetMenu (a handle that names no
    // menu gives none).
    virtual void menuGiven(HWND hwnd, HMENU menu) = 0;
    // A key pressed (WM_KEYDOWN or WM_SYSKEYDOWN, virtual key `key`) while
    // `focus` has the keyboard, before the window hears of it: true when the
    // accelerator table of its top-level window took the key, which then goes
    // no further.
    virtual bool translateAccelerator(HWND focus, UINT message, UINT key, HeldModifiers held) = 0;
    // A key goes down in the window with the keyboard focus (WM_KEYDOWN or
    // WM_SYSKEYDOWN with the virtual key and the flags), after the
    // accelerators: true when a concern above windows took it (the dialog
    // manager), and the window never sees it.
    virtual bool keyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags) = 0;
    // The window got the keyboard focus, after its WM_SETFOCUS.
    virtual void focusGained(HWND focus) = 0;
};

// The hooks the composition root installed (see layer_state.h).
WindowHooks& windowHooks();

} // namespace win::detail
