#include "win/paint/window_surfaces.h"

#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_tree.h"

namespace win::detail {

namespace {

PixelRows rowsOf(QImage& image)
{
    if (image.isNull())
        return {};
    return {
        reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(), image.height()};
}

} // namespace

std::optional<WindowSurface> WindowSurfaces::surfaceOf(HWND window, bool parentDc)
{
    HWND owner = window;
    QPoint offset;
    if (parentDc) {
        const HWND parent = GetParent(window);
        const QWidget* child = widgetOf(window);
        if (parent && child && IsChild(parent, window)) {
            owner = parent;
            offset = child->pos();
        }
    }
    WinWidget* widget = surfaceWidget(owner);
    if (!widget)
        return std::nullopt;
    return WindowSurface{rowsOf(widget->surface()), offset, owner};
}

QRegion WindowSurfaces::clippedChildren(HWND window)
{
    QRegion covered;
    if (!(GetWindowLongA(window, GWL_STYLE) & WS_CLIPCHILDREN))
        return covered;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const QWidget* widget = widgetOf(child);
        if (widget && IsWindowVisible(child))
            covered += widget->geometry();
    }
    return covered;
}

void WindowSurfaces::surfaceChanged(HWND owner, const QRect& pixels)
{
    if (WinWidget* widget = surfaceWidget(owner))
        widget->surfaceChanged(pixels);
}

WinWidget* surfaceWidget(HWND hwnd)
{
    return dynamic_cast<WinWidget*>(widgetOf(hwnd));
}

} // namespace win::detail
