// Painting bitmaps: the turned, mirrored, inverted, stretched and tiled
// pictures compared pixel for pixel with what netpbm's tools make of the same
// input, read back from the kit's own saved files; placement, the
// transparent colour, sources that give nothing, and a caller's bitmap
// object left as it was.
#include "bitmap_pictures.h"
#include "fake_device.h"
#include "gui/drawing/bitmap.h"
#include "gui/drawing/pointer.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "win/gdi/state/gdi_state.h"
#include "win/resources/module_resources.h"

#include <QColor>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;
using graphics::GRAPHICS;
using picturetest::toolPath;

// The kit's rectangle of non-white pixels, or an empty one.
QRect paintedBox(const QImage& picture)
{
    // Joining 1 x 1 rectangles grows the bounding box of every non-white pixel, counted in the
    // kit's pixels. With no such pixel the box stays empty, which the tests check with isEmpty.
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (kitPixel(picture, x, y) != kWhite)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The block picture (bitmap_pictures.h) as BMP and PNG files.
class PaintedBitmaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tools are checked before the picture is made. bmp and png name real files only after
        // makeBlockPicture succeeds.
        if (const char* missing = missingNetpbmTool())
            TSQ_SKIP_OR_FAIL_WHEN_MISSING(std::string(missing) + " (netpbm)");
        ASSERT_TRUE(makeBlockPicture(dir.path()));
        bmp = (dir.path() / "picture.bmp").string();
        png = (dir.path() / "picture.png").string();
    }

    // The picture after the tools of the pipeline (none: as it is).
    QImage expected(const std::string& filters = "cat") const
    {
        // filters is a shell pipeline run on the block picture. "cat" passes the picture through
        // unchanged.
        return blockPictureAfter(dir.path(), filters);
    }

    // A fresh white canvas of the given size, one world unit per pixel.
    static std::unique_ptr<MemoryCanvas> canvasOf(int width, int height)
    {
        // Each case gets a fresh white canvas, so nothing painted by one case leaks into the next.
        auto canvas = std::make_unique<MemoryCanvas>(width, height);
        canvas->g.SETWORLDSYSTEM(1, 1);
        canvas->g.SETWORLDORIGIN(0, 0);
        return canvas;
    }

    // The box as the kit saves it, read by netpbm.
    QImage saved(GRAPHICS& g, int x, int y, int w, int h, const char* name = "box.bmp") const
    {
        const auto file = dir.path() / name;
        // The extension chooses both the kit's writer and the netpbm decoder, so one helper serves
        // the BMP and GIF checks.
        const bool gif = file.extension() == ".gif";
        if (gif)
            g.SETGIFAREATOFILE(x, y, w, h, file.string());
        else
            g.SETBMPAREATOFILE(x, y, w, h, file.string());
        return picturetest::decodedByNetpbm(*toolPath(gif ? "giftopnm" : "bmptopnm"), file);
    }

    TempDir dir;
    std::string bmp;
    std::string png;
};

TEST_F(PaintedBitmaps, TurnsMirrorsAndInversionAreNetpbmsOwn)
{
    struct Case {
        int transform;
        const char* filters; // what netpbm does to the picture for the same result
    };
    // Each transform is paired with the netpbm pipeline that gives the same picture. Examples: 1
    // is pamflip -cw, 11 is that turn followed by pnminvert, and 6 and 9 leave the picture as it
    // is.
    const Case cases[] = {
        {0, "cat"},
        {1, "pamflip -cw"},
        {2, "pamflip -r180"},
        {3, "pamflip -ccw"},
        {4, "pamflip -tb"},
        {5, "pamflip -lr"},
        {6, "cat"},
        {9, "cat"},
        {10, "pnminvert"},
        {11, "pamflip -cw | pnminvert"},
        {14, "pamflip -tb | pnminvert"},
        {17, "pnminvert"},
        {21, "pamflip -cw | pnminvert"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << "transform " << each.transform);
        const QImage wanted = expected(each.filters);
        const auto canvas = canvasOf(40, 30);
        canvas->g.PAINTBMPORIGINAL(10, 8, bmp, 0, false, 9999, each.transform);
        // The expected picture's size sets the saved box: a quarter turn makes the 9 x 5 block 5 x
        // 9. paintedBox confirms that nothing was drawn outside that box.
        EXPECT_TRUE(samePicture(saved(canvas->g, 10, 8, wanted.width(), wanted.height()), wanted));
        EXPECT_EQ(paintedBox(canvas->picture()), QRect(10, 8, wanted.width(), wanted.height()));
    }
    // The GIF writer's road gives the same turned picture.
    const auto canvas = canvasOf(40, 30);
    // Transform 3 turns the 9 x 5 block into 5 x 9, hence the hard-coded size.
    canvas->g.PAINTBMPORIGINAL(10, 8, bmp, 0, false, 9999, 3);
    EXPECT_TRUE(samePicture(saved(canvas->g, 10, 8, 5, 9, "box.gif"), expected("pamflip -ccw")));
}

TEST_F(PaintedBitmaps, SizesAndFillModes)
{
    struct Case {
        const char* name;
        QSize canvas;
        std::function<void(GRAPHICS&, const std::string&)> paint;
        QRect box; // in the kit's pixels
        const char* filters;
    };
    // The block is 9 x 5 (see the "no width" case). 18 x 10 is twice that, and 27 x 15 three
    // times. Tiling over 40 x 12 gives four whole tiles across plus 4 cut columns. AlignCode 4 on
    // (30, 20) ends the box at x 30 and y 20, so it starts at (21, 15). Two pixels per world unit
    // turn (2, 3, 9, 5) into (4, 6, 18, 10).
    const Case cases[] = {
        {"stretched to twice its size", {40, 30},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPSTRETCHED(4, 6, 18, 10, f); }, {4, 6, 18, 10},
            "pamenlarge 2"},
        {"stretched with no width: its own size", {40, 30},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPSTRETCHED(4, 6, 0, 10, f); }, {4, 6, 9, 5},
            "cat"},
        {"stretched with 103: over the area, x, y, w and h ignored", {27, 15},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPSTRETCHED(4, 6, 18, 10, f, 103); },
            {0, 0, 27, 15}, "pamenlarge 3"},
        {"canvas", {27, 15}, [](GRAPHICS& g, const std::string& f) { g.PAINTBMPCANVAS(f); }, {0, 0, 27, 15},
            "pamenlarge 3"},
        {"tiled, the far tiles cut", {40, 12}, [](GRAPHICS& g, const std::string& f) { g.PAINTBMPREPEAT(f); },
            {0, 0, 40, 12}, "pnmtile 40 12"},
        {"tiled and turned", {40, 12},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPREPEAT(f, false, 9999, 2); }, {0, 0, 40, 12},
            "pamflip -r180 | pnmtile 40 12"},
        {"restored at the world origin, turned and inverted", {40, 30},
            [](GRAPHICS& g, const std::string& f) {
                g.SETWORLDORIGIN(7, 3);
                g.PAINTBMPRESTORE(f, false, 9999, 11);
            },
            {7, 3, 5, 9}, "pamflip -cw | pnminvert"},
        {"original with 101: at the world origin", {40, 30},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPORIGINAL(20, 20, f, 101); }, {0, 0, 9, 5},
            "cat"},
        {"placed by the AlignCode: upper right on the point", {40, 30},
            [](GRAPHICS& g, const std::string& f) { g.PAINTBMPORIGINAL(30, 20, f, 4); }, {21, 15, 9, 5},
            "cat"},
        {"world units of two pixels", {40, 30},
            [](GRAPHICS& g, const std::string& f) {
                g.SETWORLDSYSTEM(2, 2);
                g.PAINTBMPSTRETCHED(2, 3, 9, 5, f);
            },
            {4, 6, 18, 10}, "pamenlarge 2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto canvas = canvasOf(each.canvas.width(), each.canvas.height());
        each.paint(canvas->g, bmp);
        // The world system and origin are reset after painting, because some cases move the origin
        // or change the units. paintedBox and saved must then read plain pixels.
        canvas->g.SETWORLDSYSTEM(1, 1);
        canvas->g.SETWORLDORIGIN(0, 0);
        EXPECT_EQ(paintedBox(canvas->picture()), each.box);
        EXPECT_TRUE(
            samePicture(saved(canvas->g, each.box.x(), each.box.y(), each.box.width(), each.box.height()),
                expected(each.filters)));
    }
}

TEST_F(PaintedBitmaps, APartOfThePaintingSavedIsNetpbmsCutOfIt)
{
    // Mirrored tiles over 40 x 12; the kit's box from (5, 2), 20 x 6, is
    // netpbm's cut from the left 5 and the top 12 - 2 - 6 = 4.
    const auto canvas = canvasOf(40, 12);
    canvas->g.PAINTBMPREPEAT(bmp, false, 9999, 5);
    const QImage cut = expected("pamflip -lr | pnmtile 40 12 | pamcut -left 5 -top 4 -width 20 -height 6");
    EXPECT_TRUE(samePicture(saved(canvas->g, 5, 2, 20, 6, "part.bmp"), cut));
    // The same cut must come out of the BMP writer and the GIF writer.
    EXPECT_TRUE(samePicture(saved(canvas->g, 5, 2, 20, 6, "part.gif"), cut));
}

TEST_F(PaintedBitmaps, TheCentreAlignmentCentresThePicture)
{
    const auto canvas = canvasOf(40, 30);
    // AlignCode 10 centres the 9 x 5 picture on (20, 15). Its centre is x + 4.5 and y + 2.5, and a
    // tolerance of one pixel allows rounding either way.
    canvas->g.PAINTBMPORIGINAL(20, 15, bmp, 10);
    const QRect box = paintedBox(canvas->picture());
    EXPECT_EQ(box.size(), QSize(9, 5));
    EXPECT_NEAR(box.x() + 4.5, 20, 1);
    EXPECT_NEAR(box.y() + 2.5, 15, 1);
}

TEST_F(PaintedBitmaps, TheTransparentColourLetsTheCanvasShow)
{
    struct Case {
        const char* name;
        int transform;
        uint32_t colour;
        const char* filters; // the picture, with the left-out colour grey (80/80/80)
    };
    // With 9999 the left-out colour is the top-left pixel of the transformed picture: red as it
    // is, yellow after a clockwise turn, cyan after inversion. The grey erase shows through there,
    // which the filters mimic by turning that colour grey.
    const Case cases[] = {
        {"top-left pixel", 0, 9999, "ppmchange red rgb:80/80/80"},
        {"a colour of its own", 0, kGreen, "ppmchange green rgb:80/80/80"},
        {"top-left pixel of the turned picture", 1, 9999, "pamflip -cw | ppmchange yellow rgb:80/80/80"},
        {"top-left pixel of the inverted picture", 10, 9999, "pnminvert | ppmchange cyan rgb:80/80/80"},
        {"a colour the picture lacks", 0, kWhite, "cat"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto canvas = canvasOf(40, 30);
        canvas->g.SETBACKGROUNDCOLOR(gui::COLOR(kGrey));
        canvas->g.PAINTERASECANVAS();
        canvas->g.PAINTBMPORIGINAL(10, 8, bmp, 0, true, each.colour, each.transform);
        const QImage wanted = expected(each.filters);
        EXPECT_TRUE(samePicture(saved(canvas->g, 10, 8, wanted.width(), wanted.height()), wanted));
        // The pixel just left of the box stays grey, so the painter touches nothing outside its
        // box.
        EXPECT_EQ(kitPixel(canvas->picture(), 9, 8), kGrey);
    }
    // Over the whole area with no colour given: the stretched picture's red.
    const auto canvas = canvasOf(27, 15);
    canvas->g.SETBACKGROUNDCOLOR(gui::COLOR(kGrey));
    canvas->g.PAINTERASECANVAS();
    // With no colour given, the stretched picture's top-left red is left out over the whole area.
    canvas->g.PAINTBMPCANVAS(bmp, true);
    EXPECT_TRUE(
        samePicture(saved(canvas->g, 0, 0, 27, 15), expected("pamenlarge 3 | ppmchange red rgb:80/80/80")));
}

TEST_F(PaintedBitmaps, ASourceThatGivesNoBitmapChangesNothing)
{
    const auto cut = dir.path() / "cut.bmp";
    {
        const std::string whole = picturetest::fileBytes(bmp);
        // The inner block closes the stream, so the half file is complete on disk before any
        // painter reads it.
        std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    }
    const auto lying = dir.path() / "lying.bmp";
    {
        // The header claims a picture far larger than the file.
        std::string bytes = picturetest::fileBytes(bmp);
        // Only two header bytes change; the pixel data stays as it was in the file.
        bytes[19] = '\x7F';
        bytes[23] = '\x7F';
        std::ofstream(lying, std::ios::binary) << bytes;
    }
    const auto text = dir.path() / "text.png";
    std::ofstream(text) << "not a picture";
    // Each source is passed to three painters in turn, and none of them may change a pixel.
    const graphics::BitmapSource sources[] = {
        std::monostate{},
        (dir.path() / "missing.bmp").string(), // no file: a resource name the program lacks
        cut.string(),
        lying.string(),
        text.string(),
        graphics::BitmapResource{4711, nullptr},
        static_cast<const gui::BITMAP*>(nullptr),
    };
    for (size_t i = 0; i < std::size(sources); ++i) {
        SCOPED_TRACE(::testing::Message() << "source " << i);
        const auto canvas = canvasOf(40, 30);
        canvas->g.PAINTBMPORIGINAL(10, 8, sources[i]);
        canvas->g.PAINTBMPCANVAS(sources[i], true, 9999, 11);
        canvas->g.PAINTBMPREPEAT(sources[i]);
        EXPECT_TRUE(paintedBox(canvas->picture()).isEmpty());
    }
    // The direct painter takes file names only. It is tried both at the picture's own size (0, 0)
    // and stretched.
    for (const auto& file : {dir.path() / "missing.png", cut, lying, text}) {
        SCOPED_TRACE(file.filename().string());
        const auto canvas = canvasOf(40, 30);
        canvas->g.PAINTBMPDIRECT(10, 8, 0, 0, file.string());
        canvas->g.PAINTBMPDIRECT(10, 8, 20, 10, file.string());
        EXPECT_TRUE(paintedBox(canvas->picture()).isEmpty());
    }
}

TEST_F(PaintedBitmaps, ASizeTooBigToMakeOrEmptyDrawsNothing)
{
    struct Case {
        const char* name;
        double w, h;
    };
    const Case cases[] = {
        {"a million pixels each way", 1e6, 1e6},
        {"a negative width", -18, 10},
        {"less than a pixel", 0.2, 0.2},
    };
    // Each size is tried with the plain painter and with the transparent, turned one; neither may
    // draw.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto canvas = canvasOf(40, 30);
        canvas->g.PAINTBMPSTRETCHED(0, 0, each.w, each.h, bmp);
        canvas->g.PAINTBMPSTRETCHED(0, 0, each.w, each.h, bmp, 0, true, 9999, 1);
        EXPECT_TRUE(paintedBox(canvas->picture()).isEmpty());
    }
    // Drawn straight onto the device, a huge picture is cut by the device:
    // its lower-left corner, yellow, fills the canvas.
    const auto canvas = canvasOf(40, 30);
    canvas->g.PAINTBMPDIRECT(0, 0, 1e6, 1e6, png);
    EXPECT_EQ(colourCount(canvas->picture(), win::RGB(255, 255, 0), 0, 0, 40, 30), 40 * 30);
}

TEST_F(PaintedBitmaps, EveryPainterPutsBackTheDeviceAndFreesWhatItMade)
{
    const auto canvas = canvasOf(40, 30);
    const auto& gdi = win::detail::gdiState();
    // The baseline is taken once, so a painter that leaves a state change or a GDI object behind
    // fails at its own index.
    const DcState state = dcStateOf(canvas->hdc());
    const int stretchMode = win::GetStretchBltMode(canvas->hdc());
    const size_t objects = gdi.objectCount();
    const size_t dcs = gdi.dcCount();
    const std::function<void(GRAPHICS&)> painters[] = {
        [&](GRAPHICS& g) { g.PAINTBMPORIGINAL(1, 1, bmp, 10, true, 9999, 11); },
        [&](GRAPHICS& g) { g.PAINTBMPSTRETCHED(1, 1, 30, 20, bmp, 0, true, kGreen, 3); },
        [&](GRAPHICS& g) { g.PAINTBMPREPEAT(bmp, false, 9999, 5); },
        [&](GRAPHICS& g) { g.PAINTBMPCANVAS(bmp, true); },
        [&](GRAPHICS& g) { g.PAINTBMPRESTORE(png, false, 9999, 2); },
        [&](GRAPHICS& g) { g.PAINTBMPDIRECT(1, 1, 0, 0, png, 10); },
        [&](GRAPHICS& g) { g.PAINTBMPSTRETCHED(0, 0, 1e6, 1e6, bmp); },
    };
    for (size_t i = 0; i < std::size(painters); ++i) {
        SCOPED_TRACE(::testing::Message() << "painter " << i);
        painters[i](canvas->g);
        EXPECT_EQ(dcStateOf(canvas->hdc()), state);
        EXPECT_EQ(win::GetStretchBltMode(canvas->hdc()), stretchMode);
        EXPECT_EQ(gdi.objectCount(), objects);
        EXPECT_EQ(gdi.dcCount(), dcs);
    }
}

TEST(PaintedBitmapResources, ANameThatIsNoFileIsTheProgramsBitmapResource)
{
    // Red top-left, green to its right, blue below: 3 x 2.
    static const char* const kCorner[]
        = {"3 2 3 1", "r c #FF0000", "g c #00FF00", "b c #0000FF", "rgg", "bbb"};
    // The resource is added only when it is not found, so repeating the test in one process does
    // not add it twice.
    if (!win::FindResourceA(nullptr, "bmpKitPainterCorner", win::RT_BITMAP)) {
        ASSERT_TRUE(win::AddBitmapResourceFromXpm("bmpKitPainterCorner", kCorner, 8));
    }
    struct Case {
        const char* name;
        graphics::BitmapSource source;
        int transform;
        const char* rows; // the kit's rows from the top: r, g, b or . for white
    };
    const Case cases[] = {
        {"by name", std::string("bmpKitPainterCorner"), 0, "rgg/bbb"},
        {"of the program's module", graphics::BitmapResource{std::string("bmpKitPainterCorner"), nullptr}, 0,
            "rgg/bbb"},
        {"half a turn", std::string("bmpKitPainterCorner"), 2, "bbb/ggr"},
        {"a name the program lacks", std::string("bmpKitPainterNowhere"), 0, ".../..."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MemoryCanvas canvas(10, 10);
        canvas.g.SETWORLDSYSTEM(1, 1);
        canvas.g.SETWORLDORIGIN(0, 0);
        canvas.g.PAINTBMPORIGINAL(2, 2, each.source, 0, false, 9999, each.transform);
        const QImage picture = canvas.picture();
        std::string rows;
        // Kit rows count upwards, so y 3 is the top row of the 3 x 2 picture at (2, 2). A half
        // turn makes "rgg/bbb" into "bbb/ggr".
        for (int y = 3; y >= 2; --y) {
            for (int x = 2; x < 5; ++x) {
                const win::COLORREF c = kitPixel(picture, x, y);
                rows += c == kRed ? 'r' : c == kGreen ? 'g' : c == kBlue ? 'b' : c == kWhite ? '.' : '?';
            }
            rows += y == 3 ? "/" : "";
        }
        EXPECT_EQ(rows, each.rows);
    }
}

TEST_F(PaintedBitmaps, TheDeviceShowsTheBusyPointerWhileAPainterDraws)
{
    const win::HCURSOR busy = gui::POINTER(win::IDC_WAIT).HANDLE();
    const auto hand = std::make_shared<gui::POINTER>(win::IDC_HAND);
    // A missing file must still show the busy pointer and then put back the device's own pointer.
    for (const std::string& source : {bmp, (dir.path() / "missing.bmp").string()}) {
        SCOPED_TRACE(source);
        FakeCanvas canvas(graphics::kScreenDevice, 40, 30);
        canvas.device.pointer = hand;
        canvas.g->PAINTBMPORIGINAL(2, 2, source);
        EXPECT_EQ(canvas.device.pointersShown, (std::vector<win::HCURSOR>{busy, hand->HANDLE()}));
        EXPECT_EQ(canvas.device.pointer, hand);
    }
}

TEST_F(PaintedBitmaps, ABitmapObjectIsOnlyRead)
{
    const QImage picture = expected();
    gui::BITMAP object(win::bitmapFromImage(picture));
    ASSERT_TRUE(object.HANDLE());
    const auto canvas = canvasOf(40, 30);
    // Both painters transform the picture while drawing. Afterwards the object must still describe
    // a 9-pixel-wide bitmap with the original pixels.
    canvas->g.PAINTBMPORIGINAL(10, 8, &object, 0, true, 9999, 11);
    canvas->g.PAINTBMPSTRETCHED(0, 20, 18, 10, &object, 0, false, 9999, 4);
    EXPECT_TRUE(samePicture(saved(canvas->g, 0, 20, 18, 10), expected("pamflip -tb | pamenlarge 2")));
    // Still there and unchanged: drawn once more as it is.
    win::BITMAP description{};
    ASSERT_TRUE(win::GetObjectA(object.HANDLE(), sizeof description, &description));
    EXPECT_EQ(description.bmWidth, 9);
    EXPECT_TRUE(samePicture(win::imageFromBitmap(object.HANDLE()), picture));
}

TEST_F(PaintedBitmaps, APictureFileDrawnDirectly)
{
    struct Case {
        const char* name;
        double x, y, w, h;
        int align;
        QRect box;
        const char* filters;
    };
    // AlignCode 10 centres 18 x 10 on (20, 15), giving a box from (11, 10).
    const Case cases[] = {
        {"no width: its own size", 10, 8, 0, 0, 0, {10, 8, 9, 5}, "cat"},
        {"stretched", 4, 6, 18, 10, 0, {4, 6, 18, 10}, "pamenlarge 2"},
        {"centred by AlignCode 10", 20, 15, 18, 10, 10, {11, 10, 18, 10}, "pamenlarge 2"},
    };
    for (const Case& each : cases) {
        for (const std::string& file : {png, bmp}) {
            SCOPED_TRACE(::testing::Message() << each.name << ", " << file);
            const auto canvas = canvasOf(40, 30);
            canvas->g.PAINTBMPDIRECT(each.x, each.y, each.w, each.h, file, each.align);
            EXPECT_EQ(paintedBox(canvas->picture()), each.box);
            EXPECT_TRUE(
                samePicture(saved(canvas->g, each.box.x(), each.box.y(), each.box.width(), each.box.height()),
                    expected(each.filters)));
        }
    }
}

// The reference picture of the painters: each method in a cell of a 600 x 400
// memory device on a hatched ground, saved by the kit and read back by
// netpbm. The saved file stays in the build tree for a look.
TEST_F(PaintedBitmaps, TheReferencePictureOfEveryPainter)
{
    const std::string big = (dir.path() / "big.bmp").string();
    const std::string bigPng = (dir.path() / "big.png").string();
    // Makes the block ten times larger, as big.bmp and big.png. The final cat makes the command's
    // output the small picture, so a non-null result shows the whole command line ran.
    ASSERT_FALSE(netpbm("< '" + (dir.path() / "picture.ppm").string()
        + "' pamenlarge 10 | tee >(ppmtobmp 2>/dev/null > '" + big + "') | pnmtopng > '" + bigPng
        + "'; sleep 0.2; cat '" + (dir.path() / "picture.ppm").string() + "'")
                     .isNull());
    MemoryCanvas canvas(600, 400);
    GRAPHICS& g = canvas.g;
    g.SETWORLDSYSTEM(1, 1);
    g.SETWORLDORIGIN(0, 0);
    g.SETBACKGROUNDCOLOR(gui::COLOR(245, 245, 235));
    g.PAINTERASECANVAS();
    g.SETSTRINGFONT(std::string("Arial"), 12.0, 12.0);
    struct Cell {
        const char* label;
        std::function<void(GRAPHICS&, double x, double y)> paint;
    };
    const Cell cells[] = {
        {"original", [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big); }},
        {"stretched", [&](GRAPHICS& c, double x, double y) { c.PAINTBMPSTRETCHED(x, y, 100, 140, big); }},
        {"tiled", [&](GRAPHICS& c, double, double) { c.PAINTBMPREPEAT(big); }},
        {"canvas", [&](GRAPHICS& c, double, double) { c.PAINTBMPCANVAS(big); }},
        {"turned (1)",
            [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big, 0, false, 9999, 1); }},
        {"mirrored (5)",
            [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big, 0, false, 9999, 5); }},
        {"inverted (10)",
            [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big, 0, false, 9999, 10); }},
        {"transparent",
            [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big, 0, true, 9999, 0); }},
        {"direct (PNG)", [&](GRAPHICS& c, double x, double y) { c.PAINTBMPDIRECT(x, y, 100, 56, bigPng); }},
        {"11, transp.",
            [&](GRAPHICS& c, double x, double y) { c.PAINTBMPORIGINAL(x, y, big, 0, true, 9999, 11); }},
    };
    // There are five cells per row, 120 pixels wide. The first five sit at y 200, which is the
    // upper half since kit y counts upwards; the rest sit at y 0.
    for (size_t i = 0; i < std::size(cells); ++i) {
        const int x = int(i % 5) * 120;
        const int y = i < 5 ? 200 : 0;
        // A hatched ground that a transparent colour lets show; each cell
        // clips its painter, so the area painters show a part of the area.
        // The labels are opaque, over what the area painters leave.
        g.SETCLIPREGION(x + 5, y + 5, 110, 190, 0);
        g.SETFILLCOLOR(gui::COLOR(255, 255, 255));
        g.SETFILLHATCH(4);
        g.SETFILLHATCHCOLOR(gui::COLOR(190, 190, 190));
        g.PAINTRECTANGLE(x + 5, y + 5, 110, 190, 1);
        cells[i].paint(g, x + 10, y + 30);
        g.PAINTSTRING(x + 10, y + 10, cells[i].label, 0, 0);
    }
    g.SETCLIPREGION();
    const auto saved = kitDifferingPicture("bitmap_painting.bmp");
    std::filesystem::create_directories(saved.parent_path());
    // The whole canvas is saved into the build tree and read back by bmptopnm. The 600 x 400 size
    // check comes before the reference comparison.
    g.SETBMPCANVASTOFILE(saved.string());
    const QImage picture = picturetest::decodedByNetpbm(*toolPath("bmptopnm"), saved);
    ASSERT_EQ(picture.size(), QSize(600, 400));
    expectMatchesReference(picture, "bitmap_painting.png", PictureText::shown);
}

} // namespace
