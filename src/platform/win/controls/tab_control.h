// The tab control ("SysTabControl32"): a strip of tabs along its upper edge
// over a framed display area in which the program shows its pages. The
// strip is Qt's QTabBar; the rest of the control is painted by the layer in
// the classic look (the face colour, a raised edge around the display area).
// The pages are windows of the program; the control only tells which tab is
// selected.
//
// Layout: the strip is kTabStripHeight pixels high across the whole width;
// the display area lies kTabFrameWidth pixels inside the frame below it.
// A control too small for the strip and the frame has a display area of no
// size at its frame's inner corner, never one of a negative size.
//
// What the program does through messages tells nobody. A click on another
// tab sends WM_NOTIFY (NMHDR: the control, its id, the code) to the parent:
// TCN_SELCHANGING first (a nonzero answer keeps the selection), then, once
// the tab is selected, TCN_SELCHANGE.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* WC_TABCONTROLA = "SysTabControl32";

inline constexpr int kTabStripHeight = 21;
inline constexpr int kTabFrameWidth = 2;

// A tab: its caption and a value of the program's.
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;
inline constexpr UINT TCIF_PARAM = 0x0008;

struct TCITEMA {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

inline constexpr UINT TCM_FIRST = 0x1300;
// The number of tabs.
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
// wParam the index, lParam a TCITEMA whose mask names what to fill in (the
// text goes into pszText, at most cchTextMax bytes with the zero); FALSE for
// an index outside the strip.
inline constexpr UINT TCM_GETITEMA = TCM_FIRST + 5;
// wParam the index (past the end: at the end), lParam the TCITEMA; returns
// the new tab's index, -1 on failure. The first tab of an empty control
// becomes the selected one.
inline constexpr UINT TCM_INSERTITEMA = TCM_FIRST + 7;
// wParam the index; FALSE for one outside the strip. The tab after it is
// selected in its place (the one before it when it was the last).
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
// wParam the index, lParam a RECT that takes the tab's rectangle in client
// pixels; FALSE for an index outside the strip.
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
// The selected tab's index, -1 for none.
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
// wParam the index; returns the tab selected before, or -1 (and changes
// nothing) for an index outside the strip.
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// lParam a RECT: with wParam FALSE a window rectangle that becomes its
// display area, with TRUE a display area that becomes the window rectangle.
inline constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;

// Notification codes in NMHDR::code.
inline constexpr UINT TCN_FIRST = static_cast<UINT>(-550);
inline constexpr UINT TCN_SELCHANGE = TCN_FIRST - 1;
inline constexpr UINT TCN_SELCHANGING = TCN_FIRST - 2;

} // namespace win

namespace win::detail {

class ClassRegistry;

// Registers the tab control class for good, with the other standard controls.
void addTabControlClass(ClassRegistry& registry);

} // namespace win::detail
