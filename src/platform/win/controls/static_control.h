// The standard "Static" class: texts, icons, bitmaps, rectangles and frames,
// painted through GDI as user32 paints them (see standard_controls.h).
#pragma once

#include "win/core/basic_types.h"

namespace win {

// Static styles: the type in the low five bits.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKRECT = 0x0004;
inline constexpr DWORD SS_GRAYRECT = 0x0005;
inline constexpr DWORD SS_WHITERECT = 0x0006;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;
inline constexpr DWORD SS_GRAYFRAME = 0x0008;
inline constexpr DWORD SS_WHITEFRAME = 0x0009;
inline constexpr DWORD SS_SIMPLE = 0x000B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_OWNERDRAW = 0x000D;
inline constexpr DWORD SS_BITMAP = 0x000E;
inline constexpr DWORD SS_ENHMETAFILE = 0x000F;
inline constexpr DWORD SS_ETCHEDHORZ = 0x0010;
inline constexpr DWORD SS_ETCHEDVERT = 0x0011;
inline constexpr DWORD SS_ETCHEDFRAME = 0x0012;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
// A bitmap static keeps its size and stretches the bitmap over it.
inline constexpr DWORD SS_REALSIZECONTROL = 0x0040;
inline constexpr DWORD SS_NOPREFIX = 0x0080;
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_CENTERIMAGE = 0x0200;
inline constexpr DWORD SS_SUNKEN = 0x1000;

// wParam the icon; returns the previous one.
inline constexpr UINT STM_SETICON = 0x0170;
inline constexpr UINT STM_GETICON = 0x0171;
// wParam IMAGE_BITMAP (for SS_BITMAP) or IMAGE_ICON (for SS_ICON), lParam
// the image, which the caller keeps alive; returns the previous one. A bitmap
// static takes the bitmap's size, unless it has SS_REALSIZECONTROL or
// SS_CENTERIMAGE (the bitmap in its middle).
inline constexpr UINT STM_SETIMAGE = 0x0172;
// wParam the image type; the image, or 0 when the static shows no image of it.
inline constexpr UINT STM_GETIMAGE = 0x0173;

// Static notifications (with SS_NOTIFY).
inline constexpr WORD STN_CLICKED = 0;
inline constexpr WORD STN_DBLCLK = 1;
inline constexpr WORD STN_ENABLE = 2;
inline constexpr WORD STN_DISABLE = 3;

} // namespace win

namespace win::detail {

LRESULT staticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
