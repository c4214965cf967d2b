// The application's framed windows: TOPAPPWINDOW, a top-level window with
// caption and sizing frame, and CHILDAPPWINDOW, a window inside its owner's
// canvas (a top-level window when it has no owner).
#pragma once

#include "gui/windows/window.h"

namespace gui {

class TOPAPPWINDOW : public WINDOW {
public:
    // Hidden until SHOW. The owner, when given, owns the window (it stays
    // above it and goes with it).
    explicit TOPAPPWINDOW(WINDOW* owner = nullptr, win::DWORD style = 0);
};

class CHILDAPPWINDOW : public WINDOW {
public:
    // `managed` is taken for the library's signature; the window always lies
    // in its owner's canvas.
    explicit CHILDAPPWINDOW(WINDOW* owner = nullptr, bool managed = true, win::DWORD style = 0);
};

// Creates a window of the library's class for `object`: the common step of
// the window classes above, the data window and the dialog window.
win::HWND createLibraryWindow(
    WINDOW* owner, win::DWORD style, win::DWORD exStyle, int width, int height, const char* caption = "");

} // namespace gui
