// The types every part of GDI shares: colours and the handles of device
// contexts and drawing objects.
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Red in the low byte, then green, then blue.
using COLORREF = DWORD;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}
constexpr BYTE GetRValue(COLORREF color)
{
    return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 16) & 0xFF);
}

// What GetPixel answers for a pixel it cannot read.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Like HWND, each handle is an id in the layer's tables; a deleted object's
// handle resolves to nothing. HBRUSH is in basic_types.h (window classes use it).
enum class HDC__ : uintptr_t {};
using HDC = HDC__*;
enum class HPEN__ : uintptr_t {};
using HPEN = HPEN__*;
enum class HBITMAP__ : uintptr_t {};
using HBITMAP = HBITMAP__*;
enum class HRGN__ : uintptr_t {};
using HRGN = HRGN__*;
enum class HFONT__ : uintptr_t {};
using HFONT = HFONT__*;
enum class HPALETTE__ : uintptr_t {};
using HPALETTE = HPALETTE__*;

// Any drawing object, as SelectObject and DeleteObject take it; every object
// handle converts to it.
using HGDIOBJ = void*;

} // namespace win
