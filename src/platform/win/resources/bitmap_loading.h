// Bitmaps from the program's resources (module_resources.h): LoadBitmapA
// and LoadImageA. As on a true-colour screen, a bitmap loaded from a
// resource of 8 or 24 bits per pixel has the screen's 32 bits.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"

namespace win {

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT IMAGE_ICON = 1;
inline constexpr UINT IMAGE_CURSOR = 2;

inline constexpr UINT LR_DEFAULTCOLOR = 0x0000;
inline constexpr UINT LR_LOADFROMFILE = 0x0010;
inline constexpr UINT LR_DEFAULTSIZE = 0x0040;
// The greys of a classic button picture become the system's 3-D colours:
// RGB(128, 128, 128) COLOR_3DSHADOW, RGB(192, 192, 192) COLOR_3DFACE and
// RGB(223, 223, 223) COLOR_3DLIGHT, so the picture sits on any button face.
inline constexpr UINT LR_LOADMAP3DCOLORS = 0x1000;
inline constexpr UINT LR_CREATEDIBSECTION = 0x2000;
inline constexpr UINT LR_SHARED = 0x8000;

// A new 32-bit bitmap with the picture of the module's bitmap resource; the
// caller deletes it. The system's bitmaps (a null module) are not there:
// NULL, as for a name the module does not have.
HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);

// IMAGE_BITMAP from the module's resources, as LoadBitmapA; with
// LR_CREATEDIBSECTION a DIB section (of 32 bits per pixel, the one depth of
// the layer's DIB sections). A width and height of 0, or the bitmap's own,
// keep its size; other sizes, icons, cursors and the system's images give
// NULL.
// With LR_LOADFROMFILE `name` is the path of a BMP file (bmp_file.h) and the
// module is not used; the size rule is the same: a width or height other
// than 0 and the picture's own gives NULL, never a scaled copy. A missing
// file fails with ERROR_FILE_NOT_FOUND, a damaged one, or one the decoder
// does not take, with ERROR_INVALID_DATA.
HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags);

} // namespace win
