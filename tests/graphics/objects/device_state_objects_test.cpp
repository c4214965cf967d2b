// The clip rectangle, the refresh bitmap and the device values.
#include "fake_device.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"

#include <gtest/gtest.h>

using graphics::GMEMORY;
using graphics::GRAPHICS;

namespace {

// Returns the bounding box of the device context's clip region. When GetClipRgn does not return 1,
// meaning no clip region is set, the box stays all zero. The scratch region is deleted on both
// paths.
win::RECT clipBox(win::HDC hdc)
{
    const win::HRGN region = win::CreateRectRgn(0, 0, 0, 0);
    win::RECT box{};
    if (win::GetClipRgn(hdc, region) == 1)
        win::GetRgnBox(region, &box);
    win::DeleteObject(region);
    return box;
}

TEST(ClipRegion, RectanglesInDevicePixelsAndWorldUnits)
{
    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 200, 100, false);
    GRAPHICS& g = *device->drawingContext();
    const win::HDC hdc = device->GETMEMORYDC();

    // With no arguments the whole 200 x 100 canvas is clipped, and the box reaches one pixel
    // further up and right. The stored width and height stay at the plain 200 and 100.
    g.SETCLIPREGION();
    win::RECT box = clipBox(hdc);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, -1);
    EXPECT_EQ(box.right, 201);
    EXPECT_EQ(box.bottom, 100);
    EXPECT_EQ(g.surfaces._NCLIPWIDTH, 200u);
    EXPECT_EQ(g.surfaces._NCLIPHEIGHT, 100u);

    // Units 0 and 2 give the same box, with y counted from the bottom of the 100-high canvas. The
    // top is 100 − 20 − 30 − 1 = 49, the bottom is 100 − 20 = 80 and the right is 10 + 50 + 1 =
    // 61.
    for (int unit : {0, 2}) {
        g.SETCLIPREGION(10, 20, 50, 30, unit);
        box = clipBox(hdc);
        EXPECT_EQ(box.left, 10);
        EXPECT_EQ(box.top, 49);
        EXPECT_EQ(box.right, 61);
        EXPECT_EQ(box.bottom, 80);
    }

    // Under unit 1 the rectangle goes through the world system: x 5 + 2 × 10 = 25, y 5 + 2 × 20 =
    // 45, width 2 × 50 = 100, height 2 × 30 = 60.
    g.SETWORLDSYSTEM(2.0, 2.0).SETWORLDORIGIN(5, 5);
    g.SETCLIPREGION(10, 20, 50, 30, 1);
    EXPECT_EQ(g.surfaces._NCLIPX, 25u);
    EXPECT_EQ(g.surfaces._NCLIPY, 45u);
    EXPECT_EQ(g.surfaces._NCLIPWIDTH, 100u);
    EXPECT_EQ(g.surfaces._NCLIPHEIGHT, 60u);

    // The sixth argument 10 places the rectangle about its point: 100 − 40 / 2 = 80 and 50 − 20 /
    // 2 = 40.
    g.SETCLIPREGION(100, 50, 40, 20, 0, 10);
    EXPECT_EQ(g.surfaces._NCLIPX, 80u);
    EXPECT_EQ(g.surfaces._NCLIPY, 40u);
}

TEST(ClipRegion, DrawingStaysInside)
{
    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 100, 60, false);
    GRAPHICS& g = *device->drawingContext();
    // The clip covers pixels 20 to 29 both ways, so the full-canvas fill only shows at (25, 25).
    // (10, 10) and (35, 25) lie outside it.
    g.SETCLIPREGION(20, 20, 10, 10, 0);
    g.SETFILLCOLOR(12).PAINTRECTANGLE(0, 0, 100, 60, 1);
    const QImage p = testsupport::pictureOf(device->GETMEMORYDC());
    EXPECT_EQ(testsupport::kitPixel(p, 25, 25), 0x0000FFu);
    EXPECT_EQ(testsupport::kitPixel(p, 10, 10), 0xFFFFFFu);
    EXPECT_EQ(testsupport::kitPixel(p, 35, 25), 0xFFFFFFu);
}

TEST(RefreshBitmap, IsMadeOnlyWhenTheAreaSizeChangesAndHoldsTheTopSpace)
{
    QImage window(300, 228, QImage::Format_RGB32);
    win::ImageDC windowDC(window);
    testsupport::FakeDevice screen(graphics::kScreenDevice, 300, 228);
    screen.hdc = windowDC;
    screen.toolbar = 28;
    GRAPHICS g(screen);
    // The drawing area leaves out the 28-row toolbar, while the refresh bitmap below covers the
    // full 228 rows.
    EXPECT_EQ(g.area._ODIM, (gui::DIMENSION{300, 200}));
    EXPECT_EQ(g.area._NTOPSPACE, 28);
    ASSERT_NE(g.surfaces._PREFRESHBMP, nullptr);
    const QImage bitmap = win::imageFromBitmap(g.surfaces._PREFRESHBMP);
    EXPECT_EQ(bitmap.width(), 300);
    EXPECT_EQ(bitmap.height(), 228);

    const win::HBITMAP first = g.surfaces._PREFRESHBMP;
    // Asking again at an unchanged size keeps the same handle. A width change to 400 makes a new
    // bitmap of that width.
    g.INTERNSETDEVPAR();
    EXPECT_EQ(g.surfaces._PREFRESHBMP, first);
    screen.size = {400, 228};
    g.INTERNSETDEVPAR();
    EXPECT_NE(g.surfaces._PREFRESHBMP, nullptr);
    EXPECT_EQ(win::imageFromBitmap(g.surfaces._PREFRESHBMP).width(), 400);
}

TEST(DeviceValues, AScreenOrMemoryDeviceHas96PixelsPerInch)
{
    const auto device = GMEMORY::make(graphics::kNewMemoryBitmap, 50, 50, false);
    EXPECT_EQ(device->drawingContext()->area._NPIXPROINCHX, 96u);
    EXPECT_EQ(device->drawingContext()->area._NPIXPROINCHY, 96u);
}

} // namespace
