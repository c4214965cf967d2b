// Inside the layer: what the standard controls share (see std_controls.h):
// their procedures, the edit's widgets, talking to the parent, the font they
// keep, and their registration.
#pragma once

#include "win/gdi_types.h"
#include "win/windows.h"

#include <memory>

class QWidget;

namespace win::detail {

class ClassRegistry;

// Registers "Button", "Static" and "Edit"; the layer does it once, when it
// starts.
void addStandardControls(ClassRegistry& registry);

LRESULT buttonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT staticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT editProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// QPlainTextEdit with ES_MULTILINE, else QLineEdit, set up from the style.
std::unique_ptr<QWidget> makeEditWidget(const CREATESTRUCTA& create);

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

// WM_SETFONT's font, kept in the window's extra bytes at `offset`; until one
// is set, DEFAULT_GUI_FONT.
HFONT controlFont(HWND hwnd, int offset);
void keepFont(HWND hwnd, int offset, HFONT font);

// The control's own enabled state, not the one it inherits from its parent.
bool controlEnabled(HWND hwnd);
// Invalidates the whole control with erasing, so that it paints anew.
void repaint(HWND hwnd);

// DefWindowProcA's WM_CTLCOLOR*: the system's text and background colours
// set into the DC, and the brush of the background colour.
LRESULT defaultControlColor(UINT message, HDC hdc);

} // namespace win::detail
