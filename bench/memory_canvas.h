// A memory DC holding a 32-bit bitmap of the window layer, freed with the
// benchmark: what the GDI and metafile benchmarks draw on.
#pragma once

#include "win/gdi.h"

namespace bench {

class MemoryCanvas {
public:
    MemoryCanvas(int width, int height)
        : m_dc(win::CreateCompatibleDC(nullptr))
        , m_bitmap(win::CreateBitmap(width, height, 1, 32, nullptr))
        , m_old(win::SelectObject(m_dc, m_bitmap))
    { }
    ~MemoryCanvas()
    {
        win::SelectObject(m_dc, m_old);
        win::DeleteObject(m_bitmap);
        win::DeleteDC(m_dc);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    win::HDC dc() const { return m_dc; }

private:
    win::HDC m_dc;
    win::HBITMAP m_bitmap;
    win::HGDIOBJ m_old;
};

} // namespace bench
