#include "gui/bitmap.h"

#include "win/gdi/bitmaps.h"
#include "win/gdi/drawing_objects.h"

namespace gui {

BITMAP::BITMAP(win::HBITMAP bitmap)
    : m_handle(bitmap)
{ }

BITMAP::~BITMAP()
{
    DESTROY();
}

DIMENSION BITMAP::SIZE() const
{
    win::BITMAP description;
    if (!m_handle || !win::GetObjectA(m_handle, sizeof(description), &description))
        return {};
    return {description.bmWidth, description.bmHeight};
}

void BITMAP::DESTROY()
{
    if (m_handle)
        win::DeleteObject(m_handle);
    m_handle = nullptr;
}

} // namespace gui
