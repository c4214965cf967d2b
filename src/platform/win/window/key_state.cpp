#include "win/window/key_state.h"

#include "win/core/gui_thread.h"
#include "win/window/event_bridge.h"
#include "win/window/key_codes.h"

namespace win {

SHORT GetKeyState(int virtualKey)
{
    if (!detail::checkGuiThread())
        return 0;
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (static_cast<UINT>(virtualKey)) {
    case VK_SHIFT:
        modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
        modifier = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    return detail::eventBridge().keyboardModifiers() & modifier ? static_cast<SHORT>(0x8000) : 0;
}

} // namespace win
