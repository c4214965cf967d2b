#include "gui/controls/fixed_bitmap.h"

#include "win/controls/static_control.h"
#include "win/resources/bitmap_loading.h"
#include "win/window.h"

#include <utility>

namespace gui {

FIXEDBITMAP::FIXEDBITMAP(WINDOW& owner, const ControlId& id, std::optional<POINT> origin,
    std::optional<DIMENSION> size, win::DWORD style)
    : CONTROL(owner, id, origin, size, "STATIC", style | win::SS_BITMAP, {})
{ }

void FIXEDBITMAP::SETBITMAP(std::shared_ptr<BITMAP> bitmap)
{
    // The old bitmap stays alive until the control has let go of it.
    const std::shared_ptr<BITMAP> previous = std::exchange(m_bitmap, std::move(bitmap));
    win::SendMessageA(HANDLE(), win::STM_SETIMAGE, win::IMAGE_BITMAP,
        reinterpret_cast<win::LPARAM>(m_bitmap ? m_bitmap->HANDLE() : nullptr));
}

} // namespace gui
