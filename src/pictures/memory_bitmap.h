// A picture to copy into: a bitmap compatible with a DC, selected into a
// memory DC of its own, both released on every way out of the scope.
#pragma once

#include "win/core/gdi_handles.h"

namespace pictures {

class MemoryBitmap {
public:
    // Compatible with `like` (the screen when null); width and height in
    // pixels. Check it with operator bool before use.
    MemoryBitmap(win::HDC like, int width, int height);
    // A monochrome bitmap (one plane, one bit a pixel), as masks are.
    struct Monochrome { };
    MemoryBitmap(Monochrome, int width, int height);
    ~MemoryBitmap();
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    explicit operator bool() const { return m_previous != nullptr; }
    win::HDC dc() const { return m_dc; }
    win::HBITMAP bitmap() const { return m_bitmap; }

private:
    win::HDC m_dc = nullptr;
    win::HBITMAP m_bitmap = nullptr;
    win::HGDIOBJ m_previous = nullptr;
};

} // namespace pictures
