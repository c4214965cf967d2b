#include "graphics/objects/direct_bitmap_object.h"

#include "graphics/objects/draw_passes.h"
#include "win/gdi.h"
#include "win/resources/picture_loading.h"

namespace graphics {

void OBJECTDIRECTBMP::DRAW()
{
    const win::HDC hdc = SELECTDRAWDC(1);
    if (!hdc)
        return;
    // Decoded from the file with the loader's size limit; a missing, damaged
    // or cut file gives nothing.
    const std::optional<win::LoadedPicture> loaded = win::LoadPictureFile(file().c_str());
    if (!loaded)
        return;
    // The picture's own size when the box has none: its extent in
    // hundredths of a millimetre at the device's pixels per inch.
    const auto ownBox = [&] {
        return placedBox(
            win::HimetricToPixels(loaded->himetricWidth(), win::GetDeviceCaps(hdc, win::LOGPIXELSX)),
            win::HimetricToPixels(loaded->himetricHeight(), win::GetDeviceCaps(hdc, win::LOGPIXELSY)));
    };
    if (loaded->metafile) {
        // A metafile plays as vectors on the device itself, upright in the
        // box: a printer or a metafile device keeps it as drawing.
        const DeviceBox box = zeroForm() ? ownBox() : placedBox();
        if (box.w == 0 || box.h == 0)
            return;
        forEachPass(*this, [&](win::HDC target) {
            drawTopDown(
                target, box, [&](win::HDC dc, const win::RECT& rect) { loaded->metafile->play(dc, rect); });
        });
        return;
    }
    const win::HDC picture = win::CreateCompatibleDC(hdc);
    const win::HGDIOBJ previous = picture ? win::SelectObject(picture, loaded->bitmap) : nullptr;
    if (previous) {
        const auto [x, y, w, h] = zeroForm() ? ownBox() : placedBox();
        // The picture's rows run top first and the device's upwards: the
        // source runs backwards too, so the picture stands upright.
        for (const win::HDC target : {hdc, SELECTDRAWDC(2)}) {
            if (!target)
                continue;
            const int mode = win::SetStretchBltMode(target, win::COLORONCOLOR);
            win::StretchBlt(target, x, y - 1, w, h, picture, 0, loaded->height, loaded->width,
                -loaded->height, win::SRCCOPY);
            win::SetStretchBltMode(target, mode);
        }
        win::SelectObject(picture, previous);
    }
    if (picture)
        win::DeleteDC(picture);
    win::DeleteObject(loaded->bitmap);
}

} // namespace graphics
