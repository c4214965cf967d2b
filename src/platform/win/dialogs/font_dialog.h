// The font dialog: ChooseFontA runs a dialog of our own over Qt's font
// database, on the modal road, and writes the chosen face, style and size
// into the caller's LOGFONTA.
//
// - Which faces exist is fontconfig's answer through Qt: the dialog offers
//   every family Qt lists except its private ones and the generic names
//   ("Sans Serif", "Monospace") that only stand for another family.
//   Qt lists a family that several foundries provide once per foundry
//   ("C059 [urw]", "C059 [UKWN]"); the dialog offers it once, under
//   fontconfig's name ("C059"), with the styles of every foundry, a style
//   name once, with the weight and slant of the first foundry Qt lists.
//   CF_FIXEDPITCHONLY keeps the fixed-pitch families, CF_TTONLY the outline
//   (smoothly scalable) ones, CF_SCRIPTSONLY drops symbol-only families; a
//   family of several foundries is fixed-pitch, outline or symbol-only when
//   each foundry's faces are.
//   Families are sorted by name, a family's styles by weight, upright first.
// - Sizes are whole points: nSizeMin to nSizeMax with CF_LIMITSIZE (a
//   minimum below 1 counts as 1), otherwise 1 to 999. Qt's font dialog
//   cannot limit its sizes, hence a dialog of our own.
// - CF_INITTOLOGFONTSTRUCT: the dialog starts on the face of lpLogFont (the
//   layer's substitutes for Windows faces, see gdi/text/fonts.h; the first
//   family offered when that one is not), the style nearest its weight and
//   slant, and its height in points at 96 DPI, brought into the size range.
//   Without it: the first family, its style nearest weight 400 upright, 10
//   points.
// - On OK, lpLogFont gets lfFaceName (cut to 31 bytes), lfHeight =
//   -MulDiv(points, 96, 72), lfWidth 0 (the face's own proportions),
//   lfWeight and lfItalic of the style, and the pitch bits of the family
//   (FIXED_PITCH or VARIABLE_PITCH; the family bits stay); iPointSize gets
//   the size in tenths of a point and nFontType SCREEN_FONTTYPE with
//   BOLD_FONTTYPE (weight 700 or more), REGULAR_FONTTYPE and ITALIC_FONTTYPE
//   as they apply. Every other field stays as the caller left it.
// - Only screen fonts exist here (CF_PRINTERFONTS offers the same). No
//   effects, colours, style texts, hooks or templates are offered
//   (CF_EFFECTS, CF_USESTYLE, CF_ENABLEHOOK, CF_ENABLETEMPLATE...).
// - A cancel returns FALSE and changes nothing; CommDlgExtendedError() is 0.
//   Failures: a record of the wrong size CDERR_STRUCTSIZE, no lpLogFont
//   CDERR_INITIALIZATION, nSizeMax below nSizeMin CFERR_MAXLESSTHANMIN, no
//   family left to offer CFERR_NOFONTS.
//
// Each call is logged as kind "ChooseFontA" with the caption "Font", the
// flags and the details "families" (those offered, one a line), "face",
// "style" and "size" (where it starts) and "sizes" ("4-22"). A script
// answers with fontChoiceAnswer() (test::ModalScript::chooseFont); result 0
// cancels. An answer that names a family, style or size the dialog does not
// offer is a fault of the script: it is treated as unanswered.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/dialogs/common_dialog_error.h"
#include "win/dialogs/modal.h"
#include "win/gdi/text/fonts.h"

#include <optional>
#include <string>
#include <vector>

namespace win {

inline constexpr DWORD CF_SCREENFONTS = 0x00000001;
inline constexpr DWORD CF_PRINTERFONTS = 0x00000002;
inline constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
inline constexpr DWORD CF_SHOWHELP = 0x00000004;
inline constexpr DWORD CF_ENABLEHOOK = 0x00000008;
inline constexpr DWORD CF_ENABLETEMPLATE = 0x00000010;
inline constexpr DWORD CF_ENABLETEMPLATEHANDLE = 0x00000020;
inline constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
inline constexpr DWORD CF_USESTYLE = 0x00000080;
inline constexpr DWORD CF_EFFECTS = 0x00000100;
inline constexpr DWORD CF_APPLY = 0x00000200;
inline constexpr DWORD CF_SCRIPTSONLY = 0x00000400;
inline constexpr DWORD CF_NOVECTORFONTS = 0x00000800;
inline constexpr DWORD CF_NOSIMULATIONS = 0x00001000;
inline constexpr DWORD CF_LIMITSIZE = 0x00002000;
inline constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
inline constexpr DWORD CF_WYSIWYG = 0x00008000;
inline constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;
inline constexpr DWORD CF_SCALABLEONLY = 0x00020000;
inline constexpr DWORD CF_TTONLY = 0x00040000;
inline constexpr DWORD CF_NOFACESEL = 0x00080000;
inline constexpr DWORD CF_NOSTYLESEL = 0x00100000;
inline constexpr DWORD CF_NOSIZESEL = 0x00200000;

// nFontType bits.
inline constexpr WORD BOLD_FONTTYPE = 0x0100;
inline constexpr WORD ITALIC_FONTTYPE = 0x0200;
inline constexpr WORD REGULAR_FONTTYPE = 0x0400;
inline constexpr WORD SCREEN_FONTTYPE = 0x2000;
inline constexpr WORD PRINTER_FONTTYPE = 0x4000;
inline constexpr WORD SIMULATED_FONTTYPE = 0x8000;

// Codes of the font dialog's failures (CommDlgExtendedError).
inline constexpr DWORD CFERR_NOFONTS = 0x2001;
inline constexpr DWORD CFERR_MAXLESSTHANMIN = 0x2002;

using LPCFHOOKPROC = UINT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct CHOOSEFONTA {
    DWORD lStructSize = 0; // sizeof(CHOOSEFONTA)
    HWND hwndOwner = nullptr;
    HDC hDC = nullptr; // for printer fonts; unused
    LOGFONTA* lpLogFont = nullptr; // in with CF_INITTOLOGFONTSTRUCT: the start; out: the choice
    int iPointSize = 0; // out: tenths of a point
    DWORD Flags = 0;
    COLORREF rgbColors = 0; // for CF_EFFECTS; unused
    LPARAM lCustData = 0;
    LPCFHOOKPROC lpfnHook = nullptr; // never called
    LPCSTR lpTemplateName = nullptr; // unused
    HWND hInstance = nullptr; // for a template; unused
    LPSTR lpszStyle = nullptr; // for CF_USESTYLE; unused
    WORD nFontType = 0; // out
    WORD reserved = 0;
    int nSizeMin = 0; // points, with CF_LIMITSIZE
    int nSizeMax = 0;
};

// TRUE with the choice in *lpLogFont; FALSE when the user cancelled
// (CommDlgExtendedError() 0) or the call failed (its code).
BOOL ChooseFontA(CHOOSEFONTA* request);

// How a modal answer carries the font chosen: the family and style as the
// dialog names them, and the size in points.
ModalAnswer fontChoiceAnswer(const std::string& family, const std::string& style, int points);

} // namespace win

namespace win::detail {

// One style of a family, as the dialog offers it.
struct FontStyle {
    std::string name;
    LONG weight = FW_NORMAL;
    bool italic = false; // italic or oblique
};

struct FontFamily {
    std::string name;
    bool fixedPitch = false;
    std::vector<FontStyle> styles;
};

// A family as Qt lists it: once per foundry ("C059 [urw]") when several
// provide it.
struct ListedFamily {
    std::string name;
    bool fixedPitch = false;
    bool outline = false; // smoothly scalable
    bool onlySymbols = false;
    std::vector<FontStyle> styles;
};

// The families Qt lists, but for its private and generic ones.
std::vector<ListedFamily> listedFontFamilies();

// The families the dialog offers for the flags (see above), from a listing.
std::vector<FontFamily> offeredFontFamilies(const std::vector<ListedFamily>& listed, DWORD flags);
// The same from Qt's listing.
std::vector<FontFamily> offeredFontFamilies(DWORD flags);

// The family name of a name Qt lists, without its foundry: "C059" for
// "C059 [urw]".
std::string familyNameOf(const std::string& listedName);

// The family of a LOGFONTA's face, by name without regard to case; a face
// that fills the LOGFONTA's 31 bytes (less a cut UTF-8 character) names the
// first longer family it begins. Null when none.
const FontFamily* familyOfFace(const std::vector<FontFamily>& families, const std::string& face);

// The style of the family nearest a weight and slant: the slant first, then
// the weight (FW_DONTCARE counts as FW_NORMAL). The family has styles.
const FontStyle& nearestStyle(const FontFamily& family, LONG weight, bool italic);

// Writes the face into the LOGFONTA's 31 bytes and a zero, cut before a
// UTF-8 character that would not fit whole.
void setFaceName(LOGFONTA& logFont, const std::string& face);

// The choice a modal answer carries, none for a text of another form.
struct FontChoice {
    std::string family;
    std::string style;
    int points = 0;
};
std::string fontChoiceText(const FontChoice& choice);
std::optional<FontChoice> fontChoiceOfText(const std::string& text);

// Points of a LOGFONTA height at 96 DPI, rounded; 0 for height 0.
int pointsOfHeight(const LOGFONTA& logFont);
// The LOGFONTA height of a size in points at 96 DPI: -MulDiv(points, 96, 72).
LONG heightOfPoints(int points);

} // namespace win::detail
