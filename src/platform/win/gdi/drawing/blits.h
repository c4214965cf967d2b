// Block transfers: BitBlt, StretchBlt, PatBlt and MaskBlt with ternary
// raster operations.
//
// Each rectangle is converted with its own DC's mapping, corner by corner,
// and put in order; a transfer whose source and destination device extents
// differ in sign mirrors on that axis, and one whose sizes differ stretches.
// The destination's clip applies; the source's does not.
//
// Monochrome and colour meet as on Windows: a monochrome source paints its
// 0 bits in the destination's text colour and its 1 bits in the
// destination's background colour; a colour source on a monochrome
// destination gives 1 (white) where it has the source DC's background colour
// and 0 elsewhere.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

// A raster operation: its index (bits 16-23) is the truth table of the result
// over pattern (0xF0), source (0xCC) and destination (0xAA). Any index works.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// MaskBlt's operation: `foreground` where the mask is 1, `background` where
// it is 0.
constexpr DWORD MAKEROP4(DWORD foreground, DWORD background)
{
    return ((background << 8) & 0xFF000000) | foreground;
}

// The source DC may be NULL for an operation that does not read the source.
BOOL BitBlt(
    HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop);
// Shrinking combines the dropped pixels by the destination's stretch mode:
// AND (BLACKONWHITE, the default), OR (WHITEONBLACK), drops them
// (COLORONCOLOR) or averages them (HALFTONE).
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
    int widthSource, int heightSource, DWORD rop);
// The selected brush (hatch gaps in the background colour) with the
// destination; operations that read a source fail.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
// The mask is a monochrome bitmap, read in its own pixels from (xMask, yMask)
// onwards; without one MaskBlt is BitBlt with the foreground operation.
BOOL MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
    HBITMAP mask, int xMask, int yMask, DWORD rop4);

} // namespace win
