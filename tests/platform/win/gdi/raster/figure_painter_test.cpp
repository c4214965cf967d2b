// What the figure painter writes: a solid colour copied goes straight into
// the rows, every other source through its pattern and raster operation.
#include "dc_states.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace gditest;

// A brush of an 8 x 8 DIB pattern whose pixels are all one colour: the same
// colour as a solid brush, painted through the pattern.
HBRUSH onePatternBrush(COLORREF colour)
{
    // A header followed by 64 pixels of 4 bytes each in blue, green, red order; the fourth byte
    // stays zero.
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + 64 * 4);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = 8;
    header.biHeight = 8;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    std::memcpy(dib.data(), &header, sizeof header);
    for (size_t i = 0; i < 64; ++i) {
        uint8_t* pixel = dib.data() + sizeof header + i * 4;
        pixel[0] = GetBValue(colour);
        pixel[1] = GetGValue(colour);
        pixel[2] = GetRValue(colour);
    }
    // At 32 bits a pixel there is no colour table, so DIB_RGB_COLORS takes each pixel's bytes as
    // its colour.
    return CreateDIBPatternBrushPt(dib.data(), DIB_RGB_COLORS);
}

TEST(GdiFigurePainter, ASolidBrushPaintsWhatAPatternOfItsOneColourPaints)
{
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    // Dark enough to turn black on a monochrome bitmap, beside white.
    const COLORREF colour = RGB(30, 140, 100);

    struct Drawing {
        const char* name;
        std::function<void(HDC, HBRUSH)> draw;
    };
    const Drawing drawings[] = {
        {"FillRect",
            [](HDC hdc, HBRUSH brush) {
                // The boxes take in a reversed one, one partly off the surface and one of zero
                // width.
                const RECT boxes[]
                    = {{1, 1, 4, 4}, {3, 2, 30, 9}, {38, 28, 2, 12}, {-5, -5, 2, 2}, {6, 6, 6, 9}};
                for (const RECT& box : boxes)
                    FillRect(hdc, &box, brush);
            }},
        {"FrameRect",
            [](HDC hdc, HBRUSH brush) {
                const RECT box{2, 3, 35, 26};
                FrameRect(hdc, &box, brush);
            }},
        {"PatBlt",
            [](HDC hdc, HBRUSH brush) {
                const HGDIOBJ previous = SelectObject(hdc, brush);
                // The negative height paints rows 10..24, upwards from row 25.
                PatBlt(hdc, 5, 25, 20, -15, PATCOPY);
                SelectObject(hdc, previous);
            }},
        {"figures without a pen",
            [](HDC hdc, HBRUSH brush) {
                const HGDIOBJ previousBrush = SelectObject(hdc, brush);
                const HGDIOBJ previousPen = SelectObject(hdc, GetStockObject(NULL_PEN));
                Rectangle(hdc, 2, 2, 18, 14);
                Ellipse(hdc, 15, 8, 39, 29);
                const POINT triangle[] = {{1, 28}, {20, 16}, {12, 29}};
                Polygon(hdc, triangle, 3);
                SelectObject(hdc, previousPen);
                SelectObject(hdc, previousBrush);
            }},
    };

    // Each DC state from dcStates is drawn on in turn, every drawing once per state.
    for (const DcState& state : dcStates(kWidth, kHeight)) {
        for (const Drawing& drawing : drawings) {
            SCOPED_TRACE(state.name + ", " + drawing.name);
            QImage pictures[2];
            for (int way = 0; way < 2; ++way) {
                // Each drawing is made twice on a white surface, once with the solid brush and
                // once with the one-colour pattern brush.
                pictures[way] = drawnIn(state, kWidth, kHeight, WHITENESS, [&](HDC hdc) {
                    const HBRUSH brush = way == 0 ? CreateSolidBrush(colour) : onePatternBrush(colour);
                    drawing.draw(hdc, brush);
                    DeleteObject(brush);
                });
            }
            // A white image of the same size and format proves that the drawing changed something.
            QImage blank(pictures[0].size(), pictures[0].format());
            blank.fill(Qt::white);
            EXPECT_NE(pictures[0], blank);
            // Both brushes must leave exactly the same pixels.
            EXPECT_EQ(pictures[0], pictures[1]);
        }
    }
}

} // namespace
