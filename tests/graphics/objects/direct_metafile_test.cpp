// Metafiles drawn through the platform's picture loader: PAINTBMPDIRECT
// plays a Windows or an enhanced metafile upright into its box on every kind
// of device, at its own size when the box has none; the bitmap painters and
// the memory device get it as a bitmap of its size; a damaged one draws
// nothing. The pictures docs/pictures/metafile_pictures.png and
// metafile_full_table.png are made here.
#include "every_device.h"
#include "generated_files.h"
#include "kit_canvas.h"
#include "picture_files.h"
#include "skip_or_fail.h"
#include "temp_dir.h"
#include "thread_test_support.h"
#include "win/metafile/wmf_records.h"
#include "win/test/emf_builder.h"
#include "win/test/wmf_builder.h"
#include "windows/kit_window_support.h"

#include <QImage>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace testsupport;
using graphics::GRAPHICS;

constexpr uint16_t kNullPen = 5;

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture of 40 x 40 units at 96 per inch (40 x 40 pixels at the
// screen's resolution): a red band over its top quarter and a blue block
// over the left half of its bottom quarter, white elsewhere.
std::filesystem::path writeWmf(const std::filesystem::path& folder)
{
    wintest::WmfBuilder file(40, 40, 96);
    file.pen(kNullPen, 0, 0).solidBrush(kWhite).select(0).select(1).rectangle(0, 0, 41, 41);
    file.solidBrush(kRed).select(2).rectangle(0, 0, 41, 11);
    file.solidBrush(kBlue).select(3).rectangle(0, 30, 21, 41);
    const auto path = folder / "picture.wmf";
    writeBytes(path, file.bytes());
    return path;
}

// The same picture as an enhanced metafile of a reference device at 96
// pixels per inch, whose frame is 40 x 40 of its pixels (1058 hundredths of
// a millimetre).
std::filesystem::path writeEmf(const std::filesystem::path& folder)
{
    wintest::EmfBuilder file(40, 40);
    file.device(9600, 9600, 2540, 2540).frame(0, 0, 1058, 1058);
    file.pen(1, kNullPen, 0, 0).select(1).solidBrush(2, kWhite).select(2).rectangle(0, 0, 41, 41);
    file.solidBrush(3, kRed).select(3).rectangle(0, 0, 41, 11);
    file.solidBrush(4, kBlue).select(4).rectangle(0, 30, 21, 41);
    const auto path = folder / "picture.emf";
    writeBytes(path, file.bytes());
    return path;
}

class DirectMetafiles : public ::testing::Test {
protected:
    TempDir dir;
    const std::filesystem::path wmf = writeWmf(dir.path());
    const std::filesystem::path emf = writeEmf(dir.path());
};

TEST_F(DirectMetafiles, EveryKindOfDeviceShowsThePictureUprightInItsBox)
{
    // The box covers the kit's pixels 4 to 43 both ways: red over its top
    // quarter (y 34 to 43), blue over the left half of its bottom quarter
    // (x 4 to 23, y 4 to 13), white elsewhere in it, grey around it.
    struct Fact {
        int x, y;
        QRgb colour;
    };
    const Fact facts[] = {{4, 43, 0xFF0000}, {43, 43, 0xFF0000}, {4, 34, 0xFF0000}, {43, 34, 0xFF0000},
        {4, 33, 0xFFFFFF}, {4, 44, 0x808080}, {3, 40, 0x808080}, {44, 40, 0x808080}, {4, 4, 0x0000FF},
        {23, 13, 0x0000FF}, {24, 4, 0xFFFFFF}, {4, 14, 0xFFFFFF}, {4, 3, 0x808080}, {30, 20, 0xFFFFFF}};
    for (const std::filesystem::path& file : {wmf, emf}) {
        for (const kittest::DeviceKind& device : kittest::everyDeviceKind(dir.path())) {
            SCOPED_TRACE(file.filename().string() + " on the " + device.name);
            device.run(
                [&](GRAPHICS& g) {
                    g.SETWORLDSYSTEM(1, 1);
                    g.SETWORLDORIGIN(0, 0);
                    g.SETBACKGROUNDCOLOR(gui::COLOR(win::RGB(128, 128, 128)));
                    g.PAINTERASECANVAS();
                    g.PAINTBMPDIRECT(4, 4, 40, 40, file.string());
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
}

TEST_F(DirectMetafiles, WithoutABoxThePictureHasItsOwnSizePlacedByTheAlignCode)
{
    struct Case {
        const char* what;
        double x, y;
        int align;
        int left, bottom; // the picture's lower-left pixel
    };
    const Case cases[] = {{"at its lower-left corner", 10, 5, 0, 10, 5}, {"centred", 50, 30, 10, 30, 10}};
    for (const std::filesystem::path& file : {wmf, emf}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(file.filename().string() + ", " + c.what);
            MemoryCanvas canvas(100, 80);
            canvas.g.SETWORLDSYSTEM(1, 1);
            canvas.g.SETWORLDORIGIN(0, 0);
            canvas.g.SETBACKGROUNDCOLOR(gui::COLOR(win::RGB(128, 128, 128)));
            canvas.g.PAINTERASECANVAS();
            canvas.g.PAINTBMPDIRECT(c.x, c.y, 0, 0, file.string(), c.align);
            const QImage p = canvas.picture();
            // 40 x 40 pixels at the screen's 96 pixels per inch.
            EXPECT_EQ(kitPixel(p, c.left, c.bottom), kBlue);
            EXPECT_EQ(kitPixel(p, c.left + 39, c.bottom + 39), kRed);
            EXPECT_EQ(kitPixel(p, c.left + 39, c.bottom), kWhite);
            EXPECT_EQ(kitPixel(p, c.left + 40, c.bottom + 39), win::RGB(128, 128, 128));
            EXPECT_EQ(kitPixel(p, c.left, c.bottom + 40), win::RGB(128, 128, 128));
            EXPECT_EQ(kitPixel(p, c.left - 1, c.bottom), win::RGB(128, 128, 128));
        }
    }
}

TEST_F(DirectMetafiles, TheBitmapPaintersAndTheMemoryDeviceGetItAsABitmapOfItsSize)
{
    for (const std::filesystem::path& file : {wmf, emf}) {
        SCOPED_TRACE(file.filename().string());
        MemoryCanvas canvas(100, 80);
        canvas.g.SETWORLDSYSTEM(1, 1);
        canvas.g.SETWORLDORIGIN(0, 0);
        canvas.g.SETBACKGROUNDCOLOR(gui::COLOR(win::RGB(128, 128, 128)));
        canvas.g.PAINTERASECANVAS();
        canvas.g.PAINTBMPORIGINAL(10, 5, file.string());
        const QImage p = canvas.picture();
        EXPECT_EQ(kitPixel(p, 10, 5), kBlue);
        EXPECT_EQ(kitPixel(p, 49, 44), kRed);
        EXPECT_EQ(kitPixel(p, 49, 5), kWhite);
        EXPECT_EQ(kitPixel(p, 50, 44), win::RGB(128, 128, 128));
        EXPECT_EQ(colourCount(p, kRed, 0, 0, 100, 80), 40 * 10);

        // The memory device's picture from the file: its size, upright.
        const auto device = graphics::GMEMORY::make(graphics::BitmapSource(file.string()));
        ASSERT_EQ(device->canvasSize().width, 40);
        ASSERT_EQ(device->canvasSize().height, 40);
        const QImage own = pictureOf(device->GETMEMORYDC());
        EXPECT_EQ(own.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(own.pixel(0, 39) & 0xFFFFFF, 0x0000FFu);
        EXPECT_EQ(own.pixel(39, 39) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(DirectMetafiles, ADamagedMetafileDrawsNothing)
{
    std::vector<uint8_t> bytes;
    {
        std::ifstream in(wmf, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto cut = dir.path() / "cut.wmf";
    writeBytes(cut, std::vector<uint8_t>(bytes.begin(), bytes.end() - 6));
    std::vector<uint8_t> counted = bytes;
    counted[22 + 18] = 0xFF; // the first record's size reaches past the file
    const auto lying = dir.path() / "lying.wmf";
    writeBytes(lying, counted);
    for (const auto& file : {cut, lying}) {
        SCOPED_TRACE(file.filename().string());
        MemoryCanvas canvas(100, 80);
        const QImage before = canvas.picture();
        canvas.g.PAINTBMPDIRECT(4, 4, 40, 40, file.string());
        canvas.g.PAINTBMPDIRECT(4, 4, 0, 0, file.string());
        canvas.g.PAINTBMPORIGINAL(4, 4, file.string());
        EXPECT_EQ(canvas.picture(), before);
    }
}

// libUEMF's and libEMF's scenes (tests/platform/win/metafile), both boxes of
// 200 units, drawn side by side through PAINTBMPDIRECT into boxes of 200 x
// 200 pixels of a memory device and saved as a BMP file that netpbm reads
// back: the picture docs/pictures/metafile_pictures.png shows, left in the
// build tree.
TEST(DirectMetafileScenes, BothProducersPicturesStandUprightInTheirBoxes)
{
    const std::string uemf = TSQ_LIBUEMF_DRAWINGS;
    const std::string emf = TSQ_LIBEMF_DRAWINGS;
    const std::optional<QString> bmptopnm = picturetest::toolPath("bmptopnm");
    if (uemf.empty() || emf.empty() || !bmptopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("libUEMF (libuemf-dev), libEMF (libemf-dev) and bmptopnm (netpbm)");
    TempDir dir;
    for (const std::string& generator : {uemf, emf})
        ASSERT_TRUE(testsupport::runGenerator(generator, dir.path())) << generator;
    MemoryCanvas canvas(460, 240);
    GRAPHICS& g = canvas.g;
    g.SETWORLDSYSTEM(1, 1);
    g.SETWORLDORIGIN(0, 0);
    g.SETBACKGROUNDCOLOR(gui::COLOR(235, 235, 245));
    g.PAINTERASECANVAS();
    g.PAINTBMPDIRECT(20, 20, 200, 200, (dir.path() / "scene.wmf").string());
    g.PAINTBMPDIRECT(240, 20, 200, 200, (dir.path() / "scene.emf").string());
    std::filesystem::create_directories(TSQ_KIT_PICTURE_DIR);
    const auto saved = std::filesystem::path(TSQ_KIT_PICTURE_DIR) / "metafile_pictures.bmp";
    g.SETBMPCANVASTOFILE(saved.string());
    const QImage file = picturetest::decodedByNetpbm(*bmptopnm, saved);
    ASSERT_EQ(file.size(), QSize(460, 240));
    // A scene's point (x, y) is the kit's (left + x, 20 + 199 - y) and the
    // file's (left + x, 240 - 1 - 20 - 199 + y).
    struct Fact {
        int x, y; // in the scene
        win::COLORREF colour;
    };
    const Fact facts[] = {{55, 145, win::RGB(220, 30, 30)}, {145, 145, win::RGB(30, 60, 220)},
        {190, 5, win::RGB(255, 255, 224)}, {5, 190, win::RGB(255, 255, 224)},
        {100, 150, win::RGB(255, 255, 224)}};
    const QImage played = canvas.picture();
    for (const int left : {20, 240}) {
        SCOPED_TRACE(left == 20 ? "libUEMF's" : "libEMF's");
        for (const Fact& f : facts) {
            EXPECT_EQ(kitPixel(played, left + f.x, 20 + 199 - f.y), f.colour)
                << "at (" << f.x << ", " << f.y << ")";
            const QRgb pixel = file.pixel(left + f.x, 20 + f.y);
            EXPECT_EQ(win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel))),
                f.colour);
        }
        EXPECT_EQ(kitPixel(played, left - 1, 100), win::RGB(235, 235, 245));
        EXPECT_EQ(kitPixel(played, left + 200, 100), win::RGB(235, 235, 245));
    }
}

// A picture of 200 units whose object table of 65,535 places palettes fill,
// with 40,000 more creations that find no place, then two freed places that
// take a red and a blue brush: a pale yellow ground, a red disc and a blue
// square. A window paints it on every paint, so each must play it to its end
// at once: two paints of a kit window, its refresh bitmap saved as a BMP
// file that netpbm reads back (docs/pictures/metafile_full_table.png, left
// in the build tree).
TEST(DirectMetafileScenes, AFileThatFillsItsObjectTablePaintsAWindowWhole)
{
    const std::optional<QString> bmptopnm = picturetest::toolPath("bmptopnm");
    if (!bmptopnm)
        TSQ_SKIP_OR_FAIL_WHEN_MISSING("bmptopnm (netpbm)");
    constexpr win::COLORREF kGround = win::RGB(255, 250, 205);
    constexpr uint16_t kPlaces = 65535;
    wintest::WmfBuilder scene(200, 200, 96, kPlaces);
    scene.pen(kNullPen, 0, 0).solidBrush(kGround).select(0).select(1).rectangle(0, 0, 201, 201).remove(1);
    for (int i = 1; i < kPlaces + 40000; ++i)
        scene.record(win::detail::wmf::META_CREATEPALETTE, {});
    scene.remove(100).remove(200).solidBrush(kRed).solidBrush(kBlue);
    scene.select(100).ellipse(20, 20, 100, 100).select(200).rectangle(110, 110, 180, 180);
    TempDir dir;
    const auto file = dir.path() / "full_table.wmf";
    writeBytes(file, scene.bytes());

    const threadtest::HangGuard guard("a window painting a full object table", std::chrono::seconds(20));
    kittest::Log log;
    gui::TOPAPPWINDOW host;
    host.SHOW(win::SW_SHOW);
    kittest::TestWindow<graphics::GTOPAPPWINDOW> window(log, "W", &host);
    window.setSize({260, 280});
    window.paint = [&](GRAPHICS& g) {
        g.SETWORLDSYSTEM(1, 1);
        g.SETWORLDORIGIN(0, 0);
        g.SETBACKGROUNDCOLOR(gui::COLOR(235, 235, 245));
        g.PAINTERASECANVAS();
        g.PAINTBMPDIRECT(20, 20, 200, 200, file.string());
    };
    window.SHOW(win::SW_SHOW);
    ASSERT_TRUE(
        kittest::pumpUntil([&] { return window.paints() == 1 && !kittest::isInvalid(window.HANDLE()); }));
    // Drawn anew, as a resize or a change of the picture has it drawn.
    window.PAINTNEW();
    ASSERT_TRUE(
        kittest::pumpUntil([&] { return window.paints() == 2 && !kittest::isInvalid(window.HANDLE()); }));

    GRAPHICS& g = *window._OGRAPHICS;
    std::filesystem::create_directories(TSQ_KIT_PICTURE_DIR);
    const auto saved = std::filesystem::path(TSQ_KIT_PICTURE_DIR) / "metafile_full_table.bmp";
    g.SETBMPCANVASTOFILE(saved.string());
    const QImage picture = picturetest::decodedByNetpbm(*bmptopnm, saved);
    const int height = g.area._ODIM.height;
    ASSERT_EQ(picture.height(), height);
    // A scene's point (x, y) is the file's (20 + x, height - 220 + y) and the
    // window's the same, client rows from the top.
    struct Fact {
        int x, y;
        win::COLORREF colour;
    };
    const Fact facts[] = {{60, 60, kRed}, {145, 145, kBlue}, {180, 20, kGround}, {20, 180, kGround},
        {100, 150, kGround}, {-10, 100, win::RGB(235, 235, 245)}, {210, 100, win::RGB(235, 235, 245)}};
    for (const Fact& f : facts) {
        SCOPED_TRACE(testing::Message() << "at (" << f.x << ", " << f.y << ")");
        const QRgb pixel = picture.pixel(20 + f.x, height - 220 + f.y);
        EXPECT_EQ(
            win::RGB(win::BYTE(qRed(pixel)), win::BYTE(qGreen(pixel)), win::BYTE(qBlue(pixel))), f.colour);
        EXPECT_EQ(kittest::surfacePixel(window.HANDLE(), 20 + f.x, height - 220 + f.y), f.colour);
    }
}

} // namespace
