// Helpers for pixel tests of the graphics kit: the picture of a device
// context read back as an image in the kit's coordinates (y upwards).
#pragma once

#include "win/gdi.h"
#include "win/gdi_qt.h"

#include <QImage>

namespace testsupport {

// The bitmap selected into `hdc` as an image (rows top down, as stored).
inline QImage pictureOf(win::HDC hdc)
{
    return win::imageFromBitmap(static_cast<win::HBITMAP>(win::GetCurrentObject(hdc, win::OBJ_BITMAP)));
}

// The RGB value (red in the low byte) of the kit's pixel (x, y): y counts
// from the bottom row.
inline win::COLORREF kitPixel(const QImage& picture, int x, int y)
{
    const QRgb pixel = picture.pixel(x, picture.height() - 1 - y);
    return win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel)));
}

} // namespace testsupport
