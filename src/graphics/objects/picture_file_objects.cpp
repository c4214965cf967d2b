#include "graphics/objects/picture_file_objects.h"

#include "pictures/bmp_writer.h"
#include "pictures/gif_writer.h"
#include "pictures/memory_bitmap.h"
#include "win/gdi.h"

#include <algorithm>

namespace graphics {

namespace {

// The box cut to the drawing area, keeping at least one pixel.
DeviceBox clampedToArea(DeviceBox box, const gui::DIMENSION& area)
{
    box.x = std::max(0, std::min(box.x, area.width - 1));
    box.y = std::max(0, std::min(box.y, area.height - 1));
    box.w = std::max(1, std::min(box.w, area.width - box.x));
    box.h = std::max(1, std::min(box.h, area.height - box.y));
    return box;
}

} // namespace

void PictureFileObject::DRAW()
{
    const GRAPHICS& g = graphics();
    const int type = g.GETDEVICETYPE();
    if (type == kPrinterDevice || type == kMetafileDevice)
        return;
    const win::HDC source = SELECTDRAWDC(type == kScreenDevice ? 2 : 1);
    if (!source || g.area._ODIM.width <= 0 || g.area._ODIM.height <= 0)
        return;
    const DeviceBox whole{g.area._OORIGIN.x, g.area._OORIGIN.y, g.area._ODIM.width, g.area._ODIM.height};
    const DeviceBox box = clampedToArea(zeroForm() ? whole : placedBox(), g.area._ODIM);

    const pictures::MemoryBitmap copy(source, box.w, box.h);
    if (!copy)
        return;
    // The source counts y upwards: its rectangle from the row below the box
    // covers the box's rows (as the kit's refresh copies name them), and a
    // copy onto the memory bitmap, which counts downwards, turns it upside
    // down. Turning the destination too gives the box upright.
    const bool bottomFirst = wantsRowsBottomFirst();
    win::StretchBlt(copy.dc(), 0, bottomFirst ? 0 : box.h, box.w, bottomFirst ? box.h : -box.h, source, box.x,
        box.y - 1, box.w, box.h, win::SRCCOPY);
    save(copy.dc(), copy.bitmap());
}

void OBJECTBMPFILE::save(win::HDC, win::HBITMAP bitmap)
{
    // A 24-bit file needs no palette.
    pictures::SAVEIMAGEOLE(file(), bitmap, nullptr);
}

void OBJECTGIFFILE::save(win::HDC hdc, win::HBITMAP bitmap)
{
    pictures::SAVEIMAGEGIF(file(), hdc, bitmap);
}

} // namespace graphics
