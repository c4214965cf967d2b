// Menus: a window's menu bar and its popups. An HMENU is an id in the layer's
// menu table, never reused. A menu attached to a top-level window (SetMenu) is
// shown as a QMenuBar in the window's menu strip (see window/window_frame.h),
// a menu under a popup item as a QMenu; each item is a QAction without a
// shortcut of its own (accelerators are the layer's, see accelerators.h). An
// item's text takes "&" before its mnemonic letter ("&&" is a literal "&") and
// shows what follows a tab as the accelerator's name at the right.
//
// The owner window hears of the menu as on Windows:
// - opening a popup sends WM_INITMENUPOPUP (wParam the popup's HMENU, lParam
//   its position in the menu above it) before it shows;
// - while the menu is in use, the item under the mouse or the keyboard sends
//   WM_MENUSELECT: LOWORD(wParam) the item's id (a popup item's position),
//   HIWORD its MF_ flags with MF_HILITE (and MF_POPUP), lParam the menu that
//   holds it; when the menu closes, HIWORD 0xFFFF and lParam 0;
// - choosing an item posts WM_COMMAND with LOWORD(wParam) its id, HIWORD 0,
//   once the menu has closed.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Item flags (AppendMenuA, ModifyMenuA, GetMenuState) and how an item is named.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_MOUSESELECT = 0x8000;

// A menu for a window's bar, and one for a popup; either can be used as both.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and the popups under it. A window's menu goes with the
// window (DestroyWindow); SetMenu does not destroy the menu it replaces.
BOOL DestroyMenu(HMENU menu);

// MF_STRING with `text` and the command id `item`; MF_POPUP with `text` and
// the popup's HMENU as `item`; MF_SEPARATOR. MF_CHECKED, MF_GRAYED and
// MF_DISABLED give the item's state.
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text);
// Replaces the item that `position` names (MF_BYCOMMAND: the item with that
// id in the menu or a popup under it; MF_BYPOSITION: the item at that
// position of `menu`) by what the flags, `item` and `text` give, state included.
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR item, LPCSTR text);

HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
// The item's id; 0xFFFFFFFF for a popup item or a position out of range.
UINT GetMenuItemID(HMENU menu, int position);
// The item's MF_ flags (for a popup item with its item count in the high
// byte); 0xFFFFFFFF when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The item's text (up to maxCount - 1 bytes, zero-terminated); its length.
int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags);

// MF_CHECKED or MF_UNCHECKED; returns the state before, or 0xFFFFFFFF when
// there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
// MF_ENABLED, MF_GRAYED or MF_DISABLED; returns the state before, or -1.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);

// Shows the menu as the bar of a top-level window (null: no bar). The outer
// rectangle stays; the client area gives or takes the bar's strip of
// SM_CYMENU pixels, and the window hears WM_SIZE.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);

} // namespace win
