// A window's own scroll bars (WINDOW::ENABLEHORIZONTALSCROLL and
// ENABLEVERTICALSCROLL) and the event of the user's scrolling (SCROLLEVENT,
// which reaches the window's HORIZONTALSCROLL and VERTICALSCROLL hooks).
#pragma once

#include "gui/windows/event.h"
#include "win/core/basic_types.h"

namespace gui {

// The kinds of scroll notification (SCROLLEVENT::TYPE). SCROLLEND ends every
// scroll action, when the mouse button is released.
inline constexpr int SCROLLEND = 0;
inline constexpr int SCROLLLINEUP = 1;
inline constexpr int SCROLLLINEDOWN = 2;
inline constexpr int SCROLLPAGEUP = 3;
inline constexpr int SCROLLPAGEDOWN = 4;
inline constexpr int SCROLLTHUMBPOSITION = 5; // a dragged thumb was let go
inline constexpr int SCROLLTHUMBTRACK = 6; // the thumb is being dragged
inline constexpr int SCROLLTOP = 7;
inline constexpr int SCROLLBOTTOM = 8;

// One of the two bars of a window (win::SB_HORZ or win::SB_VERT). Made with
// the range 0 to 100 and the thumb at 0. The window owns it while it shows
// it; a bar the window has removed, or of a window that is gone, does
// nothing and reads 0.
class WINDOWSCROLLBAR {
public:
    WINDOWSCROLLBAR(win::HWND window, int bar);
    WINDOWSCROLLBAR(const WINDOWSCROLLBAR&) = delete;
    WINDOWSCROLLBAR& operator=(const WINDOWSCROLLBAR&) = delete;

    int THUMBPOSITION() const;
    // Moves the thumb; a position outside the range is taken to its end.
    void setThumbPosition(int position);
    // Shows the bar (again).
    void SHOW();
    // The thumb's lowest and highest positions.
    int rangeMin() const;
    int rangeMax() const;
    // How far a page moves the thumb: a tenth of the range, at least 1.
    int pageSize() const;

    // The window removed the bar: from now on it does nothing.
    void detach() { m_window = nullptr; }

private:
    win::HWND m_window;
    int m_bar;
};

// WM_HSCROLL or WM_VSCROLL of a window's own bar (lParam 0), or of a
// scroll-bar control of the window (not the window's own bar).
class SCROLLEVENT : public EVENT {
public:
    SCROLLEVENT(const EVENT& event, bool windowScroll, int position)
        : EVENT(event)
        , m_windowScroll(windowScroll)
        , m_position(position)
    { }

    // The event comes from the window's own bar.
    bool ISWINDOWSCROLL() const { return m_windowScroll; }
    // One of the SCROLL kinds above.
    int TYPE() const;
    // The thumb position the action asks for, within the bar's range: one
    // step or a page from where it was, the dragged thumb's place, an end
    // of the range; for SCROLLEND where the thumb is.
    int POSITION() const { return m_position; }

private:
    bool m_windowScroll;
    int m_position;
};

// The position a window's bar notification asks for (see POSITION).
int scrollPositionOf(win::HWND window, int bar, win::WPARAM wParam);

} // namespace gui
