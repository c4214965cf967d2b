// Drawing device-independent bitmaps straight from the caller's memory onto
// a DC: StretchDIBits and SetDIBitsToDevice.
//
// The DIB is a BITMAPINFO (1, 4, 8, 24 or 32 bits per pixel, BI_RGB,
// DIB_RGB_COLORS) and its pixels. Its source rectangle counts ySrc from the
// DIB's first row in memory, that is from the bottom of a bottom-up DIB, as
// GDI does; the rectangle is shown upright either way. The destination is
// logical and goes through the DC's mapping and clip as a blit's does
// (blits.h); on a monochrome DC white pixels stay white and the others become
// black. Failures give 0 with ERROR_INVALID_HANDLE for a DC that is none and
// ERROR_INVALID_PARAMETER for a DIB the layer does not take.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/gdi/objects/bitmaps.h"

namespace win {

// Stretches (and, with extents of different signs, mirrors) the source
// rectangle onto the destination with the raster operation, by the DC's
// stretch mode. The result is the number of source rows.
int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
    int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// Copies the source rectangle unstretched. `bits` holds only the scan lines
// [startScan, startScan + scanLines) of the DIB (0 the first row in memory);
// destination pixels whose source row is not among them stay as they were.
// The result is the number of scan lines given.
int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
    UINT startScan, UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage);

} // namespace win
