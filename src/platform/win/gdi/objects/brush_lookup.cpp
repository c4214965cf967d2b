/*
 * Resolves a brush handle for a fill call. Values from 1 to COLOR_MENUBAR + 1 become a solid brush
 * of that system colour, made fresh for the call. Any other value is looked up in the object
 * table. brushOfHandle copies the reference out for callers that keep it.
 */
#include "win/gdi/objects/brush_lookup.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/system/system_colors.h"

namespace win::detail {

NamedBrush::NamedBrush(GdiState& gdi, HBRUSH brush)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    // Handle 1 is system colour 0: the value minus 1 is the COLOR_* index.
    if (value >= 1 && value <= uintptr_t{COLOR_MENUBAR} + 1) {
        auto solid = std::make_shared<Brush>();
        solid->style = BS_SOLID;
        solid->color = GetSysColor(static_cast<int>(value - 1));
        m_systemColour = std::move(solid);
        m_brush = &m_systemColour;
        return;
    }
    const BrushRef* found = objectAs<BrushRef>(gdi, brush);
    if (found && *found)
        m_brush = found;
}

BrushRef brushOfHandle(GdiState& gdi, HBRUSH brush)
{
    const NamedBrush named(gdi, brush);
    return named ? named.ref() : nullptr;
}

} // namespace win::detail
