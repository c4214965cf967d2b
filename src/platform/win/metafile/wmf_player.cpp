/*
 * Plays a Windows metafile onto a DC. `play` reads the header, saves the DC and builds a Player,
 * whose PlaybackCore owns the mapping, the object table and the cleanup. Records from the reader
 * pass one by one through Player::play, which checks each record and dispatches on its function to
 * mapping changes, DC settings, drawing, object creation or bitmap transfers. Parameters are 16-
 * or 32-bit values at fixed offsets after the record header, with most pairs stored y before x,
 * and every coordinate goes through the core's mapping before reaching GDI. When the player goes
 * out of scope, the core restores the DC and deletes what it made.
 */
#include "win/metafile/wmf_player.h"

#include "win/gdi/drawing/blits.h"
#include "win/gdi/drawing/dib_transfers.h"
#include "win/gdi/drawing/drawing_lines.h"
#include "win/gdi/drawing/drawing_shapes.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/state/mapping_modes.h"
#include "win/gdi/text/text_output.h"
#include "win/metafile/emf_dib.h"
#include "win/metafile/emf_records.h"
#include "win/metafile/playback_core.h"
#include "win/metafile/wmf_reader.h"
#include "win/metafile/wmf_records.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace win::detail::wmf {

namespace {

using emf::PackedDib;
using emf::PlaybackCore;
using emf::PlaybackObject;
using emf::RecordView;

// The parameters start behind the record's size and function.
constexpr size_t P = kRecordHeader;

// The file's text, in the code page of its font: taken as Latin-1, as the
// enhanced player takes its 8-bit text.
std::string textOf(std::span<const uint8_t> bytes)
{
    // Each byte maps to one code point, so any byte sequence converts; toStdString yields UTF-8,
    // so each byte above 0x7F becomes two bytes.
    return QString::fromLatin1(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
        .toStdString();
}

emf::PlaybackMapping mappingOf(const Header& header, const RECT& rect)
{
    // Dividing by 25.4 turns the header's per-inch value into units per millimetre; for example,
    // 1440 gives about 56.7.
    const double perMm = header.inch / 25.4;
    emf::PlaybackMapping mapping(emf::ReferenceBox{double(header.left), double(header.top),
                                     double(header.right), double(header.bottom), perMm, perMm},
        rect);
    // As a picture is played: the window on the box, which the viewport
    // puts onto the rectangle.
    const double width = double(header.right) - header.left;
    const double height = double(header.bottom) - header.top;
    // The mode is set first because setExtent ignores extents outside the scalable modes. The
    // window and viewport then get the same origin and extent, so the file's own mapping starts as
    // the identity and only the box-to-rect stretch applies.
    mapping.setMapMode(MM_ANISOTROPIC);
    mapping.setOrigin(true, header.left, header.top);
    mapping.setExtent(true, width, height);
    mapping.setOrigin(false, header.left, header.top);
    mapping.setExtent(false, width, height);
    return mapping;
}

class Player {
public:
    // `header.objects` sets the table's size, and with it how many objects the file can hold at
    // once.
    Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel)
        : m_core(hdc, mappingOf(header, rect), header.objects, savedLevel)
    { }

    // False when a record is damaged.
    bool play(const RecordView& record);

private:
    HDC dc() const { return m_core.dc(); }
    // The point whose x is at `offset + 2` and y at `offset`, as most
    // records keep them.
    POINT pointAt(const RecordView& record, size_t offset) const
    {
        return m_core.point(record.i16(offset + 2), record.i16(offset));
    }
    // Bottom, right, top and left from `offset` on.
    RECT boxAt(const RecordView& record, size_t offset) const
    {
        // The first pair in the record is the bottom-right corner and the second the top-left;
        // box() orders the mapped points, so a mapping with y pointing up still gives left < right
        // and top < bottom.
        return PlaybackCore::box(pointAt(record, offset + 4), pointAt(record, offset));
    }

    std::vector<POINT> points(const RecordView& record, size_t offset, size_t count) const;
    void polyPolygon(const RecordView& record);
    void textOut(const RecordView& record);
    void extTextOut(const RecordView& record);

    PlaybackObject* created(PlaybackObject::Kind kind);
    void createPen(const RecordView& record);
    void createBrush(const RecordView& record);
    void createPatternBrush(const RecordView& record);
    void createFont(const RecordView& record);

    void figure(const RecordView& record);
    // `dib` onto the box at (x, y) in the file's units, from the source
    // rectangle counted as StretchDIBits counts it.
    void drawDib(const PackedDib& dib, int32_t x, int32_t y, int32_t width, int32_t height, int32_t xSource,
        int64_t ySource, int32_t sourceWidth, int32_t sourceHeight, DWORD rop);
    void stretchDib(const RecordView& record);
    void blit(const RecordView& record, bool stretch);
    void dibToDevice(const RecordView& record);

    PlaybackCore m_core;
};

std::vector<POINT> Player::points(const RecordView& record, size_t offset, size_t count) const
{
    std::vector<POINT> result(count);
    for (size_t i = 0; i < count; ++i)
        result[i] = m_core.point(record.i16(offset + i * 4), record.i16(offset + i * 4 + 2));
    return result;
}

void Player::polyPolygon(const RecordView& record)
{
    const uint16_t polygons = record.u16(P);
    // The counts are ints because PolyPolygon takes an INT array. The points start right after the
    // count list; for example, two polygons of 3 and 4 points have their counts at P+2 and P+4 and
    // 7 points from P+6.
    std::vector<int> counts(polygons);
    size_t total = 0;
    for (size_t i = 0; i < polygons; ++i) {
        counts[i] = record.u16(P + 2 + i * 2);
        total += static_cast<size_t>(counts[i]);
    }
    const std::vector<POINT> all = points(record, P + 2 + size_t{polygons} * 2, total);
    PolyPolygon(dc(), all.data(), counts.data(), polygons);
}

void Player::textOut(const RecordView& record)
{
    const auto length = static_cast<size_t>(record.i16(P));
    // The string is padded to an even length; for example, length 5 takes 6 bytes, so the y and x
    // pair starts at P+8.
    const size_t padded = (length + 1) & ~size_t{1};
    const POINT at = pointAt(record, P + 2 + padded);
    m_core.text(at, textOf(record.slice(P + 2, length)), 0, RECT{});
}

void Player::extTextOut(const RecordView& record)
{
    const POINT at = pointAt(record, P);
    const auto length = static_cast<size_t>(record.i16(P + 4));
    const uint16_t options = record.u16(P + 6);
    RECT box{};
    size_t string = P + 8;
    // The rectangle is present only when one of these options is set, which moves the string from
    // P+8 to P+16.
    if (options & (emf::ETO_OPAQUE | emf::ETO_CLIPPED)) {
        // This rectangle runs left, top, right, bottom.
        box = PlaybackCore::box(m_core.point(record.i16(P + 8), record.i16(P + 10)),
            m_core.point(record.i16(P + 12), record.i16(P + 14)));
        string += 8;
    }
    m_core.text(at, textOf(record.slice(string, length)), options, box);
}

PlaybackObject* Player::created(PlaybackObject::Kind kind)
{
    // The lowest free place takes the new object; a full table takes none.
    const std::optional<uint32_t> index = m_core.firstFree();
    // With no free place, nothing is created and the record's contents are not read.
    return index ? m_core.fresh(*index, kind) : nullptr;
}

void Player::createPen(const RecordView& record)
{
    PlaybackObject* pen = created(PlaybackObject::Kind::Pen);
    if (!pen)
        return;
    // The style is read as one word, and the width is the first of two words; the word at P+4 is
    // skipped and the colour follows at P+6.
    pen->style = record.u16(P);
    pen->width = record.i16(P + 2);
    pen->brush.lbColor = record.u32(P + 6);
}

void Player::createBrush(const RecordView& record)
{
    if (PlaybackObject* brush = created(PlaybackObject::Kind::Brush))
        brush->made = PlaybackCore::brushOf(record.u16(P), record.u32(P + 2), record.u16(P + 6));
}

void Player::createPatternBrush(const RecordView& record)
{
    PlaybackObject* brush = created(PlaybackObject::Kind::Brush);
    if (!brush)
        return;
    // A pattern of palette indexes has no colours of its own: black.
    const bool colours = record.u16(P) == BS_PATTERN || record.u16(P + 2) == DIB_RGB_COLORS;
    const std::optional<emf::DibPlace> place = colours ? dibPlace(record, P + 4) : std::nullopt;
    const std::optional<PackedDib> dib = place ? emf::packedDib(record, *place) : std::nullopt;
    brush->made = dib ? CreateDIBPatternBrushPt(dib->words.data(), DIB_RGB_COLORS) : CreateSolidBrush(0);
}

void Player::createFont(const RecordView& record)
{
    PlaybackObject* object = created(PlaybackObject::Kind::Font);
    if (!object)
        return;
    LOGFONTA& font = object->font;
    // The fields are read in LOGFONT order, and heights keep their sign so that select can scale
    // negative and positive heights differently.
    font.lfHeight = record.i16(P);
    font.lfWidth = record.i16(P + 2);
    font.lfEscapement = record.i16(P + 4);
    font.lfOrientation = record.i16(P + 6);
    font.lfWeight = record.i16(P + 8);
    font.lfItalic = record.u8(P + 10);
    font.lfUnderline = record.u8(P + 11);
    font.lfStrikeOut = record.u8(P + 12);
    font.lfCharSet = record.u8(P + 13);
    font.lfOutPrecision = record.u8(P + 14);
    font.lfClipPrecision = record.u8(P + 15);
    font.lfQuality = record.u8(P + 16);
    font.lfPitchAndFamily = record.u8(P + 17);
    // The face name runs to its terminating zero or the record's end, 32
    // bytes at most.
    const size_t faceAt = P + 18;
    const std::span<const uint8_t> rest
        = record.slice(faceAt, record.size() - std::min(record.size(), faceAt));
    const std::span<const uint8_t> face = rest.first(std::min<size_t>(rest.size(), 32));
    const auto end = std::find(face.begin(), face.end(), uint8_t{0});
    const std::string utf8 = textOf(face.first(static_cast<size_t>(end - face.begin())));
    // At most LF_FACESIZE - 1 bytes are copied, so the last byte keeps the zero left by the reset
    // object.
    std::memcpy(font.lfFaceName, utf8.data(), std::min<size_t>(utf8.size(), LF_FACESIZE - 1));
}

void Player::figure(const RecordView& record)
{
    // The end point, the start point, then bottom, right, top and left.
    const POINT end = pointAt(record, P);
    const POINT start = pointAt(record, P + 4);
    const RECT box = boxAt(record, P + 8);
    using Figure = BOOL (*)(HDC, int, int, int, int, int, int, int, int);
    const uint16_t function = functionOf(record);
    // Arc, Pie and Chord share one signature, so one call serves all three; play sends only
    // META_ARC, META_PIE and META_CHORD here, so the fallback is always a chord.
    const Figure draw = function == META_ARC ? Figure(Arc)
        : function == META_PIE               ? Figure(Pie)
                                             : Figure(Chord);
    draw(dc(), box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
}

void Player::drawDib(const PackedDib& dib, int32_t x, int32_t y, int32_t width, int32_t height,
    int32_t xSource, int64_t ySource, int32_t sourceWidth, int32_t sourceHeight, DWORD rop)
{
    if (!emf::sensibleSource(xSource, ySource, sourceWidth, sourceHeight))
        return;
    const POINT at = m_core.point(x, y);
    // The two corners are mapped separately and the size taken as their difference, so a flipped
    // mapping gives a negative width or height, which StretchDIBits draws mirrored.
    const POINT far = m_core.point(double(x) + width, double(y) + height);
    StretchDIBits(dc(), at.x, at.y, far.x - at.x, far.y - at.y, xSource, static_cast<int>(ySource),
        sourceWidth, sourceHeight, dib.bits(), dib.info(), DIB_RGB_COLORS, rop);
}

void Player::stretchDib(const RecordView& record)
{
    // Raster operation, colour use, source height, width, y, x, destination
    // height, width, y, x, the bitmap.
    if (record.u16(P + 4) != DIB_RGB_COLORS)
        return;
    // The bitmap follows the eleven words listed above, at P+22.
    const std::optional<emf::DibPlace> place = dibPlace(record, P + 22);
    const std::optional<PackedDib> dib = place ? emf::packedDib(record, *place) : std::nullopt;
    if (!dib)
        return;
    drawDib(*dib, record.i16(P + 20), record.i16(P + 18), record.i16(P + 16), record.i16(P + 14),
        record.i16(P + 12), record.i16(P + 10), record.i16(P + 8), record.i16(P + 6), record.u32(P));
}

void Player::blit(const RecordView& record, bool stretch)
{
    const DWORD rop = record.u32(P);
    // Without a bitmap the record has a reserved word before the
    // destination and paints with the brush alone.
    const size_t plain = stretch ? P + 22 : P + 18;
    // A record of exactly this length carries no bitmap, and plain - 8 is where the four
    // destination words start. Without stretching, for example, the height is at P+10, the width
    // at P+12, y at P+14 and x at P+16.
    if (record.size() == plain) {
        const size_t at = plain - 8;
        const int32_t x = record.i16(at + 6), y = record.i16(at + 4);
        const POINT a = m_core.point(x, y);
        const POINT b = m_core.point(double(x) + record.i16(at + 2), double(y) + record.i16(at));
        PatBlt(dc(), a.x, a.y, b.x - a.x, b.y - a.y, rop);
        return;
    }
    // Source height and width (stretching only), source y and x,
    // destination height, width, y and x, the bitmap.
    const size_t source = stretch ? P + 8 : P + 4;
    const size_t target = source + 4;
    const std::optional<emf::DibPlace> place = dibPlace(record, target + 8);
    const std::optional<PackedDib> dib = place ? emf::packedDib(record, *place) : std::nullopt;
    if (!dib)
        return;
    const int32_t height = record.i16(target), width = record.i16(target + 2);
    const int32_t y = record.i16(target + 4), x = record.i16(target + 6);
    const int32_t sourceHeight = stretch ? record.i16(P + 4) : height;
    const int32_t sourceWidth = stretch ? record.i16(P + 6) : width;
    // The file's source y goes through the bitmap's rowsFromFirst, together with the source
    // height, before drawDib receives it.
    const int64_t ySource = dib->rowsFromFirst(record.i16(source), sourceHeight);
    drawDib(*dib, x, y, width, height, record.i16(source + 2), ySource, sourceWidth, sourceHeight, rop);
}

void Player::dibToDevice(const RecordView& record)
{
    // Colour use, scan lines, first scan line, source y and x, height,
    // width, destination y and x, the bitmap of those scan lines.
    const uint16_t scans = record.u16(P + 2);
    // Bitmaps without RGB colours, or records with no scan lines, draw nothing.
    if (record.u16(P) != DIB_RGB_COLORS || scans == 0)
        return;
    const std::optional<emf::DibPlace> place = dibPlace(record, P + 18, scans);
    std::optional<PackedDib> dib = place ? emf::packedDib(record, *place, scans) : std::nullopt;
    if (!dib)
        return;
    // The scan count is passed to dibPlace and packedDib, and keepRows limits the bitmap to those
    // rows.
    dib->keepRows(scans);
    const int32_t height = record.i16(P + 10), width = record.i16(P + 12);
    const int32_t y = record.i16(P + 14), x = record.i16(P + 16);
    const int64_t ySource = int64_t{record.i16(P + 6)} - record.u16(P + 4);
    // The source size is the destination size, so this record never stretches, and it always
    // copies with SRCCOPY.
    drawDib(*dib, x, y, width, height, record.i16(P + 8), ySource, width, height, SRCCOPY);
}

bool Player::play(const RecordView& record)
{
    // A record that fails the check stops playback, and playRecords then returns false.
    if (!wmf::checkRecord(record))
        return false;
    emf::PlaybackMapping& mapping = m_core.mapping();
    const uint16_t function = functionOf(record);
    switch (function) {
    case META_SAVEDC:
        m_core.saveState();
        break;
    case META_RESTOREDC:
        m_core.restoreState(record.i16(P));
        break;
    case META_SETMAPMODE:
        mapping.setMapMode(record.u16(P));
        break;
    case META_SETWINDOWORG:
    case META_SETVIEWPORTORG:
        // The record holds y at P and x at P+2.
        mapping.setOrigin(function == META_SETWINDOWORG, record.i16(P + 2), record.i16(P));
        break;
    case META_SETWINDOWEXT:
    case META_SETVIEWPORTEXT:
        mapping.setExtent(function == META_SETWINDOWEXT, record.i16(P + 2), record.i16(P));
        break;
    case META_OFFSETWINDOWORG:
    case META_OFFSETVIEWPORTORG:
        mapping.offsetOrigin(function == META_OFFSETWINDOWORG, record.i16(P + 2), record.i16(P));
        break;
    case META_SCALEWINDOWEXT:
    case META_SCALEVIEWPORTEXT:
        // y denominator, y numerator, x denominator, x numerator.
        mapping.scaleExtent(function == META_SCALEWINDOWEXT, record.i16(P + 6), record.i16(P + 4),
            record.i16(P + 2), record.i16(P));
        break;
    case META_SETBKMODE:
        SetBkMode(dc(), record.u16(P));
        break;
    case META_SETPOLYFILLMODE:
        SetPolyFillMode(dc(), record.u16(P));
        break;
    case META_SETROP2:
        SetROP2(dc(), record.u16(P));
        break;
    case META_SETSTRETCHBLTMODE:
        SetStretchBltMode(dc(), record.u16(P));
        break;
    case META_SETTEXTALIGN:
        SetTextAlign(dc(), record.u16(P));
        break;
    case META_SETBKCOLOR:
        SetBkColor(dc(), record.u32(P));
        break;
    case META_SETTEXTCOLOR:
        SetTextColor(dc(), record.u32(P));
        break;
    case META_MOVETO: {
        const POINT at = pointAt(record, P);
        MoveToEx(dc(), at.x, at.y, nullptr);
        break;
    }
    case META_LINETO: {
        const POINT at = pointAt(record, P);
        LineTo(dc(), at.x, at.y);
        break;
    }
    case META_SETPIXEL: {
        const POINT at = pointAt(record, P + 4);
        SetPixelV(dc(), at.x, at.y, record.u32(P));
        break;
    }
    case META_RECTANGLE:
    case META_ELLIPSE: {
        const RECT box = boxAt(record, P);
        if (function == META_RECTANGLE)
            Rectangle(dc(), box.left, box.top, box.right, box.bottom);
        else
            Ellipse(dc(), box.left, box.top, box.right, box.bottom);
        break;
    }
    case META_ROUNDRECT: {
        // The corner's height and width, then the box.
        const RECT box = boxAt(record, P + 4);
        // Corner sizes are lengths, so only the magnitude of each scale applies and no offset; for
        // example, a corner width of 20 at scaleX -0.5 gives 10.
        RoundRect(dc(), box.left, box.top, box.right, box.bottom,
            emf::toInt(record.i16(P + 2) * std::fabs(mapping.scaleX())),
            emf::toInt(record.i16(P) * std::fabs(mapping.scaleY())));
        break;
    }
    case META_ARC:
    case META_PIE:
    case META_CHORD:
        figure(record);
        break;
    case META_PATBLT: {
        // Raster operation, height, width, y, x.
        const int32_t x = record.i16(P + 10), y = record.i16(P + 8);
        const POINT a = m_core.point(x, y);
        const POINT b = m_core.point(double(x) + record.i16(P + 6), double(y) + record.i16(P + 4));
        PatBlt(dc(), a.x, a.y, b.x - a.x, b.y - a.y, record.u32(P));
        break;
    }
    case META_POLYGON:
    case META_POLYLINE: {
        // The points follow the count as x and y pairs from P+2.
        const auto count = static_cast<size_t>(record.i16(P));
        const std::vector<POINT> all = points(record, P + 2, count);
        if (function == META_POLYGON)
            Polygon(dc(), all.data(), static_cast<int>(count));
        else
            Polyline(dc(), all.data(), static_cast<int>(count));
        break;
    }
    case META_POLYPOLYGON:
        polyPolygon(record);
        break;
    case META_TEXTOUT:
        textOut(record);
        break;
    case META_EXTTEXTOUT:
        extTextOut(record);
        break;
    case META_EXCLUDECLIPRECT:
    case META_INTERSECTCLIPRECT:
        m_core.clipRect(boxAt(record, P), function == META_INTERSECTCLIPRECT);
        break;
    case META_SELECTOBJECT:
        // Indexes outside the table are ignored by both select and remove.
        m_core.select(record.u16(P));
        break;
    case META_DELETEOBJECT:
        m_core.remove(record.u16(P));
        break;
    case META_CREATEPENINDIRECT:
        createPen(record);
        break;
    case META_CREATEBRUSHINDIRECT:
        createBrush(record);
        break;
    case META_DIBCREATEPATTERNBRUSH:
        createPatternBrush(record);
        break;
    case META_CREATEFONTINDIRECT:
        createFont(record);
        break;
    case META_CREATEPALETTE:
    case META_CREATEPATTERNBRUSH:
    case META_CREATEREGION:
        // Not drawn with, but each holds its place in the table.
        created(PlaybackObject::Kind::Other);
        break;
    case META_STRETCHDIB:
        stretchDib(record);
        break;
    case META_DIBSTRETCHBLT:
    case META_DIBBITBLT:
        blit(record, function == META_DIBSTRETCHBLT);
        break;
    case META_SETDIBTODEV:
        dibToDevice(record);
        break;
    // Any other record is accepted and skipped, so playback goes on.
    default:
        break;
    }
    return true;
}

} // namespace

bool play(HDC hdc, std::span<const uint8_t> file, const RECT& rect)
{
    const std::optional<Header> header = readHeader(file);
    if (!header)
        return false;
    // The level goes to the core, which restores the DC to it when the player is destroyed.
    const int level = SaveDC(hdc);
    if (level <= 0)
        return false;
    bool sound = true;
    {
        Player player(hdc, *header, rect, level);
        RecordReader reader(file, *header);
        // The reader ends at the end record itself.
        sound = emf::playRecords(reader, player, [](const RecordView&) { return false; });
    }
    return sound;
}

} // namespace win::detail::wmf
