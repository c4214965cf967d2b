// The status bar control ("msctls_statusbar32"): a strip at the bottom of its
// parent's client area, divided into parts, each with one line of text.
// Painted through GDI in the classic look: the face colour, a thin sunken
// frame around each part (SBT_NOBORDERS: none, SBT_POPOUT: a raised one),
// the text in the button-text colour and the bar's font (WM_SETFONT;
// DEFAULT_GUI_FONT until one is set), left-aligned, clipped to its part.
//
// The bar is as high as a menu bar (SM_CYMENU) and as wide as its parent's
// client area, with its lower edge on the parent's. It places itself so when
// it is made and whenever it gets WM_SIZE: a parent forwards its own WM_SIZE
// to keep the bar at the bottom, as Windows programs do.
//
// Layout: the parts lie side by side below a 2-pixel gap at the top; part i
// reaches from 2 pixels right of part i-1's right edge (part 0 from the left
// edge) to its own right edge, which SB_SETPARTS gives in client pixels (-1:
// the bar's right edge). A new bar has one part reaching to the right edge.
// WM_SETTEXT sets the text of part 0 as well as the window text.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* STATUSCLASSNAMEA = "msctls_statusbar32";

// wParam: the part's index (low byte) with the drawing type; lParam the text
// (null: empty). FALSE for a part that does not exist.
inline constexpr UINT SB_SETTEXTA = WM_USER + 1;
// wParam the part, lParam a buffer that takes the text and its terminating
// zero (the caller makes it long enough, SB_GETTEXTLENGTHA tells). Returns
// MAKELONG(length, drawing type); 0 for a part that does not exist.
inline constexpr UINT SB_GETTEXTA = WM_USER + 2;
// wParam the part. Returns MAKELONG(length, drawing type).
inline constexpr UINT SB_GETTEXTLENGTHA = WM_USER + 3;
// wParam the number of parts (1 to SB_MAXPARTS), lParam their right edges
// (int[]). The texts of the parts that remain are kept. FALSE for a bad count.
inline constexpr UINT SB_SETPARTS = WM_USER + 4;
// wParam how many right edges the array in lParam takes (lParam may be null).
// Returns the number of parts.
inline constexpr UINT SB_GETPARTS = WM_USER + 6;
// wParam the part, lParam a RECT that takes its rectangle in client pixels.
// FALSE for a part that does not exist.
inline constexpr UINT SB_GETRECT = WM_USER + 10;

inline constexpr int SB_MAXPARTS = 256;

// Drawing types of SB_SETTEXTA (0: a sunken frame).
inline constexpr UINT SBT_NOBORDERS = 0x0100;
inline constexpr UINT SBT_POPOUT = 0x0200;

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers the status bar class for good, with the other standard controls.
void addStatusBarClass(ClassRegistry& registry);

} // namespace win::detail
