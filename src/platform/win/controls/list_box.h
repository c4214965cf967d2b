// The standard "ListBox" class over Qt's QListWidget (see
// standard_controls.h): one column of texts, each with a value of the
// program's (item data), at most one of them selected. Texts are UTF-8.
// Not supported: sorting (LBS_SORT), several selected items (LBS_MULTIPLESEL,
// LBS_EXTENDEDSEL), owner drawing and several columns.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/create_window.h"

#include <memory>

class QWidget;

namespace win {

// List box styles.
inline constexpr DWORD LBS_NOTIFY = 0x0001; // tells the parent of the user's choices
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_USETABSTOPS = 0x0080;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_MULTICOLUMN = 0x0200;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
// With WS_VSCROLL: the scroll bar shows also when every item fits.
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NODATA = 0x2000;
inline constexpr DWORD LBS_NOSEL = 0x4000;

// lParam the text; returns its index (at the end), LB_ERRSPACE when the item
// cannot be kept.
inline constexpr UINT LB_ADDSTRING = 0x0180;
// wParam the index (-1: at the end), lParam the text; returns the index, or
// LB_ERR for an index past the end.
inline constexpr UINT LB_INSERTSTRING = 0x0181;
// wParam the index; returns the count of items left, or LB_ERR.
inline constexpr UINT LB_DELETESTRING = 0x0182;
inline constexpr UINT LB_RESETCONTENT = 0x0184;
// wParam the index, -1 for no selection; returns the index, LB_ERR for -1
// and for an index outside the list (which leaves the selection as it is).
inline constexpr UINT LB_SETCURSEL = 0x0186;
// The selected item's index, or LB_ERR.
inline constexpr UINT LB_GETCURSEL = 0x0188;
// wParam the index, lParam a buffer large enough (LB_GETTEXTLEN + 1); returns
// the text's length, or LB_ERR.
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
// wParam the index; returns the item's value, or LB_ERR.
inline constexpr UINT LB_GETITEMDATA = 0x0199;
// wParam the index (-1: every item), lParam the value; LB_ERR for an index
// outside the list.
inline constexpr UINT LB_SETITEMDATA = 0x019A;
// wParam the index after which the search starts (-1: from the first item),
// lParam the text; the first item whose whole text equals it without regard
// to case, round the end; LB_ERR when none does.
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

// List box notifications (with LBS_NOTIFY), in the high word of WM_COMMAND's
// wParam: the user chose another item (never after LB_SETCURSEL), or
// double-clicked one.
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;

} // namespace win

namespace win::detail {

LRESULT listBoxProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A QListWidget set up from the style.
std::unique_ptr<QWidget> makeListBoxWidget(const CREATESTRUCTA& create);

} // namespace win::detail
