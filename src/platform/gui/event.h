// The event objects that a window's DISPATCH and its hooks receive: the
// window message's numbers, and what the hooks need beyond them: the area to
// paint, the mouse's place and button.
#pragma once

#include "gui/geometry.h"
#include "win/core/basic_types.h"

namespace gui {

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

} // namespace gui
