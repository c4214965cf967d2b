// Helpers for pixel tests of the graphics kit: the picture of a device
// context read back as an image in the kit's coordinates (y upwards), the
// checks of pixel facts, and the comparison with reference pictures.
#pragma once

#include "graphics/windows/gmemory.h"
#include "reference_picture.h"
#include "win/gdi.h"
#include "win/gdi/objects/qt_images.h"

#include <QImage>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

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

// How many pixels of the kit's rectangle from (x0, y0), w wide and h high,
// are in `colour`.
inline int colourCount(const QImage& picture, win::COLORREF colour, int x0, int y0, int w, int h)
{
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x)
            count += kitPixel(picture, x, y) == colour;
    }
    return count;
}

// Whether a pixel of `colour` lies within one pixel of the kit's point
// (x, y), rounded: where a curve must pass.
inline bool colourNear(const QImage& picture, win::COLORREF colour, double x, double y)
{
    const int cx = int(std::lround(x));
    const int cy = int(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height()
                && kitPixel(picture, px, py) == colour)
                return true;
        }
    }
    return false;
}

// The hatch a brush of hatch style 0 to 5 leaves in the 8 x 8 block of the
// kit's pixels from (x0, y0): every pixel is the hatch colour or the colour
// under it, and the hatch pixels are one row (HS_HORIZONTAL), one column
// (HS_VERTICAL), one diagonal falling to the right on the screen
// (HS_FDIAGONAL), one rising (HS_BDIAGONAL), a row and a column (HS_CROSS)
// or both diagonals (HS_DIAGCROSS).
inline ::testing::AssertionResult isHatchBlock(
    const QImage& picture, int x0, int y0, int style, win::COLORREF hatch, win::COLORREF under)
{
    bool marked[8][8] = {};
    for (int dy = 0; dy < 8; ++dy) {
        for (int dx = 0; dx < 8; ++dx) {
            const win::COLORREF pixel = kitPixel(picture, x0 + dx, y0 + dy);
            if (pixel != hatch && pixel != under) {
                return ::testing::AssertionFailure() << "pixel " << x0 + dx << "," << y0 + dy << " is "
                                                     << std::hex << pixel << ", neither hatch nor ground";
            }
            marked[dy][dx] = pixel == hatch;
        }
    }
    // The lines of a style through offset k (k: the row, the column or the
    // diagonal's place); y counts upwards, so a falling diagonal keeps x + y.
    const auto onLine = [style](int dx, int dy, int row, int column) {
        const bool horizontal = dy == row;
        const bool vertical = dx == column;
        const bool falling = (dx + dy) % 8 == row;
        const bool rising = (dx - dy + 8) % 8 == column;
        switch (style) {
        case 0:
            return horizontal;
        case 1:
            return vertical;
        case 2:
            return falling;
        case 3:
            return rising;
        case 4:
            return horizontal || vertical;
        default:
            return falling || rising;
        }
    };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            bool matches = true;
            for (int dy = 0; dy < 8 && matches; ++dy) {
                for (int dx = 0; dx < 8 && matches; ++dx)
                    matches = marked[dy][dx] == onLine(dx, dy, row, column);
            }
            if (matches)
                return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure()
        << "the block at " << x0 << "," << y0 << " holds no hatch of style " << style;
}

// What a drawing object must leave as it found it in a device context.
struct DcState {
    win::HGDIOBJ pen, brush, font;
    int mode, rop;
    win::COLORREF background, text;
    win::UINT textAlign;
    bool operator==(const DcState&) const = default;
};

inline DcState dcStateOf(win::HDC hdc)
{
    return DcState{win::GetCurrentObject(hdc, win::OBJ_PEN), win::GetCurrentObject(hdc, win::OBJ_BRUSH),
        win::GetCurrentObject(hdc, win::OBJ_FONT), win::GetBkMode(hdc), win::GetROP2(hdc),
        win::GetBkColor(hdc), win::GetTextColor(hdc), win::GetTextAlign(hdc)};
}

// A memory device and its drawing context, to draw into and read back. The
// tests draw on it from outside: it is made without a repaint.
struct MemoryCanvas {
    MemoryCanvas(int width, int height)
        : made(graphics::GMEMORY::make(graphics::kNewMemoryBitmap, width, height, false))
        , device(*made)
        , g(*device.drawingContext())
    { }
    win::HDC hdc() const { return device.GETMEMORYDC(); }
    QImage picture() const { return pictureOf(hdc()); }

    std::unique_ptr<graphics::GMEMORY> made;
    graphics::GMEMORY& device;
    graphics::GRAPHICS& g;
};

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
