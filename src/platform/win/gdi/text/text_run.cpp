#include "win/gdi/text/text_run.h"

#include "win/gdi/text/text_output.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace win::detail {

namespace {

// Qt's continuous coordinates to ours, where pixel centres are whole.
std::vector<QPointF> centred(const QPolygonF& polygon)
{
    std::vector<QPointF> points;
    for (const QPointF& point : polygon)
        points.push_back(point - QPointF(0.5, 0.5));
    return points;
}

Spans limitedTo(Spans spans, const std::optional<QRect>& clipBox)
{
    return clipBox ? clipped(spans, QRegion(*clipBox)) : spans;
}

} // namespace

TextRun::TextRun(const DeviceFont& font, QString text, QPoint reference, UINT align)
    : m_font(&font)
    , m_text(std::move(text))
    , m_width(font.width(m_text))
{
    int dx = 0;
    switch (align & TA_CENTER) {
    case TA_RIGHT:
        dx = m_width;
        break;
    case TA_CENTER:
        dx = m_width / 2;
        break;
    default:
        break;
    }
    int dy = 0;
    switch (align & TA_BASELINE) {
    case TA_BOTTOM:
        dy = font.cellHeight();
        break;
    case TA_BASELINE:
        dy = font.ascent();
        break;
    default:
        break;
    }
    // Qt turns clockwise on the device for a positive angle.
    m_toDevice = QTransform::fromTranslate(-dx, -dy) * QTransform().rotate(-font.angle())
        * QTransform::fromTranslate(reference.x(), reference.y());
}

QPolygonF TextRun::box() const
{
    return m_toDevice.map(QPolygonF(QRectF(0, 0, m_width, m_font->cellHeight())));
}

QRect TextRun::bounds() const
{
    const QRectF exact = box().boundingRect();
    const QPoint topLeft(
        static_cast<int>(std::floor(exact.left() + 1e-9)), static_cast<int>(std::floor(exact.top() + 1e-9)));
    const QPoint end(static_cast<int>(std::ceil(exact.right() - 1e-9)),
        static_cast<int>(std::ceil(exact.bottom() - 1e-9)));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPointF TextRun::advance() const
{
    return m_toDevice.map(QPointF(m_width, 0)) - m_toDevice.map(QPointF(0, 0));
}

Spans TextRun::glyphSpans(const QRect& area) const
{
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter qt(&mask);
        qt.setRenderHint(QPainter::Antialiasing, false);
        qt.setRenderHint(QPainter::TextAntialiasing, false);
        qt.setTransform(m_toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        qt.setFont(m_font->font());
        qt.setPen(QColor(0, 0, 0, 255));
        qt.drawText(QPointF(0, m_font->ascent()), m_text);
    }
    Spans spans;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        int x = 0;
        while (x < mask.width()) {
            if (row[x] < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && row[x] >= 128)
                ++x;
            spans.push_back({y + area.top(), start + area.left(), x + area.left()});
        }
    }
    return spans;
}

void TextRun::draw(FigurePainter& painter, bool opaque, const std::optional<QRect>& clipBox) const
{
    const DcState& state = painter.dc().state;
    QRect limit = painter.limit();
    if (clipBox)
        limit &= *clipBox;
    if (limit.isEmpty())
        return;
    if (opaque) {
        const Spans cell = fillPolygons(centred(box()), {4}, false, limit);
        painter.paint(limitedTo(cell, clipBox), FillSource::solid(state.bkColor, painter.target().monochrome),
            kRopPatCopy);
    }
    if (m_text.isEmpty())
        return;
    // The glyphs may reach beyond the cell (italics, accents, underlines).
    const QRect ink = m_font->inkBounds(m_text).translated(0, m_font->ascent());
    const QRectF reach
        = QRectF(ink).united(QRectF(0, 0, m_width, m_font->cellHeight())).adjusted(-2, -2, 2, 2);
    const QRect area = m_toDevice.mapRect(reach).toAlignedRect() & limit;
    if (area.isEmpty())
        return;
    paintTextPixels(painter, glyphSpans(area), clipBox);
}

void paintTextPixels(FigurePainter& painter, Spans spans, const std::optional<QRect>& clipBox)
{
    const DcState& state = painter.dc().state;
    painter.paint(limitedTo(std::move(spans), clipBox),
        FillSource::solid(state.textColor, painter.target().monochrome), kRopPatCopy);
}

} // namespace win::detail
