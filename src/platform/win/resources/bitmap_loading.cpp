#include "win/resources/bitmap_loading.h"

#include "win/core/gui_thread.h"
#include "win/core/last_error.h"
#include "win/gdi/objects/bitmaps.h"
#include "win/gdi/objects/dib_layout.h"
#include "win/gdi/objects/qt_images.h"
#include "win/gdi/state/device_contexts.h"
#include "win/resources/bmp_file.h"
#include "win/resources/module_resources.h"
#include "win/system/system_colors.h"

#include <QImage>
#include <algorithm>
#include <filesystem>

namespace win {

namespace {

// The module's packed DIB of that name, checked against its size; null when
// there is none.
const BITMAPINFO* packedBitmapOf(HINSTANCE module, LPCSTR name, detail::DibLayout& layout)
{
    if (!module)
        return nullptr;
    const HRSRC resource = FindResourceA(module, name, RT_BITMAP);
    const auto* info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(module, resource)));
    const std::optional<detail::DibLayout> found = detail::dibLayout(info);
    if (!found)
        return nullptr;
    const auto* bytes = reinterpret_cast<const uint8_t*>(info);
    if (detail::packedDibBits(info, *found) + found->imageSize() > bytes + SizeofResource(module, resource))
        return nullptr;
    layout = *found;
    return info;
}

HBITMAP makeBitmap(const detail::DibLayout& layout, bool dibSection)
{
    if (!dibSection)
        return CreateBitmap(layout.width, layout.height, 1, 32, nullptr);
    BITMAPINFO header;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = layout.width;
    header.bmiHeader.biHeight = layout.height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
}

HBITMAP loadBitmap(HINSTANCE module, LPCSTR name, bool dibSection)
{
    detail::DibLayout layout;
    const BITMAPINFO* info = packedBitmapOf(module, name, layout);
    if (!info)
        return nullptr;
    const HBITMAP bitmap = makeBitmap(layout, dibSection);
    if (!bitmap)
        return nullptr;
    // The pixels go in through a memory DC of the screen, which SetDIBits needs.
    const HDC screen = CreateCompatibleDC(nullptr);
    SetDIBits(screen, bitmap, 0, static_cast<UINT>(layout.height), detail::packedDibBits(info, layout), info,
        DIB_RGB_COLORS);
    DeleteDC(screen);
    return bitmap;
}

// A BMP file's picture as a new 32-bit bitmap, or a DIB section of 32 bits.
HANDLE loadBitmapFile(LPCSTR path, int width, int height, bool dibSection)
{
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(path, error))
        return detail::failWith(ERROR_FILE_NOT_FOUND, nullptr);
    const std::optional<detail::DecodedBmp> picture = detail::decodeBmpFile(path);
    if (!picture)
        return detail::failWith(ERROR_INVALID_DATA, nullptr);
    if ((width && width != picture->width) || (height && height != picture->height))
        return detail::failWith(ERROR_INVALID_PARAMETER, nullptr);
    if (!dibSection)
        return CreateBitmap(picture->width, picture->height, 1, 32, picture->pixels.data());
    BITMAPINFO header;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = picture->width;
    header.bmiHeader.biHeight = -picture->height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, &header, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section)
        std::copy(picture->pixels.begin(), picture->pixels.end(), static_cast<uint32_t*>(bits));
    return section;
}

// LR_LOADMAP3DCOLORS on a loaded bitmap, in place.
HANDLE mapThreeDColours(HANDLE loaded)
{
    const auto bitmap = static_cast<HBITMAP>(loaded);
    QImage picture = imageFromBitmap(bitmap);
    if (picture.isNull())
        return loaded;
    const std::pair<QRgb, int> greys[] = {
        {qRgb(128, 128, 128), COLOR_3DSHADOW},
        {qRgb(192, 192, 192), COLOR_3DFACE},
        {qRgb(223, 223, 223), COLOR_3DLIGHT},
    };
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            for (const auto& [grey, index] : greys) {
                if ((row[x] & 0xFFFFFFu) == (grey & 0xFFFFFFu)) {
                    const COLORREF colour = GetSysColor(index);
                    row[x] = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
                    break;
                }
            }
        }
    }
    BITMAPINFO header;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = picture.width();
    header.bmiHeader.biHeight = -picture.height();
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    const HDC screen = CreateCompatibleDC(nullptr);
    SetDIBits(
        screen, bitmap, 0, static_cast<UINT>(picture.height()), picture.constBits(), &header, DIB_RGB_COLORS);
    DeleteDC(screen);
    return loaded;
}

} // namespace

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name)
{
    if (!detail::checkGuiThread())
        return nullptr;
    return loadBitmap(module, name, false);
}

HANDLE LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int width, int height, UINT flags)
{
    if (!detail::checkGuiThread())
        return nullptr;
    if (type != IMAGE_BITMAP)
        return nullptr;
    const bool dibSection = (flags & LR_CREATEDIBSECTION) != 0;
    HANDLE loaded = nullptr;
    if (flags & LR_LOADFROMFILE) {
        loaded = loadBitmapFile(name, width, height, dibSection);
    } else {
        detail::DibLayout layout;
        if (!packedBitmapOf(module, name, layout) || (width && width != layout.width)
            || (height && height != layout.height))
            return nullptr;
        loaded = loadBitmap(module, name, dibSection);
    }
    return loaded && (flags & LR_LOADMAP3DCOLORS) ? mapThreeDColours(loaded) : loaded;
}

} // namespace win
