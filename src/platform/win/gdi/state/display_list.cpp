/*
 * Records a DC's drawing calls as items, each pointing by index into two side tables of attributes
 * and clips rather than holding its own copy. add() appends to a side table only when the new
 * attributes or clip differ from the last entry, so a run of figures drawn alike shares one entry.
 * drawAttributesOf takes the attributes from the DC's state at the time of the call, with the pen
 * width already turned into device pixels.
 */
#include "win/gdi/state/display_list.h"

#include "win/gdi/raster/figure_painter.h"

namespace win::detail {

bool DrawAttributes::operator==(const DrawAttributes& other) const
{
    return pen == other.pen && penWidth == other.penWidth && brush == other.brush && bkColor == other.bkColor
        && textColor == other.textColor && bkMode == other.bkMode && rop2 == other.rop2
        && polyFillMode == other.polyFillMode && brushOrigin.x == other.brushOrigin.x
        && brushOrigin.y == other.brushOrigin.y;
}

DrawAttributes drawAttributesOf(const DcState& state)
{
    DrawAttributes attributes;
    attributes.pen = state.pen.object;
    // The width goes through the DC's mapping here so that the list holds device pixels and a
    // player needs no mapping of its own.
    attributes.penWidth = devicePenWidth(state.pen.object.get(), state.mapping);
    attributes.brush = state.brush.object;
    attributes.bkColor = state.bkColor;
    attributes.textColor = state.textColor;
    attributes.bkMode = state.bkMode;
    attributes.rop2 = state.rop2;
    attributes.polyFillMode = state.polyFillMode;
    attributes.brushOrigin = state.brushOrigin;
    return attributes;
}

void DisplayList::add(const DrawAttributes& attributes, const std::optional<QRegion>& clip, DisplayItem item)
{
    // Only the last entry is compared, not every earlier one: attributes A, then B, then A again
    // give three entries.
    if (m_attributes.empty() || !(m_attributes.back() == attributes))
        m_attributes.push_back(attributes);
    if (m_clips.empty() || m_clips.back() != clip)
        m_clips.push_back(clip);
    // Both tables are non-empty at this point, so size() - 1 cannot wrap and always names the
    // entry just checked or just added.
    m_records.push_back({static_cast<uint32_t>(m_attributes.size() - 1),
        static_cast<uint32_t>(m_clips.size() - 1), std::move(item)});
}

// All three vectors are cleared together, so no record is left holding an index into an emptied
// table.
void DisplayList::clear()
{
    m_records.clear();
    m_attributes.clear();
    m_clips.clear();
}

} // namespace win::detail
