#include "gui/event.h"

#include "win/core/message_numbers.h"

namespace gui {

POINT MOUSEEVENT::POSITION() const
{
    const auto lParam = LPARAM();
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
        return (WPARAM() & win::MK_LBUTTON) != 0;
    default:
        return false;
    }
}

} // namespace gui
