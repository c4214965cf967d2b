// Pixels, lines, polylines and Bezier curves.
#include "win/gdi/drawing/drawing_lines.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/drawing/drawing_helpers.h"
#include "win/gdi/drawing/path_recording.h"
#include "win/gdi/objects/selection.h"
#include "win/gdi/state/recording.h"

#include <algorithm>
#include <limits>

namespace win {

namespace {

using namespace detail;

// A recording DC's pixel, as setPixel gives it. The point comes by value: were
// its address taken in setPixel, the point would live on the stack, written
// as two halves and read back whole, and that read waits until every store
// before it has reached the cache, the previous pixel's among them. Pixels
// scattered over a large bitmap would then cost a cache miss each in turn.
COLORREF recordPixel(DeviceContext& dc, QPoint device, COLORREF rgb)
{
    if (!drawableRegion(dc).contains(device))
        return CLR_INVALID;
    record(dc, PixelsItem{{device}, {rgb}});
    return rgb;
}

// The pixel set on the DC's surface, or CLR_INVALID outside it.
[[gnu::always_inline]] inline COLORREF paintPixel(DeviceContext& dc, QPoint device, COLORREF color)
{
    const DrawTarget* target = drawTarget(dc);
    if (!target || !target->contains(device.x(), device.y()))
        return CLR_INVALID;
    // Copying a solid colour's pattern gives its opaque pixel as it is.
    const uint32_t pixel = pixelOf(color & 0xFFFFFF, target->monochrome);
    *target->at(device.x(), device.y()) = pixel;
    target->changed(QRect(device, QSize(1, 1)));
    return colorOf(pixel);
}

// A pixel on a DC a recorder listens to, or one that keeps a display list, or
// on a DC that is none.
[[gnu::noinline]] COLORREF setPixelCalled(HDC hdc, const char* name, int x, int y, COLORREF color)
{
    const DcCall call(hdc, name, [=] { return std::vector<long long>{x, y, color}; });
    if (!call)
        return CLR_INVALID;
    const QPoint device = call.mapping().toDevice(x, y);
    call.device([=] { return std::vector<long long>{device.x(), device.y()}; });
    if (records(call.dc()))
        return recordPixel(call.dc(), device, color & 0xFFFFFF);
    return paintPixel(call.dc(), device, color);
}

// The pixel set, or CLR_INVALID when it lies outside what the DC can draw on.
// A DC nobody records is drawn on inline, without a call of its own: pixel
// calls come a million times a picture.
[[gnu::always_inline]] inline COLORREF setPixel(HDC hdc, const char* name, int x, int y, COLORREF color)
{
    DeviceContext* dc = gdiState().dc(hdc);
    if (dc && !dc->observer && !records(*dc)) [[likely]] {
        // Under the mapping a DC starts with, a point is its own device
        // point: the common case takes none of the mapping's steps.
        const Mapping& mapping = dc->state.mapping;
        if (mapping.keepsPixels())
            return paintPixel(*dc, {clampedCoordinate(x), clampedCoordinate(y)}, color);
        return paintPixel(*dc, mapping.toDevice(x, y), color);
    }
    return setPixelCalled(hdc, name, x, y, color);
}

// Lines on from the current position; it ends at the last point.
BOOL linesTo(const DcCall& call, const POINT* points, size_t count)
{
    DcState& state = call.state();
    std::vector<QPoint> device;
    device.reserve(count + 1);
    device.push_back(call.mapping().toDevice(state.position.x, state.position.y));
    for (size_t i = 0; i < count; ++i)
        device.push_back(call.mapping().toDevice(points[i].x, points[i].y));
    call.device([&] { return flattened(device); });
    if (count > 0)
        state.position = points[count - 1];
    if (pathLinesTo(call.dc(), device))
        return TRUE;
    if (records(call.dc())) {
        const int points = static_cast<int>(device.size());
        record(call.dc(), LinesItem{std::move(device), {points}});
        return TRUE;
    }
    if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        call.dc().dashStep = drawPolyline(*painter, device, call.dc().dashStep);
    return TRUE;
}

} // namespace

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    return setPixel(hdc, "SetPixel", x, y, color);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return setPixel(hdc, "SetPixelV", x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

int SetPixelsV(HDC hdc, const POINT* points, const COLORREF* colors, int count)
{
    if (!detail::checkGuiThread())
        return 0;
    DeviceContext* dc = gdiState().dc(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!points || !colors || count <= 0)
        return 0;
    if (dc->observer) {
        int set = 0;
        for (int i = 0; i < count; ++i)
            set += SetPixelV(hdc, points[i].x, points[i].y, colors[i]);
        return set;
    }
    if (records(*dc)) {
        const QRegion drawable = drawableRegion(*dc);
        PixelsItem pixels;
        for (int i = 0; i < count; ++i) {
            const QPoint device = dc->state.mapping.toDevice(points[i].x, points[i].y);
            if (!drawable.contains(device))
                continue;
            pixels.points.push_back(device);
            pixels.colors.push_back(colors[i] & 0xFFFFFF);
        }
        const int set = static_cast<int>(pixels.points.size());
        if (set > 0)
            record(*dc, std::move(pixels));
        return set;
    }
    const DrawTarget* target = drawTarget(*dc);
    if (!target)
        return 0;
    const Mapping& mapping = dc->state.mapping;
    // Each pixel is written as it comes, so that a pixel given twice keeps
    // the later colour; the pixels are copied as they are (the pattern-copy
    // operation of a solid colour gives its opaque pixel). A shown surface
    // learns of the box around them once.
    int set = 0;
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        const QPoint device = mapping.toDevice(points[i].x, points[i].y);
        const int x = device.x();
        const int y = device.y();
        if (!target->contains(x, y))
            continue;
        ++set;
        *target->at(x, y) = pixelOf(colors[i] & 0xFFFFFF, target->monochrome);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    if (set > 0 && target->surfaces != nullptr)
        target->changed(QRect(QPoint(left, top), QPoint(right, bottom)));
    return set;
}

COLORREF GetPixel(HDC hdc, int x, int y)
{
    if (!detail::checkGuiThread())
        return CLR_INVALID;
    const DcCall call(hdc, "GetPixel", {x, y});
    if (!call)
        return CLR_INVALID;
    const QPoint device = call.mapping().toDevice(x, y);
    call.device({device.x(), device.y()});
    const DrawTarget* target = drawTarget(call.dc());
    if (!target || !target->contains(device.x(), device.y()))
        return CLR_INVALID;
    return colorOf(*target->at(device.x(), device.y()));
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "MoveToEx", {x, y});
    if (!call)
        return FALSE;
    const QPoint device = call.mapping().toDevice(x, y);
    call.device({device.x(), device.y()});
    if (previous)
        *previous = call.state().position;
    call.state().position = {x, y};
    call.dc().dashStep = 0;
    pathMoveTo(call.dc());
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "LineTo", {x, y});
    if (!call)
        return FALSE;
    const POINT to{x, y};
    return linesTo(call, &to, 1);
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "PolylineTo", [&] { return flattened(points, points ? count : 0); });
    if (!call || !points)
        return FALSE;
    return linesTo(call, points, count);
}

BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "Polyline",
        [&] { return flattened(points, points && count > 0 ? static_cast<size_t>(count) : 0); });
    if (!call || !points || count < 2)
        return FALSE;
    const std::vector<QPoint> device = devicePoints(call.mapping(), points, static_cast<size_t>(count));
    call.device([&] { return flattened(device); });
    if (pathFigure(call.dc(), device, false))
        return TRUE;
    if (records(call.dc())) {
        record(call.dc(), LinesItem{device, {count}});
        return TRUE;
    }
    if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        drawPolyline(*painter, device, 0);
    return TRUE;
}

BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines)
{
    if (!detail::checkGuiThread())
        return FALSE;
    size_t total = 0;
    for (DWORD i = 0; counts && i < polylines; ++i)
        total += counts[i];
    const DcCall call(hdc, "PolyPolyline", [&] { return countsAndPoints(counts, polylines, points, total); });
    if (!call || !points || !counts)
        return FALSE;
    const std::vector<QPoint> device = devicePoints(call.mapping(), points, total);
    call.device([&] { return flattened(device); });
    if (records(call.dc())) {
        record(call.dc(), LinesItem{device, std::vector<int>(counts, counts + polylines)});
        return TRUE;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    size_t offset = 0;
    for (DWORD i = 0; i < polylines; ++i) {
        const std::vector<QPoint> part(device.begin() + static_cast<ptrdiff_t>(offset),
            device.begin() + static_cast<ptrdiff_t>(offset + counts[i]));
        if (painter)
            drawPolyline(*painter, part, 0);
        offset += counts[i];
    }
    return TRUE;
}

BOOL PolyBezier(HDC hdc, const POINT* points, DWORD count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "PolyBezier", [&] { return flattened(points, points ? count : 0); });
    if (!call || !points || count < 4 || (count - 1) % 3 != 0)
        return FALSE;
    const std::vector<QPoint> device = devicePoints(call.mapping(), points, count);
    call.device([&] { return flattened(device); });
    const std::vector<QPoint> curve = flattenBeziers(device);
    if (pathFigure(call.dc(), curve, false))
        return TRUE;
    if (records(call.dc())) {
        record(call.dc(), LinesItem{device, {static_cast<int>(count)}, true});
        return TRUE;
    }
    if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        drawPolyline(*painter, curve, 0);
    return TRUE;
}

BOOL PolyBezierTo(HDC hdc, const POINT* points, DWORD count)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "PolyBezierTo", [&] { return flattened(points, points ? count : 0); });
    if (!call || !points || count < 3 || count % 3 != 0)
        return FALSE;
    DcState& state = call.state();
    std::vector<QPoint> device;
    device.reserve(count + 1);
    device.push_back(call.mapping().toDevice(state.position.x, state.position.y));
    for (size_t i = 0; i < count; ++i)
        device.push_back(call.mapping().toDevice(points[i].x, points[i].y));
    call.device([&] { return flattened(device); });
    state.position = points[count - 1];
    const std::vector<QPoint> curve = flattenBeziers(device);
    if (pathLinesTo(call.dc(), curve))
        return TRUE;
    if (records(call.dc())) {
        const int points = static_cast<int>(device.size());
        record(call.dc(), LinesItem{device, {points}, true});
        return TRUE;
    }
    if (std::optional<FigurePainter> painter = FigurePainter::of(call.dc()))
        call.dc().dashStep = drawPolyline(*painter, curve, call.dc().dashStep);
    return TRUE;
}

} // namespace win
