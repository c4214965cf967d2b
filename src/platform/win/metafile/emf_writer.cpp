/*
 * Turns a display list into enhanced metafile bytes. The header is written first, with the union
 * of all drawn extents. For each record the writer changes the clip when its id differs, points at
 * the record's attributes and extent, and dispatches on the item type to a write overload. EMR_EOF
 * closes the file, and then the byte, record and handle counts are patched into the header. State
 * records are written only when a value differs from the last one written, starting from a playing
 * DC's defaults. Pens, brushes and fonts go through select, which skips repeats, allocates table
 * slots and deletes the object it replaces.
 */
#include "win/metafile/emf_writer.h"

#include "win/gdi/drawing/blits.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/gdi_state.h"
#include "win/gdi/text/device_font.h"
#include "win/gdi/text/text_output.h"
#include "win/gdi/text/text_run.h"
#include "win/metafile/emf_extents.h"
#include "win/metafile/emf_record_bytes.h"
#include "win/metafile/emf_records.h"

#include <QFontMetricsF>
#include <QString>
#include <array>
#include <cmath>
#include <cstring>

namespace win::detail {

namespace {

constexpr uint32_t kEmfRgnCopy = 5;
constexpr uint32_t AD_COUNTERCLOCKWISE = 1;
constexpr uint32_t AD_CLOCKWISE = 2;
constexpr uint32_t kTransparent = 1;
constexpr uint32_t kEmfOpaque = 2;
// Stock objects a playing DC starts with.
constexpr uint32_t kWhiteBrush = 0;
constexpr uint32_t kNullBrush = 5;
constexpr uint32_t kWhitePen = 6;
constexpr uint32_t kBlackPen = 7;
constexpr uint32_t kNullPen = 8;
constexpr uint32_t kSystemFont = 13;

// Gives the full raster code for the known pattern operations, matched by their index byte (bits
// 16 to 23); any other index is put in that byte with the low bits zero.
uint32_t ropCodeOf(RopIndex index)
{
    static constexpr std::array<DWORD, 6> known{
        PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, PATPAINT};
    for (const DWORD code : known) {
        if ((code >> 16 & 0xFF) == index)
            return code;
    }
    // Players read the operation from its index byte.
    return static_cast<uint32_t>(index) << 16;
}

class Writer {
public:
    explicit Writer(const EnhMetaFileHeader& header)
        : m_header(header)
    {
        GdiState& gdi = gdiState();
        // Records by pointer which Brush and Pen objects are the GDI layer's stock ones, so that
        // selecting one writes its stock number instead of creating an object; a stock number
        // objectAs does not give as that kind is left out.
        for (uint32_t index = kWhiteBrush; index <= kNullBrush; ++index) {
            if (const BrushRef* brush = objectAs<BrushRef>(gdi, gdi.stock(static_cast<int>(index))))
                m_stockBrushes.push_back({brush->get(), index});
        }
        for (uint32_t index = kWhitePen; index <= kNullPen; ++index) {
            if (const PenRef* pen = objectAs<PenRef>(gdi, gdi.stock(static_cast<int>(index))))
                m_stockPens.push_back({pen->get(), index});
        }
    }

    std::vector<uint8_t> write(const DisplayList& list)
    {
        // Extents are computed up front, because the header's bounds and frame come before every
        // other record.
        writeHeader(drawnBounds(list));
        for (const DisplayList::Record& record : list.records()) {
            if (record.clip != m_clip) {
                // A playing DC starts without clip.
                if (m_clip || list.clipOf(record))
                    selectClip(list.clipOf(record));
                m_clip = record.clip;
            }
            // The write overloads read these two members instead of taking them as arguments, so
            // both must be set before the dispatch.
            m_attributes = &list.attributesOf(record);
            m_extent = extentOf(list, record);
            std::visit([this](const auto& item) { write(item); }, record.item);
        }
        writeEof();
        RecordBytes& out = m_out;
        // Patched after EMR_EOF so that the totals include it; records() counts every begin, the
        // header's included.
        out.put32(emf::header::kBytes, static_cast<uint32_t>(out.size()));
        out.put32(emf::header::kRecords, out.records());
        // Slot 0 is reserved, hence the + 1; only the low 16 bits are stored, because the field is
        // 16 bits wide.
        const uint32_t handles = static_cast<uint32_t>(m_slots.size()) + 1;
        out.bytes()[emf::header::kHandles] = static_cast<uint8_t>(handles);
        out.bytes()[emf::header::kHandles + 1] = static_cast<uint8_t>(handles >> 8);
        return std::move(out.bytes());
    }

private:
    enum Kind { PenKind, BrushKind, FontKind, KindCount };

    // The object a kind has selected: a stock object, or a slot of the
    // file's table made by a record of `type` with `body`.
    struct Selected {
        bool stock = true;
        uint32_t index = 0;
        uint32_t type = 0;
        std::vector<uint8_t> body;
    };

    void writeHeader(const std::optional<QRect>& drawn)
    {
        const std::u16string description = utf16Of(m_header.description);
        const size_t start = m_out.begin(emf::EMR_HEADER);
        // An empty list gets the empty bounds form (0, 0, -1, -1) from RecordBytes::bounds.
        m_out.bounds(drawn.value_or(QRect()));
        // A frame given in the header takes precedence over one derived from the drawn pixels.
        const RECT frame = m_header.frame.value_or(frameOf(drawn));
        m_out.i32(frame.left);
        m_out.i32(frame.top);
        m_out.i32(frame.right);
        m_out.i32(frame.bottom);
        m_out.u32(emf::kSignature);
        m_out.u32(emf::kVersion);
        m_out.u32(0); // bytes, at the end
        m_out.u32(0); // records, at the end
        m_out.u16(1); // handles, at the end
        m_out.u16(0);
        m_out.u32(static_cast<uint32_t>(description.size()));
        // The description starts right after the 108-byte fixed part, which is the extended form
        // with micrometres; without a description the offset is 0.
        m_out.u32(description.empty() ? 0 : emf::header::kExtension2Size);
        m_out.u32(0); // palette entries
        m_out.i32(m_header.devicePixels.width());
        m_out.i32(m_header.devicePixels.height());
        m_out.i32(m_header.deviceMillimetres.width());
        m_out.i32(m_header.deviceMillimetres.height());
        m_out.u32(0); // pixel format
        m_out.u32(0);
        m_out.u32(0); // OpenGL
        // Micrometres are derived as the millimetre size times 1000.
        m_out.i32(m_header.deviceMillimetres.width() * 1000);
        m_out.i32(m_header.deviceMillimetres.height() * 1000);
        // The units are written right at the offset given above; end() then pads the record to 4
        // bytes.
        for (const char16_t unit : description)
            m_out.u16(unit);
        m_out.end(start);
    }

    // Hundredths of a millimetre of the drawn pixels, inclusive.
    RECT frameOf(const std::optional<QRect>& drawn) const
    {
        if (!drawn)
            return {0, 0, 0, 0};
        // Each axis divides 100 by pixels per millimetre to get hundredths of a millimetre per
        // pixel.
        const double perX
            = 100 / pixelsPerMillimetre(m_header.devicePixels.width(), m_header.deviceMillimetres.width());
        const double perY
            = 100 / pixelsPerMillimetre(m_header.devicePixels.height(), m_header.deviceMillimetres.height());
        const auto scaled
            = [](int pixels, double per) { return static_cast<LONG>(std::lround(pixels * per)); };
        // Right and bottom are scaled one past the last pixel and then stepped back, so the frame
        // covers that pixel in full: at 96 pixels per 25.4 mm, pixels 0 to 95 give 0 to 2540 - 1 =
        // 2539.
        return {scaled(drawn->left(), perX), scaled(drawn->top(), perY), scaled(drawn->right() + 1, perX) - 1,
            scaled(drawn->bottom() + 1, perY) - 1};
    }

    void writeEof()
    {
        const size_t start = m_out.begin(emf::EMR_EOF);
        // The palette count is 0 and its offset 16; the last field repeats the record's size of 20
        // bytes, which is type, size and these three fields.
        m_out.u32(0);
        m_out.u32(16);
        m_out.u32(20);
        m_out.end(start);
    }

    // ---- state records, each only when its value changes

    void setValue(uint32_t type, uint32_t& current, uint32_t value)
    {
        // Because the comparison is with the last written value, a first call that matches the
        // playing DC's default writes nothing.
        if (current == value)
            return;
        current = value;
        const size_t start = m_out.begin(type);
        m_out.u32(value);
        m_out.end(start);
    }

    void applyModes()
    {
        const DrawAttributes& a = *m_attributes;
        // Colours are masked to 24 bits before the comparison, so a change only in the top byte
        // writes nothing.
        setValue(emf::EMR_SETBKCOLOR, m_bkColor, a.bkColor & 0xFFFFFF);
        setValue(emf::EMR_SETTEXTCOLOR, m_textColor, a.textColor & 0xFFFFFF);
        setValue(emf::EMR_SETBKMODE, m_bkMode, static_cast<uint32_t>(a.bkMode));
        setValue(emf::EMR_SETROP2, m_rop2, static_cast<uint32_t>(a.rop2));
        setValue(emf::EMR_SETPOLYFILLMODE, m_polyFillMode, static_cast<uint32_t>(a.polyFillMode));
        // The origin starts at (0, 0), the default QPoint.
        if (a.brushOrigin.x != m_brushOrigin.x() || a.brushOrigin.y != m_brushOrigin.y()) {
            m_brushOrigin = QPoint(a.brushOrigin.x, a.brushOrigin.y);
            const size_t start = m_out.begin(emf::EMR_SETBRUSHORGEX);
            m_out.point(m_brushOrigin);
            m_out.end(start);
        }
    }

    // The attributes' pen, brush and modes, for figures.
    void applyFigureAttributes()
    {
        applyModes();
        selectPen(m_attributes->pen, m_attributes->penWidth);
        selectBrush(m_attributes->brush);
    }

    // ---- objects

    uint32_t freeSlot()
    {
        // The lowest freed slot is reused before the table grows; indexes are 1-based, so vector
        // position i is index i + 1.
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (!m_slots[i]) {
                m_slots[i] = true;
                return static_cast<uint32_t>(i + 1);
            }
        }
        m_slots.push_back(true);
        return static_cast<uint32_t>(m_slots.size());
    }

    void selectRecord(uint32_t index)
    {
        const size_t start = m_out.begin(emf::EMR_SELECTOBJECT);
        m_out.u32(index);
        m_out.end(start);
    }

    // Selects the object: a stock one by its number, or one of `type` and
    // `body`, made unless the kind has it selected already. The object it
    // replaces is deleted, so the table stays as small as what is selected.
    void select(Kind kind, std::optional<uint32_t> stock, uint32_t type, std::vector<uint8_t> body)
    {
        Selected& current = m_selected[kind];
        Selected next;
        // A stock object needs only SELECTOBJECT with the stock bit set; a made object is created
        // in a fresh slot, with the slot index as the record's first field, and then selected.
        if (stock) {
            if (current.stock && current.index == *stock)
                return;
            next.index = *stock;
            selectRecord(emf::kStockObject | *stock);
        } else {
            // The same type with byte-for-byte equal body bytes counts as the same object, so
            // nothing is written.
            if (!current.stock && current.type == type && current.body == body)
                return;
            next.stock = false;
            next.index = freeSlot();
            next.type = type;
            const size_t start = m_out.begin(type);
            m_out.u32(next.index);
            m_out.append(body);
            m_out.end(start);
            next.body = std::move(body);
            selectRecord(next.index);
        }
        // The delete comes after the new selection, so the old object is no longer selected when
        // it is removed; its slot is then free for the next creation.
        if (!current.stock) {
            const size_t start = m_out.begin(emf::EMR_DELETEOBJECT);
            m_out.u32(current.index);
            m_out.end(start);
            // current.index is 1-based.
            m_slots[current.index - 1] = false;
        }
        current = std::move(next);
    }

    // Selects the stock object the table holds for `object`; false when it
    // holds none.
    template<typename Object>
    bool selectStock(
        Kind kind, const std::vector<std::pair<const Object*, uint32_t>>& table, const Object* object)
    {
        for (const auto& [stock, index] : table) {
            if (stock == object) {
                select(kind, index, 0, {});
                return true;
            }
        }
        return false;
    }

    void selectPen(const PenRef& pen, int width)
    {
        // A missing pen selects the stock null pen.
        if (!pen) {
            select(PenKind, kNullPen, 0, {});
            return;
        }
        if (selectStock(PenKind, m_stockPens, pen.get()))
            return;
        RecordBytes body;
        // style gathers the line style, end cap, join and geometric flag; only the extended form
        // uses it.
        int style = pen->lineStyle | pen->endCap | pen->join | (pen->geometric ? PS_GEOMETRIC : 0);
        if (!pen->extended) {
            // Readers draw a cosmetic pen one pixel wide, whatever its width:
            // a wider one says it is geometric, as GDI makes it.
            const int penWidth = pen->width == 0 ? 0 : width;
            // A pen width of 0 stays 0; otherwise the drawn width from the attributes is written
            // instead of the pen's own width, with 0 as the unused second component.
            body.u32(static_cast<uint32_t>(pen->lineStyle | (penWidth > 1 ? PS_GEOMETRIC : 0)));
            body.i32(penWidth);
            body.i32(0);
            body.u32(pen->color & 0xFFFFFF);
            select(PenKind, std::nullopt, emf::EMR_CREATEPEN, std::move(body.bytes()));
            return;
        }
        // Without its dash lengths, a user style is drawn solid.
        if (pen->lineStyle == PS_USERSTYLE)
            style &= ~PS_STYLE_MASK;
        // Only hatched and null pen brushes carry over; any other brush style is written as solid
        // in the pen's colour.
        const UINT brushStyle
            = pen->brushStyle == BS_HATCHED || pen->brushStyle == BS_NULL ? pen->brushStyle : BS_SOLID;
        // The four pattern place fields are zero, which the reader's checkDibAt accepts as a pen
        // without a bitmap.
        body.zeros(16); // no pattern bitmap
        body.u32(static_cast<uint32_t>(style));
        // A cosmetic extended pen is written 1 unit wide.
        body.i32(pen->geometric ? width : 1);
        body.u32(brushStyle);
        body.u32(pen->color & 0xFFFFFF);
        body.u32(brushStyle == BS_HATCHED ? static_cast<uint32_t>(pen->brushHatch) : 0);
        body.u32(0); // no style entries
        select(PenKind, std::nullopt, emf::EMR_EXTCREATEPEN, std::move(body.bytes()));
    }

    void selectBrush(const BrushRef& brush)
    {
        // A missing brush, or one of null style, selects the stock null brush.
        if (!brush || brush->style == BS_NULL) {
            select(BrushKind, kNullBrush, 0, {});
            return;
        }
        if (selectStock(BrushKind, m_stockBrushes, brush.get()))
            return;
        RecordBytes body;
        // A pattern with a zero side falls through to the plain form below, which writes pattern
        // styles as BS_NULL.
        if (brush && (brush->style == BS_PATTERN || brush->style == BS_DIBPATTERNPT)
            && brush->patternWidth > 0 && brush->patternHeight > 0) {
            // A monochrome pattern takes the colours it is drawn with now.
            std::vector<uint32_t> pixels = brush->pattern;
            if (brush->monochromePattern) {
                // Set pixels take the background colour and clear ones the text colour, both from
                // the current record's attributes; different colours give a different body, and so
                // a new brush.
                for (uint32_t& pixel : pixels)
                    pixel = pixelOf((pixel & 0xFFFFFF) ? m_attributes->bkColor : m_attributes->textColor);
            }
            // Offsets count from the record's start: type, size, slot index and these five fields
            // fill 32 bytes, so the header sits at 32 and the bits at 72.
            constexpr uint32_t offBmi = 32;
            body.u32(0); // DIB_RGB_COLORS
            body.u32(offBmi);
            body.u32(kBitmapInfoHeaderSize);
            body.u32(offBmi + kBitmapInfoHeaderSize);
            body.u32(static_cast<uint32_t>(dibBitsSize(brush->patternWidth, brush->patternHeight)));
            // The pattern's pixels are packed, so its stride equals its width.
            appendDib(body, pixels.data(), brush->patternWidth, brush->patternHeight, brush->patternWidth);
            select(BrushKind, std::nullopt, emf::EMR_CREATEDIBPATTERNBRUSHPT, std::move(body.bytes()));
            return;
        }
        const UINT style = brush->style == BS_SOLID || brush->style == BS_HATCHED ? brush->style : BS_NULL;
        body.u32(style);
        body.u32(brush->color & 0xFFFFFF);
        body.u32(style == BS_HATCHED ? static_cast<uint32_t>(brush->hatch) : 0);
        select(BrushKind, std::nullopt, emf::EMR_CREATEBRUSHINDIRECT, std::move(body.bytes()));
    }

    void selectFont(const LOGFONTA& font)
    {
        // Writes LOGFONTW followed by zeroed extended fields; select skips both records when the
        // last font's bytes are the same.
        RecordBytes body;
        body.i32(font.lfHeight);
        body.i32(font.lfWidth);
        body.i32(font.lfEscapement);
        body.i32(font.lfOrientation);
        body.i32(font.lfWeight);
        for (const BYTE byte : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                 font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
            body.u8(byte);
        // The face name may lack a terminator, so strnlen limits it to LF_FACESIZE bytes.
        const std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
        std::u16string face16 = utf16Of(face);
        // The UTF-16 face is cut or zero-padded to 31 units, and the u16(0) after it leaves the
        // 32-unit field always terminated.
        face16.resize(LF_FACESIZE - 1);
        for (const char16_t unit : face16)
            body.u16(unit);
        body.u16(0);
        // The panose form that follows: full name, style, version, style
        // size, match, reserved, vendor, culture, panose, padding.
        body.zeros(64 * 2 + 32 * 2 + 6 * 4 + 10 + 2);
        select(FontKind, std::nullopt, emf::EMR_EXTCREATEFONTINDIRECTW, std::move(body.bytes()));
    }

    // ---- clip

    void regionData(const QRegion& region)
    {
        // Writes the 32-byte RGNDATAHEADER: its size, the rectangle type, the count, the
        // rectangles' byte size and the bounding box, each box with exclusive right and bottom.
        const uint32_t count = static_cast<uint32_t>(region.rectCount());
        m_out.u32(32);
        m_out.u32(emf::RDH_RECTANGLES);
        m_out.u32(count);
        m_out.u32(count * 16);
        m_out.box(region.boundingRect());
        for (const QRect& rect : region)
            m_out.box(rect);
    }

    void selectClip(const std::optional<QRegion>& clip)
    {
        const size_t start = m_out.begin(emf::EMR_EXTSELECTCLIPRGN);
        // The length matches what regionData writes, 32 bytes plus 16 per rectangle; a length of 0
        // with no data, under RGN_COPY, removes the clip.
        m_out.u32(clip ? 32 + static_cast<uint32_t>(clip->rectCount()) * 16 : 0);
        m_out.u32(kEmfRgnCopy);
        if (clip)
            regionData(*clip);
        m_out.end(start);
    }

    // ---- figures

    // One record of points: the 16-bit kind when every coordinate fits.
    void pointsRecord(uint32_t type16, uint32_t type32, const std::vector<QPoint>& points, size_t first,
        size_t count, const QRect& extent)
    {
        // The slice is copied so that fits16 checks only these points.
        const std::vector<QPoint> part(points.begin() + static_cast<ptrdiff_t>(first),
            points.begin() + static_cast<ptrdiff_t>(first + count));
        // One width serves the whole record: a single coordinate beyond 16 bits selects the 32-bit
        // type for every point.
        const bool small = fits16(part);
        const size_t start = m_out.begin(small ? type16 : type32);
        m_out.bounds(extent);
        m_out.u32(static_cast<uint32_t>(count));
        for (const QPoint& point : part) {
            if (small) {
                m_out.i16(point.x());
                m_out.i16(point.y());
            } else {
                m_out.point(point);
            }
        }
        m_out.end(start);
    }

    void polyPolyRecord(
        uint32_t type16, uint32_t type32, const std::vector<QPoint>& points, const std::vector<int>& counts)
    {
        // The counts are written as 32-bit values in both forms; only the points shrink.
        const bool small = fits16(points);
        const size_t start = m_out.begin(small ? type16 : type32);
        m_out.bounds(m_extent);
        m_out.u32(static_cast<uint32_t>(counts.size()));
        m_out.u32(static_cast<uint32_t>(points.size()));
        for (const int count : counts)
            m_out.u32(static_cast<uint32_t>(count));
        for (const QPoint& point : points) {
            if (small) {
                m_out.i16(point.x());
                m_out.i16(point.y());
            } else {
                m_out.point(point);
            }
        }
        m_out.end(start);
    }

    // The parts of a point list that the counts really cover.
    static std::vector<int> validCounts(const std::vector<QPoint>& points, const std::vector<int>& counts)
    {
        // Stops at the first count that is zero, negative or would run past the points, and drops
        // every later count: 5 points with counts 2, 4, 1 keep only 2.
        std::vector<int> valid;
        size_t used = 0;
        for (const int count : counts) {
            if (count <= 0 || used + static_cast<size_t>(count) > points.size())
                break;
            valid.push_back(count);
            used += static_cast<size_t>(count);
        }
        return valid;
    }

    void write(const LinesItem& item)
    {
        applyFigureAttributes();
        const std::vector<int> counts = validCounts(item.points, item.counts);
        // The record types include no poly-poly Bezier, so Beziers go out as one record per
        // figure, and so does a single polyline; several polylines share one POLYPOLYLINE.
        if (item.bezier || counts.size() == 1) {
            size_t first = 0;
            for (const int count : counts) {
                const uint32_t type16 = item.bezier ? emf::EMR_POLYBEZIER16 : emf::EMR_POLYLINE16;
                const uint32_t type32 = item.bezier ? emf::EMR_POLYBEZIER : emf::EMR_POLYLINE;
                // Each figure's record gets the whole item's extent as its bounds.
                pointsRecord(type16, type32, item.points, first, static_cast<size_t>(count), m_extent);
                first += static_cast<size_t>(count);
            }
            return;
        }
        if (!counts.empty())
            polyPolyRecord(
                emf::EMR_POLYPOLYLINE16, emf::EMR_POLYPOLYLINE, usedPoints(item.points, counts), counts);
    }

    static std::vector<QPoint> usedPoints(const std::vector<QPoint>& points, const std::vector<int>& counts)
    {
        // Drops the points beyond the valid counts, so the record's point total equals the sum of
        // its counts.
        size_t used = 0;
        for (const int count : counts)
            used += static_cast<size_t>(count);
        return std::vector<QPoint>(points.begin(), points.begin() + static_cast<ptrdiff_t>(used));
    }

    void write(const PolygonsItem& item)
    {
        applyFigureAttributes();
        const std::vector<int> counts = validCounts(item.points, item.counts);
        if (counts.size() == 1)
            pointsRecord(emf::EMR_POLYGON16, emf::EMR_POLYGON, item.points, 0, static_cast<size_t>(counts[0]),
                m_extent);
        else if (!counts.empty())
            polyPolyRecord(
                emf::EMR_POLYPOLYGON16, emf::EMR_POLYPOLYGON, usedPoints(item.points, counts), counts);
    }

    void write(const BoxItem& item)
    {
        applyFigureAttributes();
        const uint32_t type = item.shape == BoxShape::Rectangle ? emf::EMR_RECTANGLE
            : item.shape == BoxShape::Ellipse                   ? emf::EMR_ELLIPSE
                                                                : emf::EMR_ROUNDRECT;
        const size_t start = m_out.begin(type);
        // box writes exclusive right and bottom.
        m_out.box(item.box);
        if (item.shape == BoxShape::RoundRect) {
            m_out.i32(item.corner.width());
            m_out.i32(item.corner.height());
        }
        m_out.end(start);
    }

    void moveTo(const QPoint& point)
    {
        const size_t start = m_out.begin(emf::EMR_MOVETOEX);
        m_out.point(point);
        m_out.end(start);
    }

    void write(const ArcItem& item)
    {
        applyFigureAttributes();
        // The arc direction is written before the arc record, and only when it changes.
        setValue(emf::EMR_SETARCDIRECTION, m_arcDirection,
            item.counterClockwise ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE);
        uint32_t type = item.shape == ArcShape::Arc ? emf::EMR_ARC
            : item.shape == ArcShape::Chord         ? emf::EMR_CHORD
                                                    : emf::EMR_PIE;
        // An arc that continues from a point becomes ARCTO after a MOVETOEX to that point; chords
        // and pies ignore `from`.
        if (item.from && item.shape == ArcShape::Arc) {
            moveTo(*item.from);
            type = emf::EMR_ARCTO;
        }
        const size_t start = m_out.begin(type);
        m_out.box(item.box);
        m_out.point(item.towardsStart);
        m_out.point(item.towardsEnd);
        m_out.end(start);
    }

    void write(const PathItem& item)
    {
        // A path with neither fill nor stroke writes nothing, not even its attributes.
        if (!item.fill && !item.stroke)
            return;
        applyFigureAttributes();
        // BEGINPATH, CLOSEFIGURE and ENDPATH carry only their type and size.
        m_out.end(m_out.begin(emf::EMR_BEGINPATH));
        for (const PathFigure& figure : item.figures) {
            if (figure.points.empty())
                continue;
            moveTo(figure.points.front());
            // The points after the first become one POLYLINETO from the current position, bounded
            // by the figure's own points.
            if (figure.points.size() > 1)
                pointsRecord(emf::EMR_POLYLINETO16, emf::EMR_POLYLINETO, figure.points, 1,
                    figure.points.size() - 1, boundsOfPoints(figure.points));
            // Every figure is closed when the path is both filled and stroked; otherwise only
            // figures marked closed are.
            if (figure.closed || (item.fill && item.stroke))
                m_out.end(m_out.begin(emf::EMR_CLOSEFIGURE));
        }
        m_out.end(m_out.begin(emf::EMR_ENDPATH));
        const uint32_t type = item.fill && item.stroke ? emf::EMR_STROKEANDFILLPATH
            : item.fill                                ? emf::EMR_FILLPATH
                                                       : emf::EMR_STROKEPATH;
        const size_t start = m_out.begin(type);
        // The bounds of the final record is the item's extent; the points themselves went into the
        // path records.
        m_out.bounds(m_extent);
        m_out.end(start);
    }

    void write(const AreaItem& item)
    {
        if (item.area.isEmpty())
            return;
        applyModes();
        // The item's own gap mode overrides the one applyModes set from the attributes.
        setValue(emf::EMR_SETBKMODE, m_bkMode, item.opaqueGaps ? kEmfOpaque : kTransparent);
        // One pattern blit per rectangle, not FILLRGN: the readers we check
        // against (emf2svg, libEMF) skip FILLRGN but draw blits.
        if (item.brush)
            selectBrush(item.brush);
        const uint32_t rop = ropCodeOf(item.rop);
        // Each rectangle becomes a BITBLT with the raster code, an identity source transform and
        // no source bitmap, so only the pattern and the destination take part.
        for (const QRect& rect : item.area) {
            const size_t start = m_out.begin(emf::EMR_BITBLT);
            // bounds is inclusive, while the width and height that follow describe the same
            // rectangle.
            m_out.bounds(rect);
            m_out.i32(rect.left());
            m_out.i32(rect.top());
            m_out.i32(rect.width());
            m_out.i32(rect.height());
            m_out.u32(rop);
            m_out.i32(0);
            m_out.i32(0);
            for (const float value : {1.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F})
                m_out.f32(value);
            m_out.zeros(6 * 4); // background colour, usage, no source bitmap
            m_out.end(start);
        }
    }

    void write(const PixelsItem& item)
    {
        // Pairs points with colours up to the end of the shorter list.
        for (size_t i = 0; i < item.points.size() && i < item.colors.size(); ++i) {
            const size_t start = m_out.begin(emf::EMR_SETPIXELV);
            m_out.point(item.points[i]);
            m_out.u32(item.colors[i] & 0xFFFFFF);
            m_out.end(start);
        }
    }

    void write(const TextItem& item)
    {
        applyModes();
        setValue(emf::EMR_SETBKMODE, m_bkMode, item.opaque ? kEmfOpaque : kTransparent);
        // TA_UPDATECP is cleared, so the reference point written below is where the text is
        // placed.
        setValue(emf::EMR_SETTEXTALIGN, m_textAlign, item.align & ~UINT{TA_UPDATECP});
        selectFont(item.font);
        const QString text = drawnText(item.text.data(), static_cast<int>(item.text.size()));
        const DeviceFont font(item.font, Mapping{});
        const QFontMetricsF metrics(font.font());
        uint32_t options = 0;
        QRect rect;
        if (item.opaque) {
            options |= emf::ETO_OPAQUE;
            // An opaque box is the text run's bounds; with a clip box as well, their intersection
            // is written.
            rect = TextRun(font, text, item.reference, item.align).bounds();
        }
        if (item.clipBox) {
            options |= emf::ETO_CLIPPED;
            rect = item.opaque ? rect & *item.clipBox : *item.clipBox;
        }
        const uint32_t count = static_cast<uint32_t>(text.size());
        const uint32_t stringOffset = 76;
        // The advances follow the UTF-16 string padded to 4 bytes: 3 units take 6 bytes, rounded
        // up to 8, so the advances start at 84.
        const uint32_t dxOffset = stringOffset + ((count * 2 + 3) & ~3U);
        const size_t start = m_out.begin(emf::EMR_EXTTEXTOUTW);
        m_out.bounds(m_extent);
        m_out.u32(emf::GM_COMPATIBLE);
        m_out.f32(0);
        m_out.f32(0);
        m_out.point(item.reference);
        m_out.u32(count);
        m_out.u32(stringOffset);
        m_out.u32(options);
        // The rectangle is written only when an option uses it; otherwise it is zeros.
        if (options != 0)
            m_out.box(rect);
        else
            m_out.zeros(16);
        m_out.u32(dxOffset);
        for (const QChar unit : text)
            m_out.u16(unit.unicode());
        // An odd count adds one unit of padding to reach the 4-byte boundary that dxOffset
        // expects.
        if (count % 2 != 0)
            m_out.u16(0);
        // Each character's advance; the second unit of a pair advances nothing.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar unit = text[i];
            int advance = 0;
            // A high surrogate at the very end is measured alone; every advance is rounded to
            // whole pixels.
            if (unit.isHighSurrogate() && i + 1 < text.size())
                advance = static_cast<int>(std::lround(metrics.horizontalAdvance(text.mid(i, 2))));
            else if (!unit.isLowSurrogate())
                advance = static_cast<int>(std::lround(metrics.horizontalAdvance(unit)));
            m_out.i32(advance);
        }
        m_out.end(start);
    }

    void write(const ImageItem& item)
    {
        if (item.image.isNull() || item.target.isEmpty())
            return;
        // Pixels are read as 32-bit words of RGB32 rows; any other format is converted first, and
        // a failed conversion writes nothing.
        const QImage image = item.image.format() == QImage::Format_RGB32
            ? item.image
            : item.image.convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return;
        const int width = image.width();
        const int height = image.height();
        // STRETCHDIBITS has 80 fixed bytes, so the header sits at 80 and the pixels at 120.
        constexpr uint32_t offBmi = 80;
        const size_t start = m_out.begin(emf::EMR_STRETCHDIBITS);
        m_out.bounds(item.target);
        m_out.i32(item.target.left());
        m_out.i32(item.target.top());
        // The source is the whole image from (0, 0), stretched to the target's width and height
        // given below.
        m_out.i32(0);
        m_out.i32(0);
        m_out.i32(width);
        m_out.i32(height);
        m_out.u32(offBmi);
        m_out.u32(kBitmapInfoHeaderSize);
        m_out.u32(offBmi + kBitmapInfoHeaderSize);
        m_out.u32(static_cast<uint32_t>(dibBitsSize(width, height)));
        m_out.u32(0); // DIB_RGB_COLORS
        m_out.u32(SRCCOPY);
        m_out.i32(item.target.width());
        m_out.i32(item.target.height());
        // bytesPerLine / 4 gives the stride in pixels, because rows may be padded.
        appendDib(m_out, reinterpret_cast<const uint32_t*>(image.constBits()), width, height,
            image.bytesPerLine() / 4);
        m_out.end(start);
    }

    const EnhMetaFileHeader& m_header;
    RecordBytes m_out;
    // Each entry pairs a stock object's pointer with its stock number.
    std::vector<std::pair<const Pen*, uint32_t>> m_stockPens;
    std::vector<std::pair<const Brush*, uint32_t>> m_stockBrushes;
    std::vector<bool> m_slots; // slot i + 1 in use
    // The starting selections match a playing DC's defaults (black pen, white brush, system font,
    // all stock), so a first select of one of these writes nothing.
    std::array<Selected, KindCount> m_selected{Selected{true, kBlackPen, 0, {}},
        Selected{true, kWhiteBrush, 0, {}}, Selected{true, kSystemFont, 0, {}}};
    // Set for each record in write(), and valid only while that record is being written.
    const DrawAttributes* m_attributes = nullptr;
    QRect m_extent;
    // The state a playing DC starts with; no clip.
    std::optional<uint32_t> m_clip;
    // These starting values match a playing DC's defaults, so setValue skips records that would
    // only restate them.
    uint32_t m_bkColor = 0xFFFFFF;
    uint32_t m_textColor = 0;
    uint32_t m_bkMode = kEmfOpaque;
    uint32_t m_rop2 = 13;
    uint32_t m_polyFillMode = 1;
    uint32_t m_textAlign = 0;
    uint32_t m_arcDirection = AD_COUNTERCLOCKWISE;
    QPoint m_brushOrigin;
};

} // namespace

double pixelsPerMillimetre(int pixels, int millimetres)
{
    // Falls back to 96 pixels per 25.4 mm when either size is zero or negative, so frameOf never
    // divides by zero.
    if (pixels <= 0 || millimetres <= 0)
        return 96 / 25.4;
    return static_cast<double>(pixels) / millimetres;
}

std::vector<uint8_t> enhMetaFileBytes(const DisplayList& list, const EnhMetaFileHeader& header)
{
    // Each call builds a fresh Writer, so no selection, slot or state carries over from one list
    // to the next.
    return Writer(header).write(list);
}

} // namespace win::detail
