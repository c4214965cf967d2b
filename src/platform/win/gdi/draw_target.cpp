#include "win/gdi/draw_target.h"

#include "win/window/qt_bridge.h"
#include "win/window/win_widget.h"
#include "win/window/window_longs.h"
#include "win/window/window_state.h"
#include "win/window/window_styles.h"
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

// Without a clip: the pixels and where the device lies in them.
std::optional<DrawTarget> plainTarget(DeviceContext& dc, QRect& bounds)
{
    DrawTarget target;
    switch (dc.kind) {
    case DcKind::Screen:
        return std::nullopt;
    case DcKind::Memory: {
        Bitmap* bitmap = dc.state.bitmap.object.get();
        if (!bitmap)
            return std::nullopt;
        target.rows = bitmap->rows();
        target.monochrome = bitmap->monochrome();
        bounds = QRect(0, 0, bitmap->width(), bitmap->height());
        break;
    }
    case DcKind::Window: {
        HWND owner = dc.window;
        QPoint offset;
        if (dc.parentDc) {
            const HWND parent = GetParent(dc.window);
            const QWidget* child = widgetOf(dc.window);
            if (parent && child && IsChild(parent, dc.window)) {
                owner = parent;
                offset = child->pos();
            }
        }
        WinWidget* widget = surfaceWidget(owner);
        if (!widget)
            return std::nullopt;
        target.rows = rowsOf(widget->surface());
        target.widget = widget;
        target.offset = offset;
        bounds = QRect(-offset, widget->size());
        break;
    }
    }
    if (!target.rows.valid())
        return std::nullopt;
    return target;
}

// What a window with WS_CLIPCHILDREN leaves out of its own DCs: its visible
// children, in device pixels of its surface.
QRegion childrenOf(HWND hwnd)
{
    QRegion covered;
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CLIPCHILDREN))
        return covered;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const QWidget* widget = widgetOf(child);
        if (widget && IsWindowVisible(child))
            covered += widget->geometry();
    }
    return covered;
}

} // namespace

void DrawTarget::changed(const QRect& device) const
{
    if (widget)
        widget->surfaceChanged(device.translated(offset));
}

std::optional<DrawTarget> drawTarget(DeviceContext& dc)
{
    QRect bounds;
    std::optional<DrawTarget> target = plainTarget(dc, bounds);
    if (!target)
        return std::nullopt;
    QRegion clip(bounds);
    if (dc.kind == DcKind::Window && !dc.parentDc)
        clip -= childrenOf(dc.window);
    if (dc.paintRegion)
        clip &= *dc.paintRegion;
    if (dc.state.clip)
        clip &= *dc.state.clip;
    target->clip = clip;
    return target;
}

std::optional<DrawTarget> sourceTarget(DeviceContext& dc)
{
    QRect bounds;
    std::optional<DrawTarget> target = plainTarget(dc, bounds);
    if (target)
        target->clip = QRegion(bounds);
    return target;
}

QRect surfaceBounds(DeviceContext& dc)
{
    QRect bounds;
    return plainTarget(dc, bounds) ? bounds : QRect();
}

WinWidget* surfaceWidget(HWND hwnd)
{
    return dynamic_cast<WinWidget*>(widgetOf(hwnd));
}

} // namespace win::detail
