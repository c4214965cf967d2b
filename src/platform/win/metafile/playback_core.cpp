/*
 * Carries the drawing state that a metafile player shares across record formats. The constructor
 * records the clip the DC came with. `fresh` and `remove` keep the object table and the
 * ObjectPlaces index in step, and `select` turns a table entry into a GDI object at the mapping's
 * current scale before selecting it. A handle that leaves the table is queued rather than deleted,
 * and the destructor restores the DC to the level saved before playback before it deletes every
 * queued handle. SAVEDC and RESTOREDC go through the mapping, so the mapping's saved states and
 * the DC's save levels stay paired.
 */
#include "win/metafile/playback_core.h"

#include "win/gdi/drawing/drawing_fills.h"
#include "win/gdi/objects/regions.h"
#include "win/gdi/state/device_contexts.h"
#include "win/gdi/text/text_output.h"
#include "win/metafile/emf_records.h"

#include <algorithm>
#include <cmath>

namespace win::detail::emf {

PlaybackCore::PlaybackCore(HDC hdc, const PlaybackMapping& mapping, size_t objects, int savedLevel)
    : m_hdc(hdc)
    , m_savedLevel(savedLevel)
    , m_mapping(mapping)
    , m_objects(objects)
    , m_places(objects)
{
    // GetClipRgn gives 1 only when the DC has a clip region; for 0 (no clip) or an error the
    // region is dropped, `m_startClip` stays null, and keepInsideStartClip then does nothing.
    m_startClip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(hdc, m_startClip) != 1) {
        DeleteObject(m_startClip);
        m_startClip = nullptr;
    }
}

PlaybackCore::~PlaybackCore()
{
    // Restoring the DC brings back the objects it had before playback, so the file's handles are
    // no longer selected when the DeleteObject calls below run.
    RestoreDC(m_hdc, m_savedLevel);
    // Retiring every place moves each live handle into `m_retired`, so that one loop deletes them
    // all.
    for (uint32_t index = 0; index < m_objects.size(); ++index)
        retire(index);
    for (const HGDIOBJ object : m_retired)
        DeleteObject(object);
    if (m_startClip)
        DeleteObject(m_startClip);
}

RECT PlaybackCore::box(POINT a, POINT b)
{
    // For example, a = (10, 5) and b = (2, 8) give {2, 5, 10, 8}.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void PlaybackCore::saveState()
{
    // Past the mapping's depth limit the SAVEDC is dropped without calling SaveDC, so the DC's
    // stack and the mapping's saved states never get out of step.
    if (!m_mapping.canSave())
        return;
    const int level = SaveDC(m_hdc);
    // A failed SaveDC (0) keeps no mapping state, so a later RESTOREDC can never hand back a level
    // that was not saved.
    if (level > 0)
        m_mapping.save(level);
}

void PlaybackCore::restoreState(int32_t relative)
{
    // The mapping resolves the relative index against its own stack and returns the DC level
    // stored with it; when no such state is kept, the DC is left alone.
    if (const std::optional<int> level = m_mapping.restore(relative))
        RestoreDC(m_hdc, *level);
}

const PlaybackObject* PlaybackCore::object(uint32_t index) const
{
    return index < m_objects.size() ? &m_objects[index] : nullptr;
}

PlaybackObject* PlaybackCore::placeAt(uint32_t index)
{
    return index < m_objects.size() ? &m_objects[index] : nullptr;
}

PlaybackObject* PlaybackCore::fresh(uint32_t index, PlaybackObject::Kind kind)
{
    PlaybackObject* found = placeAt(index);
    if (!found)
        return nullptr;
    // Retiring first queues any handle the place already held and resets its fields, and only then
    // is the kind set; Kind::None leaves the place free, because retire released it.
    retire(index);
    found->kind = kind;
    if (kind != PlaybackObject::Kind::None)
        m_places.take(index);
    return found;
}

void PlaybackCore::remove(uint32_t index)
{
    if (index < m_objects.size())
        retire(index);
}

void PlaybackCore::retire(uint32_t index)
{
    PlaybackObject& object = m_objects[index];
    // Objects may still be selected into the DC or into one of its saved
    // states: they are deleted only when the playing ends.
    if (object.made)
        m_retired.push_back(object.made);
    // Resetting to a default object clears `made`, so the same handle is never queued twice.
    object = PlaybackObject();
    m_places.release(index);
}

void PlaybackCore::select(uint32_t index)
{
    PlaybackObject* slot = placeAt(index);
    // Empty places and Other entries select nothing, leaving the DC's current objects as they
    // were.
    if (!slot || slot->kind == PlaybackObject::Kind::None || slot->kind == PlaybackObject::Kind::Other)
        return;
    // Pens and fonts take the scale the mapping has now.
    const double scale
        = slot->kind == PlaybackObject::Kind::Font ? std::fabs(m_mapping.scaleY()) : m_mapping.lengthScale();
    // Brushes are made at creation and never rescaled. Pens and fonts are remade only when they
    // have no handle or the scale has changed since they were last made, and the old handle is
    // queued rather than deleted.
    if (slot->kind != PlaybackObject::Kind::Brush && (!slot->made || slot->madeScale != scale)) {
        if (slot->made)
            m_retired.push_back(slot->made);
        slot->madeScale = scale;
        if (slot->kind == PlaybackObject::Kind::Pen) {
            // Width 0 is one pixel, whatever the scale.
            const int width = slot->width > 0 ? std::max(1, toInt(slot->width * scale)) : 0;
            slot->made = CreatePen(static_cast<int>(slot->style), width, slot->brush.lbColor);
        } else if (slot->kind == PlaybackObject::Kind::ExtPen) {
            DWORD style = slot->style;
            // ExtCreatePen is given no style array (0, nullptr), so a user style becomes solid
            // while the other style bits are kept.
            if ((style & PS_STYLE_MASK) == PS_USERSTYLE)
                style = (style & ~DWORD(PS_STYLE_MASK)) | PS_SOLID;
            const bool geometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
            // A cosmetic pen is always made 1 unit wide; only a geometric pen is scaled.
            const DWORD width
                = geometric ? static_cast<DWORD>(std::max(1, toInt(slot->width * scale))) : DWORD{1};
            LOGBRUSH brush = slot->brush;
            // Only solid, hatched and null brushes are passed on; any other style becomes a solid
            // brush of the same colour.
            if (brush.lbStyle != BS_SOLID && brush.lbStyle != BS_HATCHED && brush.lbStyle != BS_NULL)
                brush = {BS_SOLID, brush.lbColor, 0};
            slot->made = ExtCreatePen(style, width, &brush, 0, nullptr);
        } else {
            LOGFONTA font = slot->font;
            // A negative height keeps its sign and a magnitude of at least 1, while a positive
            // height is only scaled and may round to 0. For example, -12 at scale 0.5 gives -6.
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

HGDIOBJ PlaybackCore::brushOf(UINT style, COLORREF colour, uintptr_t hatch)
{
    if (style == BS_NULL)
        return GetStockObject(NULL_BRUSH);
    if (style == BS_HATCHED)
        return CreateHatchBrush(static_cast<int>(hatch), colour);
    return CreateSolidBrush(colour);
}

void PlaybackCore::text(POINT at, const std::string& utf8, uint32_t options, const RECT& box)
{
    // A box with no area, such as the zero RECT that textOut passes, turns off both the opaque
    // fill and the clipping.
    const bool hasBox = box.right > box.left && box.bottom > box.top;
    if (options & ETO_OPAQUE && hasBox) {
        const HBRUSH background = CreateSolidBrush(GetBkColor(m_hdc));
        FillRect(m_hdc, &box, background);
        DeleteObject(background);
    }
    if (options & ETO_CLIPPED && hasBox) {
        // The early return inside the guard's scope keeps the text from being drawn a second time
        // below.
        const DCStateGuard guard(m_hdc);
        IntersectClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
        TextOutA(m_hdc, at.x, at.y, utf8.c_str(), static_cast<int>(utf8.size()));
        return;
    }
    TextOutA(m_hdc, at.x, at.y, utf8.c_str(), static_cast<int>(utf8.size()));
}

void PlaybackCore::clipRect(const RECT& box, bool intersect)
{
    if (intersect)
        IntersectClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
    else
        ExcludeClipRect(m_hdc, box.left, box.top, box.right, box.bottom);
}

void PlaybackCore::keepInsideStartClip()
{
    // RGN_AND intersects the current clip with the start clip, so records can only narrow what the
    // DC came with.
    if (m_startClip)
        ExtSelectClipRgn(m_hdc, m_startClip, RGN_AND);
}

} // namespace win::detail::emf
