// Drawing figures on a DC's target with its pen, brush and raster operation:
// the shared part of every drawing call. Figures arrive in device pixels.
#pragma once

#include "win/gdi/raster/fill_source.h"
#include "win/gdi/raster/raster_ops.h"
#include "win/gdi/raster/rasterizer.h"
#include "win/gdi/state/dc_state.h"
#include "win/gdi/state/draw_target.h"

#include <QPainterPath>
#include <optional>

namespace win::detail {

// How a pen draws on a device, whatever the device is: the rasteriser here
// and the display lists' players (see display_list.h) ask the same.
// The width in device pixels: widths are logical and scale with the mapping,
// except width 0 and cosmetic pens of ExtCreatePen, always one pixel.
int devicePenWidth(const Pen* pen, const Mapping& mapping);
// A wide pen's stroke (caps, joins and, when `dashed`, its dashes) for a pen
// drawn `width` device pixels wide.
StrokeStyle penStrokeStyle(const Pen& pen, int width, bool dashed);
// The on-off lengths of the pen's dashes, in pixels for cosmetic pens and
// in pen widths for geometric ones; empty for a solid pen.
std::vector<double> penDashes(const Pen& pen, int width);
// PS_INSIDEFRAME keeps a wide pen inside the figure's box.
bool penInsideFrame(const Pen* pen, int width);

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
    // The pen has a dash pattern: its traces need their steps.
    bool penDashed() const;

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
    // Sets the pixels in the pen's colour when that gives the same picture
    // as painting them in runs (a copying pen, a box clip); false otherwise.
    bool paintCopiedPixels(const std::vector<QPoint>& pixels);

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
