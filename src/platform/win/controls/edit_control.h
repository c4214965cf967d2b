// The standard "Edit" class over Qt's QLineEdit and QPlainTextEdit, with
// CR LF line breaks in the text it gives out (see standard_controls.h).
#pragma once

#include "win/core/basic_types.h"
#include "win/window/create_window.h"

#include <memory>

class QWidget;

namespace win {

// Edit styles.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_OEMCONVERT = 0x0400;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

// Positions count characters, a line break of a multi-line edit as two
// (CR LF), as the text the edit gives out has it.
// wParam and lParam point to DWORDs for the start and end (either may be
// null); returns MAKELONG(start, end).
inline constexpr UINT EM_GETSEL = 0x00B0;
// wParam the start, lParam the end: 0 and -1 select everything, a start of
// -1 takes the selection away.
inline constexpr UINT EM_SETSEL = 0x00B1;
// The number of lines, at least 1 (an empty edit has one empty line). A
// line is a line of the text: an edit that wraps counts the lines of its
// text, not those it shows.
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
// lParam the text that replaces the selection.
inline constexpr UINT EM_REPLACESEL = 0x00C2;
// wParam the line (from 0; a one-line edit ignores it), lParam a buffer
// whose first WORD holds its size in bytes: the line is copied without line
// break and without terminating zero, cut at a whole UTF-8 character;
// returns the bytes copied, 0 for a line that is not there.
inline constexpr UINT EM_GETLINE = 0x00C4;
// wParam the most characters the user may type; 0 for no limit.
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Edit notifications.
inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;

} // namespace win

namespace win::detail {

LRESULT editProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// QPlainTextEdit with ES_MULTILINE, else QLineEdit, set up from the style.
std::unique_ptr<QWidget> makeEditWidget(const CREATESTRUCTA& create);

} // namespace win::detail
