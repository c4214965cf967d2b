// The fractal drawing object on a memory device: the default picture as a
// separate script works it out, read back as the kit saves it; points that
// are inside by analysis; the zoom window and its frame; the pixels left
// out; one-pixel areas; and what the drawing leaves behind.
#include "fractal_canvas.h"
#include "graphics/context/graphics.h"
#include "graphics/objects/fractal_object.h"
#include "graphics/windows/gmemory.h"
#include "kit_canvas.h"
#include "picture_files.h"

#include <QImage>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

using graphics::GRAPHICS;
using testsupport::kitPixel;

namespace {

using testsupport::kBlack;
using testsupport::kBlue;
using testsupport::kWhite;

using fractaltest::FractalCanvas;
using fractaltest::paramsWith;

TEST(FractalObject, TheDefaultPictureIsWhatTheFormulasGive)
{
    if (!picturetest::toolPath("bmptopnm") || !picturetest::toolPath("python3"))
        GTEST_SKIP() << "needs netpbm's bmptopnm and python3";
    constexpr int w = 60, h = 44;
    FractalCanvas canvas(w, h);
    canvas.g.PAINTFRACTAL(0, 0, w, h);
    const QImage picture = canvas.saved("fractal_default.bmp");
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.width(), w);
    const auto run = picturetest::runTool("python3",
        {QString(TSQ_KIT_FRACTAL_SCRIPT_DIR) + "/fractal_colours.py", QString::number(w),
            QString::number(h)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), w * h);
    int differing = 0;
    std::map<QRgb, int> escapedColours;
    for (const QString& line : lines) {
        const QStringList f = line.split(' ');
        const int col = f[0].toInt(), row = f[1].toInt();
        const QRgb expected = f[2].toUInt(nullptr, 16);
        const QRgb got = picture.pixel(col, h - 1 - row) & 0xFFFFFF;
        ++escapedColours[expected];
        if (got != expected && ++differing <= 5)
            ADD_FAILURE() << "pixel " << col << ", " << row << ": " << std::hex << got << " instead of "
                          << expected;
    }
    EXPECT_EQ(differing, 0);
    // The picture holds the inside set and many escape colours.
    EXPECT_GT(escapedColours[0xFFFFFF], 100);
    EXPECT_GT(escapedColours.size(), 10u);
}

// Well inside the main cardioid or the period-2 disc, by their equations.
bool surelyInside(double x, double y)
{
    const double q = (x - 0.25) * (x - 0.25) + y * y;
    const bool cardioid = q * (q + (x - 0.25)) < 0.25 * y * y - 0.01;
    const bool disc = (x + 1) * (x + 1) + y * y < 0.0625 - 0.01;
    return cardioid || disc;
}

TEST(FractalObject, PointsInsideTheCardioidAndTheDiscAreInsidePixels)
{
    constexpr int w = 80, h = 70;
    FractalCanvas canvas(w, h, kWhite);
    // Inside pixels black, escaped ones left out.
    const rt::ArrayRef params = paramsWith({{11, 0}, {14, 1}});
    canvas.g.PAINTFRACTAL(0, 0, w, h, 0, params);
    const QImage picture = canvas.picture();
    int inside = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const double x = -1.5 + 2.0 * col / (w - 1), y = -1.1 + 2.2 * row / (h - 1);
            if (!surelyInside(x, y))
                continue;
            ++inside;
            EXPECT_EQ(kitPixel(picture, col, row), kBlack) << col << ", " << row;
        }
    EXPECT_GT(inside, 500);
    // Escaped pixels are left out: the far corners keep the ground.
    EXPECT_EQ(kitPixel(picture, 0, 0), kWhite);
    EXPECT_EQ(kitPixel(picture, w - 1, h - 1), kWhite);
}

TEST(FractalObject, AJuliaPictureOfZeroIsTheUnitDisc)
{
    constexpr int w = 41, h = 41;
    FractalCanvas canvas(w, h, kWhite);
    // c = 0 (entry 9), window -2..2 both ways, inside black, escaped left out.
    const rt::ArrayRef params
        = paramsWith({{1, 2.0}, {2, -2.0}, {3, 2.0}, {4, -2.0}, {9, 0.0}, {11, 0}, {14, 1}});
    canvas.g.PAINTFRACTAL(0, 0, w, h, 0, params);
    const QImage picture = canvas.picture();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const double r = std::hypot(-2.0 + 0.1 * col, -2.0 + 0.1 * row);
            if (r > 0.95 && r < 1.05)
                continue; // the rim, where rounding decides
            EXPECT_EQ(kitPixel(picture, col, row), r < 1.0 ? kBlack : kWhite) << col << ", " << row;
        }
}

TEST(FractalObject, TheArrayIsCompletedAndTheWindowOfTheDrawingKept)
{
    FractalCanvas canvas(20, 20);
    rt::ArrayRef params = rt::Array::make(3);
    (*params)[0] = -1.0; // top below bottom: used in order, kept in the array
    (*params)[1] = 1.0;
    canvas.g.PAINTFRACTAL(0, 0, 20, 20, 0, params);
    ASSERT_EQ(params->size(), 22u);
    EXPECT_EQ((*params)[0].number(), -1.0);
    EXPECT_EQ((*params)[4].number(), 64);
    EXPECT_EQ(canvas.g.plane._R4TOPV, 1.0f);
    EXPECT_EQ(canvas.g.plane._R4BOTTOMV, -1.0f);
    EXPECT_EQ(canvas.g.plane._R4LEFTV, -1.5f);
    EXPECT_EQ(canvas.g.plane._R4RIGHTV, 0.5f);
    EXPECT_EQ(canvas.g.plane._R4TOP, 0.0f); // mode 0 stores no zoom window
}

TEST(FractalObject, ZoomModeOneWithRandomOrderFramesTheCentralQuarter)
{
    constexpr int w = 40, h = 40;
    FractalCanvas canvas(w, h, kWhite);
    // Every pixel painted white, so that only the frame is black.
    const rt::ArrayRef params = paramsWith({{11, 2}, {14, 2}, {17, 4}, {18, 1}, {21, 1}});
    canvas.g.SETBACKGROUNDCOLOR(15);
    canvas.g.PAINTFRACTAL(0, 0, w, h, 0, params);
    const auto& p = canvas.g.plane;
    EXPECT_NEAR(p._R4TOP - p._R4BOTTOM, 1.1f, 1e-5f);
    EXPECT_NEAR(p._R4RIGHT - p._R4LEFT, 1.0f, 1e-5f);
    EXPECT_NEAR((p._R4LEFT + p._R4RIGHT) / 2, -1.5f + 2.0f * 20 / 39, 1e-5f);
    const QImage picture = canvas.picture();
    // The dotted frame from (10, 10) to (30, 30): black pixels on its edges
    // only, white between the dots.
    int onFrame = 0, elsewhere = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (kitPixel(picture, x, y) != kBlack)
                continue;
            // GDI leaves out one edge of a rectangle; which one, in the kit's
            // y-up rows, is the device's business: allow either.
            const auto near = [](int v, int a) { return v == a || v == a + 1 || v == a - 1; };
            const bool within = x >= 10 && x <= 30 && y >= 10 && y <= 30;
            const bool edge = within && (near(x, 10) || near(x, 30) || near(y, 10) || near(y, 30));
            (edge ? onFrame : elsewhere) += 1;
        }
    EXPECT_GT(onFrame, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST(FractalObject, RepeatedZoomDrawingsZoomInAndModeFourRedrawsTheLastWindow)
{
    FractalCanvas canvas(60, 40);
    GRAPHICS& g = canvas.g;
    const rt::ArrayRef zoom = paramsWith({{18, 3}});
    g.PAINTFRACTAL(0, 0, 60, 40, 0, zoom);
    const graphics::PlaneWindow first = g.plane;
    // The first drawing used entries 1 to 4 and left a smaller zoom window.
    EXPECT_EQ(first._R4TOPV, 1.1f);
    ASSERT_NE(first._R4TOP, 0.0f);
    EXPECT_LT(first._R4TOP - first._R4BOTTOM, 2.2f);
    EXPECT_LT(first._R4RIGHT - first._R4LEFT, 2.0f);
    // The second draws that zoom window and zooms further.
    g.PAINTFRACTAL(0, 0, 60, 40, 0, zoom);
    const graphics::PlaneWindow second = g.plane;
    EXPECT_EQ(second._R4TOPV, first._R4TOP);
    EXPECT_EQ(second._R4LEFTV, first._R4LEFT);
    EXPECT_LT(second._R4TOP - second._R4BOTTOM, first._R4TOP - first._R4BOTTOM);
    // Mode 4 draws the window the last drawing drew, not the zoom window it
    // left, and leaves the zoom window alone.
    g.PAINTFRACTAL(0, 0, 60, 40, 0, paramsWith({{18, 4}}));
    EXPECT_EQ(g.plane._R4TOPV, second._R4TOPV);
    EXPECT_EQ(g.plane._R4BOTTOMV, second._R4BOTTOMV);
    EXPECT_EQ(g.plane._R4LEFTV, second._R4LEFTV);
    EXPECT_EQ(g.plane._R4RIGHTV, second._R4RIGHTV);
    EXPECT_EQ(g.plane._R4TOP, second._R4TOP);
    // Mode 2 draws the stored zoom window without touching it.
    g.PAINTFRACTAL(0, 0, 60, 40, 0, paramsWith({{18, 2}}));
    EXPECT_EQ(g.plane._R4TOPV, second._R4TOP);
    EXPECT_EQ(g.plane._R4TOP, second._R4TOP);
}

TEST(FractalObject, ItLeavesTheDeviceContextAsItFoundIt)
{
    FractalCanvas canvas(30, 30);
    const auto before = testsupport::dcStateOf(canvas.hdc());
    canvas.g.SETRASTERMODE(7); // R2_XORPEN, only while the drawing runs
    canvas.g.PAINTFRACTAL(0, 0, 30, 30, 0, paramsWith({{18, 1}, {21, 1}}));
    EXPECT_EQ(testsupport::dcStateOf(canvas.hdc()), before);
}

TEST(FractalObject, OnePixelAreasLieOnTheLeftAndBottomEdges)
{
    // One pixel: its point is (left, bottom) = (0.5, -1.1 -> 0): choose the
    // window so that the point is c = 0.5, which escapes after 5 steps:
    // red lightened by (5/64)^0.25 = 0.5287, 134.8 -> 135.
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 5}, {5, 1}};
    for (const auto& size : sizes) {
        FractalCanvas canvas(8, 8);
        const rt::ArrayRef params = paramsWith({{1, 0.0}, {2, 0.0}, {3, 0.5}, {4, 0.5}, {18, 1}});
        // Top and bottom 0.0 and right = left: every pixel is c = 0.5.
        canvas.g.PAINTFRACTAL(1, 1, size.w, size.h, 0, params);
        const QImage picture = canvas.picture();
        for (int y = 1; y < 1 + size.h; ++y)
            for (int x = 1; x < 1 + size.w; ++x)
                EXPECT_EQ(kitPixel(picture, x, y), win::RGB(255, 135, 135)) << size.w << " x " << size.h;
        EXPECT_EQ(kitPixel(picture, 0, 0), kBlue);
        EXPECT_FALSE(std::isnan(canvas.g.plane._R4TOP));
    }
}

TEST(FractalObject, TheAlignCodePlacesTheArea)
{
    FractalCanvas canvas(40, 40, kWhite);
    // Everything black: escaped and inside scheme 1.
    canvas.g.PAINTFRACTAL(20, 20, 10, 10, 10, paramsWith({{11, 1}, {14, 1}}));
    const QImage picture = canvas.picture();
    EXPECT_EQ(testsupport::colourCount(picture, kBlack, 15, 15, 10, 10), 100);
    EXPECT_EQ(testsupport::colourCount(picture, kBlack, 0, 0, 40, 40), 100);
}

TEST(FractalObject, AreasOfNoSizeOrFarOffDrawNothing)
{
    FractalCanvas canvas(10, 10, kWhite);
    canvas.g.PAINTFRACTAL(2, 2, 0, 5, 0, paramsWith({{11, 1}, {14, 1}, {18, 1}}));
    canvas.g.PAINTFRACTAL(2, 2, -5, 5, 0, paramsWith({{11, 1}, {14, 1}}));
    // A reference point beyond single precision lies far off the device.
    canvas.g.PAINTFRACTAL(1e300, -1e300, 5, 5, 0, paramsWith({{11, 1}, {14, 1}}));
    EXPECT_EQ(testsupport::colourCount(canvas.picture(), kBlack, 0, 0, 10, 10), 0);
    EXPECT_EQ(canvas.g.plane._R4TOP, 0.0f);
}

} // namespace
