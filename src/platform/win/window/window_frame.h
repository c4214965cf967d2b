// The Qt window of a top-level window. Without a menu bar it is the window's
// own widget, the client area. A window that is given a menu bar gets a frame
// widget of its own, which becomes the Qt window: it holds the bar in a strip
// of SM_CYMENU pixels at the top and the client widget below. As on Windows,
// giving or taking the bar keeps the window's outer rectangle: the client area
// shrinks or grows by the strip.
//
// Geometry, visibility, state, enabling, caption and window flags of a
// top-level window act on its Qt window; painting, input and children on the
// client widget.
#pragma once

#include "win/core/basic_types.h"
#include "win/window/window_table.h"

class QPoint;
class QSize;
class QWidget;

namespace win::detail {

// The frame widget when the window has one, else its own widget.
QWidget* outerWidget(const WindowEntry& entry);

// Puts `bar` into the window's menu strip (its Qt parent becomes the frame
// widget, made on first use), or empties the strip when `bar` is null. A
// child window has no strip: false. The procedure is told nothing here.
bool setMenuStripWidget(HWND hwnd, QWidget* bar);

// What lies around the Qt window of a top-level window to make its outer
// rectangle: AdjustWindowRectEx's frame, with the menu bar only when the Qt
// window does not hold it itself. Empty for a child window.
RECT decorationOf(const WindowEntry& entry);

// Where the client area's top-left corner lies in the window's outer
// rectangle (see GetWindowRect): inside the frame and caption of
// decorationOf and below the Qt window's menu strip. 0, 0 for a child.
QPoint clientOffsetInWindow(const WindowEntry& entry);

// Sizes the Qt window (the frame widget lays out its strip and client at once,
// hidden or not).
void resizeOuter(const WindowEntry& entry, const QSize& size);

// Where the client area's top-left corner lies: on the screen for a top-level
// window, in the parent's client area for a child.
QPoint clientOrigin(const WindowEntry& entry);

} // namespace win::detail
