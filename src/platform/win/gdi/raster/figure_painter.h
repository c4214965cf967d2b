// Drawing figures on a DC's target with its pen, brush and raster operation:
// the shared part of every drawing call. Figures arrive in device pixels.
#pragma once

#include "win/gdi/dc_state.h"
#include "win/gdi/draw_target.h"
#include "win/gdi/raster/fill_source.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/raster/rasterizer.h"

#include <QPainterPath>
#include <optional>

namespace win::detail {

class FigurePainter {
    struct Made { }; // only of() makes one

public:
    // None when the DC draws on nothing.
    static std::optional<FigurePainter> of(DeviceContext& dc);
    FigurePainter(Made, DeviceContext& dc, const DrawTarget& target);

    const QRect& limit() const { return m_limit; }
    const DrawTarget& target() const { return *m_target; }
    DeviceContext& dc() { return *m_dc; }

    // The selected pen.
    bool penDraws() const { return m_penDraws; }
    // One device pixel wide: drawn pixel by pixel along traces.
    bool penThin() const { return m_penWidth <= 1; }
    int penWidth() const { return m_penWidth; }
    bool penInsideFrame() const;

    // A thin pen along the trace, its dash pattern going on from `firstStep`.
    void strokeTrace(const Trace& trace, long long firstStep);
    // A wide pen along the path.
    void strokePath(const QPainterPath& path);
    // The pixels the pen covers along a thin trace or a wide path, dashes
    // and gaps together.
    Spans penCoverage(const Trace& trace) const;
    Spans penCoverage(const QPainterPath& path) const;

    // The selected brush with the raster operation; hatch gaps by the
    // background mode.
    void fillWithBrush(const Spans& spans);
    // Any source with any ternary operation; the spans or the box are
    // clipped here.
    void paint(const Spans& spans, const FillSource& source, RopIndex rop);
    void paint(const QRect& box, const FillSource& source, RopIndex rop);
    RopIndex rop2() const { return ropIndexOfRop2(m_dc->state.rop2); }

    // A closed figure: the fill (the figure's pixels less the outline), then
    // the outline with a thin trace or a wide path.
    void drawFigure(const Spans& figure, const Trace* thinOutline, const QPainterPath* wideOutline);

private:
    StrokeStyle strokeStyle(bool dashed) const;
    std::vector<double> dashPattern() const;
    void paintPen(const Spans& on, const Spans& gaps);
    // A span inside the clip.
    void paintInside(const Span& span, const FillSource& source, RopIndex rop);

    DeviceContext* m_dc;
    // The DC's own (see drawTarget()): no drawing call runs on the DC meanwhile.
    const DrawTarget* m_target;
    QRect m_limit;
    bool m_penDraws = false;
    int m_penWidth = 1;
};

} // namespace win::detail
