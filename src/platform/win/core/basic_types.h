// The basic Win32 types and a few constants every part of the layer uses.
// Declared by us, as ordinary types and constexpr values: no macros.
#pragma once

#include <cstdint>

namespace win {

using BOOL = int32_t;
using BYTE = uint8_t;
using WORD = uint16_t;
using SHORT = int16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using WCHAR = char16_t;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using LCID = uint32_t;
using LANGID = uint16_t;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Handles are ids in the layer's tables; 0 is no handle. A handle of a
// destroyed object resolves to nothing.
enum class HWND__ : uintptr_t {};
using HWND = HWND__*;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

// Right and bottom are exclusive, as on Windows.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// A handle of any kind, as calls that give several kinds return it.
using HANDLE = void*;

// Handles of modules, menus, icons, cursors and brushes, used by window classes
// and windows. Like HWND, each is an id of its own type.
enum class HINSTANCE__ : uintptr_t {};
using HINSTANCE = HINSTANCE__*;
enum class HMENU__ : uintptr_t {};
using HMENU = HMENU__*;
enum class HICON__ : uintptr_t {};
using HICON = HICON__*;
using HCURSOR = HICON;
enum class HBRUSH__ : uintptr_t {};
using HBRUSH = HBRUSH__*;

// A resource named by its number instead of a text, as the system's own
// icons and cursors are.
inline LPCSTR MAKEINTRESOURCEA(WORD id)
{
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}

} // namespace win
