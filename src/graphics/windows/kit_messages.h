// The kit's own window messages and its timer identifier.
#pragma once

#include "gui/windows/control.h"
#include "win/core/message_numbers.h"

namespace graphics {

// GWM_REPAINT: WM_USER with this wParam and lParam 0; a kit window sends it
// synchronously to each visible child control that repaints itself.
inline constexpr win::UINT GWM_REPAINT_MESSAGE = win::WM_USER;
inline constexpr win::WPARAM GWM_REPAINT_CODE = 0x90;

// GWM_REDRAWCONTROL: WM_USER with this wParam and lParam the control's
// window; a check box or radio button sends it to its owner before its
// check state changes.
inline constexpr win::WPARAM GWM_REDRAWCONTROL_CODE = gui::kRedrawControlCode;

inline bool isRepaintRequest(win::UINT message, win::WPARAM wParam)
{
    return message == GWM_REPAINT_MESSAGE && wParam == GWM_REPAINT_CODE;
}

// The one timer a kit window sets.
inline constexpr win::UINT_PTR GTIMER_ID = 1;

// RedrawWindow flags of the repaint protocol: RDW_INVALIDATE | RDW_ERASE | RDW_FRAME.
inline constexpr win::UINT kProtocolRedrawFlags = 0x405;

} // namespace graphics
