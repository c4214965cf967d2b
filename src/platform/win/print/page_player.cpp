#include "win/print/page_player.h"

#include "win/gdi/drawing/figure_geometry.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/raster/figure_painter.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/device_font.h"
#include "win/gdi/text/text_run.h"

#include <QImage>
#include <QPainterPath>
#include <cmath>
#include <optional>

namespace win::detail {

namespace {

constexpr RopIndex kKeepDestination = 0xAA;

// What `rop` makes of white paper with `pattern` (a pen's or brush's
// colour) and `source`; none for the operation that keeps the paper.
std::optional<QColor> onPaper(uint32_t pattern, uint32_t source, RopIndex rop)
{
    if (rop == kKeepDestination)
        return std::nullopt;
    uint32_t pixel = kWhite;
    applyRopPixel(&pixel, source, pattern, rop);
    return QColor::fromRgb(pixel);
}

std::optional<QColor> onPaper(COLORREF color, RopIndex rop)
{
    return onPaper(pixelOf(color), kBlack, rop);
}

int mod8(long long value)
{
    const long long rest = value % 8;
    return static_cast<int>(rest < 0 ? rest + 8 : rest);
}

// The bands of a hatch over `area`, in device coordinates with pixel centres
// on whole numbers: each band holds exactly the centres of the pixels the
// hatch covers on its line (see raster/fill_source.h).
QPainterPath hatchBands(int style, POINT origin, const QRectF& area)
{
    const long long x0 = static_cast<long long>(std::floor(area.left())) - 1;
    const long long x1 = static_cast<long long>(std::ceil(area.right())) + 1;
    const long long y0 = static_cast<long long>(std::floor(area.top())) - 1;
    const long long y1 = static_cast<long long>(std::ceil(area.bottom())) + 1;
    QPainterPath bands;
    bands.setFillRule(Qt::WindingFill);
    const auto first = [](long long from, long long residue) { return from + mod8(residue - from); };
    const auto band = [&](double ax, double ay, double bx, double by, double cx, double cy, double dx,
                          double dy) {
        bands.addPolygon(QPolygonF({QPointF(ax, ay), QPointF(bx, by), QPointF(cx, cy), QPointF(dx, dy)}));
        bands.closeSubpath();
    };
    const bool horizontal = style == HS_HORIZONTAL || style == HS_CROSS;
    const bool vertical = style == HS_VERTICAL || style == HS_CROSS;
    const bool forward = style == HS_FDIAGONAL || style == HS_DIAGCROSS;
    const bool backward = style == HS_BDIAGONAL || style == HS_DIAGCROSS;
    const double w = static_cast<double>(x1 - x0);
    const double h = static_cast<double>(y1 - y0);
    if (horizontal) {
        for (long long y = first(y0, origin.y + 4LL); y <= y1; y += 8)
            bands.addRect(QRectF(static_cast<double>(x0), y - 0.5, w, 1));
    }
    if (vertical) {
        for (long long x = first(x0, origin.x + 4LL); x <= x1; x += 8)
            bands.addRect(QRectF(x - 0.5, static_cast<double>(y0), 1, h));
    }
    const double top = static_cast<double>(y0);
    const double bottom = static_cast<double>(y1);
    if (forward) {
        // Pixels with x - y = d: the band |X - Y - d| < 1/2.
        for (long long d = first(x0 - y1, static_cast<long long>(origin.x) - origin.y); d <= x1 - y0; d += 8)
            band(top + d - 0.5, top, top + d + 0.5, top, bottom + d + 0.5, bottom, bottom + d - 0.5, bottom);
    }
    if (backward) {
        // Pixels with x + y = s: the band |X + Y - s| < 1/2.
        for (long long s = first(x0 + y0, 7LL + origin.x + origin.y); s <= x1 + y1; s += 8)
            band(s - top - 0.5, top, s - top + 0.5, top, s - bottom + 0.5, bottom, s - bottom - 0.5, bottom);
    }
    return bands;
}

// An 8 x 8 (or any size) pattern's pixels as they come out on paper.
std::optional<QImage> patternTexture(const Brush& brush, const DrawAttributes& attributes, RopIndex rop)
{
    if (rop == kKeepDestination || brush.patternWidth <= 0 || brush.patternHeight <= 0)
        return std::nullopt;
    QImage texture(brush.patternWidth, brush.patternHeight, QImage::Format_RGB32);
    const uint32_t text = pixelOf(attributes.textColor);
    const uint32_t background = pixelOf(attributes.bkColor);
    for (int y = 0; y < brush.patternHeight; ++y) {
        for (int x = 0; x < brush.patternWidth; ++x) {
            uint32_t pixel = brush.pattern[static_cast<size_t>(y) * brush.patternWidth + x];
            if (brush.monochromePattern)
                pixel = (pixel & 0xFFFFFF) ? background : text;
            texture.setPixel(x, y, onPaper(pixel | kOpaque, kBlack, rop)->rgb());
        }
    }
    return texture;
}

// Parts of a point list one after the other, `counts` points each, as one
// path: lines through the points, or Bezier curves (a start, then three
// points a curve); closed when asked.
QPainterPath pathOfParts(
    const std::vector<QPoint>& points, const std::vector<int>& counts, bool closed, bool bezier)
{
    QPainterPath path;
    size_t offset = 0;
    for (const int count : counts) {
        const size_t end = std::min(points.size(), offset + static_cast<size_t>(std::max(0, count)));
        if (offset < end) {
            path.moveTo(points[offset]);
            size_t next = offset + 1;
            if (bezier) {
                for (; next + 2 < end; next += 3)
                    path.cubicTo(points[next], points[next + 1], points[next + 2]);
            } else {
                for (; next < end; ++next)
                    path.lineTo(points[next]);
            }
            if (closed)
                path.closeSubpath();
        }
        offset = end;
    }
    return path;
}

// Plays the items of one list; the painter's transform puts pixel centres on
// whole device coordinates unless an item says otherwise.
class Player {
public:
    Player(QPainter& painter, const QTransform& toPage, const QRect& bounds)
        : m_painter(painter)
        , m_toPage(toPage)
        , m_centred(QTransform::fromTranslate(0.5, 0.5) * toPage)
        , m_bounds(bounds)
    { }

    void play(const DisplayList& list)
    {
        std::optional<uint32_t> clip;
        for (const DisplayList::Record& record : list.records()) {
            if (clip != record.clip) {
                clipTo(list.clipOf(record));
                clip = record.clip;
            }
            m_attributes = &list.attributesOf(record);
            m_painter.setTransform(m_centred);
            std::visit([this](const auto& item) { draw(item); }, record.item);
        }
    }

private:
    void clipTo(const std::optional<QRegion>& clip)
    {
        m_painter.setTransform(m_toPage);
        m_painter.setClipRegion(clip ? *clip & QRegion(m_bounds) : QRegion(m_bounds));
    }

    RopIndex penRop() const { return ropIndexOfRop2(m_attributes->rop2); }
    bool penDraws() const
    {
        const Pen* pen = m_attributes->pen.get();
        return pen && pen->lineStyle != PS_NULL;
    }
    Qt::FillRule fillRule() const
    {
        return m_attributes->polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    }

    // The pen along the path; dashes on an opaque background have their
    // gaps in the background colour.
    void stroke(const QPainterPath& path)
    {
        if (!penDraws())
            return;
        const Pen& pen = *m_attributes->pen;
        const int width = m_attributes->penWidth;
        const std::optional<QColor> color = onPaper(pen.color, penRop());
        if (!color)
            return;
        const StrokeStyle style = penStrokeStyle(pen, width, true);
        QPen qpen(*color, width, Qt::SolidLine, style.cap, style.join);
        if (width <= 1) {
            // A one-pixel pen covers the pixels at both ends and every corner.
            qpen.setCapStyle(style.dashes.empty() ? Qt::SquareCap : Qt::FlatCap);
            qpen.setJoinStyle(Qt::MiterJoin);
        }
        if (!style.dashes.empty()) {
            if (m_attributes->bkMode == OPAQUE) {
                if (const std::optional<QColor> gaps = onPaper(m_attributes->bkColor, penRop())) {
                    QPen gapPen = qpen;
                    gapPen.setColor(*gaps);
                    m_painter.strokePath(path, gapPen);
                }
            }
            qpen.setDashPattern(QList<qreal>(style.dashes.begin(), style.dashes.end()));
        }
        m_painter.strokePath(path, qpen);
    }

    // The brush over the figure; hatch gaps in the background colour when
    // `opaqueGaps`.
    void fill(QPainterPath figure, const BrushRef& brush, bool opaqueGaps, RopIndex rop)
    {
        figure.setFillRule(fillRule());
        if (!brush) {
            // An operation that reads no pattern.
            if (const std::optional<QColor> color = onPaper(kBlack, kBlack, rop))
                m_painter.fillPath(figure, *color);
            return;
        }
        switch (brush->style) {
        case BS_SOLID:
            if (const std::optional<QColor> color = onPaper(brush->color, rop))
                m_painter.fillPath(figure, *color);
            break;
        case BS_HATCHED: {
            if (opaqueGaps) {
                if (const std::optional<QColor> gaps = onPaper(m_attributes->bkColor, rop))
                    m_painter.fillPath(figure, *gaps);
            }
            const std::optional<QColor> lines = onPaper(brush->color, rop);
            if (!lines)
                break;
            m_painter.save();
            m_painter.setClipPath(figure, Qt::IntersectClip);
            m_painter.fillPath(
                hatchBands(brush->hatch, m_attributes->brushOrigin, figure.boundingRect()), *lines);
            m_painter.restore();
            break;
        }
        case BS_PATTERN:
        case BS_DIBPATTERNPT:
            if (const std::optional<QImage> texture = patternTexture(*brush, *m_attributes, rop)) {
                QBrush tiles(*texture);
                // Texel (0, 0) covers the pixel at the brush origin.
                const POINT& origin = m_attributes->brushOrigin;
                tiles.setTransform(QTransform::fromTranslate(origin.x - 0.5, origin.y - 0.5));
                m_painter.fillPath(figure, tiles);
            }
            break;
        default:
            break;
        }
    }

    // A closed figure as the shape calls draw it: the brush inside, then
    // the pen along it.
    void fillAndStroke(const QPainterPath& figure)
    {
        fill(figure, m_attributes->brush, m_attributes->bkMode == OPAQUE, penRop());
        stroke(figure);
    }

    // The box a figure's path runs along: through the outline's pixel
    // centres with a pen, over the pixels the brush fills without one (the
    // box less its right column and bottom row).
    QRectF pathBox(const QRect& box) const
    {
        if (penDraws()) {
            const int width = m_attributes->penWidth;
            return penBox(box, width, penInsideFrame(m_attributes->pen.get(), width));
        }
        return QRectF(box.left() - 0.5, box.top() - 0.5, box.width() - 1, box.height() - 1);
    }

    void draw(const LinesItem& item) { stroke(pathOfParts(item.points, item.counts, false, item.bezier)); }

    void draw(const PolygonsItem& item) { fillAndStroke(pathOfParts(item.points, item.counts, true, false)); }

    void draw(const BoxItem& item)
    {
        if (item.box.isEmpty())
            return;
        const QRectF box = pathBox(item.box);
        QPainterPath path;
        switch (item.shape) {
        case BoxShape::Rectangle:
            path.addRect(box);
            break;
        case BoxShape::RoundRect:
            path.addRoundedRect(box, item.corner.width() / 2.0, item.corner.height() / 2.0);
            break;
        case BoxShape::Ellipse:
            path.addEllipse(box);
            break;
        }
        fillAndStroke(path);
    }

    void draw(const ArcItem& item)
    {
        if (item.box.isEmpty())
            return;
        const ArcGeometry arc
            = arcGeometry(item.box, item.towardsStart, item.towardsEnd, item.counterClockwise);
        const QRectF ellipse = pathBox(item.box);
        QPainterPath path;
        if (item.from) {
            path.moveTo(*item.from);
            addArc(path, ellipse, arc, false);
        } else {
            addArc(path, ellipse, arc, true);
        }
        if (item.shape == ArcShape::Arc) {
            stroke(path);
            return;
        }
        if (item.shape == ArcShape::Pie)
            path.lineTo(arc.centre);
        path.closeSubpath();
        fillAndStroke(path);
    }

    void draw(const PathItem& item)
    {
        QPainterPath path;
        for (const PathFigure& figure : item.figures) {
            if (figure.points.size() < 2)
                continue;
            path.moveTo(figure.points.front());
            for (size_t i = 1; i < figure.points.size(); ++i)
                path.lineTo(figure.points[i]);
            if (figure.closed || (item.fill && item.stroke))
                path.closeSubpath();
        }
        if (item.fill)
            fill(path, m_attributes->brush, m_attributes->bkMode == OPAQUE, penRop());
        if (item.stroke)
            stroke(path);
    }

    void draw(const AreaItem& item)
    {
        QPainterPath area;
        area.addRegion(item.area);
        fill(area.translated(-0.5, -0.5), item.brush, item.opaqueGaps, item.rop);
    }

    void draw(const PixelsItem& item)
    {
        for (size_t i = 0; i < item.points.size() && i < item.colors.size(); ++i) {
            const QPoint& point = item.points[i];
            m_painter.fillRect(
                QRectF(point.x() - 0.5, point.y() - 0.5, 1, 1), *onPaper(item.colors[i], kRopPatCopy));
        }
    }

    void draw(const TextItem& item)
    {
        const DeviceFont font(item.font, Mapping{});
        const QString text = drawnText(item.text.data(), static_cast<int>(item.text.size()));
        const TextRun run(font, text, item.reference, item.align);
        m_painter.save();
        m_painter.setTransform(m_toPage);
        if (item.clipBox)
            m_painter.setClipRect(*item.clipBox, Qt::IntersectClip);
        // Text never goes through the raster operation.
        if (item.opaque) {
            QPainterPath box;
            box.addPolygon(run.box());
            m_painter.fillPath(box, QColor::fromRgb(pixelOf(m_attributes->bkColor)));
        }
        m_painter.setTransform(run.toDevice() * m_toPage);
        m_painter.setFont(font.font());
        m_painter.setPen(QColor::fromRgb(pixelOf(m_attributes->textColor)));
        m_painter.drawText(QPointF(0, font.ascent()), text);
        m_painter.restore();
    }

    void draw(const ImageItem& item)
    {
        m_painter.setTransform(m_toPage);
        m_painter.drawImage(QRectF(item.target), item.image);
    }

    QPainter& m_painter;
    QTransform m_toPage;
    QTransform m_centred;
    QRect m_bounds;
    const DrawAttributes* m_attributes = nullptr;
};

} // namespace

void playDisplayList(
    const DisplayList& list, QPainter& painter, const QTransform& toPage, const QRect& bounds)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    Player(painter, toPage, bounds).play(list);
    painter.restore();
}

} // namespace win::detail
