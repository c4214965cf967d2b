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
#include "win/metafile/emf_reader.h"
#include "win/metafile/emf_records.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace win {

namespace {

using namespace detail::emf;

// Points further out than this are of no use on any device and would
// overflow the layer's arithmetic.
constexpr double kCoordinateLimit = 1 << 26;
// SAVEDC records beyond this depth are ignored, so that a file cannot make
// the DC keep an unbounded stack.
constexpr size_t kSaveDepthLimit = 1024;

// Whether a bitmap's source rectangle stays within sizes a bitmap can have,
// so that the layer's sums of its fields cannot overflow.
bool sensibleSource(int64_t x, int64_t y, int64_t width, int64_t height)
{
    constexpr int64_t kLimit = 1 << 24;
    for (const int64_t v : {x, y, width, height, x + width, y + height}) {
        if (v < -kLimit || v > kLimit)
            return false;
    }
    return true;
}

int toInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

// v -> v * scale + offset.
struct Axis {
    double scale = 1;
    double offset = 0;
    double operator()(double v) const { return v * scale + offset; }
};

// The metafile's own mapping from its logical units to its reference
// device's pixels.
struct Mapping {
    int mode = MM_TEXT;
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    double worldScaleX = 1, worldScaleY = 1, worldOffsetX = 0, worldOffsetY = 0;
};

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

struct SavedState {
    Mapping mapping;
    int level = 0;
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
    void remap();
    double x(double vx) const { return m_x(vx * m_mapping.worldScaleX + m_mapping.worldOffsetX); }
    double y(double vy) const { return m_y(vy * m_mapping.worldScaleY + m_mapping.worldOffsetY); }
    // How long a logical unit of the file is in the DC's units, per axis.
    double scaleX() const { return m_x.scale * m_mapping.worldScaleX; }
    double scaleY() const { return m_y.scale * m_mapping.worldScaleY; }
    POINT point(double vx, double vy) const { return {toInt(x(vx)), toInt(y(vy))}; }
    POINT pointAt(const RecordView& record, size_t offset) const
    {
        return point(record.i32(offset), record.i32(offset + 4));
    }
    RECT boxAt(const RecordView& record, size_t offset) const;
    double lengthScale() const { return (std::fabs(scaleX()) + std::fabs(scaleY())) / 2; }

    std::vector<POINT> points(const RecordView& record, size_t offset, uint32_t count, bool small) const;
    void polyPoly(const RecordView& record, bool small);
    void setMapMode(int mode);
    void setExtent(bool window, double cx, double cy);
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
    Axis m_deviceX, m_deviceY; // reference-device pixels to the DC's logical units
    double m_pixelsPerMmX, m_pixelsPerMmY;
    Mapping m_mapping;
    Axis m_x, m_y; // the file's page units (after the world transform) to the DC's
    std::vector<SavedState> m_saved;
    std::vector<Slot> m_slots;
    std::vector<HGDIOBJ> m_retired;
    HRGN m_startClip = nullptr;
};

Player::Player(HDC hdc, const Header& header, const RECT& rect, int savedLevel)
    : m_hdc(hdc)
    , m_savedLevel(savedLevel)
    , m_slots(header.handles)
{
    // A reference device without a size (some producers write none) is
    // taken as a 96 dpi screen.
    const bool sized = header.device.cx > 0 && header.device.cy > 0 && header.millimetres.cx > 0
        && header.millimetres.cy > 0;
    m_pixelsPerMmX = sized ? double(header.device.cx) / header.millimetres.cx : 96 / 25.4;
    m_pixelsPerMmY = sized ? double(header.device.cy) / header.millimetres.cy : 96 / 25.4;

    double left = header.frame.left / 100.0 * m_pixelsPerMmX;
    double right = header.frame.right / 100.0 * m_pixelsPerMmX;
    double top = header.frame.top / 100.0 * m_pixelsPerMmY;
    double bottom = header.frame.bottom / 100.0 * m_pixelsPerMmY;
    if (right - left <= 0 || bottom - top <= 0) {
        // The bounds are inclusive pixels.
        left = header.bounds.left;
        right = double(header.bounds.right) + 1;
        top = header.bounds.top;
        bottom = double(header.bounds.bottom) + 1;
    }
    const double scaleX = right - left > 0 ? (double(rect.right) - rect.left) / (right - left) : 1;
    const double scaleY = bottom - top > 0 ? (double(rect.bottom) - rect.top) / (bottom - top) : 1;
    m_deviceX = {scaleX, rect.left - left * scaleX};
    m_deviceY = {scaleY, rect.top - top * scaleY};
    remap();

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

void Player::remap()
{
    double scaleX = m_mapping.viewportExtX / m_mapping.windowExtX;
    double scaleY = m_mapping.viewportExtY / m_mapping.windowExtY;
    if (m_mapping.mode == MM_ISOTROPIC) {
        const double common = std::min(std::fabs(scaleX), std::fabs(scaleY));
        scaleX = std::copysign(common, scaleX);
        scaleY = std::copysign(common, scaleY);
    }
    // page -> reference device -> the DC's logical units.
    m_x = {scaleX * m_deviceX.scale, m_deviceX((m_mapping.viewportOrgX - m_mapping.windowOrgX * scaleX))};
    m_y = {scaleY * m_deviceY.scale, m_deviceY((m_mapping.viewportOrgY - m_mapping.windowOrgY * scaleY))};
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

void Player::setMapMode(int mode)
{
    // Units per millimetre of the metric modes.
    double perMm = 0;
    switch (mode) {
    case MM_TEXT:
        m_mapping.windowExtX = m_mapping.windowExtY = 1;
        m_mapping.viewportExtX = m_mapping.viewportExtY = 1;
        break;
    case MM_LOMETRIC:
    case MM_ISOTROPIC:
        perMm = 10;
        break;
    case MM_HIMETRIC:
        perMm = 100;
        break;
    case MM_LOENGLISH:
        perMm = 100 / 25.4;
        break;
    case MM_HIENGLISH:
        perMm = 1000 / 25.4;
        break;
    case MM_TWIPS:
        perMm = 1440 / 25.4;
        break;
    case MM_ANISOTROPIC:
        break;
    default:
        return;
    }
    if (perMm > 0) {
        // y upwards, as the metric modes have it.
        m_mapping.windowExtX = perMm;
        m_mapping.windowExtY = perMm;
        m_mapping.viewportExtX = m_pixelsPerMmX;
        m_mapping.viewportExtY = -m_pixelsPerMmY;
    }
    m_mapping.mode = mode;
    remap();
}

void Player::setExtent(bool window, double cx, double cy)
{
    if (m_mapping.mode != MM_ISOTROPIC && m_mapping.mode != MM_ANISOTROPIC)
        return;
    if (cx == 0 || cy == 0 || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    (window ? m_mapping.windowExtX : m_mapping.viewportExtX) = cx;
    (window ? m_mapping.windowExtY : m_mapping.viewportExtY) = cy;
    remap();
}

void Player::saveState()
{
    if (m_saved.size() >= kSaveDepthLimit)
        return;
    const int level = SaveDC(m_hdc);
    if (level > 0)
        m_saved.push_back({m_mapping, level});
}

void Player::restoreState(int32_t relative)
{
    // Negative: that many states back; positive: the state of that number.
    const int64_t size = static_cast<int64_t>(m_saved.size());
    const int64_t keep = relative < 0 ? size + relative : int64_t{relative} - 1;
    if (keep < 0 || keep >= size)
        return;
    const SavedState state = m_saved[static_cast<size_t>(keep)];
    m_saved.resize(static_cast<size_t>(keep));
    RestoreDC(m_hdc, state.level);
    m_mapping = state.mapping;
    remap();
}

void Player::modifyWorld(const RecordView& record, uint32_t mode)
{
    const double m11 = record.f32(8);
    const double m22 = record.f32(20);
    const double dx = record.f32(24);
    const double dy = record.f32(28);
    if (mode != MWT_IDENTITY
        && !(std::isfinite(m11) && std::isfinite(m22) && std::isfinite(dx) && std::isfinite(dy)))
        return;
    Mapping& m = m_mapping;
    switch (mode) {
    case MWT_IDENTITY:
        m.worldScaleX = m.worldScaleY = 1;
        m.worldOffsetX = m.worldOffsetY = 0;
        break;
    case MWT_LEFTMULTIPLY: // the new transform first, then the old one
        m.worldOffsetX += dx * m.worldScaleX;
        m.worldOffsetY += dy * m.worldScaleY;
        m.worldScaleX *= m11;
        m.worldScaleY *= m22;
        break;
    case MWT_RIGHTMULTIPLY: // the old transform first
        m.worldOffsetX = m.worldOffsetX * m11 + dx;
        m.worldOffsetY = m.worldOffsetY * m22 + dy;
        m.worldScaleX *= m11;
        m.worldScaleY *= m22;
        break;
    case MWT_SET:
        m.worldScaleX = m11;
        m.worldScaleY = m22;
        m.worldOffsetX = dx;
        m.worldOffsetY = dy;
        break;
    default:
        return;
    }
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

// The DIB at the record's offsets as the layer takes it: a 40-byte header,
// the colour table and the pixels, in memory aligned for the header.
struct PackedDib {
    std::vector<uint32_t> words;
    size_t bitsOffset = 0;
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(words.data()); }
    const void* bits() const { return reinterpret_cast<const uint8_t*>(words.data()) + bitsOffset; }
};

std::optional<PackedDib> packedDib(
    const RecordView& record, const DibPlace& place, std::optional<uint32_t> rows = std::nullopt)
{
    const std::optional<DibLayout> layout = dibLayout(record, place.headerOffset, place.headerSize, rows);
    if (!layout || place.bitsSize < layout->pixelBytes)
        return std::nullopt;
    const uint32_t headerSize = record.u32(place.headerOffset);
    const std::span<const uint8_t> header = record.slice(place.headerOffset, 40);
    const std::span<const uint8_t> table
        = record.slice(uint64_t{place.headerOffset} + headerSize, layout->colourTableBytes);
    const std::span<const uint8_t> pixels = record.slice(place.bitsOffset, layout->pixelBytes);
    if (header.size() != 40 || table.size() != layout->colourTableBytes
        || pixels.size() != layout->pixelBytes)
        return std::nullopt;
    PackedDib dib;
    dib.bitsOffset = 40 + table.size();
    dib.words.resize((dib.bitsOffset + pixels.size() + 3) / 4);
    auto* bytes = reinterpret_cast<uint8_t*>(dib.words.data());
    std::memcpy(bytes, header.data(), 40);
    // The header says exactly what follows it: its own size and the colour
    // table's entries, so that no reader of it can look past the table.
    const uint32_t normalSize = 40;
    const uint32_t colours = static_cast<uint32_t>(table.size() / 4);
    std::memcpy(bytes, &normalSize, 4);
    std::memcpy(bytes + 32, &colours, 4);
    if (!table.empty())
        std::memcpy(bytes + 40, table.data(), table.size());
    if (!pixels.empty())
        std::memcpy(bytes + dib.bitsOffset, pixels.data(), pixels.size());
    return dib;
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
    const double scale = slot->kind == Slot::Kind::Font ? std::fabs(scaleY()) : lengthScale();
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
            font.lfWidth = toInt(font.lfWidth * std::fabs(scaleX()));
            // A mapping that turns one axis over turns the text's direction.
            if ((scaleX() < 0) != (scaleY() < 0)) {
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
            POINT corners[2] = {{toInt(m_deviceX(record.i32(at))), toInt(m_deviceY(record.i32(at + 4)))},
                {toInt(m_deviceX(record.i32(at + 8))), toInt(m_deviceY(record.i32(at + 12)))}};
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
    const int w = toInt(width * m_deviceX.scale);
    const int h = toInt(height * m_deviceY.scale);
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
        setExtent(record.type() == EMR_SETWINDOWEXTEX, record.i32(8), record.i32(12));
        break;
    case EMR_SETWINDOWORGEX:
        m_mapping.windowOrgX = record.i32(8);
        m_mapping.windowOrgY = record.i32(12);
        remap();
        break;
    case EMR_SETVIEWPORTORGEX:
        m_mapping.viewportOrgX = record.i32(8);
        m_mapping.viewportOrgY = record.i32(12);
        remap();
        break;
    case EMR_SCALEVIEWPORTEXTEX:
    case EMR_SCALEWINDOWEXTEX: {
        const bool window = record.type() == EMR_SCALEWINDOWEXTEX;
        const double xDenominator = record.i32(12), yDenominator = record.i32(20);
        if (xDenominator == 0 || yDenominator == 0)
            break;
        const double cx = window ? m_mapping.windowExtX : m_mapping.viewportExtX;
        const double cy = window ? m_mapping.windowExtY : m_mapping.viewportExtY;
        setExtent(window, std::trunc(cx * record.i32(8) / xDenominator),
            std::trunc(cy * record.i32(16) / yDenominator));
        break;
    }
    case EMR_SETMAPMODE:
        setMapMode(static_cast<int>(record.u32(8)));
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
        RoundRect(dc, box.left, box.top, box.right, box.bottom, toInt(record.i32(24) * std::fabs(scaleX())),
            toInt(record.i32(28) * std::fabs(scaleY())));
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
