// Window classes: a name, a class procedure and the defaults every window of
// the class starts with.
#pragma once

#include "win/core/basic_types.h"

namespace win {

using ATOM = WORD;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_OWNDC = 0x0020;
inline constexpr UINT CS_CLASSDC = 0x0040;
inline constexpr UINT CS_PARENTDC = 0x0080;
inline constexpr UINT CS_NOCLOSE = 0x0200;
inline constexpr UINT CS_SAVEBITS = 0x0800;
inline constexpr UINT CS_GLOBALCLASS = 0x4000;

// GetClassLongA / SetClassLongA indexes; 0 and above address the class's extra bytes.
inline constexpr int GCL_MENUNAME = -8;
inline constexpr int GCL_HBRBACKGROUND = -10;
inline constexpr int GCL_HCURSOR = -12;
inline constexpr int GCL_HICON = -14;
inline constexpr int GCL_HMODULE = -16;
inline constexpr int GCL_CBWNDEXTRA = -18;
inline constexpr int GCL_CBCLSEXTRA = -20;
inline constexpr int GCL_WNDPROC = -24;
inline constexpr int GCL_STYLE = -26;
inline constexpr int GCW_ATOM = -32;

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

// Class names compare without regard to ASCII case. 0 when the name is taken
// or missing, or the class has no procedure.
ATOM RegisterClassA(const WNDCLASSA* wndClass);
// FALSE while a window of the class exists.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
// The registration as given (the class name points into the layer's copy).
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wndClass);

// Pointer-sized, so that GCL_WNDPROC carries a whole procedure. Extra bytes
// are read and written as 32-bit values; 0 for a bad index.
UINT_PTR GetClassLongA(HWND hwnd, int index);
// Returns the previous value. A new GCL_WNDPROC serves windows created later.
UINT_PTR SetClassLongA(HWND hwnd, int index, LONG_PTR value);
int GetClassNameA(HWND hwnd, LPSTR buffer, int bufferSize);

} // namespace win
