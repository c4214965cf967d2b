// Region objects, the clip region and painting regions.
#include "win/gdi/objects/regions.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/core/rect_conversion.h"
#include "win/gdi/objects/brush_lookup.h"
#include "win/gdi/objects/selection.h"
#include "win/gdi/raster/figure_painter.h"
#include "win/gdi/raster/rasterizer.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/state/recording.h"

#include <algorithm>
#include <functional>

namespace win {

namespace {

using namespace detail;

// Registers a copy of the region as a new GDI object and returns its handle.
HRGN addRegion(const QRegion& region)
{
    return static_cast<HRGN>(gdiState().addObject({region}));
}

// Null, with ERROR_INVALID_HANDLE, for a handle that names no region.
QRegion* regionOf(HRGN region)
{
    QRegion* found = objectAs<QRegion>(gdiState(), region);
    return found ? found : failWith(ERROR_INVALID_HANDLE, nullptr);
}

// A figure's box less its right column and bottom row: what the figure
// fills with the null pen.
QRect figureBox(int left, int top, int right, int bottom)
{
    const QRect box = qrectOf(RECT{left, top, right, bottom});
    // A RECT from (0,0) to (10,6) becomes a 9x5 box at the same corner. std::max keeps an empty or
    // one-pixel box from getting a negative size.
    return {box.left(), box.top(), std::max(0, box.width() - 1), std::max(0, box.height() - 1)};
}

// A region given in logical coordinates, in device pixels.
QRegion toDevice(const QRegion& region, const Mapping& mapping)
{
    // Each rectangle of the region is mapped as a box on its own and the results are joined. A
    // scaling mapping therefore still yields a union of whole device boxes.
    QRegion device;
    for (const QRect& rect : region) {
        const RECT logical = rectOf(rect);
        device += mapping.boxToDevice(logical.left, logical.top, logical.right, logical.bottom);
    }
    return device;
}

// How a region is painted: with a brush (none for an operation that reads
// no pattern), its hatch gaps in the background colour when `opaqueGaps`,
// through a ternary raster operation.
struct RegionPaint {
    // Left empty for an operation that reads no pattern. paintDeviceRegion then uses a solid
    // source of 0.
    BrushRef brush;
    bool opaqueGaps = true;
    RopIndex rop = kRopPatCopy;
};

// Device pixels of the region, within the DC's clip.
void paintDeviceRegion(const DcCall& call, const QRegion& device, const RegionPaint& how)
{
    // A recording DC stores the device region with its brush, gap mode and raster operation
    // instead of painting; nothing is drawn now.
    if (records(call.dc())) {
        record(call.dc(), AreaItem{device, how.brush, how.opaqueGaps, how.rop});
        return;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    // No painter for the DC means there is nothing to draw on. The call still counts as done.
    if (!painter)
        return;
    const bool monochrome = painter->target().monochrome;
    const FillSource source = how.brush
        ? FillSource::ofBrush(how.brush, call.state(), monochrome, how.opaqueGaps)
        : FillSource::solid(0, monochrome);
    // The region is cut to the target's clip before it is turned into spans, so no pixel outside
    // the clip is touched.
    painter->paint(spansOfRegion(device & painter->target().clip()), source, how.rop);
}

// This is the common path of FillRgn, PaintRgn and InvertRgn. It checks the DC and region, maps
// the region to device pixels and reports its box through deviceBox. It then takes the paint
// settings from `how`, which can read the DC's current state.
BOOL paintRegion(HDC hdc, const char* name, HRGN region, std::initializer_list<long long> args,
    const std::function<RegionPaint(const DcState&)>& how)
{
    const DcCall call(hdc, name, args);
    const QRegion* found = regionOf(region);
    // regionOf runs even when the DC check fails, so both failures can set the last error.
    if (!call || !found)
        return FALSE;
    const QRegion device = toDevice(*found, call.mapping());
    call.deviceBox(device.boundingRect());
    paintDeviceRegion(call, device, how(call.state()));
    return TRUE;
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return addRegion(QRegion(qrectOf(RECT{left, top, right, bottom})));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (!rect)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const QRect box = figureBox(left, top, right, bottom);
    // Going through figureBox and the figure shapes makes these regions hold exactly the pixels
    // that RoundRect and Ellipse fill with the null pen.
    return addRegion(regionOfSpans(spansOf(roundRectShape(box, cornerWidth, cornerHeight, box))));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return nullptr;
    const QRect box = figureBox(left, top, right, bottom);
    return addRegion(regionOfSpans(spansOf(ellipseShape(box, box))));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!detail::checkGuiThread())
        return nullptr;
    // A count of 0 is accepted and gives a polygon with no corners.
    if (!points || count < 0)
        return failWith(ERROR_INVALID_PARAMETER, nullptr);
    std::vector<QPointF> corners;
    QRect bounds;
    for (int i = 0; i < count; ++i) {
        corners.emplace_back(points[i].x, points[i].y);
        // The bounds grow to the union of one-pixel boxes at the corners and are given to the
        // polygon filler with the corners, as a single polygon of `count` points.
        bounds |= QRect(points[i].x, points[i].y, 1, 1);
    }
    // Any fill mode other than WINDING is filled as alternate.
    return addRegion(regionOfSpans(fillPolygons(corners, {count}, fillMode == WINDING, bounds)));
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode)
{
    if (!detail::checkGuiThread())
        return ERROR;
    QRegion* target = regionOf(destination);
    const QRegion* first = regionOf(source1);
    // RGN_COPY never looks up source2, so it may be null or stale there.
    const QRegion* second = mode == RGN_COPY ? nullptr : regionOf(source2);
    if (!target || !first || (mode != RGN_COPY && !second))
        return ERROR;
    // The result is built apart and stored only after the switch, so an unknown mode leaves the
    // destination unchanged.
    QRegion result;
    switch (mode) {
    case RGN_AND:
        result = *first & *second;
        break;
    case RGN_OR:
        result = *first | *second;
        break;
    case RGN_XOR:
        result = *first ^ *second;
        break;
    case RGN_DIFF:
        result = *first - *second;
        break;
    case RGN_COPY:
        result = *first;
        break;
    default:
        return failWith(ERROR_INVALID_PARAMETER, ERROR);
    }
    *target = result;
    return complexityOf(result);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    if (!detail::checkGuiThread())
        return ERROR;
    QRegion* found = regionOf(region);
    if (!found)
        return ERROR;
    // The shift is in the region's own units, with no mapping.
    found->translate(dx, dy);
    return complexityOf(*found);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return FALSE;
    QRegion* found = regionOf(region);
    if (!found)
        return FALSE;
    *found = QRegion(qrectOf(RECT{left, top, right, bottom}));
    return TRUE;
}

int GetRgnBox(HRGN region, RECT* box)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const QRegion* found = regionOf(region);
    if (!found || !box)
        return ERROR;
    // An empty region's bounding rectangle is the null QRect: an empty box.
    *box = rectOf(found->boundingRect());
    return complexityOf(*found);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const QRegion* found = regionOf(region);
    // A stale handle gives FALSE (and ERROR_INVALID_HANDLE), the same result as a point outside
    // the region.
    return found && found->contains(QPoint(x, y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const QRegion* found = regionOf(region);
    // A null rectangle gives FALSE without setting the last error.
    return found && rect && found->intersects(qrectOf(*rect)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN first, HRGN second)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const QRegion* a = regionOf(first);
    const QRegion* b = regionOf(second);
    // Two regions are equal when they cover the same pixels, as QRegion compares them.
    return a && b && *a == *b ? TRUE : FALSE;
}

int SelectClipRgn(HDC hdc, HRGN region)
{
    if (!detail::checkGuiThread())
        return ERROR;
    return ExtSelectClipRgn(hdc, region, RGN_COPY);
}

int ExtSelectClipRgn(HDC hdc, HRGN region, int mode)
{
    if (!detail::checkGuiThread())
        return ERROR;
    // The call is logged under the name the caller used, with RGN_COPY standing for SelectClipRgn.
    const DcCall call(hdc, mode == RGN_COPY ? "SelectClipRgn" : "ExtSelectClipRgn", {argOf(region), mode});
    if (!call)
        return ERROR;
    // For a NULL region the copy stays empty. selectClip then clears the clip under RGN_COPY and
    // refuses any other mode.
    std::optional<QRegion> copy;
    if (region) {
        const QRegion* found = regionOf(region);
        if (!found)
            return ERROR;
        copy = *found;
        // The region is already in device pixels, so its box is reported without mapping.
        call.deviceBox(found->boundingRect());
    }
    return selectClip(call.dc(), copy, mode);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const DcCall call(hdc, "IntersectClipRect", {left, top, right, bottom});
    if (!call)
        return ERROR;
    // The logical rectangle is mapped to a device box before it is combined with the clip.
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    call.deviceBox(box);
    return selectClip(call.dc(), QRegion(box), RGN_AND);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const DcCall call(hdc, "ExcludeClipRect", {left, top, right, bottom});
    if (!call)
        return ERROR;
    const QRect box = call.mapping().boxToDevice(left, top, right, bottom);
    call.deviceBox(box);
    return selectClip(call.dc(), QRegion(box), RGN_DIFF);
}

int OffsetClipRgn(HDC hdc, int dx, int dy)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const DcCall call(hdc, "OffsetClipRgn", {dx, dy});
    if (!call)
        return ERROR;
    const Mapping& mapping = call.mapping();
    // The scaled length is given the sign of the offset and then the axis direction of the
    // mapping, so the clip moves the way the logical offset points on the device.
    const int deviceX = mapping.lengthToDeviceX(dx) * (dx < 0 ? -1 : 1) * mapping.signX();
    const int deviceY = mapping.lengthToDeviceY(dy) * (dy < 0 ? -1 : 1) * mapping.signY();
    call.device({deviceX, deviceY});
    // Without a clip there is nothing to move, but the result still reports what the DC can draw
    // on.
    if (call.state().clip)
        call.state().clip->translate(deviceX, deviceY);
    return complexityOf(drawableRegion(call.dc()));
}

int GetClipBox(HDC hdc, RECT* rect)
{
    if (!detail::checkGuiThread())
        return ERROR;
    const DcCall call(hdc, "GetClipBox", {});
    if (!call || !rect)
        return ERROR;
    const QRegion drawable = drawableRegion(call.dc());
    *rect = drawable.isEmpty() ? RECT{} : call.mapping().boxToLogical(drawable.boundingRect());
    return complexityOf(drawable);
}

int GetClipRgn(HDC hdc, HRGN region)
{
    if (!detail::checkGuiThread())
        return -1;
    const DcCall call(hdc, "GetClipRgn", {argOf(region)});
    QRegion* found = regionOf(region);
    if (!call || !found)
        return -1;
    // When the DC has no clip, 0 is returned and the caller's region is left unchanged.
    if (!call.state().clip)
        return 0;
    *found = *call.state().clip;
    return 1;
}

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush)
{
    if (!detail::checkGuiThread())
        return FALSE;
    // The brush is checked before the DC and region, so an invalid brush fails first with
    // ERROR_INVALID_HANDLE.
    const BrushRef fill = brushOfHandle(gdiState(), brush);
    if (!fill)
        return failWith(ERROR_INVALID_HANDLE, FALSE);
    return paintRegion(hdc, "FillRgn", region, {argOf(region), argOf(brush)}, [&](const DcState&) {
        // FillRgn always fills hatch gaps and copies the pattern, whatever the DC's background
        // mode and ROP2.
        return RegionPaint{fill, true, kRopPatCopy};
    });
}

BOOL PaintRgn(HDC hdc, HRGN region)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return paintRegion(hdc, "PaintRgn", region, {argOf(region)}, [](const DcState& state) {
        // PaintRgn takes the selected brush. Hatch gaps are filled only in OPAQUE mode, and the
        // binary ROP2 is turned into its ternary operation.
        return RegionPaint{state.brush.object, state.bkMode == OPAQUE, ropIndexOfRop2(state.rop2)};
    });
}

BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const BrushRef fill = brushOfHandle(gdiState(), brush);
    if (!fill)
        return failWith(ERROR_INVALID_HANDLE, FALSE);
    const QRegion* found = regionOf(region);
    if (!found)
        return FALSE;
    // The region and brush are checked before the size, and all three before the DC.
    if (width < 1 || height < 1)
        return failWith(ERROR_INVALID_PARAMETER, FALSE);
    const DcCall call(hdc, "FrameRgn", {argOf(region), argOf(brush), width, height});
    if (!call)
        return FALSE;
    const Mapping& mapping = call.mapping();
    const QRegion device = toDevice(*found, mapping);
    // The frame is what is left out when the region shrinks by the frame's size.
    const int dx = std::max(1, mapping.lengthToDeviceX(width));
    const int dy = std::max(1, mapping.lengthToDeviceY(height));
    QRegion inner = device;
    // The inner region keeps only pixels whose neighbours up to dx to each side and dy above and
    // below are all in the region. For a 10x10 square with dx = dy = 2, inner is the 6x6 square
    // two pixels in, and the frame is a two-pixel ring.
    for (int step = 1; step <= dx; ++step)
        inner &= device.translated(step, 0) & device.translated(-step, 0);
    for (int step = 1; step <= dy; ++step)
        inner &= device.translated(0, step) & device.translated(0, -step);
    paintDeviceRegion(call, device - inner, {fill, true, kRopPatCopy});
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN region)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return paintRegion(hdc, "InvertRgn", region, {argOf(region)}, [](const DcState&) {
        // Inversion reads no pattern, so no brush is passed.
        return RegionPaint{{}, true, kRopDstInvert};
    });
}

} // namespace win
