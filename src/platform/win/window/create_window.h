// Making and destroying windows. Each window is backed by one QWidget (see
// qt_bridge.h); Qt does geometry, stacking, hit testing and focus.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/window_styles.h"

namespace win {

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

struct CREATESTRUCTA {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Sends WM_NCCREATE, WM_CREATE, then WM_SIZE and WM_MOVE, and shows the window
// when the style has WS_VISIBLE. A child (WS_CHILD) lies in its parent's client
// area at the bottom of its siblings' z-order and has hMenu as its id; any other
// window is top-level, owned by the top-level window of `parent` when one is
// given. A top-level window's x, y, width and height are its outer rectangle;
// its client area is that less the frame AdjustWindowRectEx gives. NULL when
// it fails, with the last error: ERROR_CANNOT_FIND_WND_CLASS for an unknown
// class, ERROR_TLW_WITH_WSCHILD for a child without parent,
// ERROR_INVALID_WINDOW_HANDLE for a parent that is no window. When the
// procedure refuses (WM_NCCREATE FALSE, WM_CREATE -1, or it destroys the
// window meanwhile), the last error it set stands, or ERROR_CANCELLED when it
// set none.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

// Destroys the owned windows first, then sends WM_DESTROY to the window and to
// its children (a parent before its children) and WM_NCDESTROY (children before
// their parent). Afterwards every handle of them names no window, their timers
// are gone and messages posted to them are dropped. FALSE with
// ERROR_INVALID_WINDOW_HANDLE for a handle that names no window, or one being
// destroyed.
BOOL DestroyWindow(HWND hwnd);

// Grows a client rectangle to the window rectangle: caption, menu bar, frame
// and edges from GetSystemMetrics.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

} // namespace win

namespace win::detail {

// CreateWindowExA's work; `unicode` marks the window wide before its
// procedure hears of it (CreateWindowExW).
HWND createWindow(bool unicode, DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);

} // namespace win::detail
