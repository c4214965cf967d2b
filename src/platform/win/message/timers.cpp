#include "win/message/timers.h"

#include "win/message/timer_table.h"
#include "win/window/window_tree.h"

namespace win {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    if (hwnd && !IsWindow(hwnd))
        return 0;
    return detail::timerTable().set(hwnd, id, elapse, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    return detail::timerTable().kill(hwnd, id) ? TRUE : FALSE;
}

} // namespace win
