/*
 * Plays an enhanced metafile onto a DC record by record. PlayEnhMetaFile looks up the handle's
 * bytes and calls detail::emf::play, which reads the header, saves the DC and runs a Player over
 * the records until EMR_EOF. Player reads each record's fields at fixed byte offsets and maps its
 * points through a PlaybackCore, which holds the file's mapping, object slots and saved level. It
 * then calls the matching GDI function on the DC.
 */
#include "win/metafile/metafile_player.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/drawing/blits.h"
#include "win/gdi/drawing/dib_transfers.h"
#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/drawing/drawing_lines.h"
#include "win/gdi/drawing/drawing_shapes.h"
#include "win/gdi/drawing/paths.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/mapping_modes.h"
#include "win/gdi/text/fonts.h"
#include "win/gdi/text/text_output.h"
#include "win/metafile/emf_dib.h"
#include "win/metafile/emf_reader.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/playback_core.h"
#include "win/metafile/playback_mapping.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace win {

namespace {

using namespace detail::emf;

// Its only state is the PlaybackCore, so the mapping, object slots and saved levels carry from one
// record to the next through it.
class Player {
public:
    Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel);

    // False when a record is damaged.
    bool play(const RecordView& record);

private:
    POINT point(double vx, double vy) const { return m_core.point(vx, vy); }
    // A record point is two signed 32-bit integers, x then y; point maps the pair into the target
    // DC's logical units.
    POINT pointAt(const RecordView& record, size_t offset) const
    {
        return point(record.i32(offset), record.i32(offset + 4));
    }
    RECT boxAt(const RecordView& record, size_t offset) const
    {
        return PlaybackCore::box(pointAt(record, offset), pointAt(record, offset + 8));
    }

    std::vector<POINT> points(const RecordView& record, size_t offset, uint32_t count, bool small) const;
    void polyPoly(const RecordView& record, bool small);
    void modifyWorld(const RecordView& record, uint32_t mode);

    void createPen(const RecordView& record, bool extended);
    void createBrush(const RecordView& record);
    void createPatternBrush(const RecordView& record);
    void createFont(const RecordView& record);
    void select(uint32_t index);
    void remove(uint32_t index);

    void text(const RecordView& record, bool wide);
    HRGN region(const RecordView& record, size_t offset, uint32_t length, bool logical) const;
    void clipRegion(const RecordView& record);
    void stretchDib(const RecordView& record);
    void blit(const RecordView& record, bool stretch);
    void dibitsToDevice(const RecordView& record);

    PlaybackCore m_core;
};

Player::Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel)
    : m_core(hdc, PlaybackMapping(header, rect), header.handles, savedLevel)
{ }

// The 16-bit record forms hold each point in 4 bytes and the others in 8. Point 3 of a list at 28
// is read at 40 in 16-bit form and at 52 otherwise. Callers cap count first, because the vector
// takes that size before anything is read.
std::vector<POINT> Player::points(const RecordView& record, size_t offset, uint32_t count, bool small) const
{
    std::vector<POINT> result(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (small) {
            const size_t at = offset + size_t{i} * 4;
            result[i] = point(record.i16(at), record.i16(at + 2));
        } else {
            result[i] = pointAt(record, offset + size_t{i} * 8);
        }
    }
    return result;
}

// Figure count is at 24 and total point count at 28, then one 32-bit count per figure from 32,
// then the points. With 2 figures the counts sit at 32 and 36 and the points start at 40.
void Player::polyPoly(const RecordView& record, bool small)
{
    const uint32_t figures = record.u32(24);
    const uint32_t total = record.u32(28);
    // A count past INT32_MAX drops the record quietly, which also keeps the int cast for
    // PolyPolygon in range.
    if (figures > INT32_MAX || total > INT32_MAX)
        return;
    std::vector<DWORD> counts(figures);
    for (uint32_t i = 0; i < figures; ++i)
        counts[i] = record.u32(32 + size_t{i} * 4);
    const std::vector<POINT> all = points(record, 32 + size_t{figures} * 4, total, small);
    if (record.type() == EMR_POLYPOLYLINE || record.type() == EMR_POLYPOLYLINE16) {
        PolyPolyline(m_core.dc(), all.data(), counts.data(), figures);
        return;
    }
    std::vector<int> intCounts(counts.begin(), counts.end());
    PolyPolygon(m_core.dc(), all.data(), intCounts.data(), static_cast<int>(figures));
}

// Only the scale terms at 8 and 20 and the offsets at 24 and 28 are passed on; the terms at 12 and
// 16 are never read. This keeps the world transform as scale and offset. The modify record's mode
// is the word at 32, just after the transform.
void Player::modifyWorld(const RecordView& record, uint32_t mode)
{
    m_core.mapping().modifyWorld(mode, record.f32(8), record.f32(20), record.f32(24), record.f32(28));
}

void Player::createPen(const RecordView& record, bool extended)
{
    // fresh gives the slot for the record's object index, or null, in which case the record does
    // nothing. The pen's fields are only stored here.
    PlaybackObject* slot
        = m_core.fresh(record.u32(8), extended ? PlaybackObject::Kind::ExtPen : PlaybackObject::Kind::Pen);
    if (!slot)
        return;
    // The extended pen has style at 28, width at 32 and a LOGBRUSH from 36. The plain pen has a
    // LOGPEN at 12: its width is the x of a point at 16, the y at 20 is unread, and its colour is
    // at 24.
    if (extended) {
        slot->style = record.u32(28);
        slot->width = record.u32(32);
        slot->brush.lbStyle = record.u32(36);
        slot->brush.lbColor = record.u32(40);
        slot->brush.lbHatch = record.u32(44);
    } else {
        slot->style = record.u32(12);
        slot->width = record.i32(16);
        slot->brush.lbColor = record.u32(24);
    }
}

void Player::createBrush(const RecordView& record)
{
    PlaybackObject* slot = m_core.fresh(record.u32(8), PlaybackObject::Kind::Brush);
    if (!slot)
        return;
    slot->made = PlaybackCore::brushOf(record.u32(12), record.u32(16), record.u32(20));
}

void Player::createPatternBrush(const RecordView& record)
{
    PlaybackObject* slot = m_core.fresh(record.u32(8), PlaybackObject::Kind::Brush);
    if (!slot)
        return;
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(16), record.u32(20), record.u32(24), record.u32(28)});
    // A bitmap that cannot be read becomes a solid black brush, so the slot still holds a brush
    // for later selects and fills.
    slot->made = dib ? CreateDIBPatternBrushPt(dib->words.data(), DIB_RGB_COLORS) : CreateSolidBrush(0);
}

void Player::createFont(const RecordView& record)
{
    PlaybackObject* slot = m_core.fresh(record.u32(8), PlaybackObject::Kind::Font);
    if (!slot)
        return;
    LOGFONTA& font = slot->font;
    font.lfHeight = record.i32(12);
    font.lfWidth = record.i32(16);
    font.lfEscapement = record.i32(20);
    font.lfOrientation = record.i32(24);
    font.lfWeight = record.i32(28);
    font.lfItalic = record.u8(32);
    font.lfUnderline = record.u8(33);
    font.lfStrikeOut = record.u8(34);
    font.lfCharSet = record.u8(35);
    font.lfOutPrecision = record.u8(36);
    font.lfClipPrecision = record.u8(37);
    font.lfQuality = record.u8(38);
    font.lfPitchAndFamily = record.u8(39);
    // The face is up to 32 UTF-16 units at 40 and ends early at a zero unit. It is stored as UTF-8
    // cut to LF_FACESIZE - 1 bytes.
    std::u16string face;
    for (size_t i = 0; i < 32; ++i) {
        const char16_t unit = record.u16(40 + i * 2);
        if (unit == 0)
            break;
        face.push_back(unit);
    }
    const QByteArray utf8 = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size())).toUtf8();
    std::memcpy(font.lfFaceName, utf8.constData(), std::min<size_t>(utf8.size(), LF_FACESIZE - 1));
}

void Player::select(uint32_t index)
{
    // An index with the kStockObject bit set names a stock object. The bit is cleared and the rest
    // goes to GetStockObject, outside the file's own table.
    if (index & kStockObject) {
        SelectObject(m_core.dc(), GetStockObject(static_cast<int>(index & ~kStockObject)));
        return;
    }
    m_core.select(index);
}

void Player::remove(uint32_t index)
{
    if (index & kStockObject)
        return;
    m_core.remove(index);
}

void Player::text(const RecordView& record, bool wide)
{
    // The reference point is at 36, the character count at 44, the string's offset from the record
    // start at 48, the options at 52 and the options rectangle at 56.
    const POINT at = pointAt(record, 36);
    const uint32_t chars = record.u32(44);
    const uint32_t offset = record.u32(48);
    const uint32_t options = record.u32(52);
    QString string;
    // Both forms reach the core as UTF-8. Narrow text is taken byte for byte as Latin-1, so byte
    // 0xE9 becomes é and then two UTF-8 bytes.
    if (wide) {
        std::u16string units(chars, u'\0');
        for (uint32_t i = 0; i < chars; ++i)
            units[i] = record.u16(offset + size_t{i} * 2);
        string = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    } else {
        const std::span<const uint8_t> bytes = record.slice(offset, chars);
        string = QString::fromLatin1(
            reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    m_core.text(at, string.toStdString(), options, boxAt(record, 56));
}

HRGN Player::region(const RecordView& record, size_t offset, uint32_t length, bool logical) const
{
    // Unites the RGNDATA rectangles at offset: their count is 8 bytes in, and the rectangles, 16
    // bytes each, start 32 bytes in. Rectangle 2 of data at 16 therefore starts at 80. The caller
    // deletes the result.
    const HRGN result = CreateRectRgn(0, 0, 0, 0);
    if (length == 0)
        return result;
    const uint32_t count = record.u32(offset + 8);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = offset + 32 + size_t{i} * 16;
        RECT box;
        if (logical) {
            box = boxAt(record, at);
        } else {
            // Clip regions are in the reference device's pixels: only the
            // frame's stretch applies, then the DC's own mapping.
            POINT corners[2] = {m_core.mapping().devicePoint(record.i32(at), record.i32(at + 4)),
                m_core.mapping().devicePoint(record.i32(at + 8), record.i32(at + 12))};
            LPtoDP(m_core.dc(), corners, 2);
            box = PlaybackCore::box(corners[0], corners[1]);
        }
        const HRGN part = CreateRectRgn(box.left, box.top, box.right, box.bottom);
        CombineRgn(result, result, part, RGN_OR);
        DeleteObject(part);
    }
    return result;
}

void Player::clipRegion(const RecordView& record)
{
    // Region length is at 8, the combine mode at 12 and the region data from 16. An unknown mode
    // skips the record before ExtSelectClipRgn sees it.
    const uint32_t length = record.u32(8);
    const int mode = static_cast<int>(record.u32(12));
    if (mode < RGN_AND || mode > RGN_COPY)
        return;
    if (length == 0) {
        // Only RGN_COPY takes no region: back to the clip the DC came with.
        if (mode == RGN_COPY)
            SelectClipRgn(m_core.dc(), m_core.startClip());
        return;
    }
    const HRGN clip = region(record, 16, length, false);
    // ExtSelectClipRgn keeps its own copy of the region, so ours is deleted straight after.
    ExtSelectClipRgn(m_core.dc(), clip, mode);
    DeleteObject(clip);
    m_core.keepInsideStartClip();
}

void Player::stretchDib(const RecordView& record)
{
    // The bitmap is located by offset and size at 48 to 60. The destination corner is at 24 and
    // 28, its size at 72 and 76, the source box at 32 to 44 and the raster operation at 68.
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(48), record.u32(52), record.u32(56), record.u32(60)});
    if (!dib)
        return;
    const int32_t left = record.i32(24), top = record.i32(28);
    const POINT a = point(left, top);
    // Both corners are mapped, so the drawn size follows the mapping, and the sum is done in
    // double so it cannot overflow int32. Left 10 and width 100 map the points 10 and 110.
    const POINT b = point(double(left) + record.i32(72), double(top) + record.i32(76));
    if (!sensibleSource(record.i32(32), record.i32(36), record.i32(40), record.i32(44)))
        return;
    StretchDIBits(m_core.dc(), a.x, a.y, b.x - a.x, b.y - a.y, record.i32(32), record.i32(36), record.i32(40),
        record.i32(44), dib->bits(), dib->info(), DIB_RGB_COLORS, record.u32(68));
}

void Player::blit(const RecordView& record, bool stretch)
{
    // BitBlt and StretchBlt share this layout: destination box at 24 to 36, raster operation at
    // 40, source origin at 44 and 48, and bitmap at 84 to 96. Only the stretch form has its own
    // source size, at 100 and 104.
    const int32_t left = record.i32(24), top = record.i32(28);
    const int32_t width = record.i32(32), height = record.i32(36);
    const POINT a = point(left, top);
    const POINT b = point(double(left) + width, double(top) + height);
    const DWORD rop = record.u32(40);
    if (record.u32(88) == 0) {
        // No source: the brush alone.
        PatBlt(m_core.dc(), a.x, a.y, b.x - a.x, b.y - a.y, rop);
        return;
    }
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(84), record.u32(88), record.u32(92), record.u32(96)});
    if (!dib)
        return;
    const int32_t sourceWidth = stretch ? record.i32(100) : width;
    const int32_t sourceHeight = stretch ? record.i32(104) : height;
    const int64_t ySource = dib->rowsFromFirst(record.i32(48), sourceHeight);
    if (!sensibleSource(record.i32(44), ySource, sourceWidth, sourceHeight))
        return;
    StretchDIBits(m_core.dc(), a.x, a.y, b.x - a.x, b.y - a.y, record.i32(44), static_cast<int>(ySource),
        sourceWidth, sourceHeight, dib->bits(), dib->info(), DIB_RGB_COLORS, rop);
}

void Player::dibitsToDevice(const RecordView& record)
{
    // The stored bits begin at the scan given at 68, so the source row at 36 is shifted down by
    // it: row 50 with first scan 40 reads stored row 10.
    const uint32_t firstScan = record.u32(68);
    const uint32_t scans = record.u32(72);
    // Zero scans draw nothing, and a count over INT32_MAX is refused before packedDib.
    if (scans == 0 || scans > INT32_MAX)
        return;
    std::optional<PackedDib> dib
        = packedDib(record, {record.u32(48), record.u32(52), record.u32(56), record.u32(60)}, scans);
    if (!dib)
        return;
    dib->keepRows(scans);
    const int32_t width = record.i32(40), height = record.i32(44);
    // The extent is in the reference device's pixels.
    const POINT a = pointAt(record, 24);
    // The drawn size is the source size times the device scale: 100 pixels at a scale of 1.5 draw
    // 150 wide.
    const int w = toInt(width * m_core.mapping().deviceScaleX());
    const int h = toInt(height * m_core.mapping().deviceScaleY());
    const int64_t ySource = int64_t{record.i32(36)} - firstScan;
    if (!sensibleSource(record.i32(32), ySource, width, height))
        return;
    StretchDIBits(m_core.dc(), a.x, a.y, w, h, record.i32(32), static_cast<int>(ySource), width, height,
        dib->bits(), dib->info(), DIB_RGB_COLORS, SRCCOPY);
}

bool Player::play(const RecordView& record)
{
    // A record that fails checkRecord ends the playing. Any record that passes gives true, even
    // when it is skipped or draws nothing.
    if (!checkRecord(record))
        return false;
    const HDC dc = m_core.dc();
    switch (record.type()) {
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16: {
        // Bounds take bytes 8 to 23, the point count is at 24 and the points start at 28.
        const uint32_t count = record.u32(24);
        // Too many points skips just this record, and playing goes on.
        if (count > INT32_MAX)
            return true;
        // The 16-bit types follow the 32-bit ones in the same order. EMR_POLYLINE16, two past
        // EMR_POLYBEZIER16, maps to the type two past EMR_POLYBEZIER, which is EMR_POLYLINE.
        const bool small = record.type() >= EMR_POLYBEZIER16;
        const std::vector<POINT> all = points(record, 28, count, small);
        const int n = static_cast<int>(count);
        switch (small ? record.type() - EMR_POLYBEZIER16 + EMR_POLYBEZIER : record.type()) {
        case EMR_POLYBEZIER:
            PolyBezier(dc, all.data(), count);
            break;
        case EMR_POLYGON:
            Polygon(dc, all.data(), n);
            break;
        case EMR_POLYLINE:
            Polyline(dc, all.data(), n);
            break;
        case EMR_POLYBEZIERTO:
            PolyBezierTo(dc, all.data(), count);
            break;
        default:
            PolylineTo(dc, all.data(), count);
            break;
        }
        break;
    }
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
        polyPoly(record, false);
        break;
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
        polyPoly(record, true);
        break;
    case EMR_SETWINDOWEXTEX:
    case EMR_SETVIEWPORTEXTEX:
        m_core.mapping().setExtent(record.type() == EMR_SETWINDOWEXTEX, record.i32(8), record.i32(12));
        break;
    case EMR_SETWINDOWORGEX:
    case EMR_SETVIEWPORTORGEX:
        m_core.mapping().setOrigin(record.type() == EMR_SETWINDOWORGEX, record.i32(8), record.i32(12));
        break;
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX:
        m_core.mapping().scaleExtent(record.type() == EMR_SCALEWINDOWEXTEX, record.i32(8), record.i32(12),
            record.i32(16), record.i32(20));
        break;
    case EMR_SETMAPMODE:
        m_core.mapping().setMapMode(static_cast<int>(record.u32(8)));
        break;
    case EMR_SAVEDC:
        m_core.saveState();
        break;
    case EMR_RESTOREDC:
        m_core.restoreState(record.i32(8));
        break;
    case EMR_SETWORLDTRANSFORM:
        modifyWorld(record, MWT_SET);
        break;
    case EMR_MODIFYWORLDTRANSFORM:
        modifyWorld(record, record.u32(32));
        break;
    case EMR_SETBRUSHORGEX:
        SetBrushOrgEx(dc, record.i32(8), record.i32(12), nullptr);
        break;
    case EMR_SETPIXELV: {
        const POINT at = pointAt(record, 8);
        SetPixelV(dc, at.x, at.y, record.u32(16));
        break;
    }
    case EMR_SETBKMODE:
        SetBkMode(dc, static_cast<int>(record.u32(8)));
        break;
    case EMR_SETPOLYFILLMODE:
        SetPolyFillMode(dc, static_cast<int>(record.u32(8)));
        break;
    case EMR_SETROP2:
        SetROP2(dc, static_cast<int>(record.u32(8)));
        break;
    case EMR_SETSTRETCHBLTMODE:
        SetStretchBltMode(dc, static_cast<int>(record.u32(8)));
        break;
    case EMR_SETTEXTALIGN:
        SetTextAlign(dc, record.u32(8));
        break;
    case EMR_SETTEXTCOLOR:
        SetTextColor(dc, record.u32(8));
        break;
    case EMR_SETBKCOLOR:
        SetBkColor(dc, record.u32(8));
        break;
    case EMR_SETARCDIRECTION:
        SetArcDirection(dc, static_cast<int>(record.u32(8)));
        break;
    case EMR_MOVETOEX: {
        const POINT at = pointAt(record, 8);
        MoveToEx(dc, at.x, at.y, nullptr);
        break;
    }
    case EMR_LINETO: {
        const POINT at = pointAt(record, 8);
        LineTo(dc, at.x, at.y);
        break;
    }
    case EMR_EXCLUDECLIPRECT:
    case EMR_INTERSECTCLIPRECT:
        m_core.clipRect(boxAt(record, 8), record.type() == EMR_INTERSECTCLIPRECT);
        break;
    case EMR_SELECTOBJECT:
        select(record.u32(8));
        break;
    case EMR_DELETEOBJECT:
        remove(record.u32(8));
        break;
    case EMR_CREATEPEN:
        createPen(record, false);
        break;
    case EMR_EXTCREATEPEN:
        createPen(record, true);
        break;
    case EMR_CREATEBRUSHINDIRECT:
        createBrush(record);
        break;
    case EMR_CREATEDIBPATTERNBRUSHPT:
        createPatternBrush(record);
        break;
    case EMR_EXTCREATEFONTINDIRECTW:
        createFont(record);
        break;
    case EMR_RECTANGLE:
    case EMR_ELLIPSE: {
        const RECT box = boxAt(record, 8);
        if (record.type() == EMR_RECTANGLE)
            Rectangle(dc, box.left, box.top, box.right, box.bottom);
        else
            Ellipse(dc, box.left, box.top, box.right, box.bottom);
        break;
    }
    case EMR_ROUNDRECT: {
        const RECT box = boxAt(record, 8);
        // The corner size at 24 and 28 is scaled by the absolute mapping scale so a flipped axis
        // cannot make it negative. A width of 10 under an x scale of -2 becomes 20.
        RoundRect(dc, box.left, box.top, box.right, box.bottom,
            toInt(record.i32(24) * std::fabs(m_core.mapping().scaleX())),
            toInt(record.i32(28) * std::fabs(m_core.mapping().scaleY())));
        break;
    }
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO: {
        const RECT box = boxAt(record, 8);
        const POINT start = pointAt(record, 24);
        const POINT end = pointAt(record, 32);
        using Figure = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
        const Figure figure = record.type() == EMR_ARC ? Figure(Arc)
            : record.type() == EMR_CHORD               ? Figure(Chord)
            : record.type() == EMR_PIE                 ? Figure(Pie)
                                                       : Figure(ArcTo);
        figure(dc, box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        break;
    }
    case EMR_BEGINPATH:
        BeginPath(dc);
        break;
    case EMR_ENDPATH:
        EndPath(dc);
        break;
    case EMR_CLOSEFIGURE:
        CloseFigure(dc);
        break;
    case EMR_FILLPATH:
        FillPath(dc);
        break;
    case EMR_STROKEPATH:
        StrokePath(dc);
        break;
    case EMR_STROKEANDFILLPATH:
        StrokeAndFillPath(dc);
        break;
    case EMR_ABORTPATH:
        AbortPath(dc);
        break;
    case EMR_EXTTEXTOUTA:
    case EMR_EXTTEXTOUTW:
        text(record, record.type() == EMR_EXTTEXTOUTW);
        break;
    case EMR_FILLRGN: {
        // Region size is at 24, brush index at 28 and region data from 32. A stock index or a slot
        // holding a brush gives the brush; anything else skips the record.
        const uint32_t index = record.u32(28);
        HGDIOBJ brush = nullptr;
        if (index & kStockObject)
            brush = GetStockObject(static_cast<int>(index & ~kStockObject));
        else if (const PlaybackObject* slot = m_core.object(index);
                 slot && slot->kind == PlaybackObject::Kind::Brush)
            brush = slot->made;
        if (!brush)
            break;
        const HRGN area = region(record, 32, record.u32(24), true);
        FillRgn(dc, area, static_cast<HBRUSH>(brush));
        DeleteObject(area);
        break;
    }
    case EMR_EXTSELECTCLIPRGN:
        clipRegion(record);
        break;
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
        blit(record, record.type() == EMR_STRETCHBLT);
        break;
    case EMR_STRETCHDIBITS:
        stretchDib(record);
        break;
    case EMR_SETDIBITSTODEVICE:
        dibitsToDevice(record);
        break;
    default:
        break;
    }
    return true;
}

} // namespace

BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE metafile, const RECT* rect)
{
    if (!detail::checkGuiThread())
        return FALSE;
    const detail::EnhMetaFileBytes bytes = detail::enhMetaFileTable().bytes(metafile);
    // An unknown handle and a missing rect both fail with ERROR_INVALID_HANDLE.
    if (!bytes || !rect) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return detail::emf::play(hdc, *bytes, *rect) ? TRUE : FALSE;
}

namespace detail::emf {

bool play(HDC hdc, std::span<const uint8_t> file, const RECT& rect)
{
    // A file without a readable header fails before the DC is saved, so the DC is left untouched.
    const std::optional<Header> header = readHeader(file);
    if (!header) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    // The DC is saved before the first record, and this level goes to the Player; a failed save
    // ends the call.
    const int level = SaveDC(hdc);
    if (level <= 0)
        return false;
    bool sound = true;
    {
        Player player(hdc, *header, rect, level);
        RecordReader reader(file);
        sound
            = playRecords(reader, player, [](const RecordView& record) { return record.type() == EMR_EOF; });
    }
    if (!sound)
        SetLastError(ERROR_INVALID_DATA);
    return sound;
}

} // namespace detail::emf

} // namespace win
