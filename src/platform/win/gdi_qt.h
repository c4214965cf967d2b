// Where GDI meets Qt's images: a DC that draws into a QImage, and bitmaps
// made from and copied to QImages.
#pragma once

#include "win/gdi_types.h"

class QImage;

namespace win {

// A memory DC whose bitmap is the image itself: drawing changes the image's
// pixels at once. The image is converted to QImage::Format_RGB32 first and
// must outlive the DC and not be resized or reassigned meanwhile.
class ImageDC {
public:
    explicit ImageDC(QImage& image);
    ~ImageDC();
    ImageDC(const ImageDC&) = delete;
    ImageDC& operator=(const ImageDC&) = delete;

    HDC handle() const { return m_hdc; }
    operator HDC() const { return m_hdc; }

private:
    HDC m_hdc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// A 32-bit bitmap with a copy of the image's pixels (NULL for a null image).
HBITMAP bitmapFromImage(const QImage& image);
// A copy of the bitmap's pixels as QImage::Format_RGB32 (monochrome ones
// black and white); a null image for a stale handle.
QImage imageFromBitmap(HBITMAP bitmap);

} // namespace win
