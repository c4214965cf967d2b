// The event objects that a window's DISPATCH and its hooks receive: the
// window message's numbers, and what the hooks need beyond them: the area to
// paint, the mouse's place and button, the edit whose focus changed, the
// slider that was moved.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/core/basic_types.h"

#include <string>

namespace gui {

class EDIT;
class SLIDER;

class EVENT {
public:
    EVENT(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
        : m_hwnd(hwnd)
        , m_message(message)
        , m_wParam(wParam)
        , m_lParam(lParam)
    { }
    virtual ~EVENT() = default;

    win::HWND HWND() const { return m_hwnd; }
    win::UINT MESSAGE() const { return m_message; }
    win::WPARAM WPARAM() const { return m_wParam; }
    win::LPARAM LPARAM() const { return m_lParam; }

private:
    win::HWND m_hwnd;
    win::UINT m_message;
    win::WPARAM m_wParam;
    win::LPARAM m_lParam;
};

// WM_PAINT: the area to paint, in the window's canvas coordinates (y upwards
// from the lower edge of the canvas).
class EXPOSEEVENT : public EVENT {
public:
    EXPOSEEVENT(const EVENT& event, const BOUNDINGBOX& area)
        : EVENT(event)
        , m_area(area)
    { }

    const BOUNDINGBOX& EXPOSEDAREA() const { return m_area; }

private:
    BOUNDINGBOX m_area;
};

// A mouse message (WM_LBUTTONDOWN, ..., WM_MOUSEMOVE) of a window whose
// canvas is `canvasHeight` pixels high.
class MOUSEEVENT : public EVENT {
public:
    MOUSEEVENT(const EVENT& event, win::LONG canvasHeight)
        : EVENT(event)
        , m_canvasHeight(canvasHeight)
    { }

    // The pixel under the mouse in the window's canvas: x from the left, y
    // upwards from the lowest row, which is 0.
    POINT POSITION() const;
    // A left button's press, release or double click; for a move, whether
    // the left button is held.
    bool ISLEFTBUTTON() const;

private:
    win::LONG m_canvasHeight;
};

// An edit control gained or lost the keyboard focus (EN_SETFOCUS,
// EN_KILLFOCUS).
class EDITFOCUSCHANGEEVENT : public EVENT {
public:
    EDITFOCUSCHANGEEVENT(const EVENT& event, EDIT& control, bool gotFocus)
        : EVENT(event)
        , m_control(control)
        , m_gotFocus(gotFocus)
    { }

    EDIT& CONTROL() const { return m_control; }
    bool GOTFOCUS() const { return m_gotFocus; }
    // The control's name (its hyperlabel's), empty without one.
    std::string NAMESYM() const;

private:
    EDIT& m_control;
    bool m_gotFocus;
};

// The kinds of slider notification (SLIDEREVENT::TYPE). SLIDEEND ends every
// slide action, whatever moved the thumb: the release of a key, of a dragged
// thumb (after SLIDETHUMBPOSITION) or of a press on the channel.
inline constexpr int SLIDEEND = 0;
inline constexpr int SLIDELINEUP = 1;
inline constexpr int SLIDELINEDOWN = 2;
inline constexpr int SLIDEPAGEUP = 3;
inline constexpr int SLIDEPAGEDOWN = 4;
inline constexpr int SLIDETHUMBPOSITION = 5; // a dragged thumb was let go
inline constexpr int SLIDETHUMBTRACK = 6; // the thumb is being dragged
inline constexpr int SLIDETOP = 7;
inline constexpr int SLIDEBOTTOM = 8;

// A slider's notification (WM_HSCROLL from its trackbar).
class SLIDEREVENT : public EVENT {
public:
    SLIDEREVENT(const EVENT& event, gui::SLIDER& slider)
        : EVENT(event)
        , m_slider(slider)
    { }

    gui::SLIDER& SLIDER() const { return m_slider; }
    // One of the SLIDE kinds above.
    int TYPE() const;
    // The slider's position now, after the move the event tells of.
    int THUMBPOSITION() const;

private:
    gui::SLIDER& m_slider;
};

} // namespace gui
