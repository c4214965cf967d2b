// Drawing text with the font selected into a DC (see gdi_font.h).
//
// The text's box is its width (the sum of the advances) by the font's cell
// height; the text alignment says which point of that box the reference
// point is, in the text's own direction. The reference point is converted to
// device pixels and the text is drawn there, never mirrored, whatever the
// mapping (the font's escapement turns it, see gdi_font.h). Unturned:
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

inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_TABSTOP = 0x00000080;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;
inline constexpr UINT DT_HIDEPREFIX = 0x00100000;
inline constexpr UINT DT_PREFIXONLY = 0x00200000;

// Lines of text in a rectangle, laid out in device pixels, upright and
// without the font's escapement:
// - CR, LF or CR LF start a new line, unless DT_SINGLELINE;
// - DT_WORDBREAK breaks lines between words where the next word would pass
//   the right edge; a word wider than the rectangle keeps its own line;
// - DT_EXPANDTABS puts tabs at every 8 average character widths (with
//   DT_TABSTOP the high byte of the format gives the count);
// - "&x" underlines x and "&&" is "&", unless DT_NOPREFIX (DT_HIDEPREFIX
//   drops the underline, DT_PREFIXONLY draws only the underline);
// - lines are DT_LEFT, DT_CENTER (rounded down) or DT_RIGHT in the
//   rectangle; with DT_SINGLELINE the line may be DT_VCENTER or DT_BOTTOM;
// - the text is clipped to the rectangle unless DT_NOCLIP; in OPAQUE mode
//   each line's box takes the background colour.
// The ellipsis flags and DT_EDITCONTROL are not supported (ignored).
// Returns the height of the text in logical units (for a DT_VCENTER or
// DT_BOTTOM single line: from the rectangle's top to the text's bottom), 0
// on failure. With DT_CALCRECT nothing is drawn: the rectangle's right and bottom are set
// to fit the text (its widest line, its lines' height) and its height
// returned.
int DrawTextA(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);

} // namespace win
