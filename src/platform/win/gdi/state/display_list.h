// A display list: the drawing calls of a DC that keeps what it draws instead
// of drawing pixels, for a device that draws it later and elsewhere: a
// printer's page (print/), an enhanced metafile.
//
// What it keeps is independent of any surface: each item is one drawing
// call's figure in the DC's device coordinates, already through the DC's
// mapping (coordinate_mapping.h, the one conversion), with the objects and modes
// it was drawn with. Pixel centres lie on whole coordinates and boxes are
// device pixels [left, right) x [top, bottom), as everywhere in GDI. Items
// keep their kind (a rectangle stays a rectangle, an arc keeps its box and
// radial points, a text its string and font), so that a player can draw each
// as the vector figure it is, or write it as the matching metafile record.
//
// Pens, brushes and fonts are shared with the DC's objects: they never
// change once made, so the list holds them as they were when drawn, even if
// the program deletes them afterwards. Fonts are kept as descriptions in
// device pixels (deviceLogFont), which draw the same under any DC's identity
// mapping.
#pragma once

#include "win/gdi/objects/drawing_object_data.h"
#include "win/gdi/state/dc_state.h"
#include "win/gdi/text/fonts.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace win::detail {

// The DC's objects and modes a figure is drawn with.
struct DrawAttributes {
    PenRef pen;
    int penWidth = 1; // device pixels
    BrushRef brush;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int bkMode = 2; // OPAQUE
    int rop2 = 13; // R2_COPYPEN
    int polyFillMode = 1; // ALTERNATE
    POINT brushOrigin;

    bool operator==(const DrawAttributes& other) const;
};
DrawAttributes drawAttributesOf(const DcState& state);

// Open polylines drawn with the pen, one after the other, `counts` points
// each. Bezier lines hold their curves' points: a start, then three per
// curve.
struct LinesItem {
    std::vector<QPoint> points;
    std::vector<int> counts;
    bool bezier = false;
};

// Closed polygons: the brush fills them together by the fill mode, the pen
// outlines each.
struct PolygonsItem {
    std::vector<QPoint> points;
    std::vector<int> counts;
};

enum class BoxShape {
    Rectangle,
    RoundRect,
    Ellipse,
};
// A figure of its box: filled with the brush, outlined with the pen.
struct BoxItem {
    BoxShape shape = BoxShape::Rectangle;
    QRect box;
    QSize corner; // RoundRect: the corners' ellipse, device pixels
};

enum class ArcShape {
    Arc,
    Chord,
    Pie,
};
// A part of the ellipse in `box` from the line towards `towardsStart` to the
// line towards `towardsEnd` (see figure_geometry.h); an arc drawn on from
// the current position (ArcTo) starts with a line `from` there.
struct ArcItem {
    ArcShape shape = ArcShape::Arc;
    QRect box;
    QPoint towardsStart;
    QPoint towardsEnd;
    bool counterClockwise = true;
    std::optional<QPoint> from;
};

// A finished path: its figures filled with the brush, stroked with the pen,
// or both (then every figure counts as closed).
struct PathItem {
    std::vector<PathFigure> figures;
    bool fill = false;
    bool stroke = false;
};

// Device pixels painted through a ternary raster operation with a brush (or
// none, for operations that read no pattern); hatch gaps take the
// background colour when `opaqueGaps`.
struct AreaItem {
    QRegion area;
    BrushRef brush;
    bool opaqueGaps = true;
    RopIndex rop = 0xF0; // PATCOPY
};

// Single pixels, each in its colour.
struct PixelsItem {
    std::vector<QPoint> points;
    std::vector<COLORREF> colors;
};

// One line of text at its reference point, placed by the TA_ bits of
// `align`, in the text colour; with `opaque` its box in the background
// colour first. The font is in device pixels; `clipBox` limits the glyphs.
struct TextItem {
    std::string text; // UTF-8, as the call gave it
    QPoint reference;
    UINT align = 0;
    LOGFONTA font;
    bool opaque = false;
    std::optional<QRect> clipBox;
};

// A picture stretched onto the device pixels of `target`: what a blit
// leaves there, already mirrored where the call mirrors.
struct ImageItem {
    QImage image; // QImage::Format_RGB32
    QRect target;
};

using DisplayItem = std::variant<LinesItem, PolygonsItem, BoxItem, ArcItem, PathItem, AreaItem, PixelsItem,
    TextItem, ImageItem>;

class DisplayList {
public:
    struct Record {
        uint32_t attributes = 0;
        uint32_t clip = 0;
        DisplayItem item;
    };

    // The item as the DC draws it now: with these attributes, clipped to
    // `clip` (device pixels; none: the whole device).
    void add(const DrawAttributes& attributes, const std::optional<QRegion>& clip, DisplayItem item);

    const std::vector<Record>& records() const { return m_records; }
    const DrawAttributes& attributesOf(const Record& record) const { return m_attributes[record.attributes]; }
    const std::optional<QRegion>& clipOf(const Record& record) const { return m_clips[record.clip]; }
    bool empty() const { return m_records.empty(); }
    void clear();

private:
    std::vector<Record> m_records;
    // Attributes and clips in the order they came into force: a record names
    // the ones it is drawn with, which change far less often than figures.
    std::vector<DrawAttributes> m_attributes;
    std::vector<std::optional<QRegion>> m_clips;
};

} // namespace win::detail
