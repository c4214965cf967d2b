// Plays a display list (see gdi/state/display_list.h) onto a page with QPainter,
// as vector figures: every item becomes the paths, text or image it is,
// drawn the way the layer's rasteriser draws it on a screen DC:
// - figures run through pixel centres, so a page at the list's own
//   resolution shows the pixels a memory DC would;
// - pens keep their width, dashes, caps and joins; a dashed pen on an
//   opaque background fills its gaps in the background colour;
// - hatches are lines 8 device pixels apart from the brush origin, drawn as
//   thin bands clipped to the figure; 8 x 8 patterns tile from the brush
//   origin; hatch gaps follow the background mode;
// - text is text in the DC's font, turned by its escapement;
// - each item is clipped to the clip region it was drawn with.
// Raster operations have no vector form: a pen's or brush's colour becomes
// what the operation gives on white paper, drawn as a copy, and the
// operation that keeps the destination (R2_NOP) draws nothing.
#pragma once

#include "win/gdi/state/display_list.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

namespace win::detail {

// `toPage` maps device pixels (Qt's continuous coordinates, pixel (x, y)
// covering [x, x + 1) x [y, y + 1)) to the painter's; `bounds` is what the
// device may draw on.
void playDisplayList(
    const DisplayList& list, QPainter& painter, const QTransform& toPage, const QRect& bounds);

} // namespace win::detail
