// The GUI class library's bitmap: owns one GDI bitmap.
#pragma once

#include "gui/drawing/geometry.h"
#include "win/core/gdi_handles.h"

#include <string_view>

namespace gui {

class BITMAP {
public:
    // Takes ownership of the bitmap (null: none).
    explicit BITMAP(win::HBITMAP bitmap = nullptr);
    // The bitmap resource of that name in the program's module; none when the
    // module has no such resource.
    explicit BITMAP(std::string_view resourceName);
    virtual ~BITMAP();
    BITMAP(const BITMAP&) = delete;
    BITMAP& operator=(const BITMAP&) = delete;

    win::HBITMAP HANDLE() const { return m_handle; }
    // Width and height in pixels; 0 x 0 without a bitmap.
    DIMENSION SIZE() const;
    // Deletes the bitmap; safe to call again.
    void DESTROY();

private:
    win::HBITMAP m_handle = nullptr;
};

} // namespace gui
