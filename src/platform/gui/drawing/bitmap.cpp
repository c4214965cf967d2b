/*
 * Holds one GDI bitmap handle, taken as given or loaded by name from the program's module. SIZE
 * reads the handle through GetObjectA, and DESTROY deletes it, as the destructor does.
 */
#include "gui/drawing/bitmap.h"

#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/drawing_objects.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/module_resources.h"

#include <string>

namespace gui {

BITMAP::BITMAP(win::HBITMAP bitmap)
    : m_handle(bitmap)
{ }

BITMAP::BITMAP(std::string_view resourceName)
    : m_handle(win::LoadBitmapA(win::GetModuleHandleA(nullptr), std::string(resourceName).c_str()))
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
    // Cleared so a second DESTROY or the destructor finds nothing left to delete.
    m_handle = nullptr;
}

} // namespace gui
