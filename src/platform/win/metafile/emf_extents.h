// What the figures of a display list cover in device pixels, for the
// metafile's bounds: each record's extent, widened by its pen and limited
// by its clip, and the union of them all for the header.
#pragma once

#include "win/gdi/state/display_list.h"

#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace win::detail {

// The smallest rectangle (Qt's inclusive QRect) holding the points.
QRect boundsOfPoints(const std::vector<QPoint>& points);

// The device pixels one record of the list touches, limited by its clip.
QRect extentOf(const DisplayList& list, const DisplayList::Record& record);

// The device pixels the list's figures touch (Qt's inclusive QRect), each
// limited by its clip; none when nothing was drawn.
std::optional<QRect> drawnBounds(const DisplayList& list);

} // namespace win::detail
