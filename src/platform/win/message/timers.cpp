#include "win/message/timers.h"

#include "win/core/gui_thread.h"
#include "win/message/timer_table.h"
#include "win/window/window_tree.h"

namespace win {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (!detail::checkGuiThread())
        return 0;
    if (hwnd && !IsWindow(hwnd))
        return 0;
    return detail::timerTable().set(hwnd, id, elapse, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return detail::timerTable().kill(hwnd, id) ? TRUE : FALSE;
}

} // namespace win
