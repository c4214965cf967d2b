// Children by their id, as the dialog functions find them.
#include "win/window/dialog_items.h"

#include "win/core/gui_thread.h"
#include "win/window/send_message.h"
#include "win/window/window_longs.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

namespace win {

int GetDlgCtrlID(HWND hwnd)
{
    if (!detail::checkGuiThread())
        return 0;
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD))
        return 0;
    return static_cast<int>(GetWindowLongA(hwnd, GWL_ID));
}

HWND GetDlgItem(HWND dialog, int id)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!IsWindow(dialog))
        return nullptr;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id)
            return child;
    }
    return nullptr;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    const HWND control = GetDlgItem(dialog, id);
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

} // namespace win
