#include "pictures/image_loaders.h"

#include "win/gdi.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/picture_loading.h"

namespace pictures {

namespace {

// The bitmap stretched to width x height in a new bitmap compatible with
// hdc, through `memory`; null when that fails.
win::HBITMAP stretchedBitmap(
    const win::LoadedPicture& picture, win::HDC hdc, win::HDC memory, int width, int height)
{
    win::HBITMAP result = win::CreateCompatibleBitmap(hdc, width, height);
    const win::HDC source = win::CreateCompatibleDC(hdc);
    const win::HGDIOBJ oldSource = win::SelectObject(source, picture.bitmap);
    const win::HGDIOBJ oldTarget = win::SelectObject(memory, result);
    const int oldMode = win::SetStretchBltMode(memory, win::COLORONCOLOR);
    if (!win::StretchBlt(
            memory, 0, 0, width, height, source, 0, 0, picture.width, picture.height, win::SRCCOPY)) {
        win::SelectObject(memory, oldTarget);
        win::DeleteObject(result);
        result = nullptr;
    } else {
        win::SelectObject(memory, oldTarget);
    }
    win::SetStretchBltMode(memory, oldMode);
    win::SelectObject(source, oldSource);
    win::DeleteDC(source);
    return result;
}

// The metafile played upright over a new bitmap of width x height
// compatible with hdc, on white paper, through `memory`; null when the
// bitmap would be larger than the loader decodes, cannot be made, or the
// playing fails.
win::HBITMAP renderedMetafile(
    const win::MetafilePicture& metafile, win::HDC hdc, win::HDC memory, int width, int height)
{
    if (static_cast<long long>(width) * height > win::kPictureLoadPixelLimit)
        return nullptr;
    const win::HBITMAP result = win::CreateCompatibleBitmap(hdc, width, height);
    if (!result)
        return nullptr;
    const win::HGDIOBJ previous = win::SelectObject(memory, result);
    const win::RECT all{0, 0, width, height};
    win::FillRect(memory, &all, static_cast<win::HBRUSH>(win::GetStockObject(win::WHITE_BRUSH)));
    const bool played = metafile.play(memory, all);
    win::SelectObject(memory, previous);
    if (!played) {
        win::DeleteObject(result);
        return nullptr;
    }
    return result;
}

} // namespace

win::HBITMAP LOADIMAGEOLE(const std::string& file, int& width, int& height, win::HDC hdc)
{
    width = 0;
    height = 0;
    const std::optional<win::LoadedPicture> picture = win::LoadPictureFile(file.c_str());
    if (!picture)
        return nullptr;
    // The loader knows the picture's size in HIMETRIC; the pixels it fills
    // are that size at the resolution of the target's memory DC.
    const win::HDC memory = win::CreateCompatibleDC(hdc);
    width = win::HimetricToPixels(picture->himetricWidth(), win::GetDeviceCaps(memory, win::LOGPIXELSX));
    height = win::HimetricToPixels(picture->himetricHeight(), win::GetDeviceCaps(memory, win::LOGPIXELSY));
    win::HBITMAP result = nullptr;
    if (hdc && width > 0 && height > 0) {
        if (picture->metafile)
            result = renderedMetafile(*picture->metafile, hdc, memory, width, height);
        else if (width == picture->width && height == picture->height)
            result = picture->bitmap;
        else
            result = stretchedBitmap(*picture, hdc, memory, width, height);
    }
    if (picture->bitmap && result != picture->bitmap)
        win::DeleteObject(picture->bitmap);
    win::DeleteDC(memory);
    return result;
}

win::HBITMAP LOADIMAGEAPI(const std::string& file, int& width, int& height)
{
    width = 0;
    height = 0;
    const auto bitmap = static_cast<win::HBITMAP>(
        win::LoadImageA(nullptr, file.c_str(), win::IMAGE_BITMAP, 0, 0, win::LR_LOADFROMFILE));
    if (bitmap) {
        win::BITMAP info{};
        if (win::GetObjectA(bitmap, sizeof info, &info)) {
            width = info.bmWidth;
            height = info.bmHeight;
        }
    }
    return bitmap;
}

win::HBITMAP LOADIMAGEQD(const std::string&, int& width, int& height, win::HDC)
{
    width = 0;
    height = 0;
    return nullptr;
}

} // namespace pictures
