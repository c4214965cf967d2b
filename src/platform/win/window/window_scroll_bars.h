// A window's own scroll bars (WS_HSCROLL, WS_VSCROLL): bars at the right and
// lower edges of the window, outside its client area, which shrinks by their
// strips (SM_CXVSCROLL wide, SM_CYHSCROLL high); GetClientRect, the window's
// surface and its WM_SIZE agree.
//
// As on Windows the bar never moves its own position: the user's actions
// reach the window as WM_HSCROLL or WM_VSCROLL (LOWORD(wParam) an SB_ code,
// HIWORD the position for SB_THUMBTRACK and SB_THUMBPOSITION, lParam 0), and
// the window sets the position it wants with SetScrollInfo. An arrow sends
// SB_LINEUP or SB_LINEDOWN, the channel SB_PAGEUP or SB_PAGEDOWN, repeated
// while the button is held; a dragged thumb SB_THUMBTRACK at each position
// (the thumb follows the mouse, SIF_TRACKPOS tells where) and, let go,
// SB_THUMBPOSITION; every action ends with SB_ENDSCROLL when the button is
// released, and the thumb then shows the position the window set.
#pragma once

#include "win/core/basic_types.h"

namespace win {

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

inline constexpr UINT SIF_RANGE = 0x0001;
inline constexpr UINT SIF_PAGE = 0x0002;
inline constexpr UINT SIF_POS = 0x0004;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
inline constexpr UINT SIF_TRACKPOS = 0x0010;
inline constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Sets what fMask names of the window's bar (SB_HORZ or SB_VERT) and gives
// the position after it; the position is kept between nMin and
// nMax - max(nPage - 1, 0). A bar keeps its settings while it is hidden.
// SB_CTL (scroll-bar controls) is not there: 0.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
// Fills what fMask names; SIF_TRACKPOS is where a dragged thumb is now (the
// position otherwise). FALSE for a window that has no such bar settings.
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
// Shows or hides SB_HORZ, SB_VERT or SB_BOTH, switching the window's
// WS_HSCROLL and WS_VSCROLL with them. When the client area changes the
// window gets WM_SIZE at once and what was uncovered is invalidated. Only
// windows that paint themselves have such bars.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);

} // namespace win

namespace win::detail {

// The bars a new window's WS_HSCROLL and WS_VSCROLL ask for, before it hears
// of its size.
void showScrollBarsOfStyle(HWND hwnd, DWORD style);

} // namespace win::detail
