// Inside the layer: the standard controls that are Qt widgets (edits, list
// boxes) take the colours their parent answers, as the painted ones do.
#pragma once

#include "win/core/basic_types.h"

class QWidget;

namespace win::detail {

// Asks the parent for the control's colours with `message` (WM_CTLCOLOR*)
// and makes them the widget's palette: the brush's colour as the base
// (transparent for the hollow brush), the DC's text colour as the text, grey
// text while disabled, and the system's colours for the selection. Only a
// change touches the palette, so the repaint it causes asks again and finds
// nothing new. Callers keep it from running inside itself.
void takeParentColors(QWidget& widget, HWND hwnd, UINT message);

} // namespace win::detail
