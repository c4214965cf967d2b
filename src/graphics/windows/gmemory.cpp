#include "graphics/windows/gmemory.h"

#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "win/gdi.h"

namespace graphics {

namespace {
constexpr int32_t kDefaultSide = 500;
}

GMEMORY::GMEMORY(int32_t width, int32_t height)
    : m_width(width > 0 ? width : kDefaultSide)
    , m_height(height > 0 ? height : kDefaultSide)
{
    const win::HDC screen = win::GetDC(nullptr);
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, m_width, m_height);
    if (bitmap) {
        _PBITMAPDC = win::CreateCompatibleDC(screen);
        m_previousBitmap = win::SelectObject(_PBITMAPDC, bitmap);
        setKitMapping(_PBITMAPDC, m_width, m_height);
        _NDEVICETYP = kMemoryDevice;
        m_graphics = std::make_unique<GRAPHICS>(*this, m_width, m_height);
        // A new bitmap starts in the background colour, not with whatever
        // the memory held.
        const win::HBRUSH background = win::CreateSolidBrush(m_graphics->colours._NBACKGRCOLOR);
        const win::RECT all{0, -1, m_width, m_height - 1};
        win::FillRect(_PBITMAPDC, &all, background);
        win::DeleteObject(background);
    }
    win::ReleaseDC(nullptr, screen);
}

GMEMORY::~GMEMORY()
{
    DESTROY();
}

GMEMORY& GMEMORY::DESTROY()
{
    m_graphics.reset();
    if (_PBITMAPDC) {
        const win::HGDIOBJ bitmap = win::SelectObject(_PBITMAPDC, m_previousBitmap);
        win::DeleteDC(_PBITMAPDC);
        win::DeleteObject(bitmap);
        _PBITMAPDC = nullptr;
    }
    return *this;
}

GMEMORY& GMEMORY::PAINTNEW()
{
    if (!m_graphics)
        return *this;
    m_graphics->INTERNSETDEVPAR();
    if (m_graphics->area._ODIM.width <= 10 || m_graphics->area._ODIM.height <= 10)
        return *this;
    m_graphics->SETCLIPREGION(0, 0, m_graphics->area._ODIM.width, m_graphics->area._ODIM.height, 0);
    PAINT();
    return *this;
}

void GMEMORY::DRAW(OBJECTSHAPE& object)
{
    // The object finds this device's context through its drawing context.
    object.DRAW();
}

} // namespace graphics
