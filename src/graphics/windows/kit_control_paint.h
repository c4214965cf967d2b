// What the kit's controls that draw over their owner's picture share: a DC
// of the control's window for one drawing, the modes their faces draw in,
// their answer to WM_ERASEBKGND, and the messages that repaint them.
#pragma once

#include "gui/windows/event.h"
#include "gui/windows/window.h"
#include "win/core/gdi_handles.h"

#include <optional>

namespace graphics {

// GetDC of the control's window, released on leaving the scope. Null for a
// window that is gone (never the screen's DC) or when GetDC fails.
class ControlDC {
public:
    explicit ControlDC(win::HWND hwnd);
    ~ControlDC();
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;

    win::HDC get() const { return m_hdc; }
    explicit operator bool() const { return m_hdc != nullptr; }

private:
    win::HWND m_hwnd;
    win::HDC m_hdc;
};

// A face's text leaves the background as it is and its pens copy their
// colour, whatever the DC was set to; the DC's own modes come back on
// leaving the scope.
class FaceModes {
public:
    explicit FaceModes(win::HDC hdc);
    ~FaceModes();
    FaceModes(const FaceModes&) = delete;
    FaceModes& operator=(const FaceModes&) = delete;

private:
    win::HDC m_hdc;
    int m_previousMode;
    int m_previousRop;
};

// WM_ERASEBKGND: nothing is erased, so the owner's picture stays, and the
// library takes the message as answered.
win::LRESULT eraseNothing(gui::WINDOW& control);

// The messages the transparent group box and fixed icon treat alike: a move,
// an enabling and the kit's repaint request REPAINT the control (a repaint
// request only repaints: a tone at every repaint of the owner would be
// noise); WM_ERASEBKGND erases nothing. The answer when the message ends
// here, nothing when the control's base class is to handle it as well.
std::optional<win::LRESULT> dispatchOverOwner(gui::WINDOW& control, const gui::EVENT& event);

} // namespace graphics
