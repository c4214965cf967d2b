// Drawing text with the font selected into a DC (see fonts.h).
//
// The text's box is its width (the sum of the advances) by the font's cell
// height; the text alignment says which point of that box the reference
// point is, in the text's own direction. The reference point is converted to
// device pixels and the text is drawn there, never mirrored, whatever the
// mapping (the font's escapement turns it, see fonts.h). Unturned:
// TA_LEFT | TA_TOP puts the box's top-left pixel on the point; TA_RIGHT and
// TA_BOTTOM end the box just before the point's column and row; TA_CENTER
// starts it half the width (rounded down) left of the point; TA_BASELINE
// puts the glyphs' feet on the row above the point's. The glyphs take the
// text colour, whatever the raster operation; in OPAQUE mode the box is
// filled with the background colour first. The clip applies.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
inline constexpr UINT TA_RTLREADING = 256;
inline constexpr UINT TA_MASK = TA_BASELINE | TA_CENTER | TA_UPDATECP | TA_RTLREADING;

inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// The previous alignment; GDI_ERROR for a bad DC.
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);

// `count` bytes of UTF-8. With TA_UPDATECP the text starts at the current
// position, whatever x and y say, and the position moves on by the text's
// width in its direction (back for TA_RIGHT, not at all for TA_CENTER).
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);

} // namespace win
