#include "win/window/send_message.h"

#include "win/core/gui_thread.h"
#include "win/core/gui_thread_call.h"
#include "win/core/last_error.h"
#include "win/window/window_table.h"

namespace win {

namespace {

LRESULT callProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const detail::WindowEntry* entry = detail::windowTable().find(hwnd);
    if (!entry)
        return detail::failWith(ERROR_INVALID_WINDOW_HANDLE, LRESULT{0});
    // The entry may be gone when the procedure returns: nothing of it is used after the call.
    const WNDPROC procedure = entry->proc;
    return procedure(hwnd, message, wParam, lParam);
}

} // namespace

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (detail::onGuiThread())
        return callProcedure(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    bool windowFound = true;
    const bool ran = detail::callOnGuiThread([&] {
        windowFound = detail::windowTable().find(hwnd) != nullptr;
        result = callProcedure(hwnd, message, wParam, lParam);
    });
    if (ran && !windowFound)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return ran ? result : 0;
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    return procedure ? procedure(hwnd, message, wParam, lParam) : 0;
}

} // namespace win
