// Bitmaps: device-dependent ones (32 bits per pixel, like the screen, or
// monochrome) and DIB sections whose pixels the caller reaches directly.
//
// Colours meet colour tables by the rule of nearest_colour.h: the nearest
// entry by the squared differences of red, green and blue, the first of
// equally near ones. A picture drawn or blitted into an 8-bit DIB section
// takes the nearest colour of its table, pixel by pixel; an 8-bit copy of a
// true-colour bitmap (GetDIBits) takes the colours of the palette selected
// into the DC (the stock default palette's 20 unless another is selected).
//
// Failures set the last error: ERROR_INVALID_HANDLE for a DC or bitmap that
// is none, ERROR_INVALID_PARAMETER for a depth, usage, size or description
// the layer does not take, ERROR_NOT_ENOUGH_MEMORY for a bitmap beyond 2^26
// pixels or whose pixels the machine's memory cannot hold.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

inline constexpr DWORD BI_RGB = 0;

// DIB colour tables: RGB values, or palette indexes (not supported).
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0; // bytes per row, rows padded to 16 bits
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr; // DIB sections only
};

struct BITMAPINFOHEADER {
    DWORD biSize = 0;
    LONG biWidth = 0;
    LONG biHeight = 0; // positive: the bottom row first
    WORD biPlanes = 0;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

// The colour table (2 entries for 1 bit per pixel, none for 24 and 32)
// follows the header; bmiColors is its start.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3] = {};
    void* dshSection = nullptr;
    DWORD dsOffset = 0;
};

// 1 bit per pixel (1 is white) or 32 (BGRX); rows of `bits` top down and
// padded to 16 bits. Without bits the bitmap is black. Other depths: NULL.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
// Like the bitmap the DC draws on: monochrome for a memory DC that holds a
// monochrome bitmap (its first, stock one included), else 32 bits. Black.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// 32 bits per pixel, BI_RGB: `bits` receives the pixels, B, G, R and a
// reserved byte each, bottom row first unless biHeight is negative. They
// stay valid until the bitmap is deleted and may be written at any time;
// the layer ignores the reserved byte and writes it as 0xFF.
// 8 bits per pixel, BI_RGB, DIB_RGB_COLORS: one index into the header's
// colour table (biClrUsed entries, 256 when 0) per pixel, rows padded to 32
// bits; every index starts at 0. GDI reads what the caller wrote at each
// call that uses the bitmap and writes the index of the nearest colour of
// the table wherever it draws, so the section suits pictures copied in or
// out whole rather than drawing pixel by pixel. Other depths: NULL.
// `section` and `offset` must be 0.
HBITMAP CreateDIBSection(
    HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);

// Rows [start, start + lines) counted from the bottom of the DIB described by
// `info` (1, 24 or 32 bits per pixel, and 8 for GetDIBits). Without bits,
// GetDIBits fills in the header: all of it and nothing more when biBitCount
// is 0, else its image size and the colour table. At 8 bits the table is an
// 8-bit section's own, with its indexes as they are, else the selected
// palette's colours, black beyond them, and each pixel the index of its
// nearest one. The result is the number of rows.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(
    HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

} // namespace win
