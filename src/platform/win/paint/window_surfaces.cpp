#include "win/paint/window_surfaces.h"

#include "win/paint/window_capture.h"
#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_frame.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_table.h"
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

// The window whose pixels a DC of `window` reaches, and where device (0, 0)
// lies in them: a CS_PARENTDC window's parent at the child's offset; for the
// whole window, its outer corner before the client area.
struct Reach {
    HWND owner;
    QPoint offset;
};

Reach reachOf(HWND window, bool parentDc, bool wholeWindow)
{
    Reach reach{window, QPoint()};
    if (parentDc) {
        const HWND parent = GetParent(window);
        const QWidget* child = widgetOf(window);
        if (parent && child && IsChild(parent, window))
            reach = {parent, child->pos()};
    }
    if (wholeWindow) {
        if (const WindowEntry* entry = windowTable().find(window))
            reach.offset -= clientOffsetInWindow(*entry);
    }
    return reach;
}

} // namespace

std::optional<WindowSurface> WindowSurfaces::surfaceOf(HWND window, bool parentDc, bool wholeWindow)
{
    const Reach reach = reachOf(window, parentDc, wholeWindow);
    WinWidget* widget = surfaceWidget(reach.owner);
    if (!widget)
        return std::nullopt;
    return WindowSurface{rowsOf(widget->surface()), reach.offset, reach.owner, nullptr};
}

std::optional<WindowSurface> WindowSurfaces::capturedSurface(HWND window, bool parentDc, bool wholeWindow)
{
    // The whole window's picture starts at its outer corner; a client area's
    // at the client's corner, or at the parent's for a CS_PARENTDC window.
    const bool outer = wholeWindow && !parentDc;
    const Reach reach = outer ? Reach{window, QPoint()} : reachOf(window, parentDc, false);
    auto picture = std::make_shared<QImage>(outer ? captureWindow(window) : captureClient(reach.owner));
    if (picture->isNull())
        return std::nullopt;
    return WindowSurface{rowsOf(*picture), reach.offset, nullptr, picture};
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
