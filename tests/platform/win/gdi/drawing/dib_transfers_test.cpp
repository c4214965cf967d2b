// StretchDIBits and SetDIBitsToDevice: DIB rows counted from the first row
// in memory, shown upright, stretched, mirrored, and only the rows given.
#include "gdi_test_support.h"
#include "win/core/last_error.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace gditest;

// Builds a bare uncompressed (BI_RGB) header with no colour table; a positive height makes the
// rows bottom-up and a negative one top-down. Callers that need a palette, as at 534, append their
// RGBQUADs right after the header themselves.
BITMAPINFO header(int width, int height, WORD bitCount)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// 2 x 2 pixels of 24 bits, rows padded to 8 bytes: the first row in memory
// red, green; the second blue, black.
const std::vector<uint8_t> kTwoByTwo = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};

TEST(GdiDibTransfer, StretchDibitsShowsABottomUpDibUprightAndStretched)
{
    Canvas canvas(4, 4);
    const BITMAPINFO info = header(2, 2, 24);
    // StretchDIBits returns the number of scan lines it took, here 2 for a 2-row source. The DIB
    // is bottom-up, so its first row in memory (red, green) becomes the picture's bottom row and
    // lands on device rows 2 and 3, with each source pixel doubled in both directions.
    EXPECT_EQ(
        StretchDIBits(canvas.dc(), 0, 0, 4, 4, 0, 0, 2, 2, kTwoByTwo.data(), &info, DIB_RGB_COLORS, SRCCOPY),
        2);
    const std::map<COLORREF, char> legend = {{kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kBlack, 'k'}};
    EXPECT_EQ(
        canvas.picture({0, 0, 4, 4}, legend), (std::vector<std::string>{"bbkk", "bbkk", "rrgg", "rrgg"}));
}

TEST(GdiDibTransfer, TheSourceRowCountsFromTheFirstRowInMemory)
{
    struct Case {
        const char* name;
        int height; // of the DIB: positive bottom-up
        int xSrc;
        int ySrc;
        COLORREF expected;
    };
    // ySrc counts memory rows whatever the orientation, so each pair of cases gives the same
    // pixel. With a width of 2, xSrc 1 on row 0 is green and xSrc 0 on row 1 is blue, whether the
    // height is 2 or -2.
    const Case cases[] = {
        {"bottom-up, row 0: the bottom row", 2, 1, 0, kGreen},
        {"bottom-up, row 1: the top row", 2, 0, 1, kBlue},
        {"top-down, row 0: the top row", -2, 1, 0, kGreen},
        {"top-down, row 1: the bottom row", -2, 0, 1, kBlue},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Canvas canvas(1, 1);
        const BITMAPINFO info = header(2, each.height, 24);
        EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 1, 1, each.xSrc, each.ySrc, 1, 1, kTwoByTwo.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY),
            1);
        EXPECT_EQ(canvas.at(0, 0), each.expected);
    }
}

TEST(GdiDibTransfer, StretchDibitsMirrorsAndTakesColourTables)
{
    // 4 bits per pixel: indexes 1, 2, 3 of a table of black, red, green, blue.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[4];
    } info{header(3, 1, 4).bmiHeader, {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}}};
    // With four table entries the 4-bit indexes read high nibble first: 0x12, 0x30 gives 1, 2, 3,
    // which is red, green and blue (RGBQUAD order is blue, green, red). A source starting at x 3
    // with width -3 runs right to left, so device pixel 0 gets blue.
    info.header.biClrUsed = 4;
    const uint8_t bits[4] = {0x12, 0x30, 0, 0};
    Canvas canvas(3, 1);
    EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 3, 1, 3, 0, -3, 1, bits, reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS, SRCCOPY),
        1);
    EXPECT_EQ(canvas.at(0, 0), kBlue);
    EXPECT_EQ(canvas.at(1, 0), kGreen);
    EXPECT_EQ(canvas.at(2, 0), kRed);
}

TEST(GdiDibTransfer, SetDibitsToDeviceDrawsOnlyTheScanLinesGiven)
{
    // Three rows of a bottom-up DIB 1 pixel wide; the caller gives scan line 1,
    // the middle row.
    const BITMAPINFO info = header(1, 3, 32);
    const uint32_t middle = 0x0000FF00;
    Canvas canvas(1, 3);
    EXPECT_EQ(SetDIBitsToDevice(canvas.dc(), 0, 0, 1, 3, 0, 0, 1, 1, &middle, &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(canvas.at(0, 0), kWhite);
    EXPECT_EQ(canvas.at(0, 1), kGreen);
    EXPECT_EQ(canvas.at(0, 2), kWhite);
    // The whole DIB at an offset, unstretched.
    const uint32_t rows[3] = {0x00FF0000, 0x0000FF00, 0x000000FF}; // bottom row first
    Canvas wide(3, 4);
    // All three lines at destination (1, 1), and 3 is returned. The first row in memory,
    // 0x00FF0000 (red as little-endian BGRX bytes), is the bottom one and goes to device row 3,
    // while the blue last row goes to row 1.
    EXPECT_EQ(SetDIBitsToDevice(wide.dc(), 1, 1, 1, 3, 0, 0, 0, 3, rows, &info, DIB_RGB_COLORS), 3);
    EXPECT_EQ(wide.at(1, 1), kBlue);
    EXPECT_EQ(wide.at(1, 3), kRed);
    EXPECT_EQ(wide.at(0, 3), kWhite);
    EXPECT_EQ(wide.at(1, 0), kWhite);
}

TEST(GdiDibTransfer, DibsThatAreNotTaken)
{
    Canvas canvas(2, 2);
    const BITMAPINFO info = header(2, 2, 24);
    // The last error is cleared first, so the ERROR_INVALID_PARAMETER checked next can only come
    // from the call with null bits.
    SetLastError(0);
    EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, nullptr, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(
        StretchDIBits(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, kTwoByTwo.data(), &info, DIB_PAL_COLORS, SRCCOPY),
        0);
    // The width of 3 is wider than the 2-pixel DIB, and this is expected to be refused with 0.
    EXPECT_EQ(
        SetDIBitsToDevice(canvas.dc(), 0, 0, 3, 2, 0, 0, 0, 2, kTwoByTwo.data(), &info, DIB_RGB_COLORS), 0);
    SetLastError(0);
    EXPECT_EQ(
        StretchDIBits(nullptr, 0, 0, 2, 2, 0, 0, 2, 2, kTwoByTwo.data(), &info, DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // After all four refusals the canvas still has its untouched white, so no partial drawing took
    // place.
    EXPECT_EQ(canvas.at(0, 0), kWhite);
}

TEST(GdiDibTransfer, SourceRectanglesBeyondAnyPictureAreRefusedWithoutOverflow)
{
    // Corners whose sums leave the int range: refused before any sum is made.
    struct Case {
        int x, y, width, height;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Canvas canvas(2, 2);
    const BITMAPINFO info = header(2, 2, 24);
    // Traced: kMax - 1 + 10 overflows x, kMax + 5 overflows y, a width or height of kMin cannot be
    // negated, and kMin plus -1 goes below the range. Each case must fail with
    // ERROR_INVALID_PARAMETER and leave the canvas white.
    for (const Case& c : {Case{kMax - 1, 0, 10, 1}, Case{0, kMax, 1, 5}, Case{0, 0, kMin, 1},
             Case{0, 0, 1, kMin}, Case{kMin, 0, -1, 1}}) {
        SetLastError(0);
        EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 2, 2, c.x, c.y, c.width, c.height, kTwoByTwo.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY),
            0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(canvas.at(0, 0), kWhite);
}

} // namespace
