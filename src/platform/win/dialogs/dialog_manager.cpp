#include "win/dialogs/dialog_manager.h"

#include "win/controls/button.h"
#include "win/controls/control_support.h"
#include "win/controls/edit_control.h"
#include "win/controls/standard_controls.h"
#include "win/core/gui_thread.h"
#include "win/dialogs/dialog_table.h"
#include "win/dialogs/message_box.h"
#include "win/message/post_message.h"
#include "win/window/default_window_proc.h"
#include "win/window/dialog_items.h"
#include "win/window/dialog_navigation.h"
#include "win/window/key_codes.h"
#include "win/window/key_state.h"
#include "win/window/send_message.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
#include "win/window/window_tree.h"

namespace win {

namespace {

LRESULT dialogCodeOf(HWND control, const MSG* msg = nullptr)
{
    return SendMessageA(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg));
}

bool isPushButton(HWND control)
{
    return dialogCodeOf(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON);
}

// The dialog the window belongs to: itself or its nearest ancestor that the
// dialog manager looks after; null when there is none.
HWND dialogAround(HWND hwnd)
{
    for (HWND each = hwnd; each; each = (detail::styleOf(each) & WS_CHILD) ? GetParent(each) : nullptr) {
        if (detail::dialogTable().find(each))
            return each;
    }
    return nullptr;
}

// The window with the focus when it is the dialog or lies in it, else null.
HWND focusIn(HWND dialog)
{
    const HWND focus = GetFocus();
    return focus && (focus == dialog || IsChild(dialog, focus)) ? focus : nullptr;
}

HWND defaultButtonOf(HWND dialog)
{
    const auto found = static_cast<uintptr_t>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    return HIWORD(found) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(found)) : nullptr;
}

// One push button shows the default frame: the focused one, else the
// dialog's default one.
void showDefaultFrame(HWND dialog, HWND focus)
{
    HWND chosen = focus && focus != dialog && isPushButton(focus) ? focus : defaultButtonOf(dialog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!isPushButton(child))
            continue;
        const DWORD style = detail::styleOf(child);
        const DWORD wanted = child == chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        if ((style & BS_TYPEMASK) != wanted)
            SendMessageA(child, BM_SETSTYLE, ((style & 0xFFFF) & ~BS_TYPEMASK) | wanted, TRUE);
    }
}

void command(HWND dialog, int id, HWND control)
{
    SendMessageA(
        dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void moveFocusTo(HWND control)
{
    SetFocus(control);
    if (IsWindow(control) && (dialogCodeOf(control) & DLGC_HASSETSEL))
        SendMessageA(control, EM_SETSEL, 0, -1);
}

void pressDefault(HWND dialog, HWND focus, LRESULT focusCode)
{
    if (focus != dialog && (focusCode & DLGC_DEFPUSHBUTTON)) {
        command(dialog, GetDlgCtrlID(focus), focus);
        return;
    }
    const auto found = static_cast<uintptr_t>(SendMessageA(dialog, DM_GETDEFID, 0, 0));
    if (HIWORD(found) != DC_HASDEFID) {
        command(dialog, IDOK, GetDlgItem(dialog, IDOK));
        return;
    }
    const HWND button = GetDlgItem(dialog, LOWORD(found));
    if (!button || IsWindowEnabled(button))
        command(dialog, LOWORD(found), button);
}

bool isUncheckedAutoRadioButton(HWND control)
{
    return (dialogCodeOf(control) & DLGC_RADIOBUTTON)
        && (detail::styleOf(control) & BS_TYPEMASK) == BS_AUTORADIOBUTTON
        && SendMessageA(control, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
}

void moveInGroup(HWND dialog, HWND focus, bool backwards)
{
    const HWND next = GetNextDlgGroupItem(dialog, focus, backwards ? TRUE : FALSE);
    if (!next || next == focus)
        return;
    moveFocusTo(next);
    if (IsWindow(next) && isUncheckedAutoRadioButton(next))
        SendMessageA(next, BM_CLICK, 0, 0);
}

} // namespace

BOOL EnableDialogManager(HWND window, BOOL enable)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!IsWindow(window))
        return FALSE;
    detail::DialogTable& dialogs = detail::dialogTable();
    if (!enable) {
        dialogs.remove(window);
        return TRUE;
    }
    detail::DialogState state;
    for (HWND child = GetWindow(window, GW_CHILD); child && !state.defaultId;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (dialogCodeOf(child) & DLGC_DEFPUSHBUTTON)
            state.defaultId = static_cast<WORD>(GetDlgCtrlID(child));
    }
    dialogs.add(window, state);
    showDefaultFrame(window, focusIn(window));
    return TRUE;
}

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!detail::checkGuiThread())
        return 0;
    switch (message) {
    case DM_GETDEFID: {
        const detail::DialogState* state = detail::dialogTable().find(dialog);
        return state && state->defaultId ? static_cast<LRESULT>(MAKELONG(*state->defaultId, DC_HASDEFID)) : 0;
    }
    case DM_SETDEFID: {
        detail::DialogState* state = detail::dialogTable().find(dialog);
        if (!state)
            return FALSE;
        state->defaultId = LOWORD(wParam);
        showDefaultFrame(dialog, focusIn(dialog));
        return TRUE;
    }
    case WM_CLOSE:
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
            reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    default:
        return DefWindowProcA(dialog, message, wParam, lParam);
    }
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg)
{
    if (!detail::checkGuiThread())
        return FALSE;
    if (!msg || msg->message != WM_KEYDOWN || !IsWindow(dialog)
        || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    const HWND focus = msg->hwnd;
    const LRESULT code = dialogCodeOf(focus, msg);
    if (code & DLGC_WANTALLKEYS)
        return FALSE;
    switch (msg->wParam) {
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return FALSE;
        const HWND from = GetParent(focus) == dialog ? focus : nullptr;
        const HWND next = GetNextDlgTabItem(dialog, from, GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
        if (next && next != focus)
            moveFocusTo(next);
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (focus == dialog || GetParent(focus) != dialog || (code & DLGC_WANTARROWS))
            return FALSE;
        moveInGroup(dialog, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
        return TRUE;
    case VK_ESCAPE:
    case VK_CANCEL:
        command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
        return TRUE;
    case VK_RETURN:
        pressDefault(dialog, focus, code);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace win

namespace win::detail {

bool dialogKeyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags)
{
    if (message != WM_KEYDOWN)
        return false;
    const HWND dialog = dialogAround(focus);
    if (!dialog)
        return false;
    MSG msg;
    msg.hwnd = focus;
    msg.message = message;
    msg.wParam = key;
    msg.lParam = flags;
    return IsDialogMessageA(dialog, &msg) != FALSE;
}

void dialogFocusGained(HWND focus)
{
    if (const HWND dialog = dialogAround(focus))
        showDefaultFrame(dialog, focus);
}

} // namespace win::detail
