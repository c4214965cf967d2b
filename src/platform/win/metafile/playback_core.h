// What a metafile player keeps while a file plays onto a DC, whatever the
// file's format: the DC, the file's own mapping, its table of objects, the
// clip the DC came with, and the drawing calls both formats make alike. The
// players read their records and hand each call on to it.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/gdi/text/fonts.h"
#include "win/metafile/object_places.h"
#include "win/metafile/playback_mapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win::detail::emf {

// An object of the file's table. Pens and fonts are made when they are
// selected, at the scale the mapping has then; brushes when they are made.
// `Other` holds a place in the table for what the players do not draw with
// (palettes, regions).
struct PlaybackObject {
    enum class Kind { None, Pen, ExtPen, Brush, Font, Other } kind = Kind::None;
    DWORD style = 0;
    double width = 0;
    LOGBRUSH brush;
    LOGFONTA font;
    HGDIOBJ made = nullptr;
    double madeScale = 0;
};

class PlaybackCore {
public:
    // `savedLevel` is what SaveDC gave before the playing started: the DC is
    // restored to it at the end, and then the objects made are deleted.
    PlaybackCore(HDC hdc, const PlaybackMapping& mapping, size_t objects, int savedLevel);
    ~PlaybackCore();
    PlaybackCore(const PlaybackCore&) = delete;
    PlaybackCore& operator=(const PlaybackCore&) = delete;

    HDC dc() const { return m_hdc; }
    PlaybackMapping& mapping() { return m_mapping; }
    const PlaybackMapping& mapping() const { return m_mapping; }
    POINT point(double vx, double vy) const { return m_mapping.point(vx, vy); }
    // The rectangle with these corners, its left above its right, its top
    // above its bottom.
    static RECT box(POINT a, POINT b);

    // SAVEDC and RESTOREDC: the DC's state and the file's mapping together.
    void saveState();
    void restoreState(int32_t relative);

    // The object at `index`, nothing outside the table.
    const PlaybackObject* object(uint32_t index) const;
    // The lowest index that holds no object.
    std::optional<uint32_t> firstFree() const { return m_places.lowestFree(); }
    // The object at `index` emptied for a new one of `kind`, which the caller
    // fills in; nothing outside the table.
    PlaybackObject* fresh(uint32_t index, PlaybackObject::Kind kind);
    void remove(uint32_t index);
    // Selects the object into the DC, making a pen or font at the scale the
    // mapping has now; an empty place selects nothing.
    void select(uint32_t index);
    // The brush a brush record describes: hollow, hatched, else solid.
    static HGDIOBJ brushOf(UINT style, COLORREF colour, uintptr_t hatch);

    // Text at a point in the DC's units, as UTF-8, with ETO_OPAQUE and
    // ETO_CLIPPED applied to `box` when it has a size.
    void text(POINT at, const std::string& utf8, uint32_t options, const RECT& box);
    // IntersectClipRect or ExcludeClipRect of a box in the DC's units.
    void clipRect(const RECT& box, bool intersect);
    // The clip the DC came with (none when it had none).
    HRGN startClip() const { return m_startClip; }
    // Narrows the DC's clip to the one it came with, which no record may
    // widen.
    void keepInsideStartClip();

private:
    PlaybackObject* placeAt(uint32_t index);
    void retire(uint32_t index);

    HDC m_hdc;
    int m_savedLevel;
    PlaybackMapping m_mapping;
    std::vector<PlaybackObject> m_objects;
    // Which places of m_objects hold an object, kept with every change of a
    // place's kind.
    ObjectPlaces m_places;
    std::vector<HGDIOBJ> m_retired;
    HRGN m_startClip = nullptr;
};

// Hands the reader's records to the player, in order, up to the end record
// (`isEnd`) or the reader's end: whether each record played and the file was
// whole up to there.
template<class Reader, class Player, class IsEnd>
bool playRecords(Reader& reader, Player& player, IsEnd isEnd)
{
    while (const auto record = reader.next()) {
        if (isEnd(*record))
            return true;
        if (!player.play(*record))
            return false;
    }
    return !reader.damaged();
}

} // namespace win::detail::emf
