// One line of text placed on the device: where its box lies and how its
// glyphs become pixels. Qt renders the glyphs, unsmoothed, into a mask;
// the mask's pixels are painted through the DC's painter like any figure.
#pragma once

#include "win/gdi/raster/figure_painter.h"
#include "win/gdi/text/device_font.h"

#include <QPolygonF>
#include <QTransform>
#include <optional>

namespace win::detail {

// The font must outlive the run.
class TextRun {
public:
    // `align` holds the TA_ bits that place the box on the reference pixel.
    TextRun(const DeviceFont& font, QString text, QPoint reference, UINT align);

    int width() const { return m_width; }
    // The box's corners on the device, in Qt's continuous coordinates
    // (device pixel (x, y) covers [x, x + 1) x [y, y + 1)).
    QPolygonF box() const;
    // The device pixels the box touches.
    QRect bounds() const;
    // The box's width along the text's direction, on the device.
    QPointF advance() const;
    // From the text's own coordinates (x along the text, y down from the
    // top of the cell) to Qt's continuous coordinates on the device; the
    // font draws its baseline at y = ascent.
    const QTransform& toDevice() const { return m_toDevice; }

    // When `opaque`, the box in the background colour, then the glyphs in
    // the text colour, never through the raster operation. Only pixels
    // within `clipBox`, when given, change.
    void draw(FigurePainter& painter, bool opaque, const std::optional<QRect>& clipBox) const;

private:
    Spans glyphSpans(const QRect& area) const;

    const DeviceFont* m_font;
    QString m_text;
    int m_width = 0;
    QTransform m_toDevice;
};

// Pixels with the text colour, through PATCOPY, as text pixels are painted.
void paintTextPixels(FigurePainter& painter, Spans spans, const std::optional<QRect>& clipBox);

} // namespace win::detail
