// Reading window DCs: a blit from a client DC gets the surface with the Qt
// widgets over it, one from a whole-window DC the frame, caption and menu bar
// the layer draws; all from the layer's own pixels, whatever lies above.
#include "controls_test_support.h"
#include "win/menus/menus.h"
#include "win/system/system_metrics.h"

#include <QImage>
#include <QRect>

namespace {

using namespace controlstest;

// What a blit reads from the DC, in a canvas of its size.
QImage blitOf(HDC source, int width, int height)
{
    Canvas canvas(width, height, kBlack);
    EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, width, height, source, 0, 0, SRCCOPY));
    return canvas.image();
}

// Pixels of text drawn in black: darker than the parent's green.
int darkPixels(const QImage& picture, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(picture.pixel(x, y)) < 50;
    }
    return count;
}

int pixelsOf(const QImage& picture, const QRect& area, COLORREF colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += Canvas::colorAt(picture, x, y) == colour;
    }
    return count;
}

using WindowCapture = ControlsTest;

TEST_F(WindowCapture, AClientDcReadsTheSurfaceWithTheQtPanesOverIt)
{
    // A pane as the data window has them: a multi-line edit over the surface.
    const HWND pane = control("Edit", "MMMMMMMM\r\nWWWWWWWW\r\nMMMMMMMM", ES_MULTILINE, {20, 30, 220, 130});
    ASSERT_NE(pane, nullptr);
    // Another window lying over the captured one changes nothing.
    MessageLog otherLog;
    const HWND above = windows.top(otherLog, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    SetWindowPos(above, HWND_TOP, 10, 20, 320, 240, 0);
    settle();
    const RECT client = clientRect(parent);
    const HDC hdc = GetDC(parent);
    const QImage picture = blitOf(hdc, client.right, client.bottom);
    ReleaseDC(parent, hdc);

    const QRect paneArea(20, 30, 200, 100);
    EXPECT_GT(darkPixels(picture, paneArea), 50) << "the pane's text shows";
    EXPECT_EQ(darkPixels(picture, QRect(0, 0, client.right, 29)), 0);
    EXPECT_EQ(Canvas::colorAt(picture, 10, 10), kParentColor);
    EXPECT_EQ(Canvas::colorAt(picture, 250, 150), kParentColor);
    EXPECT_EQ(pixelsOf(picture, paneArea, kParentColor), 0) << "the pane covers the surface";
    // The surface itself keeps the window's own picture.
    EXPECT_EQ(surfaceAt(parent, 100, 80), kParentColor);
}

TEST_F(WindowCapture, AWholeWindowDcReadsTheFrameAndCaptionTheLayerDraws)
{
    SetWindowTextA(parent, "MMMM Capture");
    settle();
    const RECT outer = windowRect(parent);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int frame = GetSystemMetrics(SM_CXSIZEFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    ASSERT_EQ(frame, 4);
    const HDC hdc = GetWindowDC(parent);
    const QImage picture = blitOf(hdc, width, height);

    // The raised border: light and highlight above and left, dark shadow and
    // shadow below and right, then the border colour.
    EXPECT_EQ(Canvas::colorAt(picture, 0, height / 2), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Canvas::colorAt(picture, 1, height / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Canvas::colorAt(picture, 2, height / 2), GetSysColor(COLOR_ACTIVEBORDER));
    EXPECT_EQ(Canvas::colorAt(picture, width - 1, height / 2), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Canvas::colorAt(picture, width / 2, height - 2), GetSysColor(COLOR_BTNSHADOW));
    // The caption: a band of the caption colour with the title in the caption
    // text colour at its left, and the face colour on its last row.
    const QRect band(frame, frame, width - 2 * frame, caption - 1);
    EXPECT_EQ(Canvas::colorAt(picture, width - frame - 5, frame + 1), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_GT(pixelsOf(picture, band, GetSysColor(COLOR_ACTIVECAPTION)), band.width() * band.height() / 2);
    EXPECT_GT(pixelsOf(picture, QRect(frame, frame, 100, caption - 1), GetSysColor(COLOR_CAPTIONTEXT)), 20);
    EXPECT_EQ(pixelsOf(picture, QRect(width / 2, frame, width / 2 - frame, caption - 1),
                  GetSysColor(COLOR_CAPTIONTEXT)),
        0);
    EXPECT_EQ(Canvas::colorAt(picture, width / 2, frame + caption - 1), GetSysColor(COLOR_BTNFACE));
    // The client area below it.
    EXPECT_EQ(Canvas::colorAt(picture, frame, frame + caption), kParentColor);
    EXPECT_EQ(Canvas::colorAt(picture, width - frame - 1, height - frame - 1), kParentColor);

    // Drawing through the DC counts from the outer corner and reaches only the
    // client area.
    EXPECT_TRUE(SetPixelV(hdc, frame + 5, frame + caption + 6, kRed));
    EXPECT_EQ(surfaceAt(parent, 5, 6), kRed);
    EXPECT_FALSE(SetPixelV(hdc, 1, 1, kRed));
    ReleaseDC(parent, hdc);
}

TEST_F(WindowCapture, TheWholeWindowHoldsItsMenuBarBetweenCaptionAndClient)
{
    const HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1, "&File");
    ASSERT_TRUE(SetMenu(parent, bar));
    settle();
    const RECT outer = windowRect(parent);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int clientTop
        = GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    const HDC hdc = GetWindowDC(parent);
    const QImage picture = blitOf(hdc, width, height);
    ReleaseDC(parent, hdc);
    EXPECT_EQ(Canvas::colorAt(picture, width / 2, clientTop), kParentColor);
    EXPECT_NE(Canvas::colorAt(picture, width / 2, clientTop - 1), kParentColor);
    EXPECT_GT(darkPixels(picture, QRect(4, clientTop - GetSystemMetrics(SM_CYMENU), 60, 20)), 5)
        << "the bar's item shows";
    EXPECT_EQ(height - clientTop - GetSystemMetrics(SM_CYSIZEFRAME), clientRect(parent).bottom);
}

} // namespace
