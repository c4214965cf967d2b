// Inside the layer: what the standard controls share (see
// standard_controls.h): talking to the parent, the font they keep, and the
// messages the painted ones answer alike.
#pragma once

#include "win/core/gdi_handles.h"

#include <string>

namespace win::detail {

DWORD styleOf(HWND hwnd);
RECT clientOf(HWND hwnd);
// The window text, as GetWindowTextA gives it.
std::string textOf(HWND hwnd);

// The window a control tells things: its parent, or itself when it has none.
HWND notifyTarget(HWND hwnd);
// WM_COMMAND with the control's id and the code in wParam, the control in lParam.
void notifyParent(HWND hwnd, WORD code);

// Sends WM_CTLCOLOR* with the DC to the parent and returns its brush, or what
// DefWindowProcA answers when the parent gives none.
HBRUSH askParentForBrush(HWND hwnd, HDC hdc, UINT message);
// The hollow brush (or any brush of BS_NULL): no background at all.
bool isHollow(HBRUSH brush);
// The brush's colour; its own for a solid or hatched brush.
COLORREF colorOfBrush(HBRUSH brush);

// WM_DRAWITEM to the parent for the whole client area of an owner-drawn
// control: `type` is ODT_*, `state` the ODS_* bits.
void askParentToDraw(HWND hwnd, HDC hdc, UINT type, UINT state);

// WM_SETFONT's font, kept in the window's extra bytes at `offset`; until one
// is set, DEFAULT_GUI_FONT.
HFONT controlFont(HWND hwnd, int offset);
void keepFont(HWND hwnd, int offset, HFONT font);

// The control's own enabled state, not the one it inherits from its parent.
bool controlEnabled(HWND hwnd);
// Invalidates the whole control with erasing, so that it paints anew.
void repaint(HWND hwnd);

// A control that paints all of itself in WM_PAINT (Button, Static): where it
// keeps WM_SETFONT's font, and its painting, which gets the DC of
// BeginPaint with that font selected.
struct PaintedControl {
    int fontOffset = 0;
    void (*paint)(HWND hwnd, HDC hdc) = nullptr;
};
// What such controls answer alike, and DefWindowProcA for the rest:
// WM_ERASEBKGND erases nothing, WM_PAINT paints, WM_SETFONT and WM_GETFONT
// keep the font, and a new text, enabled state or (when WM_SETFONT's lParam
// asks) font repaints. A control's procedure ends here.
LRESULT paintedControlProcedure(
    const PaintedControl& control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win::detail
