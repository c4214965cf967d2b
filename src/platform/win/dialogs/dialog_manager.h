// The dialog manager: the keys of a dialog and its default push button, as
// Windows' IsDialogMessage and DefDlgProc handle them.
//
// A window becomes a dialog through EnableDialogManager, the layer's call in
// place of Windows' dialog class: the GUI class library's dialog windows and
// data-window forms make it for the window that holds their controls. Then
// every key that goes down in the dialog or one of its controls reaches
// IsDialogMessageA before the control does (the window layer's key path asks
// the dialog around the window with the focus), unless the control asks for it
// with its WM_GETDLGCODE answer (DLGC_WANTALLKEYS for any key, DLGC_WANTTAB,
// DLGC_WANTARROWS):
// - Return: a focused push button is pressed (it is the default one while it
//   has the focus); otherwise the dialog's default push button (DM_GETDEFID),
//   unless it is disabled; without a default id, IDOK. The dialog gets
//   WM_COMMAND with the id, BN_CLICKED and the button.
// - Escape: WM_COMMAND with IDCANCEL and the control of that id, if any.
// - Tab and Shift+Tab: the focus goes to the next or previous tab stop,
//   round the end (GetNextDlgTabItem); an edit it reaches is selected whole.
// - The arrow keys: the focus goes to the next (right, down) or previous
//   (left, up) control of the focused control's group, round the group's end
//   (GetNextDlgGroupItem); an automatic radio button it reaches is clicked,
//   which checks it and unchecks the rest of its group.
// The default frame (BS_DEFPUSHBUTTON) follows the focus: a push button that
// gets the focus shows it; when the focus goes to a control that is no push
// button, the dialog's default push button shows it again.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"
#include "win/message/message_loop.h"

namespace win {

// Returns MAKELONG(id, DC_HASDEFID), or 0 when the dialog has no default id.
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
// wParam the id of the new default push button; returns TRUE.
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// Makes the window a dialog for the dialog manager, or no longer one. Its
// default id is the first child push button with BS_DEFPUSHBUTTON, none
// when there is no such button. FALSE for a handle that names no window.
BOOL EnableDialogManager(HWND window, BOOL enable);

// The default processing of a dialog's messages: DM_GETDEFID and
// DM_SETDEFID; WM_CLOSE posts WM_COMMAND with IDCANCEL (the close box ends
// a dialog as Escape does); everything else goes to DefWindowProcA.
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// TRUE when msg, a WM_KEYDOWN for the dialog or one of its controls, is a
// dialog key and was handled (see above). Unlike Windows' it never delivers
// a message it does not handle: the key path does that.
BOOL IsDialogMessageA(HWND dialog, MSG* msg);

} // namespace win

namespace win::detail {

// The key path's question (see window_hooks.h): a key that goes down in the
// focus window of a dialog is offered to IsDialogMessageA first.
bool dialogKeyTaken(HWND focus, UINT message, WPARAM key, LPARAM flags);
// The focus went to the window: the default frame of its dialog follows.
void dialogFocusGained(HWND focus);

} // namespace win::detail
