#include "win/dialogs/dialog_buttons.h"

#include "win/controls/button.h"
#include "win/core/gui_thread.h"
#include "win/window/dialog_items.h"
#include "win/window/send_message.h"
#include "win/window/window_tree.h"

namespace win {

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const HWND button = GetDlgItem(dialog, id);
    if (!button)
        return FALSE;
    SendMessageA(button, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    if (!detail::checkGuiThread())
        return 0;
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int check)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(dialog))
        return FALSE;
    for (int id = first; id <= last; ++id)
        CheckDlgButton(dialog, id, id == check ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

} // namespace win
