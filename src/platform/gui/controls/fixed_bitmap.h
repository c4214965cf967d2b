// The library's fixed bitmap: a static control that shows a bitmap at its
// own size.
#pragma once

#include "gui/drawing/bitmap.h"
#include "gui/windows/control.h"

#include <memory>

namespace gui {

class FIXEDBITMAP : public CONTROL {
public:
    FIXEDBITMAP(WINDOW& owner, const ControlId& id, std::optional<POINT> origin = {},
        std::optional<DIMENSION> size = {}, win::DWORD style = 0);

    // Shows the bitmap, which the control keeps while it shows it; the
    // control takes the bitmap's size, its top edge staying where it is.
    void SETBITMAP(std::shared_ptr<BITMAP> bitmap);
    const std::shared_ptr<BITMAP>& bitmap() const { return m_bitmap; }

private:
    std::shared_ptr<BITMAP> m_bitmap;
};

} // namespace gui
