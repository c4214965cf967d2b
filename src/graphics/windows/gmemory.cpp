#include "graphics/windows/gmemory.h"

#include "graphics/objects/device_state_objects.h"
#include "graphics/objects/objectshape.h"
#include "graphics/windows/device_repaint.h"
#include "gui/drawing/bitmap.h"
#include "win/gdi.h"

#include <algorithm>

namespace graphics {

namespace {
constexpr int32_t kDefaultSide = 500;
}

GMEMORY::GMEMORY(const Init& init)
{
    INIT(init.m_source, init.m_width, init.m_height);
}

GMEMORY::~GMEMORY()
{
    DESTROY();
}

void GMEMORY::INIT(const MemorySource& source, int32_t width, int32_t height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const win::HDC screen = win::GetDC(nullptr);
    if (const int* number = std::get_if<int>(&source)) {
        if (*number == kNewMemoryBitmap) {
            width = width ? width : kDefaultSide;
            height = height ? height : kDefaultSide;
            // Null for a size the layer cannot allocate: no device then.
            if (const win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, width, height)) {
                takeBitmap(screen, bitmap, width, height);
                // A new bitmap starts in the background colour, not with
                // whatever the memory held.
                const win::HBRUSH background = win::CreateSolidBrush(m_graphics->colours._NBACKGRCOLOR);
                const win::RECT all{0, -1, m_width, m_height - 1};
                win::FillRect(_PBITMAPDC, &all, background);
                win::DeleteObject(background);
            }
        }
    } else if (SourceBitmap picture = loadSourceBitmap(std::get<BitmapSource>(source), screen);
               picture && picture.width() > 0 && picture.height() > 0) {
        width = width ? width : picture.width();
        height = height ? height : picture.height();
        if (picture.own() && width == picture.width() && height == picture.height()) {
            takeBitmap(screen, picture.release(), width, height);
        } else if (const win::HBITMAP drawing = win::CreateCompatibleBitmap(screen, width, height)) {
            // A bitmap object's picture is copied, never drawn on; a picture
            // of another size is stretched into the new bitmap.
            const win::HDC from = win::CreateCompatibleDC(screen);
            const win::HGDIOBJ fromPrevious = win::SelectObject(from, picture.handle());
            const win::HDC to = win::CreateCompatibleDC(screen);
            const win::HGDIOBJ toPrevious = win::SelectObject(to, drawing);
            const int mode = win::SetStretchBltMode(to, win::COLORONCOLOR);
            win::StretchBlt(
                to, 0, 0, width, height, from, 0, 0, picture.width(), picture.height(), win::SRCCOPY);
            win::SetStretchBltMode(to, mode);
            win::SelectObject(to, toPrevious);
            win::DeleteDC(to);
            win::SelectObject(from, fromPrevious);
            win::DeleteDC(from);
            takeBitmap(screen, drawing, width, height);
        }
    }
    win::ReleaseDC(nullptr, screen);
}

void GMEMORY::takeBitmap(win::HDC screen, win::HBITMAP drawing, int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
    _PBITMAPDC = win::CreateCompatibleDC(screen);
    m_previousBitmap = win::SelectObject(_PBITMAPDC, drawing);
    setKitMapping(_PBITMAPDC, m_width, m_height);
    _NDEVICETYP = kMemoryDevice;
    m_graphics = std::make_unique<GRAPHICS>(*this, m_width, m_height);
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
    if (m_handleCopy) {
        win::DeleteObject(m_handleCopy);
        m_handleCopy = nullptr;
    }
    return *this;
}

GMEMORY& GMEMORY::PAINTNEW()
{
    repaintDevice(m_graphics.get(), [this] { PAINT(); });
    return *this;
}

void GMEMORY::DRAW(OBJECTSHAPE& object)
{
    // The object finds this device's context through its drawing context.
    object.DRAW();
}

win::HBITMAP GMEMORY::pictureCopy() const
{
    const win::HBITMAP copy = win::CreateCompatibleBitmap(_PBITMAPDC, m_width, m_height);
    if (!copy)
        return nullptr;
    // Both contexts in the device mapping, where the rows 0 to height - 1
    // lie from y -1 up to height - 1 (a rectangle from y 0 would reach from
    // the row above the top and miss the bottom row): the copy is the
    // picture as stored.
    const win::HDC to = win::CreateCompatibleDC(_PBITMAPDC);
    const win::HGDIOBJ previous = win::SelectObject(to, copy);
    setKitMapping(to, m_width, m_height);
    win::BitBlt(to, 0, -1, m_width, m_height, _PBITMAPDC, 0, -1, win::SRCCOPY);
    win::SelectObject(to, previous);
    win::DeleteDC(to);
    return copy;
}

win::HBITMAP GMEMORY::GETMEMORYHANDLE()
{
    if (_PBITMAPDC && !m_handleCopy)
        m_handleCopy = pictureCopy();
    return m_handleCopy;
}

std::shared_ptr<gui::BITMAP> GMEMORY::GETMEMORYOBJECT()
{
    if (!_PBITMAPDC)
        return nullptr;
    if (!m_objectCopy) {
        if (const win::HBITMAP copy = pictureCopy())
            m_objectCopy = std::make_shared<gui::BITMAP>(copy);
    }
    return m_objectCopy;
}

GMEMORY& GMEMORY::GETMEMORYFILE(const std::string& file)
{
    if (_PBITMAPDC && m_graphics)
        m_graphics->SETBMPCANVASTOFILE(file);
    return *this;
}

} // namespace graphics
