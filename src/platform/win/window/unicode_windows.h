// Wide-character (UTF-16) windows. The layer keeps every window's text as
// UTF-8, the ANSI code page, so UTF-16 text passes through it without loss;
// the W calls convert at their edge and the procedures always see UTF-8
// (the CREATESTRUCTA of CreateWindowExW too). A window made by
// CreateWindowExW is marked wide: IsWindowUnicode answers TRUE for it and
// DefWindowProcA answers WM_NOTIFYFORMAT for it with NFR_UNICODE.
//
// UTF-16 that is not well-formed (a lone surrogate) becomes U+FFFD on its
// way in; nothing else changes.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// A control asks its parent (wParam the control, lParam NF_QUERY) in which
// form it wants notifications, or is told to ask again (wParam the parent,
// lParam NF_REQUERY): the answer is kept as the control's format.
inline constexpr UINT WM_NOTIFYFORMAT = 0x0055;
inline constexpr LPARAM NF_QUERY = 3;
inline constexpr LPARAM NF_REQUERY = 4;
inline constexpr LRESULT NFR_ANSI = 1;
inline constexpr LRESULT NFR_UNICODE = 2;

// The notification format of a control: wParam TRUE for wide; returns the
// format before. GET returns the format. The layer's own controls send
// their notifications in 8-bit form whatever the format.
inline constexpr UINT CCM_FIRST = 0x2000;
inline constexpr UINT CCM_SETUNICODEFORMAT = CCM_FIRST + 5;
inline constexpr UINT CCM_GETUNICODEFORMAT = CCM_FIRST + 6;

// CreateWindowExA with UTF-16 class name and text; the window is wide.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// WM_SETTEXT with the text as UTF-8; null sets "". Any window, wide or not.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
// The window text as UTF-16: at most maxCount - 1 units and a terminating
// zero, never half of a surrogate pair; returns the units copied, 0 for a
// window that is none or no room.
int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount);
// The length of the window text in UTF-16 units.
int GetWindowTextLengthW(HWND hwnd);
// TRUE for a window made by CreateWindowExW.
BOOL IsWindowUnicode(HWND hwnd);

} // namespace win

namespace win::detail {

// DefWindowProcA's answers to WM_NOTIFYFORMAT and CCM_*UNICODEFORMAT.
LRESULT defaultNotifyFormat(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
