/*
 * Computes the values that event objects derive from their raw message. It turns the mouse
 * position into the library's y-up canvas coordinates, tells whether a mouse message concerns the
 * left button, reads an edit's name from its hyperlabel, and maps a trackbar scroll code to the
 * SLIDE kinds.
 */
#include "gui/windows/event.h"

#include "gui/windows/control.h"
#include "gui/windows/slider.h"
#include "win/controls/trackbar.h"

namespace gui {

POINT MOUSEEVENT::POSITION() const
{
    const auto lParam = LPARAM();
    // The message gives y counted down from the top of the client area; flippedY, given the canvas
    // height, turns it into the upward row count that POSITION promises.
    return {win::GET_X_LPARAM(lParam), flippedY(win::GET_Y_LPARAM(lParam), 1, m_canvasHeight)};
}

bool MOUSEEVENT::ISLEFTBUTTON() const
{
    switch (MESSAGE()) {
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
    case win::WM_LBUTTONDBLCLK:
        return true;
    case win::WM_MOUSEMOVE:
        // For a move, only the held-button flag of WPARAM tells whether the left button is
        // involved.
        return (WPARAM() & win::MK_LBUTTON) != 0;
    default:
        return false;
    }
}

std::string EDITFOCUSCHANGEEVENT::NAMESYM() const
{
    return m_control.NAMESYM();
}

int SLIDEREVENT::TYPE() const
{
    switch (win::LOWORD(WPARAM())) {
    case win::TB_LINEUP:
        return SLIDELINEUP;
    case win::TB_LINEDOWN:
        return SLIDELINEDOWN;
    case win::TB_PAGEUP:
        return SLIDEPAGEUP;
    case win::TB_PAGEDOWN:
        return SLIDEPAGEDOWN;
    case win::TB_THUMBPOSITION:
        return SLIDETHUMBPOSITION;
    case win::TB_THUMBTRACK:
        return SLIDETHUMBTRACK;
    case win::TB_TOP:
        return SLIDETOP;
    case win::TB_BOTTOM:
        return SLIDEBOTTOM;
    // TB_ENDTRACK and any code not listed both come out as SLIDEEND.
    case win::TB_ENDTRACK:
    default:
        return SLIDEEND;
    }
}

int SLIDEREVENT::THUMBPOSITION() const
{
    return m_slider.THUMBPOSITION();
}

} // namespace gui
