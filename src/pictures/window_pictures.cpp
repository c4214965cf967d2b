#include "pictures/window_pictures.h"

#include "pictures/bmp_writer.h"
#include "pictures/gif_writer.h"
#include "pictures/memory_bitmap.h"
#include "pictures/window_dc.h"
#include "win/gdi.h"

namespace pictures {

namespace {

gui::DIMENSION pictureSize(const gui::WINDOW& window, bool wholeWindow)
{
    return wholeWindow ? window.SIZE() : window.CANVASAREA().size;
}

bool hasPixels(const gui::DIMENSION& size)
{
    return size.width > 0 && size.height > 0;
}

} // namespace

bool SAVEWIN2GIF(const gui::WINDOW& window, const std::string& file, bool wholeWindow)
{
    const gui::DIMENSION size = pictureSize(window, wholeWindow);
    if (!hasPixels(size) || size.width > kMostGifPixels || size.height > kMostGifPixels)
        return false;
    const WindowDc source(window.HANDLE(), wholeWindow);
    const MemoryBitmap copy(source.get(), size.width, size.height);
    if (!source.get() || !copy)
        return false;
    // Upside down: window row i becomes bitmap row h - 1 - i, which the GIF
    // writer's bottom-up rows turn upright again. One mirroring blit.
    if (!win::StretchBlt(copy.dc(), 0, size.height, size.width, -size.height, source.get(), 0, 0, size.width,
            size.height, win::SRCCOPY))
        return false;
    return SAVEIMAGEGIF(file, copy.dc(), copy.bitmap());
}

bool SAVEWIN2BMP(const gui::WINDOW& window, const std::string& file, bool wholeWindow)
{
    const gui::DIMENSION size = pictureSize(window, wholeWindow);
    if (!hasPixels(size))
        return false;
    const WindowDc source(window.HANDLE(), wholeWindow);
    const MemoryBitmap copy(source.get(), size.width, size.height);
    if (!source.get() || !copy)
        return false;
    const auto palette = static_cast<win::HPALETTE>(win::GetStockObject(win::DEFAULT_PALETTE));
    const win::HPALETTE previous = win::SelectPalette(copy.dc(), palette, win::FALSE);
    win::RealizePalette(copy.dc());
    const bool copied
        = win::BitBlt(copy.dc(), 0, 0, size.width, size.height, source.get(), 0, 0, win::SRCCOPY)
        != win::FALSE;
    const bool written = copied && SAVEIMAGEOLE(file, copy.bitmap(), palette);
    win::SelectPalette(copy.dc(), previous, win::FALSE);
    return written;
}

} // namespace pictures
