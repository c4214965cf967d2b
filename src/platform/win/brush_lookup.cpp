#include "win/brush_lookup.h"

#include "win/gdi_objects.h"

#include <array>

namespace win::detail {

namespace {

// The classic Windows colours of COLOR_SCROLLBAR (0) .. COLOR_MENUBAR (30).
// GetSysColor should answer these too; it belongs to a later part of the
// layer, and this table should then give way to it.
constexpr std::array<COLORREF, 31> kSystemColors
    = {RGB(212, 208, 200), RGB(58, 110, 165), RGB(10, 36, 106), RGB(128, 128, 128), RGB(212, 208, 200),
        RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255), RGB(212, 208, 200),
        RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106), RGB(255, 255, 255), RGB(212, 208, 200),
        RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0), RGB(212, 208, 200), RGB(255, 255, 255),
        RGB(64, 64, 64), RGB(212, 208, 200), RGB(0, 0, 0), RGB(255, 255, 225), RGB(180, 180, 180),
        RGB(0, 0, 128), RGB(166, 202, 240), RGB(192, 192, 192), RGB(10, 36, 106), RGB(212, 208, 200)};

} // namespace

BrushRef brushOfHandle(GdiState& gdi, HBRUSH brush)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(brush);
    if (value >= 1 && value <= kSystemColors.size()) {
        auto solid = std::make_shared<Brush>();
        solid->style = BS_SOLID;
        solid->color = kSystemColors[value - 1];
        return solid;
    }
    const BrushRef* found = objectAs<BrushRef>(gdi, brush);
    return found ? *found : nullptr;
}

} // namespace win::detail
