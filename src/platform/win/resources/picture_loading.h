// Pictures from image files: the platform's picture loader, which reads
// BMP, PNG, GIF, JPEG and ICO files with Qt's image readers, and enhanced
// and placeable Windows metafiles with the layer's own players.
#pragma once

#include "win/core/basic_types.h"
#include "win/core/gdi_handles.h"
#include "win/metafile/metafile_pictures.h"

#include <optional>

namespace win {

// What a picture loader gives: a new 32-bit bitmap, which the caller
// deletes, and its size in pixels; or, for a metafile, no bitmap and the
// metafile, which plays as vectors.
struct LoadedPicture {
    HBITMAP bitmap = nullptr;
    int width = 0;
    int height = 0;
    std::optional<MetafilePicture> metafile;

    // The picture's size in hundredths of a millimetre: a bitmap's pixels at
    // the screen's resolution, a metafile's own size.
    LONG himetricWidth() const;
    LONG himetricHeight() const;
};

// The largest picture the loader decodes, in pixels: 16384 x 16384, a
// gigabyte of 32-bit pixels. A file that announces more is not read.
inline constexpr long long kPictureLoadPixelLimit = 16384LL * 16384LL;

// The picture of an image file; none when the file is missing, no reader
// knows its format, its header announces more than kPictureLoadPixelLimit
// pixels or the data is damaged or cut short. An image is decoded from the
// disk, never read whole first; a metafile is read whole (at most
// kEnhMetaFileSizeLimit bytes) and every record checked.
std::optional<LoadedPicture> LoadPictureFile(LPCSTR path);

// A picture's size in HIMETRIC units (hundredths of a millimetre) from its
// pixels at the screen's logical resolution, and back, rounded as MulDiv
// rounds.
inline constexpr int kPictureScreenDpi = 96;
inline constexpr LONG kHimetricPerInch = 2540;

constexpr LONG mulDivRounded(long long value, long long numerator, long long denominator)
{
    const long long product = value * numerator;
    const long long half = denominator / 2;
    return static_cast<LONG>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
constexpr LONG PixelsToHimetric(int pixels)
{
    return mulDivRounded(pixels, kHimetricPerInch, kPictureScreenDpi);
}
constexpr int HimetricToPixels(LONG himetric, int pixelsPerInch)
{
    return static_cast<int>(mulDivRounded(himetric, pixelsPerInch, kHimetricPerInch));
}

inline LONG LoadedPicture::himetricWidth() const
{
    return metafile ? metafile->himetricWidth() : PixelsToHimetric(width);
}
inline LONG LoadedPicture::himetricHeight() const
{
    return metafile ? metafile->himetricHeight() : PixelsToHimetric(height);
}

} // namespace win
