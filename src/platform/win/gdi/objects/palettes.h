// Logical palettes: colour tables that DCs hold and that colour matching
// uses. The screen is true-colour, so realising a palette changes no pixel;
// a palette counts where a picture is reduced to a table of colours: an 8-bit
// copy of a true-colour bitmap (GetDIBits) takes the colours of the palette
// selected into the DC.
//
// Failures set the last error: ERROR_INVALID_HANDLE for a DC or palette that
// is none, ERROR_INVALID_PARAMETER for a description the layer does not take.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};

// The entries follow the header; palPalEntry is their start.
struct LOGPALETTE {
    WORD palVersion = 0x300;
    WORD palNumEntries = 0;
    PALETTEENTRY palPalEntry[1];
};

// 1 to 256 entries; the version must be 0x300.
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Copies up to `count` entries from `start` on and returns how many it
// copied; without `entries`, the number of entries of the palette. The stock
// DEFAULT_PALETTE has the 20 static colours of the system.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
// The entry nearest to the colour: the smallest sum of the squared
// differences of red, green and blue, and of equally near entries the first.
// CLR_INVALID for a palette that is none.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);

// The DC keeps the palette for the colour matching that depends on it; the
// previous one is returned. `forceBackground` changes nothing here.
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
// Nothing to map on a true-colour screen: 0 entries.
UINT RealizePalette(HDC hdc);

} // namespace win
