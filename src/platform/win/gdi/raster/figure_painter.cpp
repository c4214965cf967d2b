/*
 * Turns a DC's selected pen, brush, background mode and binary raster operation into pixel writes
 * on its draw target. A painter comes only from of(), and only when the DC has a target. At that
 * moment it captures the target, the clip box as its limit, and the pen's device width, so it
 * belongs to one drawing call. Outlines go one of two ways: thin pens through traces of single
 * pixels, whose step numbers place the dashes, and wide pens through Qt-stroked paths turned into
 * spans. Fills and span strokes end in paint(), which clips to the target and hands each run to
 * paintInside() and the raster operations; a solid copying thin pen under a box clip writes its
 * pixels directly instead.
 */
#include "win/gdi/raster/figure_painter.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"

#include <algorithm>
#include <array>
#include <limits>

namespace win::detail {

// Only a pen of ExtCreatePen without the geometric flag counts as cosmetic here, and a null pen or
// width 0 also gives 1. A logical width that the mapping shrinks to 0 device pixels still gives 1
// through the max.
int devicePenWidth(const Pen* pen, const Mapping& mapping)
{
    const bool cosmetic = pen && pen->extended && !pen->geometric;
    if (pen && pen->width > 0 && !cosmetic)
        return std::max(1, mapping.lengthToDeviceX(pen->width));
    return 1;
}

// A one-pixel pen has nothing to pull inside, so the style only counts from width 2 on.
bool penInsideFrame(const Pen* pen, int width)
{
    return pen && pen->lineStyle == PS_INSIDEFRAME && width > 1;
}

std::vector<double> penDashes(const Pen& pen, int width)
{
    // PS_ALTERNATE sets every other pixel, whatever the pen's kind or width.
    if (pen.lineStyle == PS_ALTERNATE)
        return {1, 1};
    // A plain pen wider than one pixel is solid whatever its style.
    if (!pen.geometric && width > 1)
        return {};
    // Cosmetic dashes count pixels; geometric ones count pen widths.
    const bool cosmetic = !pen.geometric;
    // QPainterPathStroker reads its dash pattern in pen widths, so a wide geometric pen keeps its
    // lengths in pen widths. Otherwise they become pixels: each geometric length is multiplied by
    // the width, which is 1 for the thin pens that reach here.
    const double unit = cosmetic || width > 1 ? 1 : width;
    std::vector<double> lengths;
    // Example: a cosmetic PS_DASH gives 18 pixels on and 6 off; a thin geometric one gives 3 on
    // and 1 off.
    switch (pen.lineStyle) {
    case PS_DASH:
        lengths = cosmetic ? std::vector<double>{18, 6} : std::vector<double>{3, 1};
        break;
    case PS_DOT:
        lengths = cosmetic ? std::vector<double>{3, 3} : std::vector<double>{1, 1};
        break;
    case PS_DASHDOT:
        lengths = cosmetic ? std::vector<double>{9, 6, 3, 6} : std::vector<double>{3, 1, 1, 1};
        break;
    case PS_DASHDOTDOT:
        lengths = cosmetic ? std::vector<double>{9, 3, 3, 3, 3, 3} : std::vector<double>{3, 1, 1, 1, 1, 1};
        break;
    // PS_SOLID, PS_NULL, PS_INSIDEFRAME and any other style come out solid.
    default:
        return {};
    }
    for (double& length : lengths)
        length *= unit;
    return lengths;
}

StrokeStyle penStrokeStyle(const Pen& pen, int width, bool dashed)
{
    StrokeStyle style;
    style.width = width;
    // Wide pens of CreatePen have round ends and joins.
    if (pen.extended && pen.geometric) {
        // Caps and joins come from the pen only for extended geometric pens; cap and join values
        // other than square, flat, bevel and miter fall to round.
        switch (pen.endCap) {
        case PS_ENDCAP_SQUARE:
            style.cap = Qt::SquareCap;
            break;
        case PS_ENDCAP_FLAT:
            style.cap = Qt::FlatCap;
            break;
        default:
            style.cap = Qt::RoundCap;
            break;
        }
        switch (pen.join) {
        case PS_JOIN_BEVEL:
            style.join = Qt::BevelJoin;
            break;
        case PS_JOIN_MITER:
            style.join = Qt::MiterJoin;
            break;
        default:
            style.join = Qt::RoundJoin;
            break;
        }
    }
    // Callers that need a stroke's whole coverage pass false, so dashes and gaps come out as one
    // piece.
    if (dashed)
        style.dashes = penDashes(pen, width);
    return style;
}

FigurePainter::FigurePainter(Made, DeviceContext& dc, const DrawTarget& target)
    : m_dc(&dc)
    , m_target(&target)
    , m_limit(target.clipBox())
{
    // A null pen or PS_NULL draws no outline; the width is still computed, as 1 for a null pen.
    const Pen* pen = dc.state.pen.object.get();
    m_penDraws = pen && pen->lineStyle != PS_NULL;
    m_penWidth = devicePenWidth(pen, dc.state.mapping);
}

std::optional<FigurePainter> FigurePainter::of(DeviceContext& dc)
{
    // Made in place: the painter is not copied on its way out.
    std::optional<FigurePainter> painter;
    // When drawTarget() returns null the optional stays empty and the caller draws nothing.
    if (const DrawTarget* target = drawTarget(dc))
        painter.emplace(Made{}, dc, *target);
    return painter;
}

bool FigurePainter::penInsideFrame() const
{
    return detail::penInsideFrame(m_dc->state.pen.object.get(), m_penWidth);
}

bool FigurePainter::penDashed() const
{
    const Pen* pen = m_dc->state.pen.object.get();
    // The same test strokeTrace makes, so a caller that builds a trace with steps whenever this is
    // true gives strokeTrace what it needs to dash.
    return pen && !penDashes(*pen, m_penWidth).empty();
}

void FigurePainter::strokeTrace(const Trace& trace, long long firstStep)
{
    const Pen* pen = m_dc->state.pen.object.get();
    const std::vector<double> dashes = pen ? penDashes(*pen, m_penWidth) : std::vector<double>{};
    // A solid thin pen tries the direct pixel write first and falls back to spans, with no gaps to
    // paint.
    if (dashes.empty()) {
        if (!paintCopiedPixels(trace.pixels))
            paintPen(spansOfPixels(trace.pixels), {});
        return;
    }
    // ends holds where each dash or gap ends within one period; trace.steps needs an entry per
    // pixel, so a dashed trace must be built with steps. Example: cosmetic PS_DASH gives ends {18,
    // 24} and period 24.
    std::vector<int> ends;
    int period = 0;
    for (double length : dashes) {
        period += static_cast<int>(length);
        ends.push_back(period);
    }
    std::vector<QPoint> on;
    std::vector<QPoint> gaps;
    for (size_t i = 0; i < trace.pixels.size(); ++i) {
        // With ends {18, 24}, step 17 falls in slot 0 (a dash), steps 18 and 23 in slot 1 (a gap),
        // and step 24 wraps to 0. Even slots are dashes, odd ones gaps.
        const long long position = (firstStep + trace.steps[i]) % period;
        const auto slot = std::upper_bound(ends.begin(), ends.end(), position) - ends.begin();
        (slot % 2 == 0 ? on : gaps).push_back(trace.pixels[i]);
    }
    paintPen(spansOfPixels(on), spansOfPixels(gaps));
}

void FigurePainter::strokePath(const QPainterPath& path)
{
    const Pen* pen = m_dc->state.pen.object.get();
    if (!pen)
        return;
    // The dashed stroke gives the pen's pixels. When there are dashes, the undashed stroke less
    // those pixels gives the gaps, which paintPen fills with the background only in OPAQUE mode.
    const StrokeStyle style = penStrokeStyle(*pen, m_penWidth, true);
    const Spans on = strokeSpans(path, style, m_limit);
    Spans gaps;
    if (!style.dashes.empty())
        gaps = subtract(strokeSpans(path, penStrokeStyle(*pen, m_penWidth, false), m_limit), on);
    paintPen(on, gaps);
}

bool FigurePainter::paintCopiedPixels(const std::vector<QPoint>& pixels)
{
    // Copying the pen's colour gives the same pixels in any order and any
    // number of times, so a solid thin pen inside a box clip sets them
    // directly, without first sorting them into runs.
    const Pen* pen = m_dc->state.pen.object.get();
    // With any other binary operation, a null pen, or a clip that is not one rectangle, false
    // sends the caller to the span path.
    if (!pen || rop2() != ropIndexOfRop2(R2_COPYPEN) || !m_target->clipIsBox())
        return false;
    const uint32_t colour = pixelOf(pen->color, m_target->monochrome);
    const QRect& box = m_target->clipBox();
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    int top = left, bottom = right;
    for (const QPoint& pixel : pixels) {
        const int x = pixel.x(), y = pixel.y();
        if (x < box.left() || x > box.right() || y < box.top() || y > box.bottom())
            continue;
        *m_target->at(x, y) = colour;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // left <= right only when some pixel landed inside the box, and the changed rectangle is their
    // bounding box. The result is true even when none did.
    if (left <= right)
        m_target->changed(QRect(QPoint(left, top), QPoint(right, bottom)));
    return true;
}

// A thin trace covers exactly its pixels; the path overload uses the undashed stroke, so dashes
// and gaps are both included.
Spans FigurePainter::penCoverage(const Trace& trace) const
{
    return spansOfPixels(trace.pixels);
}

Spans FigurePainter::penCoverage(const QPainterPath& path) const
{
    const Pen* pen = m_dc->state.pen.object.get();
    return pen ? strokeSpans(path, penStrokeStyle(*pen, m_penWidth, false), m_limit) : Spans{};
}

void FigurePainter::paintPen(const Spans& on, const Spans& gaps)
{
    const DcState& state = m_dc->state;
    const Pen* pen = state.pen.object.get();
    if (!pen)
        return;
    paint(on, FillSource::solid(pen->color, m_target->monochrome), rop2());
    // Gaps are painted less the dash pixels, so a pixel both cover gets only the pen colour; in
    // TRANSPARENT mode gaps stay untouched. Both passes use the DC's binary operation.
    if (state.bkMode == OPAQUE && !gaps.empty())
        paint(subtract(gaps, on), FillSource::solid(state.bkColor, m_target->monochrome), rop2());
}

void FigurePainter::fillWithBrush(const Spans& spans)
{
    const DcState& state = m_dc->state;
    // Hatch gaps are opaque only in OPAQUE mode; a null brush or one ofBrush cannot use yields a
    // source that paints nothing, which paint() skips.
    paint(spans, FillSource::ofBrush(state.brush.object, state, m_target->monochrome, state.bkMode == OPAQUE),
        rop2());
}

void FigurePainter::paint(const Spans& spans, const FillSource& source, RopIndex rop)
{
    if (source.paintsNothing() || spans.empty())
        return;
    // Only a window's surface needs to know what changed.
    const bool shown = m_target->surfaces != nullptr;
    // changed grows as the union of the painted spans, each one row high. It stays empty when the
    // target is not shown, so nothing is reported.
    QRect changed;
    const auto paintSpan = [&](const Span& span) {
        paintInside(span, source, rop);
        if (shown)
            changed |= QRect(span.x0, span.y, span.x1 - span.x0, 1);
    };
    // Ordered spans under a box clip are trimmed one by one against the box. x1 is exclusive, so
    // the right bound is left plus width: a span on row 5 from x 0 to 50, under a box from x 10 to
    // 39, becomes x 10 to 40. Anything else goes through clipped() against the full clip.
    if (m_target->clipIsBox() && ordered(spans)) {
        const QRect& box = m_target->clipBox();
        for (const Span& span : spans) {
            const int x0 = std::max(span.x0, box.left());
            const int x1 = std::min(span.x1, box.left() + box.width());
            if (x0 < x1 && span.y >= box.top() && span.y <= box.bottom())
                paintSpan({span.y, x0, x1});
        }
    } else {
        for (const Span& span : clipped(spans, m_target->clip()))
            paintSpan(span);
    }
    if (!changed.isEmpty())
        m_target->changed(changed);
}

void FigurePainter::paint(const QRect& box, const FillSource& source, RopIndex rop)
{
    // Under a complex clip the box is first cut to the limit, the clip's box taken at
    // construction, and sent through the span path, which clips it to the real region.
    if (!m_target->clipIsBox()) {
        paint(spansOfBox(box & m_limit), source, rop);
        return;
    }
    const QRect inside = box & m_target->clipBox();
    if (source.paintsNothing() || inside.isEmpty())
        return;
    // With a box clip every row of the intersection is painted, and the whole intersection is
    // reported as changed whether or not the target is shown.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        paintInside({y, inside.left(), inside.left() + inside.width()}, source, rop);
    m_target->changed(inside);
}

void FigurePainter::paintInside(const Span& span, const FillSource& source, RopIndex rop)
{
    // A solid colour copied is its pixel in every place: no pattern to fetch
    // and no operation to apply, which is most fills.
    if (rop == kRopPatCopy && source.solid()) {
        // Fills span.x1 - span.x0 pixels from at(x0, y); callers have already put the span inside
        // the clip, so no bounds are checked here.
        std::fill_n(m_target->at(span.x0, span.y), span.x1 - span.x0, source.solidPixel());
        return;
    }
    // The pattern is fetched in pieces of a fixed size: no buffer to allocate.
    constexpr int kPiece = 256;
    std::array<uint32_t, kPiece> pattern;
    std::array<uint8_t, kPiece> mask;
    // Example: a span of 600 pixels runs as pieces of 256, 256 and 88. For each piece fetch() says
    // whether a mask applies; without one every pixel of the piece changes.
    for (int x = span.x0; x < span.x1; x += kPiece) {
        const int count = std::min(kPiece, span.x1 - x);
        const bool masked = source.fetch(x, span.y, count, pattern.data(), mask.data());
        applyRopSpan(
            m_target->at(x, span.y), nullptr, pattern.data(), masked ? mask.data() : nullptr, count, rop);
    }
}

void FigurePainter::drawFigure(const Spans& figure, const Trace* thinOutline, const QPainterPath* wideOutline)
{
    // With no pen to draw or no outline given, the brush covers the whole figure.
    if (!m_penDraws || (!thinOutline && !wideOutline)) {
        fillWithBrush(figure);
        return;
    }
    // The brush skips every pixel the outline covers, dashes and gaps alike, so no pixel goes
    // through the raster operation for both brush and pen. In TRANSPARENT mode a dashed outline's
    // gaps are therefore left as they were.
    const Spans outline = thinOutline ? penCoverage(*thinOutline) : penCoverage(*wideOutline);
    fillWithBrush(subtract(figure, outline));
    // A closed figure's trace starts its dash pattern at step 0.
    if (thinOutline)
        strokeTrace(*thinOutline, 0);
    else
        strokePath(*wideOutline);
}

} // namespace win::detail
