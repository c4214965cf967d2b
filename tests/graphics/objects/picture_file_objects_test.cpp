// Saving a box of the picture: the box from world units and AlignCode, cut to
// the drawing area, upright in the BMP and GIF files (read back by netpbm),
// the refresh bitmap of a screen window, and no file from a printer.
#include "fake_device.h"
#include "graphics/windows/gtopappwindow.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "windows/kit_window_support.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace picture_file_objects_test {

using namespace testsupport;
using graphics::GRAPHICS;
using picturetest::decodedByNetpbm;
using picturetest::toolPath;

// Yellow appears only at the box's top-left pixel. Finding it at (0, 0) of a file therefore shows
// that the saved box is neither flipped nor turned.
constexpr win::COLORREF kYellow = win::RGB(255, 255, 0);
// The 40 x 30 size is also the size expected of a file when a save covers the whole area.
constexpr int kWidth = 40;
constexpr int kHeight = 30;

// QImage::pixel gives opaque QRgb values, so the kit's COLORREF colours are converted the same way
// before comparing.
QRgb rgbOf(win::COLORREF colour)
{
    return qRgb(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour));
}

// A 40 x 30 memory device, in the kit's pixels (y upwards): the box from
// (5, 10) to (14, 19) with its top row red, its top-left pixel yellow and
// its bottom row blue, inside a green frame one pixel wide; white elsewhere.
class SavedBoxes : public ::testing::Test {
protected:
    // With one world unit per pixel and the origin at 0, the save arguments in the tests are
    // pixels of the canvas. Each of the 40 x 30 pixels is then set one by one through the device
    // context.
    SavedBoxes()
    {
        canvas.g.SETWORLDSYSTEM(1, 1);
        canvas.g.SETWORLDORIGIN(0, 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                win::SetPixelV(canvas.hdc(), x, y, colourAt(x, y));
        }
    }

    // The order of the tests matters. (5, 19) lies in the red row too, so yellow must come first.
    // The frame checks come last, so no box pixel turns green. The frame at x 4 and 15 and y 9 and
    // 20 encloses the box x 5..14, y 10..19 with one pixel on every side.
    static win::COLORREF colourAt(int x, int y)
    {
        if (x == 5 && y == 19)
            return kYellow;
        if (x >= 5 && x <= 14 && y == 19)
            return kRed;
        if (x >= 5 && x <= 14 && y == 10)
            return kBlue;
        if ((x == 4 || x == 15) && y >= 9 && y <= 20)
            return kGreen;
        if ((y == 9 || y == 20) && x >= 4 && x <= 15)
            return kGreen;
        return kWhite;
    }

    void SetUp() override
    {
        // Both decoders are needed, because readBack picks one by file extension and a test may
        // save either format.
        if (!toolPath("giftopnm") || !toolPath("bmptopnm"))
            TSQ_SKIP_OR_FAIL_WHEN_MISSING("giftopnm and bmptopnm (netpbm)");
    }

    // The file as netpbm's tools read it.
    static QImage readBack(const std::filesystem::path& file)
    {
        // The IMG case writes a .bmp file, so bmptopnm decodes it as well.
        return decodedByNetpbm(*toolPath(file.extension() == ".gif" ? "giftopnm" : "bmptopnm"), file);
    }

    MemoryCanvas canvas{kWidth, kHeight};
    TempDir dir;
};

// The box (5, 10, 10, 10) with AlignCode 0 covers x 5..14 and y 10..19, exactly the box without
// its frame. The file's row 0 is kit row 19: yellow, then red to column 9. The file's row 9 is kit
// row 10: blue.
TEST_F(SavedBoxes, TheBoxComesOutUprightInEachFormat)
{
    using Save = GRAPHICS& (GRAPHICS::*)(double, double, double, double, const std::string&, int);
    struct Case {
        const char* name;
        Save save;
        const char* file;
    };
    const Case cases[] = {
        {"BMP", &GRAPHICS::SETBMPAREATOFILE, "box.bmp"},
        {"IMG", &GRAPHICS::SETIMGAREATOFILE, "box_img.bmp"},
        {"GIF", &GRAPHICS::SETGIFAREATOFILE, "box.gif"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto file = dir.path() / each.file;
        (canvas.g.*each.save)(5, 10, 10, 10, file.string(), 0);
        const QImage picture = readBack(file);
        ASSERT_EQ(picture.size(), QSize(10, 10));
        EXPECT_EQ(picture.pixel(0, 0), rgbOf(kYellow));
        EXPECT_EQ(picture.pixel(9, 0), rgbOf(kRed));
        EXPECT_EQ(picture.pixel(4, 9), rgbOf(kBlue));
        EXPECT_EQ(picture.pixel(4, 5), rgbOf(kWhite));
        // Counting green over all 100 pixels catches a box that is off by one pixel in any
        // direction, because the frame would then come in.
        int green = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x)
                green += picture.pixel(x, y) == rgbOf(kGreen);
        }
        EXPECT_EQ(green, 0) << "nothing of the frame around the box";
    }
}

TEST_F(SavedBoxes, TheBoxIsPlacedByTheAlignCodeAndCutToTheDrawingArea)
{
    struct Case {
        const char* name;
        double x, y, w, h;
        int align;
        QSize size;
        win::COLORREF topLeft; // of the picture in the file
    };
    // "Centred on (10, 15)" with AlignCode 10 and a size of 10 x 10 gives x 5..14 and y 10..19,
    // the same box as above, so its top-left is yellow. "Reaching beyond the right edge" starts at
    // x 35 and is cut at 40, which leaves 5 columns.
    const Case cases[] = {
        {"centred on (10, 15)", 10, 15, 10, 10, 10, {10, 10}, kYellow},
        {"no width: the whole area", 5, 10, 0, 7, 0, {kWidth, kHeight}, kWhite},
        {"reaching beyond the right edge", 35, 15, 20, 5, 0, {5, 5}, kWhite},
        {"wholly to the right: a strip at the edge", 50, 15, 10, 5, 0, {1, 5}, kWhite},
        {"below the area: its bottom row", 5, -20, 10, 5, 0, {10, 5}, kWhite},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case overwrites the same file, so readBack sees only that case's save.
        const auto file = dir.path() / "cut.bmp";
        canvas.g.SETBMPAREATOFILE(each.x, each.y, each.w, each.h, file.string(), each.align);
        const QImage picture = readBack(file);
        EXPECT_EQ(picture.size(), each.size);
        EXPECT_EQ(picture.pixel(0, 0), rgbOf(each.topLeft));
    }
    // The whole canvas: the file's top row is the area's top row.
    const auto whole = dir.path() / "whole.gif";
    canvas.g.SETGIFCANVASTOFILE(whole.string());
    const QImage picture = readBack(whole);
    ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
    // A kit row y (y upwards) is file row kHeight - 1 - y. Yellow at kit row 19 is file row 10,
    // and blue at kit row 10 is file row 19.
    EXPECT_EQ(picture.pixel(5, kHeight - 1 - 19), rgbOf(kYellow));
    EXPECT_EQ(picture.pixel(5, kHeight - 1 - 10), rgbOf(kBlue));
}

TEST(SavedBoxesOfOtherDevices, APrinterOrAMetafileWritesNoFile)
{
    const MemoryCanvas canvas(kWidth, kHeight);
    TempDir dir;
    // A printer must draw nothing. A metafile device gets one draw for each of the three save
    // calls. Neither device may leave a file.
    for (const int type : {graphics::kPrinterDevice, graphics::kMetafileDevice}) {
        SCOPED_TRACE(type);
        FakeDevice device(type, kWidth, kHeight);
        // The fake device borrows the memory canvas's device context, so GRAPHICS has a real one
        // to work on.
        device.hdc = canvas.hdc();
        GRAPHICS g(device);
        const int before = device.draws;
        g.SETBMPCANVASTOFILE((dir.path() / "a.bmp").string());
        g.SETIMGAREATOFILE(0, 0, 10, 10, (dir.path() / "b.bmp").string());
        g.SETGIFCANVASTOFILE((dir.path() / "c.gif").string());
        EXPECT_EQ(device.draws - before, type == graphics::kPrinterDevice ? 0 : 3);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(SavedWindowPicture, AScreenWindowSavesItsRefreshBitmapWhateverCoversIt)
{
    const std::optional<QString> giftopnm = toolPath("giftopnm");
    if (!giftopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("giftopnm (netpbm)");
    kittest::Log log;
    gui::TOPAPPWINDOW host;
    host.SHOW(win::SW_SHOW);
    kittest::TestWindow<graphics::GTOPAPPWINDOW> window(log, "W", &host);
    window.setSize({120, 80});
    window.paint = kittest::solid(kRed);
    window.SHOW(win::SW_SHOW);
    // Waits for exactly one paint and no pending invalid area, so the red is in place before the
    // surface is covered.
    ASSERT_TRUE(
        kittest::pumpUntil([&] { return window.paints() == 1 && !kittest::isInvalid(window.HANDLE()); }));
    // Another window lies over it: the screen shows black.
    kittest::fillSurface(window.HANDLE(), kBlack);
    TempDir dir;
    const auto file = dir.path() / "window.gif";
    window._OGRAPHICS->SETGIFCANVASTOFILE(file.string());
    const QImage picture = decodedByNetpbm(*giftopnm, file);
    const gui::DIMENSION canvas = window.CANVASAREA().size;
    // The file has the size of the canvas area, not the 120 x 80 set on the window. Red at both
    // corners, over a black screen, shows that the picture came from the refresh bitmap.
    ASSERT_EQ(picture.size(), QSize(canvas.width, canvas.height));
    EXPECT_EQ(picture.pixel(0, 0), rgbOf(kRed));
    EXPECT_EQ(picture.pixel(canvas.width - 1, canvas.height - 1), rgbOf(kRed));
}

} // namespace picture_file_objects_test
