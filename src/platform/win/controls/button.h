// The standard "Button" class: push buttons, check boxes, radio buttons and
// group boxes, painted through GDI as user32 paints them (see
// standard_controls.h).
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Button styles: the type in the low four bits, then layout and behaviour.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_3STATE = 0x0005;
inline constexpr DWORD BS_AUTO3STATE = 0x0006;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_USERBUTTON = 0x0008;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_PUSHBOX = 0x000A;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
inline constexpr DWORD BS_LEFTTEXT = 0x0020;
inline constexpr DWORD BS_RIGHTBUTTON = BS_LEFTTEXT;
inline constexpr DWORD BS_TEXT = 0x0000;
inline constexpr DWORD BS_ICON = 0x0040;
inline constexpr DWORD BS_BITMAP = 0x0080;
inline constexpr DWORD BS_LEFT = 0x0100;
inline constexpr DWORD BS_RIGHT = 0x0200;
inline constexpr DWORD BS_CENTER = 0x0300;
inline constexpr DWORD BS_TOP = 0x0400;
inline constexpr DWORD BS_BOTTOM = 0x0800;
inline constexpr DWORD BS_VCENTER = 0x0C00;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
// wParam the new style (the type bits count), lParam TRUE to redraw.
inline constexpr UINT BM_SETSTYLE = 0x00F4;
// A click as the mouse makes it: WM_LBUTTONDOWN and WM_LBUTTONUP at (0, 0).
inline constexpr UINT BM_CLICK = 0x00F5;
// wParam the image type; the image, or 0 when the button keeps none of that
// type.
inline constexpr UINT BM_GETIMAGE = 0x00F6;
// wParam IMAGE_ICON or IMAGE_BITMAP, lParam the image, which the caller keeps
// alive; the button keeps one image, of either type, and returns the
// previous one (another type: 0, nothing changes). A push button with
// BS_ICON and an icon, or BS_BITMAP and a bitmap, shows it at its own size
// in the middle of its face (BS_LEFT, BS_RIGHT, BS_TOP and BS_BOTTOM move it
// to an edge) instead of its caption, one pixel right and down while
// pushed; a bitmap is opaque and cut to the face.
inline constexpr UINT BM_SETIMAGE = 0x00F7;

inline constexpr WPARAM BST_UNCHECKED = 0x0000;
inline constexpr WPARAM BST_CHECKED = 0x0001;
inline constexpr WPARAM BST_INDETERMINATE = 0x0002;
inline constexpr WPARAM BST_PUSHED = 0x0004;
inline constexpr WPARAM BST_FOCUS = 0x0008;

// Button notifications, in the high word of WM_COMMAND's wParam.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_DOUBLECLICKED = 5;
inline constexpr WORD BN_SETFOCUS = 6; // with BS_NOTIFY
inline constexpr WORD BN_KILLFOCUS = 7; // with BS_NOTIFY

} // namespace win

namespace win::detail {

LRESULT buttonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
