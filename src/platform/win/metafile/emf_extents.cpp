#include "win/metafile/emf_extents.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/text/device_font.h"
#include "win/gdi/text/text_output.h"
#include "win/gdi/text/text_run.h"

#include <algorithm>

namespace win::detail {

namespace {

// What a pen of `width` pixels adds around its line.
QRect widened(const QRect& rect, int width)
{
    const int half = std::max(0, width / 2);
    return rect.adjusted(-half, -half, half, half);
}

class ItemExtent {
public:
    explicit ItemExtent(const DrawAttributes& attributes)
        : m_penWidth(attributes.pen && attributes.pen->lineStyle != PS_NULL ? attributes.penWidth : 0)
    { }

    QRect operator()(const LinesItem& item) const { return widened(boundsOfPoints(item.points), m_penWidth); }
    QRect operator()(const PolygonsItem& item) const
    {
        return widened(boundsOfPoints(item.points), m_penWidth);
    }
    QRect operator()(const BoxItem& item) const { return item.box; }
    QRect operator()(const ArcItem& item) const
    {
        QRect extent = item.box;
        if (item.from)
            extent |= QRect(*item.from, QSize(1, 1));
        return widened(extent, m_penWidth);
    }
    QRect operator()(const PathItem& item) const
    {
        QRect extent;
        for (const PathFigure& figure : item.figures)
            extent |= boundsOfPoints(figure.points);
        return widened(extent, item.stroke ? m_penWidth : 0);
    }
    QRect operator()(const AreaItem& item) const { return item.area.boundingRect(); }
    QRect operator()(const PixelsItem& item) const { return boundsOfPoints(item.points); }
    QRect operator()(const TextItem& item) const
    {
        const DeviceFont font(item.font, Mapping{});
        const TextRun run(font, drawnText(item.text.data(), static_cast<int>(item.text.size())),
            item.reference, item.align);
        const QRect extent = run.bounds();
        return item.clipBox ? extent & *item.clipBox : extent;
    }
    QRect operator()(const ImageItem& item) const { return item.target; }

private:
    int m_penWidth = 0;
};

} // namespace

QRect boundsOfPoints(const std::vector<QPoint>& points)
{
    if (points.empty())
        return {};
    int left = points.front().x();
    int right = left;
    int top = points.front().y();
    int bottom = top;
    for (const QPoint& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect extentOf(const DisplayList& list, const DisplayList::Record& record)
{
    QRect extent = std::visit(ItemExtent(list.attributesOf(record)), record.item);
    if (const std::optional<QRegion>& clip = list.clipOf(record))
        extent &= clip->boundingRect();
    return extent;
}

std::optional<QRect> drawnBounds(const DisplayList& list)
{
    std::optional<QRect> drawn;
    for (const DisplayList::Record& record : list.records()) {
        const QRect extent = extentOf(list, record);
        if (!extent.isEmpty())
            drawn = drawn ? *drawn | extent : extent;
    }
    return drawn;
}

} // namespace win::detail
