// Inside the layer: the drawing the standard controls share, in the classic
// Windows look and the system colours, through the layer's own GDI (plain
// fills and edge rings: gdi/drawing/system_color_fills.h). Every rectangle is in the
// DC's logical units (the controls draw with MM_TEXT).
#pragma once

#include "win/core/gdi_handles.h"
#include "win/gdi/drawing/system_color_fills.h"

#include <string>

namespace win::detail {

// The box of a check box and the circle of a radio button are this square.
inline constexpr int kMarkSize = 13;
// From the mark to the text.
inline constexpr int kMarkGap = 4;

// One pixel wide, inside the rectangle.
void drawFrame(HDC hdc, const RECT& rect, int colorIndex);
// Two pixels wide, inside the rectangle: a raised push button's edge (light
// above and left, dark below and right) and its pressed, sunken form.
void drawRaisedEdge(HDC hdc, const RECT& rect);
void drawSunkenEdge(HDC hdc, const RECT& rect);
// One pixel wide: shadow above and left, highlight below and right.
void drawThinSunkenEdge(HDC hdc, const RECT& rect);
// A shadow line with a highlight line one pixel right of and below it, as
// group boxes and etched statics have.
void drawEtchedFrame(HDC hdc, const RECT& rect);
void drawEtchedLine(HDC hdc, const RECT& rect, bool horizontal);

// The marks, kMarkSize square with their top-left corner at (x, y). A
// pushed or disabled mark has the face colour inside instead of the window's.
struct MarkState {
    int check = 0; // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;
    bool enabled = true;
};
void drawCheckMarkBox(HDC hdc, int x, int y, const MarkState& state);
void drawRadioMark(HDC hdc, int x, int y, const MarkState& state);

// Inverts every other pixel of the rectangle's border: drawn twice, it is gone.
void drawFocusFrame(HDC hdc, const RECT& rect);

enum class Align { Start, Center, End };

// A button's or group box's caption in the DC's font and colours: one line,
// or wrapped at words with `multiline`; "&x" underlines x. Placed in `rect`
// as the alignments say; returns the box the text takes.
struct Label {
    Align horizontal = Align::Start;
    Align vertical = Align::Center;
    bool multiline = false;
};
RECT drawLabel(HDC hdc, const std::string& text, const RECT& rect, const Label& label);
// The box drawLabel would take, without drawing.
RECT measureLabel(HDC hdc, const std::string& text, const RECT& rect, const Label& label);

} // namespace win::detail
