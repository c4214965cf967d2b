// Pictures of windows as the screen shows them, made from the layer's own
// pixels and never read from the screen: they come out the same headless,
// under Wayland (where nothing may read the screen) and with other windows
// lying over the window.
//
// The client area is the window's surface with the Qt widgets over it (edits,
// list boxes, menu strips, children with surfaces of their own) drawn as Qt
// paints them. The window manager draws a top-level window's frame, so the
// picture of the whole window gets one drawn by the layer in the classic
// look and the system colours: the 3-D border of the width AdjustWindowRectEx
// gives, the caption in COLOR_ACTIVECAPTION with the window text in the
// caption font and COLOR_CAPTIONTEXT, the window's menu bar, and the client
// edges of WS_EX_CLIENTEDGE and WS_EX_STATICEDGE. Caption buttons and the
// caption icon are not drawn. A child window's whole picture is its client
// area.
#pragma once

#include "win/core/basic_types.h"

#include <QImage>

namespace win::detail {

// The client area (GetDC); a null image for a handle that names no window or
// a window of no size.
QImage captureClient(HWND hwnd);
// The whole window, the size of its outer rectangle (GetWindowDC).
QImage captureWindow(HWND hwnd);

} // namespace win::detail
