#include "win/message/timers.h"

#include "win/layer_state.h"
#include "win/window/window_functions.h"

namespace win {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !IsWindow(hwnd))
        return 0;
    return detail::LayerState::get().timers.set(hwnd, id, elapse, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    return detail::LayerState::get().timers.kill(hwnd, id) ? TRUE : FALSE;
}

} // namespace win
