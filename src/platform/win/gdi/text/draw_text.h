// DrawTextA: lines of text laid out in a rectangle with the font selected
// into a DC, in device pixels (see text_output.h for the text's colours).
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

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
