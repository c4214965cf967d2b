// Pixel facts of rendered windows: a pixel read without its alpha, a colour
// value of the window layer as Qt's, and the vertical gradient that the
// kit's data windows paint behind their controls.
#pragma once

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace testsupport {

// A Windows colour value (red in the low byte) as Qt's opaque colour.
inline QRgb rgbOf(std::uint32_t colour)
{
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The picture's pixel (x, y from the top left), opaque.
inline QRgb opaqueAt(const QImage& picture, int x, int y)
{
    const QRgb pixel = picture.pixel(x, y);
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The background of PAINTGRADIENTCANVAS(10, 0): one band per row from the
// grey `topGrey` at the top to black, reached at the bottom.
inline void expectGreyGradient(const QImage& picture, int x, int y, int topGrey)
{
    const double grey = double(topGrey) * (picture.height() - 1 - y) / picture.height();
    const QRgb pixel = opaqueAt(picture, x, y);
    EXPECT_TRUE(
        qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && std::abs(qRed(pixel) - grey) <= 1)
        << "the gradient at " << x << "," << y << ": " << std::hex << pixel << std::dec << ", grey " << grey;
}

} // namespace testsupport
