// Drawing objects: pens, brushes, stock objects, selecting and deleting.
// Bitmaps are in bitmaps.h, regions in regions.h, palettes in palettes.h.
//
// Failures set the last error: ERROR_INVALID_HANDLE for a DC or object that is
// none, ERROR_INVALID_PARAMETER for a style or description the layer does not
// take, a selection that cannot be made and a selected bitmap to delete,
// ERROR_INSUFFICIENT_BUFFER for GetObjectA's buffer too small.
#pragma once

#include "win/core/gdi_handles.h"
#include "win/gdi/objects/bitmaps.h"

namespace win {

// Pen styles. The low four bits are the line style; geometric pens add an
// end cap, a join and the pen type.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;
inline constexpr int PS_USERSTYLE = 7;
inline constexpr int PS_ALTERNATE = 8;
inline constexpr int PS_STYLE_MASK = 0x0000000F;
inline constexpr int PS_ENDCAP_ROUND = 0x00000000;
inline constexpr int PS_ENDCAP_SQUARE = 0x00000100;
inline constexpr int PS_ENDCAP_FLAT = 0x00000200;
inline constexpr int PS_ENDCAP_MASK = 0x00000F00;
inline constexpr int PS_JOIN_ROUND = 0x00000000;
inline constexpr int PS_JOIN_BEVEL = 0x00001000;
inline constexpr int PS_JOIN_MITER = 0x00002000;
inline constexpr int PS_JOIN_MASK = 0x0000F000;
inline constexpr int PS_COSMETIC = 0x00000000;
inline constexpr int PS_GEOMETRIC = 0x00010000;
inline constexpr int PS_TYPE_MASK = 0x000F0000;

// Brush styles.
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;
inline constexpr UINT BS_DIBPATTERN = 5;
inline constexpr UINT BS_DIBPATTERNPT = 6;

// Hatch styles: lines 8 pixels apart, aligned to the device origin.
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2; // top left to bottom right
inline constexpr int HS_BDIAGONAL = 3; // bottom left to top right
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// GetStockObject.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int DEFAULT_PALETTE = 15;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;

// GetObjectType and GetCurrentObject.
inline constexpr DWORD OBJ_PEN = 1;
inline constexpr DWORD OBJ_BRUSH = 2;
inline constexpr DWORD OBJ_DC = 3;
inline constexpr DWORD OBJ_PAL = 5;
inline constexpr DWORD OBJ_FONT = 6;
inline constexpr DWORD OBJ_BITMAP = 7;
inline constexpr DWORD OBJ_REGION = 8;
inline constexpr DWORD OBJ_MEMDC = 10;
inline constexpr DWORD OBJ_EXTPEN = 11;

struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth; // only x counts
    COLORREF lopnColor = 0;
};

struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    // The hatch style; for BS_DIBPATTERNPT a pointer to the packed DIB.
    uintptr_t lbHatch = 0;
};

// What GetObjectA gives for a pen of ExtCreatePen; no style entries follow.
struct EXTLOGPEN {
    DWORD elpPenStyle = 0;
    DWORD elpWidth = 0;
    UINT elpBrushStyle = 0;
    COLORREF elpColor = 0;
    uintptr_t elpHatch = 0;
    DWORD elpNumEntries = 0;
    DWORD elpStyleEntry[1] = {};
};

// A pen wider than 1 is solid whatever dashed style it asks for, as
// CreatePen documents; PS_NULL draws nothing, PS_INSIDEFRAME keeps a wide
// pen inside the figure's box. Width 0 is one pixel, whatever the mapping.
HPEN CreatePen(int style, int width, COLORREF color);
// PS_COSMETIC: width 1 and a solid brush; PS_ALTERNATE sets every other
// pixel. PS_GEOMETRIC: any width, dashes in multiples of the width, the
// brush's colour (solid and hatched brushes), end caps and joins as asked.
// User styles are not supported (NULL).
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);

HBRUSH CreateSolidBrush(COLORREF color);
// NULL for a style outside HS_HORIZONTAL..HS_DIAGCROSS.
HBRUSH CreateHatchBrush(int style, COLORREF color);
// A packed DIB: a BITMAPINFO with the pixels behind its colour table (1, 4,
// 8, 24 or 32 bits per pixel, BI_RGB, DIB_RGB_COLORS). The pattern repeats
// from the brush origin, its top row first.
HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
// A copy of the bitmap's pixels; the bitmap may be deleted afterwards. A
// monochrome bitmap's pattern takes the DC's text colour for its black
// pixels and the background colour for its white ones.
HBRUSH CreatePatternBrush(HBITMAP bitmap);

// Stock objects are never deleted: DeleteObject answers TRUE and keeps them.
HGDIOBJ GetStockObject(int index);

// Returns the object that was selected, or NULL when the object cannot be
// selected (a stale handle, a bitmap into a DC that is not a memory DC or
// that another DC holds). For a region the clip is set to a copy of it and
// the result is its complexity (see SelectClipRgn), cast to a handle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// An object still selected somewhere goes out of the table at once (its
// handle is stale) but draws on in those DCs until it is deselected; a
// selected bitmap cannot be deleted (FALSE).
BOOL DeleteObject(HGDIOBJ object);
// LOGPEN or EXTLOGPEN, LOGBRUSH, BITMAP or DIBSECTION, LOGFONTA, a palette's
// number of entries as a WORD, as the buffer size asks; with no buffer the size that would be written. 0 for
// a stale handle.
int GetObjectA(HGDIOBJ object, int size, void* buffer);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
DWORD GetObjectType(HGDIOBJ object);

} // namespace win
