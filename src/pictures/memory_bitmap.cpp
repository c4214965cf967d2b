#include "pictures/memory_bitmap.h"

#include "win/gdi.h"

namespace pictures {

namespace {

// A compatible bitmap like the screen's when there is no DC to be like: a
// fresh memory DC would give a monochrome one.
win::HBITMAP compatibleBitmap(win::HDC like, int width, int height)
{
    if (like)
        return win::CreateCompatibleBitmap(like, width, height);
    const win::HDC screen = win::GetDC(nullptr);
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(screen, width, height);
    win::ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

MemoryBitmap::MemoryBitmap(win::HDC like, int width, int height)
    : m_dc(win::CreateCompatibleDC(like))
    , m_bitmap(m_dc ? compatibleBitmap(like, width, height) : nullptr)
{
    if (m_bitmap)
        m_previous = win::SelectObject(m_dc, m_bitmap);
}

MemoryBitmap::MemoryBitmap(Monochrome, int width, int height)
    : m_dc(win::CreateCompatibleDC(nullptr))
    , m_bitmap(m_dc ? win::CreateBitmap(width, height, 1, 1, nullptr) : nullptr)
{
    if (m_bitmap)
        m_previous = win::SelectObject(m_dc, m_bitmap);
}

MemoryBitmap::~MemoryBitmap()
{
    if (m_previous)
        win::SelectObject(m_dc, m_previous);
    if (m_dc)
        win::DeleteDC(m_dc);
    if (m_bitmap)
        win::DeleteObject(m_bitmap);
}

} // namespace pictures
