/*
 * Builds fill sources from a colour or a DC's selected brush, and produces their pixels piece by
 * piece along a row for the raster operations. At creation a source freezes the colours it needs,
 * already as device pixels and black or white on monochrome targets. It also freezes the brush
 * origin and, for patterns, keeps a shared reference to the brush. fetch() then lays hatches and
 * patterns on the device relative to that origin, wrapping in both directions.
 */
#include "win/gdi/raster/fill_source.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/raster/raster_ops.h"

namespace win::detail {

namespace {

// A modulo that always lands in [0, period), so pixels left of or above the origin continue the
// pattern: wrapped(-3, 8) is 5. period must be positive.
int wrapped(long long value, int period)
{
    const long long rest = value % period;
    return static_cast<int>(rest < 0 ? rest + period : rest);
}

} // namespace

bool hatchCovers(int style, int u, int v)
{
    // Horizontal and vertical lines sit on row or column 4 of the cell, the forward diagonal on u
    // == v and the backward one on u + v == 7. An unknown style has no line, so only gaps show.
    switch (style) {
    case HS_HORIZONTAL:
        return v == 4;
    case HS_VERTICAL:
        return u == 4;
    case HS_FDIAGONAL:
        return u == v;
    case HS_BDIAGONAL:
        return u + v == 7;
    case HS_CROSS:
        return u == 4 || v == 4;
    case HS_DIAGCROSS:
        return u == v || u + v == 7;
    default:
        return false;
    }
}

FillSource FillSource::solid(COLORREF color, bool monochrome)
{
    FillSource source;
    source.m_kind = Kind::Solid;
    source.m_color = pixelOf(color, monochrome);
    return source;
}

FillSource FillSource::ofBrush(
    const std::shared_ptr<const Brush>& brush, const DcState& state, bool monochrome, bool opaqueGaps)
{
    FillSource source;
    // A null brush leaves the kind None.
    if (!brush)
        return source;
    source.m_origin = state.brushOrigin;
    source.m_monochrome = monochrome;
    switch (brush->style) {
    case BS_SOLID:
        source.m_kind = Kind::Solid;
        source.m_color = pixelOf(brush->color, monochrome);
        break;
    case BS_HATCHED:
        source.m_kind = Kind::Hatch;
        source.m_color = pixelOf(brush->color, monochrome);
        source.m_background = pixelOf(state.bkColor, monochrome);
        source.m_opaqueGaps = opaqueGaps;
        source.m_hatch = brush->hatch;
        break;
    case BS_PATTERN:
    case BS_DIBPATTERNPT:
        // A pattern with no pixels stays None and paints nothing, rather than being wrapped by a
        // zero period.
        if (brush->patternWidth <= 0 || brush->patternHeight <= 0)
            break;
        source.m_kind = Kind::Pattern;
        source.m_brush = brush;
        source.m_text = pixelOf(state.textColor, monochrome);
        source.m_background = pixelOf(state.bkColor, monochrome);
        break;
    // Any other style also stays None.
    default:
        break;
    }
    return source;
}

bool FillSource::fetch(int x, int y, int count, uint32_t* pattern, uint8_t* mask) const
{
    switch (m_kind) {
    case Kind::None:
        // None marks every pixel unchanged and reports that a mask applies.
        for (int i = 0; i < count; ++i)
            mask[i] = 0;
        return true;
    case Kind::Solid:
        for (int i = 0; i < count; ++i)
            pattern[i] = m_color;
        return false;
    case Kind::Hatch: {
        // Example: with origin (2, 0), pixel (5, 9) has u 3 and v 1.
        const int v = wrapped(static_cast<long long>(y) - m_origin.y, 8);
        bool masked = false;
        for (int i = 0; i < count; ++i) {
            const int u = wrapped(static_cast<long long>(x) + i - m_origin.x, 8);
            const bool line = hatchCovers(m_hatch, u, v);
            pattern[i] = line ? m_color : m_background;
            // A gap pixel gets the background colour but is masked out unless gaps are opaque; the
            // result is true only when some pixel was masked.
            mask[i] = line || m_opaqueGaps ? 1 : 0;
            masked = masked || !mask[i];
        }
        return masked;
    }
    case Kind::Pattern: {
        const Brush& brush = *m_brush;
        const int v = wrapped(static_cast<long long>(y) - m_origin.y, brush.patternHeight);
        // Patterns are stored row after row, patternWidth pixels each.
        const uint32_t* row = brush.pattern.data() + static_cast<size_t>(v) * brush.patternWidth;
        for (int i = 0; i < count; ++i) {
            const uint32_t pixel
                = row[wrapped(static_cast<long long>(x) + i - m_origin.x, brush.patternWidth)];
            // In a monochrome pattern, a pixel with any colour bit set takes the background colour
            // and a zero one the text colour. Colour patterns are turned black or white on
            // monochrome targets, and otherwise given the opaque top byte.
            if (brush.monochromePattern)
                pattern[i] = (pixel & 0xFFFFFF) ? m_background : m_text;
            else
                pattern[i] = m_monochrome ? pixelOf(colorOf(pixel), true) : (pixel | kOpaque);
        }
        return false;
    }
    }
    return false;
}

} // namespace win::detail
