// The trackbar control ("msctls_trackbar32"): a thumb that slides along a
// channel over a range of whole positions, with tick marks. Painted by the
// layer through GDI in the classic look, on its parent's surface
// (CS_PARENTDC): the background the parent answers to WM_CTLCOLORSTATIC (the
// hollow brush leaves the parent's picture), a sunken channel, a raised
// thumb, the ticks in the button-text colour and a focus frame.
//
// Horizontal only: TBS_VERT, TBS_REVERSED, TBS_ENABLESELRANGE and
// TBS_NOTHUMB are not supported and change nothing.
//
// Ticks: the first and the last position always have one, unless
// TBS_NOTICKS; TBS_AUTOTICKS adds one at every TBM_SETTICFREQ-th position
// from the minimum (every position at first) whenever the range is set;
// TBM_SETTIC adds one, and TBM_CLEARTICS takes away every tick but the first
// and the last. Ticks lie below the thumb, above it with TBS_TOP, on both
// sides with TBS_BOTH.
//
// What the user does is told to the parent with WM_HSCROLL: LOWORD(wParam)
// one of the TB_ codes below, HIWORD(wParam) the position (its low 16 bits)
// for TB_THUMBTRACK and TB_THUMBPOSITION and 0 otherwise, lParam the
// trackbar. Every slide ends with TB_ENDTRACK:
// - Keys: Left and Up TB_LINEUP (the line size towards the minimum), Right
//   and Down TB_LINEDOWN, Page Up TB_PAGEUP (the page size towards the
//   minimum), Page Down TB_PAGEDOWN, Home TB_TOP, End TB_BOTTOM, each press
//   after the position has moved; the key's release TB_ENDTRACK.
// - Dragging the thumb: TB_THUMBTRACK at each new position, and at the
//   release TB_THUMBPOSITION with the final position, then TB_ENDTRACK.
// - Pressing the channel beside the thumb: TB_PAGEUP or TB_PAGEDOWN, a page
//   towards the mouse (never past the position under it), repeated while the
//   button is held (a timer of the trackbar's own); the release TB_ENDTRACK.
// What the program does through messages tells nobody.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/message_numbers.h"

namespace win {

inline constexpr const char* TRACKBAR_CLASSA = "msctls_trackbar32";

// Trackbar styles.
inline constexpr DWORD TBS_AUTOTICKS = 0x0001;
inline constexpr DWORD TBS_VERT = 0x0002;
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_TOP = 0x0004;
inline constexpr DWORD TBS_BOTTOM = 0x0000;
inline constexpr DWORD TBS_BOTH = 0x0008;
inline constexpr DWORD TBS_NOTICKS = 0x0010;
inline constexpr DWORD TBS_ENABLESELRANGE = 0x0020;
inline constexpr DWORD TBS_NOTHUMB = 0x0080;
inline constexpr DWORD TBS_REVERSED = 0x0200;

// The position.
inline constexpr UINT TBM_GETPOS = WM_USER;
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
// lParam a position inside the range; FALSE for one outside it.
inline constexpr UINT TBM_SETTIC = WM_USER + 4;
// wParam TRUE to redraw, lParam the position, clamped into the range.
inline constexpr UINT TBM_SETPOS = WM_USER + 5;
// wParam TRUE to redraw, lParam MAKELONG(minimum, maximum), each a signed
// 16-bit number. The position is clamped into the new range.
inline constexpr UINT TBM_SETRANGE = WM_USER + 6;
// wParam TRUE to redraw, lParam the minimum or maximum (32 bits).
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;
// wParam TRUE to redraw.
inline constexpr UINT TBM_CLEARTICS = WM_USER + 9;
// wParam the distance of the automatic ticks (TBS_AUTOTICKS); below 1
// counts as 1.
inline constexpr UINT TBM_SETTICFREQ = WM_USER + 20;
// lParam the new size; each returns the size before. Until it is set the
// page size is a fifth of the range (at least 1), the line size 1.
inline constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;
inline constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
inline constexpr UINT TBM_SETLINESIZE = WM_USER + 23;
inline constexpr UINT TBM_GETLINESIZE = WM_USER + 24;
// lParam a RECT that receives the thumb's or the channel's rectangle in
// client coordinates.
inline constexpr UINT TBM_GETTHUMBRECT = WM_USER + 25;
inline constexpr UINT TBM_GETCHANNELRECT = WM_USER + 26;

// The notification codes in LOWORD of WM_HSCROLL's wParam.
inline constexpr WORD TB_LINEUP = 0;
inline constexpr WORD TB_LINEDOWN = 1;
inline constexpr WORD TB_PAGEUP = 2;
inline constexpr WORD TB_PAGEDOWN = 3;
inline constexpr WORD TB_THUMBPOSITION = 4;
inline constexpr WORD TB_THUMBTRACK = 5;
inline constexpr WORD TB_TOP = 6;
inline constexpr WORD TB_BOTTOM = 7;
inline constexpr WORD TB_ENDTRACK = 8;

} // namespace win

namespace win::detail {

class ClassRegistry;

// The timer with which a press on the channel repeats its page steps.
inline constexpr UINT_PTR kTrackbarRepeatTimer = 1;

// Registers the trackbar class with the standard controls.
void addTrackbarClass(ClassRegistry& registry);

} // namespace win::detail
