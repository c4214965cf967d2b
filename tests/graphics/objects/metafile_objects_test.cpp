// Playing metafiles into a box of the drawing area: upright in the kit's
// y-up pixels, stretched over the box or the whole area, moved with the
// world origin, drawn in both passes of a screen window and on every kind of
// device, and nothing from a missing file.
#include "every_device.h"
#include "fake_device.h"
#include "generated_files.h"
#include "graphics/windows/gtopappwindow.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/test/emf_builder.h"
#include "windows/kit_window_support.h"

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;

// A picture of 100 x 100: a red band over its top quarter and a blue block
// over the left half of its bottom quarter, each outlined in its own colour
// so that the edges are exact; white elsewhere.
std::filesystem::path writePicture(const std::filesystem::path& folder)
{
    wintest::EmfBuilder file(100, 100);
    file.pen(1, 0, 0, kRed).solidBrush(2, kRed).select(1).select(2).rectangle(0, 0, 100, 25);
    file.pen(3, 0, 0, kBlue).solidBrush(4, kBlue).select(3).select(4).rectangle(0, 75, 50, 100);
    const std::vector<uint8_t> bytes = file.bytes();
    const auto path = folder / "picture.emf";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class PlayedMetafiles : public ::testing::Test {
protected:
    PlayedMetafiles()
    {
        canvas.g.SETWORLDSYSTEM(1, 1);
        canvas.g.SETWORLDORIGIN(0, 0);
    }

    TempDir dir;
    std::filesystem::path picture = writePicture(dir.path());
    MemoryCanvas canvas{100, 80};
};

TEST_F(PlayedMetafiles, TheAreaFormStretchesThePictureUprightOverTheBox)
{
    struct Placement {
        const char* what;
        double x, y;
        int align;
    };
    // Each puts the box on the kit's pixels 10 to 49 both ways.
    const Placement placements[]
        = {{"lower-left corner", 10, 10, 0}, {"centre", 30, 30, 10}, {"upper-right corner", 50, 50, 4}};
    struct Fact {
        int x, y;
        win::COLORREF colour;
    };
    // The box's top quarter (y 40 to 49) is red, its lower-left block (x 10
    // to 29, y 10 to 19) blue.
    const Fact facts[] = {{10, 49, kRed}, {49, 49, kRed}, {10, 40, kRed}, {49, 40, kRed}, {30, 50, kWhite},
        {9, 45, kWhite}, {50, 45, kWhite}, {30, 39, kWhite}, {10, 10, kBlue}, {29, 19, kBlue},
        {30, 10, kWhite}, {10, 20, kWhite}, {10, 9, kWhite}, {40, 30, kWhite}};
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.what);
        MemoryCanvas fresh{100, 80};
        fresh.g.SETWORLDSYSTEM(1, 1);
        fresh.g.SETWORLDORIGIN(0, 0);
        fresh.g.PAINTENHMETAAREA(placement.x, placement.y, 40, 40, picture.string(), placement.align);
        const QImage p = fresh.picture();
        for (const Fact& f : facts)
            EXPECT_EQ(kitPixel(p, f.x, f.y), f.colour) << "at (" << f.x << ", " << f.y << ")";
    }
}

TEST_F(PlayedMetafiles, TheCanvasFormCoversTheDrawingAreaAndFollowsTheWorldOrigin)
{
    struct Case {
        const char* what;
        int originX, originY;
        int blueX, blueY; // the lower-left pixel of the blue block
    };
    const Case cases[] = {{"origin at the corner", 0, 0, 0, 0}, {"origin moved", 20, 10, 20, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryCanvas fresh{100, 80};
        fresh.g.SETWORLDSYSTEM(1, 1);
        fresh.g.SETWORLDORIGIN(c.originX, c.originY);
        fresh.g.PAINTENHMETACANVAS(picture.string());
        const QImage p = fresh.picture();
        // 100 x 80: the red band is the top 20 rows, the blue block 50 x 20.
        EXPECT_EQ(kitPixel(p, c.blueX, c.blueY), kBlue);
        EXPECT_EQ(kitPixel(p, c.blueX + 49, c.blueY + 19), kBlue);
        EXPECT_EQ(kitPixel(p, c.blueX + 50, c.blueY), kWhite);
        EXPECT_EQ(kitPixel(p, c.blueX, c.blueY + 20), kWhite);
        if (c.blueX > 0) {
            EXPECT_EQ(kitPixel(p, c.blueX - 1, c.blueY), kWhite);
        }
        const int redBottom = c.blueY + 60;
        if (redBottom < 80) {
            EXPECT_EQ(kitPixel(p, c.blueX + 5, redBottom), kRed);
            EXPECT_EQ(kitPixel(p, c.blueX + 5, redBottom - 1), kWhite);
        }
    }
}

TEST_F(PlayedMetafiles, AMissingOrDamagedFileChangesNothing)
{
    const auto damaged = dir.path() / "damaged.emf";
    std::ofstream(damaged, std::ios::binary)
        << "not a metafile at all, only some text long enough to be read";
    canvas.g.SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 30, 20, 1);
    const QImage before = canvas.picture();
    for (const auto& file : {dir.path() / "missing.emf", damaged, dir.path()}) {
        canvas.g.PAINTENHMETACANVAS(file.string());
        canvas.g.PAINTENHMETAAREA(0, 0, 50, 50, file.string());
        EXPECT_EQ(canvas.picture(), before) << file;
    }
}

TEST_F(PlayedMetafiles, TheAreaFormsArgumentsMayBeLeftOutAndThenNoFileIsPlayed)
{
    // x, y, w and h are 0.0 where left out, and a call that leaves them out
    // leaves the file out too: nothing is drawn.
    canvas.g.SETFILLCOLOR(12).PAINTRECTANGLE(10, 10, 30, 20, 1);
    const QImage before = canvas.picture();
    canvas.g.PAINTENHMETAAREA();
    canvas.g.PAINTENHMETAAREA(10);
    canvas.g.PAINTENHMETAAREA(10, 10);
    canvas.g.PAINTENHMETAAREA(10, 10, 50);
    canvas.g.PAINTENHMETAAREA(10, 10, 50, 50);
    EXPECT_EQ(canvas.picture(), before);
}

TEST_F(PlayedMetafiles, EveryKindOfDeviceShowsThePictureUpright)
{
    // The box covers the kit's pixels 4 to 43 both ways: red over its top
    // quarter (y 34 to 43), blue over the left half of its bottom quarter
    // (x 4 to 23, y 4 to 13), the grey ground elsewhere.
    struct Fact {
        int x, y;
        QRgb colour;
    };
    const Fact facts[] = {{4, 43, 0xFF0000}, {43, 43, 0xFF0000}, {4, 34, 0xFF0000}, {43, 34, 0xFF0000},
        {4, 33, 0x808080}, {4, 44, 0x808080}, {3, 40, 0x808080}, {44, 40, 0x808080}, {4, 4, 0x0000FF},
        {23, 13, 0x0000FF}, {24, 4, 0x808080}, {4, 14, 0x808080}, {4, 3, 0x808080}, {30, 20, 0x808080}};
    for (const kittest::DeviceKind& device : kittest::everyDeviceKind(dir.path())) {
        SCOPED_TRACE(device.name);
        device.run(
            [&](graphics::GRAPHICS& g) {
                g.SETWORLDSYSTEM(1, 1);
                g.SETWORLDORIGIN(0, 0);
                g.SETBACKGROUNDCOLOR(gui::COLOR(win::RGB(128, 128, 128)));
                g.PAINTERASECANVAS();
                g.PAINTENHMETAAREA(4, 4, 40, 40, picture.string());
            },
            [&](QSize, const char* name, const kittest::Read& read) {
                SCOPED_TRACE(name);
                for (const Fact& f : facts) {
                    EXPECT_EQ(read(QRect(f.x, f.y, 1, 1)).pixel(0, 0) & 0xFFFFFF, f.colour)
                        << "at (" << f.x << ", " << f.y << ")";
                }
            });
    }
}

TEST(PlayedMetafileOnAScreen, BothPassesGetThePicture)
{
    TempDir dir;
    const auto picture = writePicture(dir.path());
    FakeCanvas s(graphics::kScreenDevice, 100, 80);
    ASSERT_NE(s.g->surfaces._PREFRESHMEMDC, nullptr);
    s.g->SETWORLDSYSTEM(1, 1);
    s.g->SETWORLDORIGIN(0, 0);
    const DcState windowState = dcStateOf(s.hdc);
    s.g->PAINTENHMETACANVAS(picture.string());
    EXPECT_EQ(kitPixel(s.image, 5, 75), kRed);
    EXPECT_EQ(kitPixel(s.image, 5, 5), kBlue);
    EXPECT_EQ(kitPixel(s.image, 90, 5), kWhite);
    EXPECT_EQ(s.refresh(), s.image);
    EXPECT_EQ(dcStateOf(s.hdc), windowState);
}

// A real kit window: the picture on its surface, and in its refresh bitmap,
// which a GIF copy of the canvas reads even after the surface is covered.
TEST(PlayedMetafileOnAScreen, AKitWindowShowsItAndKeepsItForRepainting)
{
    const std::optional<QString> giftopnm = picturetest::toolPath("giftopnm");
    if (!giftopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("giftopnm (netpbm)");
    TempDir dir;
    const auto picture = writePicture(dir.path());
    kittest::Log log;
    gui::TOPAPPWINDOW host;
    host.SHOW(win::SW_SHOW);
    kittest::TestWindow<graphics::GTOPAPPWINDOW> window(log, "W", &host);
    window.setSize({120, 80});
    window.paint = [&](graphics::GRAPHICS& g) {
        kittest::solid(kWhite)(g);
        g.SETWORLDSYSTEM(1, 1);
        g.SETWORLDORIGIN(0, 0);
        g.PAINTENHMETACANVAS(picture.string());
    };
    window.SHOW(win::SW_SHOW);
    ASSERT_TRUE(
        kittest::pumpUntil([&] { return window.paints() == 1 && !kittest::isInvalid(window.HANDLE()); }));
    const gui::DIMENSION canvas = window.CANVASAREA().size;
    const int top = window._OGRAPHICS->area._NTOPSPACE;
    // Surface rows count down from the client's top; the canvas starts
    // below the top space.
    EXPECT_EQ(kittest::surfacePixel(window.HANDLE(), 2, top + 2), kRed);
    EXPECT_EQ(kittest::surfacePixel(window.HANDLE(), 2, top + canvas.height - 3), kBlue);
    EXPECT_EQ(kittest::surfacePixel(window.HANDLE(), canvas.width - 3, top + canvas.height - 3), kWhite);

    kittest::fillSurface(window.HANDLE(), kBlack);
    const auto file = dir.path() / "window.gif";
    window._OGRAPHICS->SETGIFCANVASTOFILE(file.string());
    const QImage saved = picturetest::decodedByNetpbm(*giftopnm, file);
    ASSERT_EQ(saved.size(), QSize(canvas.width, canvas.height));
    EXPECT_EQ(saved.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(saved.pixel(2, canvas.height - 3), qRgb(0, 0, 255));
    EXPECT_EQ(saved.pixel(canvas.width - 3, canvas.height - 3), qRgb(255, 255, 255));
}

// libEMF's scene (tests/platform/win/metafile/libemf_drawings.cpp), 200 x
// 200 pixels, played into a box of a memory device and saved as a BMP file
// that netpbm reads back: the picture docs/pictures/metafile_played.png
// shows, left in the build tree.
TEST(PlayedLibEmfScene, IsUprightInTheBoxAndInTheSavedFile)
{
    const std::string generator = TSQ_LIBEMF_DRAWINGS;
    const std::optional<QString> bmptopnm = picturetest::toolPath("bmptopnm");
    if (generator.empty() || !bmptopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("libEMF (libemf-dev) and bmptopnm (netpbm)");
    TempDir dir;
    ASSERT_TRUE(testsupport::runGenerator(generator, dir.path()));
    MemoryCanvas canvas{300, 240};
    canvas.g.SETWORLDSYSTEM(1, 1);
    canvas.g.SETWORLDORIGIN(0, 0);
    canvas.g.PAINTENHMETAAREA(50, 20, 200, 200, (dir.path() / "scene.emf").string());
    std::filesystem::create_directories(TSQ_KIT_PICTURE_DIR);
    const auto saved = std::filesystem::path(TSQ_KIT_PICTURE_DIR) / "metafile_played.bmp";
    canvas.g.SETBMPCANVASTOFILE(saved.string());
    const QImage file = picturetest::decodedByNetpbm(*bmptopnm, saved);
    ASSERT_EQ(file.size(), QSize(300, 240));
    // The scene's pixel (x, y) is the kit's (50 + x, 20 + 199 - y), and the
    // file's (50 + x, 240 - 1 - 20 - 199 + y).
    struct Fact {
        int x, y; // in the scene
        win::COLORREF colour;
    };
    const Fact facts[] = {{55, 145, win::RGB(220, 30, 30)}, {145, 145, win::RGB(30, 60, 220)},
        {190, 5, win::RGB(255, 255, 224)}, {5, 190, win::RGB(255, 255, 224)}};
    const QImage played = canvas.picture();
    for (const Fact& f : facts) {
        EXPECT_EQ(kitPixel(played, 50 + f.x, 20 + 199 - f.y), f.colour)
            << "at (" << f.x << ", " << f.y << ")";
        const QRgb pixel = file.pixel(50 + f.x, 20 + f.y);
        EXPECT_EQ(
            win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel))), f.colour);
    }
    EXPECT_EQ(kitPixel(played, 20, 100), kWhite);
    EXPECT_EQ(kitPixel(played, 260, 100), kWhite);
}

} // namespace
