#include "win/system/system_colors.h"

#include "win/core/gui_thread.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace win {

namespace {

// COLOR_SCROLLBAR (0) .. COLOR_MENUBAR (30) of the classic scheme.
constexpr std::array<COLORREF, 31> kSystemColors
    = {RGB(212, 208, 200), RGB(58, 110, 165), RGB(10, 36, 106), RGB(128, 128, 128), RGB(212, 208, 200),
        RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255), RGB(212, 208, 200),
        RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106), RGB(255, 255, 255), RGB(212, 208, 200),
        RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0), RGB(212, 208, 200), RGB(255, 255, 255),
        RGB(64, 64, 64), RGB(212, 208, 200), RGB(0, 0, 0), RGB(255, 255, 225), RGB(180, 180, 180),
        RGB(0, 0, 128), RGB(166, 202, 240), RGB(192, 192, 192), RGB(10, 36, 106), RGB(212, 208, 200)};

bool inTable(int index)
{
    return index >= 0 && static_cast<size_t>(index) < kSystemColors.size();
}

} // namespace

COLORREF GetSysColor(int index)
{
    return inTable(index) ? kSystemColors[static_cast<size_t>(index)] : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return inTable(index) ? reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(index) + 1) : nullptr;
}

} // namespace win
