/*
 * Keeps the objects and clip region selected into a DC. selectInto swaps a pen, brush, font,
 * palette or bitmap into the DC state and returns the handle it displaced. holdBitmap and
 * heldElsewhere mark each non-stock bitmap with the one memory DC holding it, and replaceState
 * moves that mark when a whole state is swapped in. selectClip combines a device-pixel region with
 * the current clip, and the complexity of what the DC can then draw on, bounded by its recording
 * or draw target, is the result.
 */
#include "win/gdi/objects/selection.h"

#include "win/core/last_error.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/draw_target.h"
#include "win/gdi/state/gdi_call.h"

namespace win::detail {

namespace {

// Releasing clears the mark only when this DC is the holder, so a bitmap now held by another DC
// keeps its mark.
void holdBitmap(DeviceContext& dc, const BitmapRef& bitmap, bool held)
{
    if (!bitmap)
        return;
    if (held)
        bitmap->selectedIn = dc.handle;
    else if (bitmap->selectedIn == dc.handle)
        bitmap->selectedIn = nullptr;
}

bool heldElsewhere(const DeviceContext& dc, const BitmapRef& bitmap)
{
    // A mark is trusted only while the marked DC still exists and still has this very bitmap
    // selected. A stale mark does not block selection.
    if (!bitmap->selectedIn || bitmap->selectedIn == dc.handle)
        return false;
    const DeviceContext* holder = gdiState().dc(bitmap->selectedIn);
    return holder && holder->state.bitmap.object == bitmap;
}

} // namespace

HGDIOBJ selectInto(DeviceContext& dc, HGDIOBJ handle, const GdiObject& object)
{
    DcState& state = dc.state;
    const auto swap = [handle](auto& selection, const auto& ref) {
        const HGDIOBJ previous = selection.handle;
        selection = {handle, ref};
        return previous;
    };
    if (const PenRef* pen = std::get_if<PenRef>(&object.value))
        return swap(state.pen, *pen);
    if (const BrushRef* brush = std::get_if<BrushRef>(&object.value))
        return swap(state.brush, *brush);
    if (const FontRef* font = std::get_if<FontRef>(&object.value))
        return swap(state.font, *font);
    if (const PaletteRef* palette = std::get_if<PaletteRef>(&object.value))
        return swap(state.palette, *palette);
    if (const BitmapRef* bitmap = std::get_if<BitmapRef>(&object.value)) {
        // A bitmap goes only into a memory DC; for any other DC the result is null and nothing
        // changes.
        if (dc.kind != DcKind::Memory)
            return nullptr;
        // One DC at a time holds a bitmap; the stock one is everybody's.
        if (!object.stock && heldElsewhere(dc, *bitmap))
            return nullptr;
        // The old bitmap is released before the swap, so it can then be selected elsewhere.
        holdBitmap(dc, state.bitmap.object, false);
        const HGDIOBJ previous = swap(state.bitmap, *bitmap);
        if (!object.stock)
            holdBitmap(dc, *bitmap, true);
        return previous;
    }
    // An object of any other kind, such as a region, is not selected, and null is returned.
    return nullptr;
}

void replaceState(DeviceContext& dc, DcState state)
{
    // The outgoing state's bitmap is released and the incoming one's is marked, so the marks
    // follow a restored state.
    holdBitmap(dc, dc.state.bitmap.object, false);
    dc.state = std::move(state);
    holdBitmap(dc, dc.state.bitmap.object, true);
}

int complexityOf(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    // A region of one rectangle is simple; two or more make it complex.
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRegion drawableRegion(DeviceContext& dc)
{
    if (dc.recording) {
        // A recording DC draws on the recording's bounds, cut by its clip if it has one.
        const QRegion bounds(dc.recording->bounds());
        return dc.state.clip ? bounds & *dc.state.clip : bounds;
    }
    const DrawTarget* target = drawTarget(dc);
    return target ? target->clip() : QRegion();
}

int selectClip(DeviceContext& dc, const std::optional<QRegion>& region, int mode)
{
    std::optional<QRegion>& clip = dc.state.clip;
    if (mode == RGN_COPY) {
        // An empty optional here removes the clip.
        clip = region;
    } else {
        if (!region)
            return failWith(ERROR_INVALID_PARAMETER, ERROR);
        // With no clip, the whole surface is the current area. RGN_DIFF with no clip therefore
        // gives the surface less the region.
        const QRegion current = clip ? *clip : QRegion(surfaceBounds(dc));
        switch (mode) {
        case RGN_AND:
            clip = current & *region;
            break;
        case RGN_OR:
            clip = current | *region;
            break;
        case RGN_XOR:
            clip = current ^ *region;
            break;
        case RGN_DIFF:
            clip = current - *region;
            break;
        default:
            // An unknown mode leaves the clip unchanged.
            return failWith(ERROR_INVALID_PARAMETER, ERROR);
        }
    }
    return complexityOf(drawableRegion(dc));
}

} // namespace win::detail
