// Where GDI meets Qt: a DC that draws into a QImage, bitmaps made from and
// copied to QImages, and the Qt font of a font handle.
#pragma once

#include "win/core/gdi_handles.h"

class QFont;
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

// The font at the size an MM_TEXT DC gives it, for Qt's own widgets (a
// standard control's WM_SETFONT): smoothed unless the font asks for
// NONANTIALIASED_QUALITY. Qt's default font for a stale handle.
QFont qFontOf(HFONT font);

} // namespace win
