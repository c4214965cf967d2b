// Rectangle fills and flood fill.
#include "win/gdi/drawing/drawing_fills.h"

#include "win/core/gui_thread.h"
#include "win/gdi/drawing/drawing_helpers.h"
#include "win/gdi/objects/brush_lookup.h"
#include "win/gdi/state/recording.h"

#include <vector>

namespace win {

namespace {

using namespace detail;

// The rectangle's corners, when there is one, then the rest.
std::vector<long long> rectArgs(const RECT* rect, std::initializer_list<long long> rest)
{
    std::vector<long long> args;
    // A null rectangle adds no corners, so the recorder still gets the remaining arguments alone.
    if (rect)
        args = {rect->left, rect->top, rect->right, rect->bottom};
    args.insert(args.end(), rest);
    return args;
}

// Boxes that may overlap: each pixel is painted once.
int fillBoxes(const DcCall& call, std::initializer_list<QRect> boxes, const BrushRef& brush, RopIndex rop)
{
    // A recording DC stores the boxes as one united region, so overlapping strips are kept only
    // once, and nothing is painted.
    if (records(call.dc())) {
        QRegion area;
        for (const QRect& box : boxes)
            area += box;
        record(call.dc(), AreaItem{area, brush, true, rop});
        return TRUE;
    }
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    // A DC with no painter draws on nothing, and that still counts as success.
    if (!painter)
        return TRUE;
    const bool monochrome = painter->target().monochrome;
    // With no brush, as from InvertRect, a solid source of 0 is used.
    const FillSource source = brush ? FillSource::ofBrush(brush, call.state(), monochrome, true)
                                    : FillSource::solid(0, monochrome);
    if (boxes.size() == 1) {
        painter->paint(*boxes.begin(), source, rop);
        return TRUE;
    }
    Spans spans;
    for (const QRect& box : boxes) {
        // Each box is cut to the painter's limit before it becomes spans. normalize then merges
        // overlaps so that a shared pixel, such as a FrameRect corner, is painted only once.
        const Spans part = spansOfBox(box.intersected(painter->limit()));
        spans.insert(spans.end(), part.begin(), part.end());
    }
    normalize(spans);
    painter->paint(spans, source, rop);
    return TRUE;
}

// The pixels reachable from `start` through their four neighbours that
// `qualifies` accepts, within the target's clip.
template<typename Qualifies> Spans floodFrom(const DrawTarget& target, QPoint start, Qualifies qualifies)
{
    const QRect bounds = target.clipBox();
    const bool simpleClip = target.clipIsBox();
    // The visited grid covers only the clip box. open tests the box before seen indexes the grid,
    // so the index always stays in range.
    std::vector<uint8_t> visited(static_cast<size_t>(bounds.width()) * static_cast<size_t>(bounds.height()));
    const auto seen = [&](int x, int y) -> uint8_t& {
        return visited[static_cast<size_t>(y - bounds.top()) * static_cast<size_t>(bounds.width())
            + static_cast<size_t>(x - bounds.left())];
    };
    const auto open = [&](int x, int y) {
        if (!bounds.contains(x, y) || seen(x, y))
            return false;
        // When the clip is not a single box, a pixel inside the box may still lie outside the
        // clip.
        if (!simpleClip && !target.contains(x, y))
            return false;
        return qualifies(*target.at(x, y));
    };
    Spans spans;
    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        // A seed can already be covered by a span found after it was pushed, so it is checked
        // again here.
        if (!open(seed.x(), seed.y()))
            continue;
        const int y = seed.y();
        int left = seed.x();
        int right = seed.x();
        // Grows the run left and right while pixels stay open, marks it seen and stores it
        // half-open. For example, a run from 3 to 5 on row 10 is stored as {10, 3, 6}.
        while (open(left - 1, y))
            --left;
        while (open(right + 1, y))
            ++right;
        for (int x = left; x <= right; ++x)
            seen(x, y) = 1;
        spans.push_back({y, left, right + 1});
        // Every open pixel on the rows above and below becomes a seed. Seeds that repeat are
        // dropped when popped, because by then they are marked seen.
        for (const int row : {y - 1, y + 1}) {
            for (int x = left; x <= right; ++x) {
                if (open(x, row))
                    seeds.emplace_back(x, row);
            }
        }
    }
    normalize(spans);
    return spans;
}

} // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "FillRect", [=] { return rectArgs(rect, {argOf(brush)}); });
    const NamedBrush fill(call.gdi(), brush);
    if (!call || !rect || !fill)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(rect->left, rect->top, rect->right, rect->bottom);
    call.deviceBox(box);
    // PATCOPY is used whatever the DC's raster operation is.
    return fillBoxes(call, {box}, fill.ref(), kRopPatCopy);
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    if (!detail::checkGuiThread())
        return 0;
    const DcCall call(hdc, "FrameRect", [=] { return rectArgs(rect, {argOf(brush)}); });
    const NamedBrush fill(call.gdi(), brush);
    if (!call || !rect || !fill)
        return FALSE;
    const Mapping& mapping = call.mapping();
    const RECT r = *rect;
    const QRect box = mapping.boxToDevice(r.left, r.top, r.right, r.bottom);
    call.deviceBox(box);
    // An empty box draws nothing but still succeeds.
    if (box.isEmpty())
        return TRUE;
    // Four strips one logical unit wide along the inside of the rectangle.
    const int stepX = r.right >= r.left ? 1 : -1;
    const int stepY = r.bottom >= r.top ? 1 : -1;
    return fillBoxes(call,
        {mapping.boxToDevice(r.left, r.top, r.right, r.top + stepY),
            mapping.boxToDevice(r.left, r.bottom - stepY, r.right, r.bottom),
            mapping.boxToDevice(r.left, r.top, r.left + stepX, r.bottom),
            mapping.boxToDevice(r.right - stepX, r.top, r.right, r.bottom)},
        fill.ref(), kRopPatCopy);
}

BOOL InvertRect(HDC hdc, const RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "InvertRect", [=] { return rectArgs(rect, {}); });
    if (!call || !rect)
        return FALSE;
    const QRect box = call.mapping().boxToDevice(rect->left, rect->top, rect->right, rect->bottom);
    call.deviceBox(box);
    return fillBoxes(call, {box}, nullptr, kRopDstInvert);
}

BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "ExtFloodFill", {x, y, color, type});
    // Any type other than the two flood modes fails.
    if (!call || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE))
        return FALSE;
    const QPoint start = call.mapping().toDevice(x, y);
    call.device({start.x(), start.y()});
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter || !painter->target().contains(start.x(), start.y()))
        return FALSE;
    // The colour is put into the target's own pixel form, so a monochrome target compares against
    // its black or white. The top byte is masked on both sides.
    const uint32_t wanted = pixelOf(color & 0xFFFFFF, painter->target().monochrome) & 0xFFFFFF;
    const bool surface = type == FLOODFILLSURFACE;
    // In surface mode a pixel qualifies when it equals the colour; in border mode it qualifies
    // when it differs.
    const auto qualifies
        = [wanted, surface](uint32_t pixel) { return ((pixel & 0xFFFFFF) == wanted) == surface; };
    if (!qualifies(*painter->target().at(start.x(), start.y())))
        return FALSE;
    painter->fillWithBrush(floodFrom(painter->target(), start, qualifies));
    return TRUE;
}

} // namespace win
