#include "win/gdi/objects/brush_lookup.h"

#include "win/gdi/objects/drawing_objects.h"
#include "win/system/system_colors.h"

namespace win::detail {

BrushRef brushOfHandle(GdiState& gdi, HBRUSH brush)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= uintptr_t{COLOR_MENUBAR} + 1) {
        auto solid = std::make_shared<Brush>();
        solid->style = BS_SOLID;
        solid->color = GetSysColor(static_cast<int>(value - 1));
        return solid;
    }
    const BrushRef* found = objectAs<BrushRef>(gdi, brush);
    return found ? *found : nullptr;
}

} // namespace win::detail
