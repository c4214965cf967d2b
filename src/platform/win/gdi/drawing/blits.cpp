// BitBlt, StretchBlt, PatBlt and MaskBlt.
#include "win/gdi/drawing/blits.h"

#include "win/core/gui_thread.h"
#include "win/gdi/drawing/block_transfer.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/raster/figure_painter.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/gdi_call.h"
#include "win/gdi/state/recording.h"

#include <QImage>
#include <algorithm>
#include <utility>
#include <vector>

namespace win {

namespace {

using namespace detail;

// Far beyond any bitmap of the program.
constexpr long long kMostSourcePixels = 1LL << 26;

// Which source pixels (relative to the source rectangle) make destination
// pixel i along one axis: one for enlarging or COLORONCOLOR, all of them
// otherwise.
struct Sample {
    int from = 0;
    int to = 0; // exclusive
};

struct Axis {
    long long destination = 1;
    long long source = 1;
    bool reversed = false;
    bool combine = false;

    Sample at(long long i) const
    {
        Sample sample;
        if (combine && source > destination) {
            sample.from = static_cast<int>(i * source / destination);
            sample.to = std::max(sample.from + 1, static_cast<int>((i + 1) * source / destination));
        } else {
            sample.from = static_cast<int>((2 * i + 1) * source / (2 * destination));
            sample.to = sample.from + 1;
        }
        if (reversed)
            sample = {static_cast<int>(source) - sample.to, static_cast<int>(source) - sample.from};
        return sample;
    }
};

// The source rectangle's pixels as the destination sees them: monochrome
// and colour converted, and a flag for those that lie on the source surface.
struct SourceBlock {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> present;

    uint32_t at(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    bool has(int x, int y) const
    {
        return present[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

SourceBlock readSource(const SourcePixels& source, const QRect& rect, const DcState& destinationState,
    bool destinationMonochrome)
{
    SourceBlock block;
    block.width = rect.width();
    block.height = rect.height();
    const size_t size = static_cast<size_t>(block.width) * static_cast<size_t>(block.height);
    block.pixels.assign(size, kBlack);
    block.present.assign(size, 0);
    const std::optional<DrawTarget>& target = source.target;
    if (!target)
        return block;
    // The pixels the source has: its clip (a whole surface, or the rows a
    // DIB call was given).
    const QRect readable = rect.intersected(target->clipBox());
    const uint32_t text = pixelOf(destinationState.textColor);
    const uint32_t background = pixelOf(destinationState.bkColor);
    const uint32_t key = source.background & 0xFFFFFF;
    for (int y = readable.top(); y < readable.top() + readable.height(); ++y) {
        const uint32_t* row = target->at(0, y);
        for (int x = readable.left(); x < readable.left() + readable.width(); ++x) {
            uint32_t pixel = row[x] | kOpaque;
            if (target->monochrome && !destinationMonochrome)
                pixel = (pixel & 0xFFFFFF) ? background : text;
            else if (!target->monochrome && destinationMonochrome)
                pixel = (pixel & 0xFFFFFF) == key ? kWhite : kBlack;
            const size_t index = static_cast<size_t>(y - rect.top()) * static_cast<size_t>(block.width)
                + static_cast<size_t>(x - rect.left());
            block.pixels[index] = pixel;
            block.present[index] = 1;
        }
    }
    return block;
}

// The source pixels of one destination pixel combined by the stretch mode.
uint32_t combined(const SourceBlock& block, const Sample& across, const Sample& down, int mode, bool& present)
{
    present = false;
    uint32_t andValue = 0xFFFFFFFF;
    uint32_t orValue = 0;
    unsigned long long red = 0;
    unsigned long long green = 0;
    unsigned long long blue = 0;
    unsigned long long count = 0;
    for (int y = down.from; y < down.to; ++y) {
        for (int x = across.from; x < across.to; ++x) {
            if (!block.has(x, y))
                continue;
            const uint32_t pixel = block.at(x, y);
            present = true;
            andValue &= pixel;
            orValue |= pixel;
            red += (pixel >> 16) & 0xFF;
            green += (pixel >> 8) & 0xFF;
            blue += pixel & 0xFF;
            ++count;
        }
    }
    if (!present)
        return kBlack;
    switch (mode) {
    case WHITEONBLACK:
        return orValue | kOpaque;
    case HALFTONE:
        return kOpaque | static_cast<uint32_t>(red / count) << 16 | static_cast<uint32_t>(green / count) << 8
            | static_cast<uint32_t>(blue / count);
    default:
        return andValue | kOpaque;
    }
}

// The pixel memory a surface's rows cover: its first pixel and one past its last.
std::pair<const uint32_t*, const uint32_t*> memoryOf(const PixelRows& rows)
{
    const uint32_t* a = rows.first;
    const uint32_t* b = rows.first + (rows.height - 1) * rows.stride;
    return {std::min(a, b), std::max(a, b) + rows.width};
}

// Whether the transfer is a plain copy of colour pixels, unscaled and
// unmirrored (both sides run the same way), between two surfaces that share
// no pixels: the common refresh of a window from its memory picture.
bool copiesPlainly(const Transfer& job, const DrawTarget& target)
{
    if (job.foreground != 0xCC || job.mask || !job.source || !job.source->target)
        return false;
    const DrawTarget& source = *job.source->target;
    if (source.monochrome || target.monochrome || !source.rows.valid() || !target.rows.valid())
        return false;
    if (job.destination.rect.size() != job.sourceSide.rect.size()
        || job.destination.reversedX != job.sourceSide.reversedX
        || job.destination.reversedY != job.sourceSide.reversedY)
        return false;
    const auto [sourceBegin, sourceEnd] = memoryOf(source.rows);
    const auto [targetBegin, targetEnd] = memoryOf(target.rows);
    return sourceEnd <= targetBegin || targetEnd <= sourceBegin;
}

// The spans of the destination the clip lets through, each copied from the
// source pixels that lie on the source surface (the others stay as they are).
void copyPlainly(const Transfer& job, const DrawTarget& target, const Spans& spans)
{
    const DrawTarget& source = *job.source->target;
    const QPoint shift = job.sourceSide.rect.topLeft() - job.destination.rect.topLeft();
    const QRect readable = job.sourceSide.rect.intersected(source.clipBox());
    const int firstColumn = readable.left() - shift.x();
    const int endColumn = firstColumn + readable.width();
    for (const Span& span : spans) {
        const int y = span.y + shift.y();
        if (y < readable.top() || y > readable.bottom())
            continue;
        const int x0 = std::max(span.x0, firstColumn);
        const int x1 = std::min(span.x1, endColumn);
        if (x0 >= x1)
            continue;
        const uint32_t* from = source.at(x0 + shift.x(), y);
        uint32_t* to = target.at(x0, span.y);
        for (int i = 0; i < x1 - x0; ++i)
            to[i] = from[i] | kOpaque;
    }
}

// Which mask pixel lies over destination pixel (i, j) of the transfer's
// rectangle: the mask's origin plus the offset of the source pixel there.
struct MaskPlacement {
    QPoint origin;
    QSize size;
    bool mirrorX = false;
    bool mirrorY = false;

    int column(int i) const { return origin.x() + (mirrorX ? size.width() - 1 - i : i); }
    int row(int j) const { return origin.y() + (mirrorY ? size.height() - 1 - j : j); }
};

MaskPlacement maskPlacementOf(const Transfer& job)
{
    MaskPlacement place{job.maskOrigin, job.destination.rect.size()};
    if (job.source) {
        place.mirrorX = job.destination.reversedX != job.sourceSide.reversedX;
        place.mirrorY = job.destination.reversedY != job.sourceSide.reversedY;
    }
    return place;
}

// Whether an operation leaves every destination pixel as it is when drawn
// with the DC's brush: D itself, or an operation of pattern and destination
// whose pattern is a solid brush (or none) that changes nothing, as
// PATINVERT with the black brush.
bool leavesDestination(RopIndex rop, const DcState& state)
{
    if (rop == 0xAA)
        return true;
    if (ropReadsSource(rop) || !ropReadsPattern(rop))
        return false;
    const BrushRef& brush = state.brush.object;
    if (!brush || brush->style == BS_NULL)
        return true; // a null brush leaves the pixels that need it alone
    if (brush->style != BS_SOLID)
        return false;
    const uint32_t pattern = pixelOf(brush->color);
    for (int bit = 0; bit < 24; ++bit) {
        const int p = (pattern >> bit) & 1;
        for (int d = 0; d <= 1; ++d) {
            if (((rop >> ((p << 2) | d)) & 1) != d)
                return false;
        }
    }
    return true;
}

// The destination pixels of the transfer where the mask is 0.
QRegion whereMaskIsClear(const Transfer& job)
{
    const QRect& rect = job.destination.rect;
    const MaskPlacement place = maskPlacementOf(job);
    std::vector<QRect> runs;
    for (int j = 0; j < rect.height(); ++j) {
        const uint32_t* maskRow = job.mask->rows().row(place.row(j));
        int i = 0;
        while (i < rect.width()) {
            if ((maskRow[place.column(i)] & 0xFFFFFF) != 0) {
                ++i;
                continue;
            }
            const int start = i;
            while (i < rect.width() && (maskRow[place.column(i)] & 0xFFFFFF) == 0)
                ++i;
            runs.emplace_back(rect.left() + start, rect.top() + j, i - start, 1);
        }
    }
    QRegion region;
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

} // namespace

namespace detail {

TransferSide sideOf(const Mapping& mapping, int x, int y, int width, int height)
{
    const QPoint a = mapping.toDevice(x, y);
    const QPoint b = mapping.toDevice(x + width, y + height);
    TransferSide side;
    side.rect = mapping.boxToDevice(x, y, x + width, y + height);
    side.reversedX = b.x() < a.x();
    side.reversedY = b.y() < a.y();
    return side;
}

SourcePixels sourcePixelsOf(DeviceContext& source)
{
    return {sourceTarget(source), pixelOf(source.state.bkColor)};
}

// A transfer onto a DC that keeps a display list: the picture it leaves on
// white paper, as one image at the source's resolution, or an area painted
// through the operation when it reads no source. A masked transfer whose
// foreground leaves the destination alone (the transparent-picture MaskBlt)
// is that image clipped to where the mask is 0. A device that keeps no
// pixels cannot otherwise mask, combine a source with a pattern or be a
// source itself: such transfers fail, as on a printer without those
// capabilities (a DC that keeps a display list is no source either, see
// transfer()).
BOOL recordTransfer(const DcCall& call, const Transfer& job, bool readsSource, bool readsPattern)
{
    const QRect& rect = job.destination.rect;
    RopIndex rop = job.foreground;
    if (job.mask) {
        if (!leavesDestination(job.foreground, call.state()) || !ropReadsSource(job.background)
            || ropReadsPattern(job.background))
            return FALSE;
        if (!QRect(0, 0, job.mask->width(), job.mask->height()).contains(QRect(job.maskOrigin, rect.size())))
            return FALSE;
        rop = job.background;
    } else if (readsSource && readsPattern) {
        return FALSE;
    }
    if (!readsSource) {
        const BrushRef brush = readsPattern ? call.state().brush.object : BrushRef();
        if (!rect.isEmpty())
            record(call.dc(), AreaItem{QRegion(rect), brush, true, job.foreground});
        return TRUE;
    }
    const QRect& sourceRect = job.sourceSide.rect;
    if (rect.isEmpty() || sourceRect.isEmpty())
        return TRUE;
    if (static_cast<long long>(sourceRect.width()) * sourceRect.height() > kMostSourcePixels)
        return FALSE;
    const SourceBlock block = readSource(*job.source, sourceRect, call.state(), false);
    QImage image(sourceRect.size(), QImage::Format_RGB32);
    for (int y = 0; y < block.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < block.width; ++x) {
            uint32_t pixel = kWhite;
            if (block.has(x, y))
                applyRopPixel(&pixel, block.at(x, y), kBlack, rop);
            row[x] = pixel;
        }
    }
    const bool mirrorX = job.destination.reversedX != job.sourceSide.reversedX;
    const bool mirrorY = job.destination.reversedY != job.sourceSide.reversedY;
    if (mirrorX || mirrorY)
        image = image.mirrored(mirrorX, mirrorY);
    if (!job.mask) {
        record(call.dc(), ImageItem{std::move(image), rect});
        return TRUE;
    }
    // A record keeps the DC's clip: for this one it is narrowed to the
    // mask's clear pixels.
    DcState& state = call.state();
    const std::optional<QRegion> clip = state.clip;
    const QRegion clear = whereMaskIsClear(job);
    state.clip = clip ? clip->intersected(clear) : clear;
    if (!state.clip->isEmpty())
        record(call.dc(), ImageItem{std::move(image), rect});
    state.clip = clip;
    return TRUE;
}

BOOL transfer(const DcCall& call, const Transfer& job)
{
    const bool readsSource = ropReadsSource(job.foreground) || (job.mask && ropReadsSource(job.background));
    const bool readsPattern
        = ropReadsPattern(job.foreground) || (job.mask && ropReadsPattern(job.background));
    if (readsSource && !job.source)
        return FALSE;
    if (records(call.dc()))
        return recordTransfer(call, job, readsSource, readsPattern);
    const QRect& rect = job.destination.rect;
    if (job.mask
        && !QRect(0, 0, job.mask->width(), job.mask->height()).contains(QRect(job.maskOrigin, rect.size())))
        return FALSE;
    std::optional<FigurePainter> painter = FigurePainter::of(call.dc());
    if (!painter || rect.isEmpty())
        return TRUE;
    const DrawTarget& target = painter->target();
    const DcState& state = call.state();

    const QRect& sourceRect = job.sourceSide.rect;
    if (readsSource) {
        if (sourceRect.isEmpty())
            return TRUE;
        if (static_cast<long long>(sourceRect.width()) * sourceRect.height() > kMostSourcePixels)
            return FALSE;
    }

    // Only the rows and columns the clip lets through.
    const QRect reached = rect.intersected(target.clipBox());
    Spans spans;
    for (int y = reached.top(); y < reached.top() + reached.height(); ++y)
        spans.push_back({y, reached.left(), reached.left() + reached.width()});
    spans = clipped(spans, target.clip());
    QRect changed;
    for (const Span& span : spans)
        changed |= QRect(span.x0, span.y, span.x1 - span.x0, 1);
    if (copiesPlainly(job, target)) {
        copyPlainly(job, target, spans);
        target.changed(changed);
        return TRUE;
    }

    SourceBlock block;
    Axis across;
    Axis down;
    if (readsSource) {
        block = readSource(*job.source, sourceRect, state, target.monochrome);
        const bool combine = state.stretchMode != COLORONCOLOR;
        across = {
            rect.width(), sourceRect.width(), job.destination.reversedX != job.sourceSide.reversedX, combine};
        down = {rect.height(), sourceRect.height(), job.destination.reversedY != job.sourceSide.reversedY,
            combine};
    }
    const FillSource pattern = FillSource::ofBrush(state.brush.object, state, target.monochrome, true);
    std::vector<uint32_t> sourceRow;
    std::vector<uint32_t> patternRow;
    std::vector<uint8_t> patternMask;
    std::vector<uint8_t> change;
    for (const Span& span : spans) {
        const int count = span.x1 - span.x0;
        const auto size = static_cast<size_t>(count);
        sourceRow.assign(size, kBlack);
        patternRow.assign(size, kBlack);
        patternMask.assign(size, 1);
        change.assign(size, 1);
        if (readsSource) {
            const Sample row = down.at(span.y - rect.top());
            for (int i = 0; i < count; ++i) {
                bool present = false;
                sourceRow[static_cast<size_t>(i)]
                    = combined(block, across.at(span.x0 + i - rect.left()), row, state.stretchMode, present);
                change[static_cast<size_t>(i)] = present ? 1 : 0;
            }
        }
        if (readsPattern && pattern.fetch(span.x0, span.y, count, patternRow.data(), patternMask.data())) {
            // A null brush leaves the pixels that need it alone.
            for (size_t i = 0; i < size; ++i)
                change[i] = change[i] && patternMask[i];
        }
        uint32_t* destination = target.at(span.x0, span.y);
        if (!job.mask) {
            applyRopSpan(
                destination, sourceRow.data(), patternRow.data(), change.data(), count, job.foreground);
        } else {
            // Runs of equal mask bits take the foreground or background
            // operation. The mask lies over the source: where the transfer
            // mirrors, it mirrors with the source.
            const MaskPlacement place = maskPlacementOf(job);
            const uint32_t* maskRow = job.mask->rows().row(place.row(span.y - rect.top()));
            const auto maskSet
                = [&](int i) { return (maskRow[place.column(span.x0 + i - rect.left())] & 0xFFFFFF) != 0; };
            int start = 0;
            while (start < count) {
                const bool set = maskSet(start);
                int end = start + 1;
                while (end < count && maskSet(end) == set)
                    ++end;
                applyRopSpan(destination + start, sourceRow.data() + start, patternRow.data() + start,
                    change.data() + start, end - start, set ? job.foreground : job.background);
                start = end;
            }
        }
    }
    target.changed(changed);
    return TRUE;
}

std::vector<long long> transferBoxes(const Transfer& job)
{
    std::vector<long long> values;
    const auto append = [&values](const TransferSide& side) {
        values.insert(values.end(),
            {side.rect.left(), side.rect.top(), side.rect.left() + side.rect.width(),
                side.rect.top() + side.rect.height()});
    };
    append(job.destination);
    if (job.source)
        append(job.sourceSide);
    return values;
}

} // namespace detail

BOOL BitBlt(
    HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop)
{
    if (!detail::checkGuiThread())
        return FALSE;
    return StretchBlt(destination, x, y, width, height, source, xSource, ySource, width, height, rop);
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
    int widthSource, int heightSource, DWORD rop)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const bool stretch = width != widthSource || height != heightSource;
    const DcCall call(destination, stretch ? "StretchBlt" : "BitBlt", [&] {
        return stretch ? std::vector<long long>{x, y, width, height, argOf(source), xSource, ySource,
                   widthSource, heightSource, rop}
                       : std::vector<long long>{x, y, width, height, argOf(source), xSource, ySource, rop};
    });
    if (!call)
        return FALSE;
    Transfer job;
    job.destination = sideOf(call.mapping(), x, y, width, height);
    job.foreground = ropIndexOfRop3(rop);
    // A DC that keeps a display list has no pixels to read: it is no source.
    if (DeviceContext* from = call.gdi().dc(source); from && !records(*from)) {
        job.source = sourcePixelsOf(*from);
        job.sourceSide = sideOf(from->state.mapping, xSource, ySource, widthSource, heightSource);
    }
    call.device([&] { return transferBoxes(job); });
    return transfer(call, job);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(hdc, "PatBlt", {x, y, width, height, rop});
    if (!call || ropReadsSource(ropIndexOfRop3(rop)))
        return FALSE;
    Transfer job;
    job.destination = sideOf(call.mapping(), x, y, width, height);
    job.foreground = ropIndexOfRop3(rop);
    call.device([&] { return transferBoxes(job); });
    return transfer(call, job);
}

BOOL MaskBlt(HDC destination, int x, int y, int width, int height, HDC source, int xSource, int ySource,
    HBITMAP mask, int xMask, int yMask, DWORD rop4)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const DcCall call(destination, "MaskBlt",
        {x, y, width, height, argOf(source), xSource, ySource, argOf(mask), xMask, yMask, rop4});
    if (!call)
        return FALSE;
    Transfer job;
    job.destination = sideOf(call.mapping(), x, y, width, height);
    job.foreground = ropIndexOfRop3(rop4);
    job.background = static_cast<RopIndex>((rop4 >> 24) & 0xFF);
    // A DC that keeps a display list has no pixels to read: it is no source.
    if (DeviceContext* from = call.gdi().dc(source); from && !records(*from)) {
        job.source = sourcePixelsOf(*from);
        job.sourceSide = sideOf(from->state.mapping, xSource, ySource, width, height);
    }
    call.device([&] { return transferBoxes(job); });
    if (mask) {
        const BitmapRef* found = objectAs<BitmapRef>(call.gdi(), mask);
        if (!found || !(*found)->monochrome())
            return FALSE;
        job.mask = found->get();
        job.maskOrigin = {xMask, yMask};
    }
    return transfer(call, job);
}

} // namespace win
