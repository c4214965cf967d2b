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

// An object of the file's table. Pens and fonts are made when they are
// selected, at the scale the mapping has then; brushes when they are made.
struct Slot {
    enum class Kind { None, Pen, ExtPen, Brush, Font } kind = Kind::None;
    DWORD style = 0;
    double width = 0;
    LOGBRUSH brush;
    LOGFONTA font;
    HGDIOBJ made = nullptr;
    double madeScale = 0;
};

class Player {
public:
    Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // False when a record is damaged.
    bool play(const RecordView& record);

private:
    POINT point(double vx, double vy) const { return m_mapping.point(vx, vy); }
    POINT pointAt(const RecordView& record, size_t offset) const
    {
        return point(record.i32(offset), record.i32(offset + 4));
    }
    RECT boxAt(const RecordView& record, size_t offset) const;

    std::vector<POINT> points(const RecordView& record, size_t offset, uint32_t count, bool small) const;
    void polyPoly(const RecordView& record, bool small);
    void saveState();
    void restoreState(int32_t relative);
    void modifyWorld(const RecordView& record, uint32_t mode);

    Slot* slotAt(uint32_t index);
    void retire(Slot& slot);
    void createPen(const RecordView& record, bool extended);
    void createBrush(const RecordView& record);
    void createPatternBrush(const RecordView& record);
    void createFont(const RecordView& record);
    void select(uint32_t index);
    void remove(uint32_t index);

    void text(const RecordView& record, bool wide);
    HRGN region(const RecordView& record, size_t offset, uint32_t length, bool logical) const;
    void clipRegion(const RecordView& record);
    void keepInsideStartClip();
    void clipRect(const RecordView& record, bool intersect);
    void stretchDib(const RecordView& record);
    void blit(const RecordView& record, bool stretch);
    void dibitsToDevice(const RecordView& record);

    HDC m_hdc;
    int m_savedLevel;
    PlaybackMapping m_mapping;
    std::vector<Slot> m_slots;
    std::vector<HGDIOBJ> m_retired;
    HRGN m_startClip = nullptr;
};

Player::Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel)
    : m_hdc(hdc)
    , m_savedLevel(savedLevel)
    , m_mapping(header, rect)
    , m_slots(header.handles)
{
    m_startClip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(hdc, m_startClip) != 1) {
        DeleteObject(m_startClip);
        m_startClip = nullptr;
    }
}

Player::~Player()
{
    RestoreDC(m_hdc, m_savedLevel);
    for (Slot& slot : m_slots)
        retire(slot);
    for (const HGDIOBJ object : m_retired)
        DeleteObject(object);
    if (m_startClip)
        DeleteObject(m_startClip);
}

RECT Player::boxAt(const RecordView& record, size_t offset) const
{
    const POINT a = pointAt(record, offset);
    const POINT b = pointAt(record, offset + 8);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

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

void Player::polyPoly(const RecordView& record, bool small)
{
    const uint32_t figures = record.u32(24);
    const uint32_t total = record.u32(28);
    if (figures > INT32_MAX || total > INT32_MAX)
        return;
    std::vector<DWORD> counts(figures);
    for (uint32_t i = 0; i < figures; ++i)
        counts[i] = record.u32(32 + size_t{i} * 4);
    const std::vector<POINT> all = points(record, 32 + size_t{figures} * 4, total, small);
    if (record.type() == EMR_POLYPOLYLINE || record.type() == EMR_POLYPOLYLINE16) {
        PolyPolyline(m_hdc, all.data(), counts.data(), figures);
        return;
    }
    std::vector<int> intCounts(counts.begin(), counts.end());
    PolyPolygon(m_hdc, all.data(), intCounts.data(), static_cast<int>(figures));
}

void Player::saveState()
{
    if (!m_mapping.canSave())
        return;
    const int level = SaveDC(m_hdc);
    if (level > 0)
        m_mapping.save(level);
}

void Player::restoreState(int32_t relative)
{
    if (const std::optional<int> level = m_mapping.restore(relative))
        RestoreDC(m_hdc, *level);
}

void Player::modifyWorld(const RecordView& record, uint32_t mode)
{
    m_mapping.modifyWorld(mode, record.f32(8), record.f32(20), record.f32(24), record.f32(28));
}

Slot* Player::slotAt(uint32_t index)
{
    return index < m_slots.size() ? &m_slots[index] : nullptr;
}

void Player::retire(Slot& slot)
{
    // Objects may still be selected into the DC or into one of its saved
    // states: they are deleted only when the playing ends.
    if (slot.made)
        m_retired.push_back(slot.made);
    slot = Slot();
}

void Player::createPen(const RecordView& record, bool extended)
{
    Slot* slot = slotAt(record.u32(8));
    if (!slot)
        return;
    retire(*slot);
    if (extended) {
        slot->kind = Slot::Kind::ExtPen;
        slot->style = record.u32(28);
        slot->width = record.u32(32);
        slot->brush.lbStyle = record.u32(36);
        slot->brush.lbColor = record.u32(40);
        slot->brush.lbHatch = record.u32(44);
    } else {
        slot->kind = Slot::Kind::Pen;
        slot->style = record.u32(12);
        slot->width = record.i32(16);
        slot->brush.lbColor = record.u32(24);
    }
}

void Player::createBrush(const RecordView& record)
{
    Slot* slot = slotAt(record.u32(8));
    if (!slot)
        return;
    retire(*slot);
    const UINT style = record.u32(12);
    const COLORREF colour = record.u32(16);
    slot->kind = Slot::Kind::Brush;
    if (style == BS_NULL)
        slot->made = GetStockObject(NULL_BRUSH);
    else if (style == BS_HATCHED)
        slot->made = CreateHatchBrush(static_cast<int>(record.u32(20)), colour);
    else
        slot->made = CreateSolidBrush(colour);
}

void Player::createPatternBrush(const RecordView& record)
{
    Slot* slot = slotAt(record.u32(8));
    if (!slot)
        return;
    retire(*slot);
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(16), record.u32(20), record.u32(24), record.u32(28)});
    slot->kind = Slot::Kind::Brush;
    slot->made = dib ? CreateDIBPatternBrushPt(dib->words.data(), DIB_RGB_COLORS) : CreateSolidBrush(0);
}

void Player::createFont(const RecordView& record)
{
    Slot* slot = slotAt(record.u32(8));
    if (!slot)
        return;
    retire(*slot);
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
    std::u16string face;
    for (size_t i = 0; i < 32; ++i) {
        const char16_t unit = record.u16(40 + i * 2);
        if (unit == 0)
            break;
        face.push_back(unit);
    }
    const QByteArray utf8 = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size())).toUtf8();
    std::memcpy(font.lfFaceName, utf8.constData(), std::min<size_t>(utf8.size(), LF_FACESIZE - 1));
    slot->kind = Slot::Kind::Font;
}

void Player::select(uint32_t index)
{
    if (index & kStockObject) {
        SelectObject(m_hdc, GetStockObject(static_cast<int>(index & ~kStockObject)));
        return;
    }
    Slot* slot = slotAt(index);
    if (!slot || slot->kind == Slot::Kind::None)
        return;
    // Pens and fonts take the scale the mapping has now.
    const double scale
        = slot->kind == Slot::Kind::Font ? std::fabs(m_mapping.scaleY()) : m_mapping.lengthScale();
    if (slot->kind != Slot::Kind::Brush && (!slot->made || slot->madeScale != scale)) {
        if (slot->made)
            m_retired.push_back(slot->made);
        slot->madeScale = scale;
        if (slot->kind == Slot::Kind::Pen) {
            // Width 0 is one pixel, whatever the scale.
            const int width = slot->width > 0 ? std::max(1, toInt(slot->width * scale)) : 0;
            slot->made = CreatePen(static_cast<int>(slot->style), width, slot->brush.lbColor);
        } else if (slot->kind == Slot::Kind::ExtPen) {
            DWORD style = slot->style;
            if ((style & PS_STYLE_MASK) == PS_USERSTYLE)
                style = (style & ~DWORD(PS_STYLE_MASK)) | PS_SOLID;
            const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
            const DWORD width
                = geometric ? static_cast<DWORD>(std::max(1, toInt(slot->width * scale))) : DWORD{1};
            LOGBRUSH brush = slot->brush;
            if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_HATCHED && brush.lbStyle != BS_NULL)
                brush = {BS_SOLID, brush.lbColor, 0};
            slot->made = ExtCreatePen(style, width, &brush, 0, nullptr);
        } else {
            LOGFONTA font = slot->font;
            font.lfHeight = font.lfHeight < 0 ? -std::max(1, toInt(-font.lfHeight * scale))
                                              : toInt(font.lfHeight * scale);
            font.lfWidth = toInt(font.lfWidth * std::fabs(m_mapping.scaleX()));
            // A mapping that turns one axis over turns the text's direction.
            if ((m_mapping.scaleX() < 0) != (m_mapping.scaleY() < 0)) {
                font.lfEscapement = -font.lfEscapement;
                font.lfOrientation = -font.lfOrientation;
            }
            slot->made = CreateFontIndirectA(&font);
        }
    }
    if (slot->made)
        SelectObject(m_hdc, slot->made);
}

void Player::remove(uint32_t index)
{
    if (index & kStockObject)
        return;
    if (Slot* slot = slotAt(index))
        retire(*slot);
}

void Player::text(const RecordView& record, bool wide)
{
    const POINT at = pointAt(record, 36);
    const uint32_t chars = record.u32(44);
    const uint32_t offset = record.u32(48);
    const uint32_t options = record.u32(52);
    QString string;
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
    const QByteArray utf8 = string.toUtf8();
    const RECT box = boxAt(record, 56);
    const bool hasBox = box.right > box.left && box.bottom > box.top;
    if (options & ETO_OPAQUE && hasBox) {
        const HBRUSH background = CreateSolidBrush(GetBkColor(m_hdc));
        FillRect(m_hdc, &box, background);
        DeleteObject(background);
    }
    if (options & ETO_CLIPPED && hasBox) {
        const DCStateGuard guard(m_hdc);
        IntersectClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
        TextOutA(m_hdc, at.x, at.y, utf8.constData(), static_cast<int>(utf8.size()));
        return;
    }
    TextOutA(m_hdc, at.x, at.y, utf8.constData(), static_cast<int>(utf8.size()));
}

HRGN Player::region(const RecordView& record, size_t offset, uint32_t length, bool logical) const
{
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
            POINT corners[2] = {m_mapping.devicePoint(record.i32(at), record.i32(at + 4)),
                m_mapping.devicePoint(record.i32(at + 8), record.i32(at + 12))};
            LPtoDP(m_hdc, corners, 2);
            box = {std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y),
                std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)};
        }
        const HRGN part = CreateRectRgn(box.left, box.top, box.right, box.bottom);
        CombineRgn(result, result, part, RGN_OR);
        DeleteObject(part);
    }
    return result;
}

void Player::keepInsideStartClip()
{
    if (m_startClip)
        ExtSelectClipRgn(m_hdc, m_startClip, RGN_AND);
}

void Player::clipRegion(const RecordView& record)
{
    const uint32_t length = record.u32(8);
    const int mode = static_cast<int>(record.u32(12));
    if (mode < RGN_AND || mode > RGN_COPY)
        return;
    if (length == 0) {
        // Only RGN_COPY takes no region: back to the clip the DC came with.
        if (mode == RGN_COPY)
            SelectClipRgn(m_hdc, m_startClip);
        return;
    }
    const HRGN clip = region(record, 16, length, false);
    ExtSelectClipRgn(m_hdc, clip, mode);
    DeleteObject(clip);
    keepInsideStartClip();
}

void Player::clipRect(const RecordView& record, bool intersect)
{
    const RECT box = boxAt(record, 8);
    if (intersect)
        IntersectClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
    else
        ExcludeClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
}

void Player::stretchDib(const RecordView& record)
{
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(48), record.u32(52), record.u32(56), record.u32(60)});
    if (!dib)
        return;
    const int32_t left = record.i32(24), top = record.i32(28);
    const POINT a = point(left, top);
    const POINT b = point(double(left) + record.i32(72), double(top) + record.i32(76));
    if (!sensibleSource(record.i32(32), record.i32(36), record.i32(40), record.i32(44)))
        return;
    StretchDIBits(m_hdc, a.x, a.y, b.x - a.x, b.y - a.y, record.i32(32), record.i32(36), record.i32(40),
        record.i32(44), dib->bits(), dib->info(), DIB_RGB_COLORS, record.u32(68));
}

void Player::blit(const RecordView& record, bool stretch)
{
    const int32_t left = record.i32(24), top = record.i32(28);
    const int32_t width = record.i32(32), height = record.i32(36);
    const POINT a = point(left, top);
    const POINT b = point(double(left) + width, double(top) + height);
    const DWORD rop = record.u32(40);
    if (record.u32(88) == 0) {
        // No source: the brush alone.
        PatBlt(m_hdc, a.x, a.y, b.x - a.x, b.y - a.y, rop);
        return;
    }
    const std::optional<PackedDib> dib
        = packedDib(record, {record.u32(84), record.u32(88), record.u32(92), record.u32(96)});
    if (!dib)
        return;
    const int32_t sourceWidth = stretch ? record.i32(100) : width;
    const int32_t sourceHeight = stretch ? record.i32(104) : height;
    // The source's y counts from its top row; StretchDIBits counts from the
    // first row in memory, the bottom one of a bottom-up DIB.
    const int32_t dibHeight = dib->info()->bmiHeader.biHeight;
    const int64_t ySource
        = dibHeight > 0 ? int64_t{dibHeight} - record.i32(48) - sourceHeight : record.i32(48);
    if (!sensibleSource(record.i32(44), ySource, sourceWidth, sourceHeight))
        return;
    StretchDIBits(m_hdc, a.x, a.y, b.x - a.x, b.y - a.y, record.i32(44), static_cast<int>(ySource),
        sourceWidth, sourceHeight, dib->bits(), dib->info(), DIB_RGB_COLORS, rop);
}

void Player::dibitsToDevice(const RecordView& record)
{
    const uint32_t firstScan = record.u32(68);
    const uint32_t scans = record.u32(72);
    if (scans == 0 || scans > INT32_MAX)
        return;
    std::optional<PackedDib> dib
        = packedDib(record, {record.u32(48), record.u32(52), record.u32(56), record.u32(60)}, scans);
    if (!dib)
        return;
    // Only the given scan lines are there: a DIB of those rows alone.
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib->words.data());
    header->biHeight = header->biHeight < 0 ? -static_cast<LONG>(scans) : static_cast<LONG>(scans);
    const int32_t width = record.i32(40), height = record.i32(44);
    // The extent is in the reference device's pixels.
    const POINT a = pointAt(record, 24);
    const int w = toInt(width * m_mapping.deviceScaleX());
    const int h = toInt(height * m_mapping.deviceScaleY());
    const int64_t ySource = int64_t{record.i32(36)} - firstScan;
    if (!sensibleSource(record.i32(32), ySource, width, height))
        return;
    StretchDIBits(m_hdc, a.x, a.y, w, h, record.i32(32), static_cast<int>(ySource), width, height,
        dib->bits(), dib->info(), DIB_RGB_COLORS, SRCCOPY);
}

bool Player::play(const RecordView& record)
{
    if (!checkRecord(record))
        return false;
    const HDC dc = m_hdc;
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
        const uint32_t count = record.u32(24);
        if (count > INT32_MAX)
            return true;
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
        m_mapping.setExtent(record.type() == EMR_SETWINDOWEXTEX, record.i32(8), record.i32(12));
        break;
    case EMR_SETWINDOWORGEX:
    case EMR_SETVIEWPORTORGEX:
        m_mapping.setOrigin(record.type() == EMR_SETWINDOWORGEX, record.i32(8), record.i32(12));
        break;
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX:
        m_mapping.scaleExtent(record.type() == EMR_SCALEWINDOWEXTEX, record.i32(8), record.i32(12),
            record.i32(16), record.i32(20));
        break;
    case EMR_SETMAPMODE:
        m_mapping.setMapMode(static_cast<int>(record.u32(8)));
        break;
    case EMR_SAVEDC:
        saveState();
        break;
    case EMR_RESTOREDC:
        restoreState(record.i32(8));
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
        clipRect(record, record.type() == EMR_INTERSECTCLIPRECT);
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
        RoundRect(dc, box.left, box.top, box.right, box.bottom,
            toInt(record.i32(24) * std::fabs(m_mapping.scaleX())),
            toInt(record.i32(28) * std::fabs(m_mapping.scaleY())));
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
        const uint32_t index = record.u32(28);
        HGDIOBJ brush = nullptr;
        if (index & kStockObject)
            brush = GetStockObject(static_cast<int>(index & ~kStockObject));
        else if (const Slot* slot = slotAt(index); slot && slot->kind == Slot::Kind::Brush)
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
    if (!bytes || !rect) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const std::span<const uint8_t> file(*bytes);
    const std::optional<Header> header = readHeader(file);
    if (!header) {
        SetLastError(ERROR_INVALID_DATA);
        return FALSE;
    }
    const int level = SaveDC(hdc);
    if (level <= 0)
        return FALSE;
    bool sound = true;
    {
        Player player(hdc, *header, *rect, level);
        RecordReader reader(file);
        while (const std::optional<RecordView> record = reader.next()) {
            if (record->type() == EMR_EOF)
                break;
            if (!player.play(*record)) {
                sound = false;
                break;
            }
        }
        if (reader.damaged())
            sound = false;
    }
    if (!sound)
        SetLastError(ERROR_INVALID_DATA);
    return sound ? TRUE : FALSE;
}

} // namespace win
