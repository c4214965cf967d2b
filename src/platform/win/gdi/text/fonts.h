// Fonts: making them, what they describe, and measuring text with the font
// selected into a DC.
//
// A font is a description (LOGFONTA) that becomes a Qt font at the size the
// DC's mapping gives it, each time it is used:
// - lfHeight is logical: negative asks for that character (em) height,
//   positive for the largest font whose cell (ascent + descent) fits in it,
//   0 for a cell 16 pixels high, the size of the system font;
// - lfWidth, when not 0, stretches the glyphs to that average width;
// - lfEscapement turns the text about its reference point, in tenths of a
//   degree, counter-clockwise on the device; a mapping that turns the y axis
//   over turns the direction over too, as GDI does for outline fonts.
//   lfOrientation is kept but the glyphs always follow the escapement;
// - text is never antialiased, whatever lfQuality says: its pixels are the
//   text colour or untouched.
// Faces: Arial, MS Shell Dlg, MS Shell Dlg 2, MS Sans Serif and Microsoft
// Sans Serif become Liberation Sans, Times New Roman Liberation Serif,
// Courier New Liberation Mono. A face this computer lacks falls back by
// pitch and family: fixed pitch or FF_MODERN to Liberation Mono, FF_ROMAN to
// Liberation Serif, everything else to Liberation Sans.
// Text is UTF-8 (the ANSI code page); lengths count bytes. Control
// characters take a space's place.
#pragma once

#include "win/core/gdi_handles.h"

namespace win {

inline constexpr int LF_FACESIZE = 32;

// Font weights.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_EXTRALIGHT = 200;
inline constexpr LONG FW_ULTRALIGHT = 200;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_REGULAR = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_DEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_EXTRABOLD = 800;
inline constexpr LONG FW_ULTRABOLD = 800;
inline constexpr LONG FW_HEAVY = 900;
inline constexpr LONG FW_BLACK = 900;

// Character sets. They are kept; every text is UTF-8 whatever they say.
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;
inline constexpr BYTE SHIFTJIS_CHARSET = 128;
inline constexpr BYTE GREEK_CHARSET = 161;
inline constexpr BYTE TURKISH_CHARSET = 162;
inline constexpr BYTE BALTIC_CHARSET = 186;
inline constexpr BYTE RUSSIAN_CHARSET = 204;
inline constexpr BYTE EASTEUROPE_CHARSET = 238;
inline constexpr BYTE OEM_CHARSET = 255;

// Output precisions; kept, not used.
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_STRING_PRECIS = 1;
inline constexpr BYTE OUT_CHARACTER_PRECIS = 2;
inline constexpr BYTE OUT_STROKE_PRECIS = 3;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE OUT_DEVICE_PRECIS = 5;
inline constexpr BYTE OUT_RASTER_PRECIS = 6;
inline constexpr BYTE OUT_TT_ONLY_PRECIS = 7;
inline constexpr BYTE OUT_OUTLINE_PRECIS = 8;

// Clip precisions; kept, not used.
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
inline constexpr BYTE CLIP_STROKE_PRECIS = 2;
inline constexpr BYTE CLIP_MASK = 0x0F;
inline constexpr BYTE CLIP_LH_ANGLES = 0x10;
inline constexpr BYTE CLIP_TT_ALWAYS = 0x20;
inline constexpr BYTE CLIP_EMBEDDED = 0x80;

// Qualities; kept for GetObjectA and for Qt widgets (see qFontOf).
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE DRAFT_QUALITY = 1;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE NONANTIALIASED_QUALITY = 3;
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;

// Pitch in the low two bits of lfPitchAndFamily, the family above.
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;

// tmPitchAndFamily: TMPF_FIXED_PITCH set means a variable pitch.
inline constexpr BYTE TMPF_FIXED_PITCH = 0x01;
inline constexpr BYTE TMPF_VECTOR = 0x02;
inline constexpr BYTE TMPF_TRUETYPE = 0x04;
inline constexpr BYTE TMPF_DEVICE = 0x08;

struct LOGFONTA {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA has the layout of Windows");

struct TEXTMETRICA {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 0;
    LONG tmDigitizedAspectY = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};

// The face name is cut to 31 characters. Never fails for a description;
// CreateFontIndirectA(NULL) is NULL. GetObjectA gives the LOGFONTA back as
// it was made, DeleteObject deletes the font, stock fonts stay.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
    DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
    DWORD pitchAndFamily, LPCSTR face);
HFONT CreateFontIndirectA(const LOGFONTA* logFont);

// The metrics of the selected font in logical units: the cell height is
// ascent + descent, the internal leading the cell less the em height.
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
// The width of the text (the sum of its characters' advances, no kerning)
// and the font's cell height, measured in device pixels and given in
// logical units of the DC. The escapement does not turn the extent.
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, SIZE* size);

} // namespace win
