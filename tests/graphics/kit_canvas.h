// Helpers for pixel tests of the graphics kit: the picture of a device
// context read back as an image in the kit's coordinates (y upwards).
#pragma once

#include "graphics/windows/gmemory.h"
#include "win/gdi.h"
#include "win/gdi/qt_images.h"

#include <QImage>

namespace testsupport {

// Colours as RGB values (red in the low byte).
inline constexpr win::COLORREF kWhite = 0xFFFFFF;
inline constexpr win::COLORREF kBlack = 0x000000;
inline constexpr win::COLORREF kRed = 0x0000FF;
inline constexpr win::COLORREF kGreen = 0x00FF00;
inline constexpr win::COLORREF kBlue = 0xFF0000;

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

// What a drawing object must leave as it found it in a device context.
struct DcState {
    win::HGDIOBJ pen, brush;
    int mode, rop;
    win::COLORREF background;
    bool operator==(const DcState&) const = default;
};

inline DcState dcStateOf(win::HDC hdc)
{
    return DcState{win::GetCurrentObject(hdc, win::OBJ_PEN), win::GetCurrentObject(hdc, win::OBJ_BRUSH),
        win::GetBkMode(hdc), win::GetROP2(hdc), win::GetBkColor(hdc)};
}

// A memory device and its drawing context, to draw into and read back.
struct MemoryCanvas {
    MemoryCanvas(int width, int height)
        : device(width, height)
        , g(*device.drawingContext())
    { }
    win::HDC hdc() const { return device.GETMEMORYDC(); }
    QImage picture() const { return pictureOf(hdc()); }

    graphics::GMEMORY device;
    graphics::GRAPHICS& g;
};

} // namespace testsupport

#include "reference_picture.h"

#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// Whether a reference picture shows text and so depends on the fonts.
enum class PictureText { none, shown };

// A picture of tests/graphics/reference.
inline ReferencePicture kitReference(const std::string& name, PictureText text = PictureText::none)
{
    return {TSQ_KIT_REFERENCE_DIR, name, text == PictureText::shown};
}

// Where a picture that differs from its reference is written for a look.
inline std::filesystem::path kitDifferingPicture(const std::string& name)
{
    return std::filesystem::path(TSQ_KIT_DIFFERING_DIR) / name;
}

// Compares a picture pixel for pixel with the reference of that name in
// tests/graphics/reference; with TSQ_UPDATE_REFERENCES=1 the picture becomes
// the reference first (reference_picture.h).
inline void expectMatchesReference(
    const QImage& picture, const std::string& name, PictureText text = PictureText::none)
{
    const PictureVerdict verdict
        = compareOrUpdateReference(picture, kitReference(name, text), kitDifferingPicture(name));
    EXPECT_TRUE(verdict.matches) << verdict.report;
}

} // namespace testsupport
