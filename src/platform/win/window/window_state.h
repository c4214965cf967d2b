// Visibility, enabled state, text and focus of windows.
#pragma once

#include "win/core/basic_types.h"

namespace win {

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;
inline constexpr int SW_FORCEMINIMIZE = 11;

// Returns TRUE when the window was visible before (its own WS_VISIBLE).
// WM_SHOWWINDOW is sent when that changes.
BOOL ShowWindow(HWND hwnd, int command);
// The window and every ancestor visible.
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Returns TRUE when the window was disabled before; WM_ENABLE when it changes.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);

// Through WM_SETTEXT and WM_GETTEXT, so that a procedure can take them over.
// Texts are UTF-8; a top-level window shows its text as the caption.
BOOL SetWindowTextA(HWND hwnd, LPCSTR text);
int GetWindowTextA(HWND hwnd, LPSTR buffer, int bufferSize);
int GetWindowTextLengthA(HWND hwnd);

// The keyboard focus; SetFocus returns the window that had it.
HWND SetFocus(HWND hwnd);
HWND GetFocus();

} // namespace win
